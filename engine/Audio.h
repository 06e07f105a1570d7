// The audio player: any number of overlapping effects and one looped music track, by file name.
// Without a device it is silent, but still checks the names and remembers what it was asked for.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Current.h"

namespace wardrun {

class Audio : public Current<Audio> {
 public:
  // The id of an effect that never started.
  static constexpr int kNoEffect = 0;

  Audio() = default;
  explicit Audio(std::unique_ptr<AudioDevice> device);

  // An empty name plays nothing.
  int playEffect(std::string_view name, bool loop = false);
  // These two do nothing when that effect is over.
  void stopEffect(int id);
  void setEffectPaused(int id, bool paused);
  void stopAllEffects();
  // Holds the effects that are playing now; later ones play.
  void pauseAllEffects();
  void resumeAllEffects();

  // Loops `name` from its start in place of the current track, paused or not.
  void playMusic(std::string_view name);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();

  // From 0 to 1, for what is playing and for what plays later.
  void setEffectsVolume(float volume);
  void setMusicVolume(float volume);

  float effectsVolume() const { return effectsVolume_; }
  float musicVolume() const { return musicVolume_; }
  // Empty when the music is stopped.
  const std::string& currentMusic() const { return music_; }
  bool isMusicPaused() const { return musicPaused_; }
  // The looped effects that nobody has stopped, oldest first.
  std::vector<std::string> loopingEffects() const;
  // The effects started since the last call, oldest first; only the latest few hundred are kept.
  std::vector<std::string> takeStartedEffects();

 private:
  struct Loop {
    int id;
    std::string name;
  };

  bool exists(std::string_view name);
  void remember(std::string_view name);
  void setMusicPaused(bool paused);

  std::unique_ptr<AudioDevice> device_;
  std::set<std::string, std::less<>> found_;
  std::vector<std::string> started_;
  std::vector<Loop> loops_;
  int lastId_ = kNoEffect;
  std::string music_;
  bool musicPaused_ = false;
  float effectsVolume_ = 1;
  float musicVolume_ = 1;
};

inline Audio& audio() {
  return Audio::current();
}

}  // namespace wardrun
