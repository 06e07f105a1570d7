// Listens to what the real mixer puts out, and to the baked sounds as it decodes them.
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <span>

#include "engine/Audio.h"
#include "engine/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

// The left channel, full scale being 1.
using Wave = std::vector<float>;

// SDL_mixer converts a loaded sound to the format of the open device, so sample counts below are
// seconds only while the device runs at this rate.
constexpr std::size_t kSecond = 44100;
constexpr const char* kFloorMusic = "playarea music.mp3";

// Expects interleaved 16-bit stereo, with `size` in bytes: 4 bytes add one sample, the left one.
// Dividing by 32768 maps the lowest value to exactly -1.
void append(Wave& wave, const Uint8* bytes, std::size_t size) {
  const std::span stereo(reinterpret_cast<const Sint16*>(bytes), size / sizeof(Sint16));
  for (std::size_t i = 0; i < stereo.size(); i += 2) wave.push_back(stereo[i] / 32768.F);
}

// Needs the device open, and gives an empty wave when the file can't be loaded. The samples are
// copied out, since the chunk's buffer goes with the chunk.
Wave decode(const std::string& name) {
  Wave wave;
  if (Mix_Chunk* chunk = Mix_LoadWAV(resourcePath(name).c_str())) {
    append(wave, chunk->abuf, chunk->alen);
    Mix_FreeChunk(chunk);
  }
  return wave;
}

// The next `length` samples that the mixer plays.
Wave listen(std::size_t length = kSecond / 10) {
  // Shared with the audio thread, which fills the wave while this thread waits for the promise. It
  // lives on this stack, so the hook must be gone before the function returns.
  struct Recording {
    std::size_t length;
    Wave wave;
    std::promise<void> done;
  } recording{length};
  auto done = recording.done.get_future();
  Mix_SetPostMix(
      [](void* data, Uint8* bytes, int size) {
        auto& [wanted, wave, promise] = *static_cast<Recording*>(data);
        // The hook may run again before it is removed. Returning here keeps the finished wave
        // untouched and the promise from being set twice, which would throw.
        if (wave.size() >= wanted) return;
        // Whole buffers are added, so the wave can end up longer than asked for.
        append(wave, bytes, size);
        if (wave.size() >= wanted) promise.set_value();
      },
      &recording);
  done.wait();
  // SDL_mixer swaps the hook under the audio lock, so after this call no callback still uses
  // `recording`.
  Mix_SetPostMix(nullptr, nullptr);
  return recording.wave;
}

// The wave must not be empty, as `minmax` needs at least one sample.
float peak(const Wave& wave) {
  const auto [low, high] = std::ranges::minmax(wave);
  return std::max(-low, high);
}

bool isSilent() {
  return peak(listen()) == 0;
}

// The level of the loudest tenth of a second, in dB below full scale.
double loudness(const Wave& wave) {
  // A running sum of squares: each sample enters, and the one 4410 places earlier leaves. A steady
  // 0.1 has a mean square of 0.01, which gives -20 dB. A wave shorter than the window is still
  // divided by the whole window, as if silence followed it.
  constexpr std::size_t kWindow = kSecond / 10;
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    energy += wave[i] * wave[i];
    if (i >= kWindow) energy -= wave[i - kWindow] * wave[i - kWindow];
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / kWindow);
}

