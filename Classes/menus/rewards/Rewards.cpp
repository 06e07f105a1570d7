#include "menus/rewards/Rewards.h"

#include "engine/Store.h"
#include "frame/demoClass.h"
#include "menus/MenuScreen.h"
#include "menus/TopPanel.h"

namespace wardrun {
namespace {

constexpr char kPollVideo[] = "pollVideo";

}  // namespace

void payReward(const Node& source, Currency currency, int amount) {
  if (const auto* screen = source.ancestor<MenuScreen>()) {
    screen->topPanel().AddToPanel(currency, amount, screen->toLocal(source.screenBox().centre()));
  } else {
    addToBalance(currency, amount);
  }
}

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

Build<Sprite> turningRays(std::string_view picture, double secondsPerTurn) {
  Build<Sprite> rays = sprite(picture).z(-1);
  rays->run(forever(rotateBy(secondsPerTurn, 360)));
  return rays;
}

}  // namespace wardrun
