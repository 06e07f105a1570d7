#include "frame/RewardedVideo.h"

#include "engine/Store.h"
#include "frame/demoClass.h"

namespace wardrun {
namespace {

constexpr char kPollVideo[] = "pollVideo";

}  // namespace

void askForVideo(Node& asker, const std::string& flag, Callback watched) {
  // A reward that arrived after an earlier popup had gone must not pass for this video's.
  if (!asker.isScheduled(kPollVideo)) store().setBool(flag, false);
  asker.schedule(kPollVideo, 0, [&asker, flag, watched = std::move(watched)] {
    if (!demoClass::checkInApp(flag)) return;
    store().setBool(flag, false);
    watched();
    stopWaitingForVideo(asker);
  });
  demoClass::showVideoAd(flag);
}

void stopWaitingForVideo(Node& asker) {
  asker.unschedule(kPollVideo);
}

}  // namespace wardrun