// The sharpest bend among `samples`; a click is a bend far sharper than those around it.
float sharpestBend(std::span<const float> samples) {
  // The second difference: a straight ramp gives 0 however steep it is, while 0, 0, 1 gives 1.
  // Fewer than three samples give 0.
  float most = 0;
  for (std::size_t i = 2; i < samples.size(); ++i) {
    most = std::max(most, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
  }
  return most;
}

class AudioMixer : public testing::Test {
 protected:
  static std::unique_ptr<AudioDevice> openDummyDevice() {
    // SDL reads the driver's name when it opens the audio, so this has to come first.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return openAudioDevice();
  }
  void SetUp() override {
    // The player also works without a device, so a failed opening would otherwise show only as
    // puzzling silence.
    ASSERT_TRUE(Mix_QuerySpec(nullptr, nullptr, nullptr));
    // The device decodes its effects on a thread of its own until the first sound, and the
    // decoder may serve one thread at a time: ours waits for it before `decode` is called.
    player_.stopEffect(player_.playEffect("objecttapcommon.mp3"));
  }

  Audio player_{openDummyDevice()};
};

TEST_F(AudioMixer, AFinishedIdDoesNotStopTheEffectThatTookItsChannel) {
  const int finished = player_.playEffect("objecttapcommon.mp3");
  listen(kSecond / 4);
  // The tap must be over by now, or its id would not be a finished one.
  ASSERT_TRUE(isSilent());
  const int tornado = player_.playEffect("tornado.mp3", true);
  player_.stopEffect(finished);
  EXPECT_FALSE(isSilent());
  player_.pauseAllEffects();
  EXPECT_TRUE(isSilent());
  player_.resumeAllEffects();
  EXPECT_FALSE(isSilent());
  player_.stopEffect(tornado);
  EXPECT_TRUE(isSilent());
}

TEST_F(AudioMixer, PausingOneEffectLeavesTheOthersPlaying) {
  // The same file twice, so that only the ids can tell the two loops apart.
  const int held = player_.playEffect("tornado.mp3", true);
  const int other = player_.playEffect("tornado.mp3", true);
  player_.setEffectPaused(held, true);
  EXPECT_FALSE(isSilent());
  player_.stopEffect(other);
  EXPECT_TRUE(isSilent());
  player_.setEffectPaused(held, false);
  EXPECT_FALSE(isSilent());

  // Neither the pause nor the id stays with the channel.
  player_.setEffectPaused(held, true);
  player_.stopEffect(held);
  player_.playEffect("tornado.mp3", true);
  player_.setEffectPaused(held, true);
  EXPECT_FALSE(isSilent());
}

TEST_F(AudioMixer, AnEffectPausesAloneAndResumes) {
  const int tornado = player_.playEffect("tornado.mp3", true);
  const int rub = player_.playEffect("ice rub.mp3", true);
  player_.setEffectPaused(tornado, true);
  EXPECT_FALSE(isSilent());
  player_.stopEffect(rub);
  EXPECT_TRUE(isSilent());
  // SDL_mixer takes channel -1 to mean all channels; neither the id for no effect nor a stopped
  // one may wake the paused loop.
  player_.setEffectPaused(Audio::kNoEffect, false);
  player_.setEffectPaused(rub, false);
  EXPECT_TRUE(isSilent());
  player_.setEffectPaused(tornado, false);
  EXPECT_FALSE(isSilent());
}

TEST_F(AudioMixer, VolumesHoldForPlayingAndLaterSounds) {
  player_.playEffect("tornado.mp3", true);
  player_.playMusic("main screen music.mp3");
  player_.setEffectsVolume(0);
  player_.setMusicVolume(0);
  EXPECT_TRUE(isSilent());
  // Started after the volumes were set, these must take them over rather than begin at full level.
  player_.playEffect("spray.mp3", true);
  player_.playMusic(kFloorMusic);
  EXPECT_TRUE(isSilent());
  player_.setEffectsVolume(1);
  EXPECT_FALSE(isSilent());
  player_.stopAllEffects();
  EXPECT_TRUE(isSilent());
  // The track was started at volume 0 and has been running unheard, so it needs no new start.
  player_.setMusicVolume(1);
  EXPECT_FALSE(isSilent());
}

TEST_F(AudioMixer, ANewTrackClearsAPause) {
  player_.playMusic("main screen music.mp3");
  player_.pauseMusic();
  EXPECT_TRUE(isSilent());
  player_.playMusic(kFloorMusic);
  EXPECT_FALSE(player_.isMusicPaused());
  EXPECT_FALSE(isSilent());
  player_.stopMusic();
  EXPECT_TRUE(isSilent());
}

TEST_F(AudioMixer, ReportsAFileThatIsNoSoundOnce) {
  const LogCapture log;
  const TempDir folder;
  const std::string garbage = folder.write("garbage.mp3", "this is not a sound at all");
  // The same bad file goes through both the effect and the music path, and the two together may
  // report it only once.
  EXPECT_EQ(player_.playEffect(garbage, true), Audio::kNoEffect);
  player_.playMusic(garbage);
  EXPECT_EQ(player_.currentMusic(), "");
  EXPECT_EQ(log.errors.size(), 1U);
  EXPECT_THAT(takeBadResources(), testing::ElementsAre(garbage));
}

TEST_F(AudioMixer, EffectsAreEquallyLoudAndUnclippedWithTheMusicBelowThem) {
  std::vector<double> effects;
  std::vector<double> tracks;
  // Walks the whole folder, so a newly added sound is checked too. The ending of its name decides
  // whether it counts as music.
  for (const auto& file : std::filesystem::directory_iterator(resourcePath(""))) {
    if (file.path().extension() != ".mp3") continue;
    const std::string name = file.path().filename();
    const Wave wave = decode(name);
    ASSERT_FALSE(wave.empty()) << name;
    // 0.7 leaves about 3 dB below full scale.
    EXPECT_LT(peak(wave), 0.7) << name;
    if (name.ends_with(" music.mp3")) {
      tracks.push_back(loudness(wave));
    } else {
      effects.push_back(loudness(wave));
      // The bake weighs pitches as the ear does, which a plain level does not.
      EXPECT_NEAR(effects.back(), -19, 2.5) << name;
    }
  }
  ASSERT_EQ(tracks.size(), 2U);
  ASSERT_FALSE(effects.empty());
  // Even the loudest track stays below the quietest effect.
  EXPECT_LT(std::ranges::max(tracks), std::ranges::min(effects));
}

TEST_F(AudioMixer, LoopsCloseWithoutAGapOrAClick) {
  const std::pair<const char*, double> loops[] = {{"main screen music.mp3", 48},
                                                  {kFloorMusic, 60},
                                                  {"germs singing.mp3", 4},
                                                  {"ice rub.mp3", 1.4},
                                                  {"tornado.mp3", 2}};
  for (const auto& [name, seconds] : loops) {
    Wave wave = decode(name);
    // Exact to the sample: 1.4 s must be 61740 samples, so any padding left by the encoder fails
    // here.
    ASSERT_EQ(std::ssize(wave), std::lround(seconds * kSecond)) << name << " keeps its padding";
    constexpr std::size_t kAround = kSecond / 20;
    // Brings the last 2205 samples to the front, so that the seam of the loop lies between samples
    // 2204 and 2205 with ordinary sound on both sides.
    std::rotate(wave.begin(), wave.end() - kAround, wave.end());
    const std::span all(wave);
    const float nearby =
        std::max(sharpestBend(all.first(kAround)), sharpestBend(all.subspan(kAround, kAround)));
    // Samples 2203 to 2206, two on each side of the seam, hold just the two bends that cross it.
    // The stretches measured for `nearby` stop at the seam.
    EXPECT_LE(sharpestBend(all.subspan(kAround - 2, 4)), nearby) << name;
  }
}

TEST_F(AudioMixer, StreamedMusicRunsFromItsLastSampleStraightIntoItsFirst) {
  const Wave track = decode(kFloorMusic);
  // The last 100 samples followed directly by the first 2000; a single sample of gap between them
  // would spoil the match.
  Wave seam(track.end() - 100, track.end());
  seam.insert(seam.end(), track.begin(), track.begin() + 2000);

  player_.playMusic(kFloorMusic);
  // Starts 1.5 s before the end, so the 2 s heard below contain the seam and more than the 2000
  // samples after it. The position applies to the music that is playing, hence the order.
  ASSERT_EQ(Mix_SetMusicPosition(static_cast<double>(track.size()) / kSecond - 1.5), 0);
  // 0.001 is about 33 steps of a 16-bit sample.
  const auto alike = [](float a, float b) { return std::abs(a - b) < 0.001F; };
  const Wave heard = listen(2 * kSecond);
  EXPECT_NE(std::search(heard.begin(), heard.end(), seam.begin(), seam.end(), alike), heard.end());
}

}  // namespace
}  // namespace wardrun
