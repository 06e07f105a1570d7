/*
 * Checks each name against the resource files, keeps its own record of loops, music and volumes,
 * and passes the work on when there is a device. Effects are known by ids counted up from 1, as 0
 * stands for none.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/Resources.h"

namespace wardrun {
namespace {

constexpr std::ptrdiff_t kRememberedEffects = 256;
constexpr std::string_view kUndecodable = "it is not a sound that can be played";

}  // namespace

Audio::Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

int Audio::playEffect(std::string_view name, bool loop) {
  if (!exists(name)) return kNoEffect;
  // An id that the device turns down is used up and not given to the next effect.
  const int id = ++lastId_;
  if (device_ && !device_->playEffect(id, resourcePath(name), loop)) {
    reportBadResource(name, kUndecodable);
    return kNoEffect;
  }
  remember(name);
  if (loop) loops_.push_back({id, std::string(name)});
  return id;
}

void Audio::stopEffect(int id) {
  if (id == kNoEffect) return;
  // Effects that play once are not in loops_, so for them this erases nothing.
  std::erase_if(loops_, [id](const Loop& loop) { return loop.id == id; });
  if (device_) device_->stopEffect(id);
}

void Audio::setEffectPaused(int id, bool paused) {
  if (device_ && id != kNoEffect) device_->setEffectPaused(id, paused);
}

void Audio::stopAllEffects() {
  loops_.clear();
  if (device_) device_->stopAllEffects();
}

void Audio::pauseAllEffects() {
  if (device_) device_->setEffectsPaused(true);
}

void Audio::resumeAllEffects() {
  if (device_) device_->setEffectsPaused(false);
}

void Audio::playMusic(std::string_view name) {
  if (!exists(name)) return;
  // This also lifts a pause, so the new track does not start out held by the old one's.
  stopMusic();
  if (device_ && !device_->playMusic(resourcePath(name))) {
    reportBadResource(name, kUndecodable);
    return;
  }
  // Set only after the device has accepted the track. On failure the old track is already stopped
  // and currentMusic() stays empty.
  music_ = name;
}

void Audio::stopMusic() {
  music_.clear();
  if (device_) device_->stopMusic();
  setMusicPaused(false);
}

void Audio::pauseMusic() {
  // Without a track the flag stays off, so isMusicPaused() does not report a pause of nothing.
  if (!music_.empty()) setMusicPaused(true);
}

void Audio::resumeMusic() {
  setMusicPaused(false);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.F, 1.F);
  if (device_) device_->setEffectsVolume(effectsVolume_);
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.F, 1.F);
  if (device_) device_->setMusicVolume(musicVolume_);
}

std::vector<std::string> Audio::loopingEffects() const {
  std::vector<std::string> names;
  names.reserve(loops_.size());
  for (const Loop& loop : loops_) names.push_back(loop.name);
  return names;
}

std::vector<std::string> Audio::takeStartedEffects() {
  return std::exchange(started_, {});
}

bool Audio::exists(std::string_view name) {
  if (name.empty()) return false;
  // A name found once is not looked up on disk again, while a missing one is looked up and
  // reported at every request.
  if (found_.contains(name)) return true;
  std::error_code ignored;
  // With an error_code a failed lookup gives false instead of throwing.
  if (!std::filesystem::is_regular_file(resourcePath(name), ignored)) {
    reportBadResource(name, "there is no such sound");
    return false;
  }
  found_.emplace(name);
  return true;
}

void Audio::remember(std::string_view name) {
  // At 512 names the oldest 256 go in one step, so the list is not shifted for every new effect.
  if (std::ssize(started_) == 2 * kRememberedEffects) {
    started_.erase(started_.begin(), started_.begin() + kRememberedEffects);
  }
  started_.emplace_back(name);
}

void Audio::setMusicPaused(bool paused) {
  musicPaused_ = paused;
  if (device_) device_->setMusicPaused(paused);
}

}  // namespace wardrun
