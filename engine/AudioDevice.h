// What the audio player needs of the machine's sound output.
#pragma once

#include <memory>
#include <string>

namespace wardrun {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Both give false when the file cannot be decoded. The caller chooses `id`, never twice the same.
  virtual bool playEffect(int id, const std::string& path, bool loop) = 0;
  virtual bool playMusic(const std::string& path) = 0;

  virtual void stopEffect(int id) = 0;
  virtual void setEffectPaused(int id, bool paused) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsPaused(bool paused) = 0;
  virtual void setEffectsVolume(float volume) = 0;

  virtual void stopMusic() = 0;
  virtual void setMusicPaused(bool paused) = 0;
  virtual void setMusicVolume(float volume) = 0;
};

// The default output; null, after one log line, when the machine has none.
std::unique_ptr<AudioDevice> openAudioDevice();

}  // namespace wardrun
