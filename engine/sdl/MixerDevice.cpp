// Sound output through SDL_mixer. Effects are decoded once and kept; music is streamed.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <future>
#include <map>

#include "engine/AudioDevice.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace wardrun {
namespace {

// The sounds are baked at this rate, so loading never resamples.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr int kAnyChannel = -1;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
// A larger sound file is taken for music.
constexpr std::uintmax_t kLargestEffectBytes = 100'000;

struct MixerFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

int mixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Takes over a mixer that is already open.
class MixerDevice final : public AudioDevice {
 public:
  MixerDevice() {
    Mix_AllocateChannels(kChannelCount);
    decoding_ = std::async(std::launch::async, [this] { decodeEffects(); });
  }
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  ~MixerDevice() override {
    decoding_.wait();
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool playEffect(int id, const std::string& path, bool loop) override {
    decoding_.wait();
    Mix_Chunk* effect = decoded(path);
    if (!effect) return false;
    // With every channel busy, one more effect would not be heard anyway.
    const int channel = Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0);
    if (channel >= 0) idOnChannel_[channel] = id;
    return true;
  }

  void stopEffect(int id) override {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      if (idOnChannel_[channel] == id) Mix_HaltChannel(channel);
    }
  }

  void setEffectPaused(int id, bool paused) override {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      if (idOnChannel_[channel] == id) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
  }

  void stopAllEffects() override { Mix_HaltChannel(kEveryChannel); }

  void setEffectsPaused(bool paused) override {
    paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
  }

  void setEffectsVolume(float volume) override { Mix_Volume(kEveryChannel, mixerVolume(volume)); }

  bool playMusic(const std::string& path) override {
    decoding_.wait();
    music_.reset(Mix_LoadMUS(path.c_str()));
    return music_ && Mix_PlayMusic(music_.get(), kForever) == 0;
  }

  void stopMusic() override { music_.reset(); }
  void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

 private:
  Mix_Chunk* decoded(const std::string& path) {
    const auto [effect, isNew] = effects_.try_emplace(path);
    if (isNew) effect->second.reset(Mix_LoadWAV(path.c_str()));
    return effect->second.get();
  }

  // Behind the splash, since decoding one takes longer than a tick in mid-play may.
  void decodeEffects() {
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(resourcePath(""), ignored)) {
      if (file.path().extension() == ".mp3" && file.file_size(ignored) <= kLargestEffectBytes) {
        decoded(file.path());
      }
    }
  }

  std::map<std::string, std::unique_ptr<Mix_Chunk, MixerFree>> effects_;
  // Until it is done, its thread has `effects_` and the decoder to itself.
  std::future<void> decoding_;
  std::unique_ptr<Mix_Music, MixerFree> music_;
  // The effect that each channel played last.
  std::array<int, kChannelCount> idOnChannel_{};
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // SDL converts the finished mix if the hardware wants another format.
  constexpr int kKeepOurFormat = 0;
  if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr,
                                       kKeepOurFormat) == 0) {
    return std::make_unique<MixerDevice>();
  }
  logError("no audio device, playing without sound: {}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace wardrun
