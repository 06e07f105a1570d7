/*
 * Turns timed poses into motion. A Track moves one bone through a list of keys, given outright or
 * made from a single pose, a Timing and a Span, and a Clip gathers such tracks. poseAt blends
 * evenly from key to key and gives rest before the start and after the last round.
 */
#include "character/Clip.h"

#include <cmath>
#include <utility>

namespace wardrun {
namespace {

// A going or leaving of 0 makes the pose jump instead of glide. With {1, 2, 3, 4}, kHalfway starts
// at 2 and holds for (2 + 4) / 2 + 3 = 6, thus from the middle of going to the middle of leaving.
Timing within(const Timing& whole, Span span) {
  const auto [start, going, holding, leaving] = whole;
  // clang-format off
  switch (span) {
    case kGliding:      break;
    case kThroughout:   return {start,         0,     going + holding + leaving, 0};
    case kOnceThere:    return {start + going, 0,     holding + leaving,         0};
    case kUntilLeaving: return {start,         0,     going + holding,           0};
    case kWhileThere:   return {start + going, 0,     holding,                   0};
    case kSnappingBack: return {start,         going, holding,                   0};
    case kStaying:      return {start,         going, holding + leaving,         0};
    case kHalfway:      return {start + going / 2, 0, (going + leaving) / 2 + holding, 0};
  }
  // clang-format on
  return whole;
}

// Only degrees, growth and offset are scaled; the other fields pass through whole.
Pose weighted(Pose pose, float weight) {
  pose.degrees *= weight;
  pose.growth = pose.growth * weight;
  pose.offset = pose.offset * weight;
  return pose;
}

}  // namespace

Track::Track(Bone bone, Pose pose, Timing timing, Span span) : bone_(bone) {
  const auto [start, going, holding, leaving] = within(timing, span);
  // The second key repeats the pose, so the blend stands still while holding.
  keys_ = {{going, pose}, {holding, pose}, {leaving, kRest}};
  roundSeconds_ = going + holding + leaving;
  start_ = start;
}

Track::Track(Bone bone, std::vector<Key> keys) : bone_(bone), keys_(std::move(keys)) {
  for (const Key& key : keys_) roundSeconds_ += key.seconds;
}

Track Track::times(float rounds) && {
  rounds_ = rounds;
  return std::move(*this);
}

Track Track::after(float seconds) && {
  start_ += seconds;
  return std::move(*this);
}

Pose Track::poseAt(float seconds) const {
  float time = seconds - start_;
  if (time < 0 || time >= roundSeconds_ * rounds_) return kRest;

  // The first round sets out from rest, each later one from where the last has ended.
  const Pose* from = &kRest;
  // With two keys of 1 second, 2.5 becomes 0.5: halfway from the last pose to the first.
  if (time >= roundSeconds_) {
    from = &keys_.back().pose;
    time -= std::floor(time / roundSeconds_) * roundSeconds_;
  }
  for (const Key& key : keys_) {
    // A key of 0 seconds is never divided by; it only becomes the next starting pose.
    if (time < key.seconds && key.seconds > 0) {
      const float progress = time / key.seconds;
      return weighted(*from, 1 - progress) + weighted(key.pose, progress);
    }
    time -= key.seconds;
    from = &key.pose;
  }
  return *from;
}

Track loop(Bone bone, float secondsEach, std::initializer_list<Pose> poses) {
  std::vector<Key> keys;
  for (const Pose& pose : poses) keys.push_back({secondsEach, pose});
  return Track(bone, std::move(keys)).times(kForever);
}

Track fixed(Bone bone, Pose pose) {
  return {bone, pose, {0, 0, kForever, 0}};
}

Clip& Clip::add(std::initializer_list<Track> more) {
  tracks.insert(tracks.end(), more);
  return *this;
}

}  // namespace wardrun
