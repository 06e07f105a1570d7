// wardrun-goals: takes one measure of the game in play. Each wants a process of its own, in which
// nothing is loaded yet. It prints lines of "name|figure|unit|goal" for `measure` to lay out.

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

#include "frame/Globals.h"
#include "frame/HospitalData.h"
#include "frame/Progress.h"
#include "hospital/floor/Floor.h"
#include "menus/HospitalCard.h"
#include "menus/rewards/DailyReward.h"
#include "menus/rewards/DailyRewardBox.h"
#include "menus/rewards/GiftBox.h"
#include "menus/rewards/SurpriseGift.h"
#include "tools/bench/goals/WatchedGame.h"
#include "tools/play/Look.h"

namespace wardrun {
namespace {

constexpr int kHospitals[] = {kGeneral, kDentist, kSurgery};
constexpr int kLastLevel = 30;
constexpr double kMillisecond = 1e-3;

void report(std::string_view name, double figure, std::string_view unit, std::string goal = "") {
  fmt::print("{}|{:.3g}|{}|{}\n", name, figure, unit, goal);
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

// How many patients show; none while a mini-game or a lesson covers them.
std::size_t crowd() {
  Floor* floor = shown<Floor>();
  if (!floor || floor->treatments().miniGame() || floor->lesson().pending()) return 0;
  return floor->patients().all().size();
}

struct FrameCost {
  double floor = 0;
  double picture = 1;

  double ratio() const { return floor / picture; }
};

// The two take turns, so that whatever else the machine does falls on both.
FrameCost compareFrames(WatchedGame& game, clockid_t clock) {
  constexpr int kTurns = 5;
  constexpr int kFrames = 20;
  Build<Sprite> picture = sprite("DH_BG.png").at(kWindowCentre);
  // Shown five times first, as the canvas shows still drawings through its kept picture from their
  // fifth frame on, once it has drawn that picture over four: a floor in play has been on the
  // screen for long, and the lone picture before it took its place.
  constexpr int kFramesBefore = 5;
  const auto frameOf = [&](Node& root) {
    game.show(root, kFramesBefore);
    const double readBack = secondsOf(clock, [&] { game.show(root, 0); });
    return (secondsOf(clock, [&] { game.show(root, kFrames); }) - readBack) / kFrames;
  };
  std::vector<double> floors;
  std::vector<double> pictures;
  for (int turn = 0; turn < kTurns; ++turn) {
    floors.push_back(frameOf(director().stage()));
    pictures.push_back(frameOf(*picture));
  }
  return {median(floors), median(pictures)};
}

// Of every frame drawn since launch but the first: those that build a scene, begin to replace one
// or replace it, and the others.
double longestFrame = 0;
double longestChangeOfScene = 0;

void watchFrame(double seconds, bool changesScene) {
  double& longest = changesScene ? longestChangeOfScene : longestFrame;
  longest = std::max(longest, seconds);
}

constexpr double kOpenSeconds = 3;
constexpr double kCloseSeconds = 3;
constexpr double kMapSeconds = 5;

// Taps what `find` gives once it shows, which it must soon.
void tapOnceShown(Driver& driver, std::string_view what, const std::function<Node*()>& find) {
  constexpr double kLongestWait = 15;
  driver.waitUntil([&] { return find() != nullptr; }, kLongestWait);
  Node* node = find();
  if (!node) throw std::runtime_error(fmt::format("\"{}\" does not show", what));
  driver.tap(*node);
}

void tapPicture(WatchedGame& game, std::string_view picture) {
  Sprite* button = shownPicture(picture);
  if (!button) throw std::runtime_error(fmt::format("\"{}\" does not show", picture));
  game.driver().tap(*button);
}

void tapText(WatchedGame& game, std::string_view text) {
  tapOnceShown(game.driver(), text, [&] { return shownText(text); });
}

// Of a popup on the map: a cross, or an arrow back.
Sprite* closeButton() {
  Sprite* cross = shownPicture("WL_Popup_Close.png");
  return cross ? cross : shownPicture("CommonPrev.png");
}

void tapFirstHospital(WatchedGame& game) {
  const std::vector<HospitalCard*> cards = allShown<HospitalCard>();
  if (cards.empty()) throw std::runtime_error("no hospital to choose");
  game.driver().tap(*cards.front());
  game.driver().wait(kMapSeconds);
}

// Each of the shop's tabs in turn.
void turnShopPages(WatchedGame& game) {
  constexpr double kPageSeconds = 1.5;
  for (const char* tab : {"Diamond", "Store", "Coin"}) {
    tapText(game, tab);
    game.driver().wait(kPageSeconds);
  }
}

// The hospital choice opens the day's reward on the day after the install, as after the first
// launch of that day, which would otherwise start the game over.
void openDailyReward(WatchedGame& game) {
  constexpr double kDay = 24 * 3600;
  Driver& driver = game.driver();
  isFirstInstall = false;  // as that launch finds it
  driver.away(kDay);
  driver.back();
  const auto canPick = [] {
    const std::vector<DailyRewardBox*> boxes = allShown<DailyRewardBox>();
    return shownText("PICK ANY ONE") && !boxes.empty() &&
           std::ranges::none_of(boxes, &Node::isBusy);
  };
  tapOnceShown(driver, "a box of the daily reward",
               [&] { return canPick() ? allShown<DailyRewardBox>().front() : nullptr; });
  tapText(game, "MISS OUT");
  if (!driver.waitUntil([] { return !shown<DailyReward>(); }, kCloseSeconds)) {
    throw std::runtime_error("the daily reward does not end");
  }
  driver.wait(kCloseSeconds);
}

// A player who has just reached the first level with a surprise finds its gift on the map.
void openSurpriseGift(WatchedGame& game) {
  constexpr int kFirstSurpriseLevel = 2;
  constexpr std::size_t kBoxes = 4;
  Driver& driver = game.driver();
  setLevelReach(kFirstSurpriseLevel);
  tapFirstHospital(game);
  tapOnceShown(driver, "a box of the surprise gift", [] {
    const std::vector<GiftBox*> boxes = allShown<GiftBox>();
    return boxes.size() == kBoxes && std::ranges::none_of(boxes, &Node::isBusy) ? boxes.front()
                                                                                : nullptr;
  });
  // The button takes a tap once it has grown in.
  tapOnceShown(driver, "Tap To Collect", [] {
    Label* text = shownText("Tap To Collect");
    return text && !text->parent()->isBusy() ? text : nullptr;
  });
  tapText(game, "MISS OUT");
  if (!driver.waitUntil([] { return !shown<SurpriseGift>(); }, kOpenSeconds + kCloseSeconds)) {
    throw std::runtime_error("the surprise gift does not end");
  }
  driver.wait(kCloseSeconds);
}

// From the title to the first hospital's map, with each popup of the map opened once and each
// page of the shop; then back to the hospital choice on the next day for its reward, and to the
// map for a surprise gift.
void walkMenus(WatchedGame& game) {
  Driver& driver = game.driver();
  tapPicture(game, "MS_PlayBtn.png");
  driver.wait(kOpenSeconds);
  tapFirstHospital(game);
  for (const std::string_view button :
       {"AchivementBtn.png", "LanguageSelection_thumb.png", "SettingPopup_thumb.png",
        "DailyChallenge_thumb.png", "UpgradeBTN.png", "TopPanelBTN.png",
        "LevelScreen_Thumb_Enable.png"}) {
    tapPicture(game, button);
    driver.waitUntil([] { return closeButton() != nullptr; }, kOpenSeconds);
    driver.wait(kOpenSeconds);
    if (button == "TopPanelBTN.png") turnShopPages(game);
    Sprite* close = closeButton();
    if (!close) throw std::runtime_error(fmt::format("\"{}\" opens nothing that closes", button));
    driver.tap(*close);
    driver.wait(kCloseSeconds);
  }
  openDailyReward(game);
  openSurpriseGift(game);
}

// Each last level at its most crowded; the worst of the three counts. Every frame is drawn on the
// way, from the launch and the menus on.
void drawnFrame(WatchedGame& game) {
  walkMenus(game);
  constexpr std::size_t kSmallestCrowd = 5;
  FrameCost worstWall;
  FrameCost worstWork;
  for (const int hospital : kHospitals) {
    std::size_t largest = kSmallestCrowd - 1;
    FrameCost wall;
    FrameCost work;
    game.play(hospital, kLastLevel, [&](double) {
      if (director().tickCount() % kTicksPerSecond != 0 || crowd() <= largest) return;
      largest = crowd();
      wall = compareFrames(game, kWallTime);
      work = compareFrames(game, kProcessTime);
    });
    if (wall.floor == 0) throw std::runtime_error("a floor never got crowded");
    worstWall = std::ranges::max(worstWall, wall, {}, &FrameCost::ratio);
    worstWork = std::ranges::max(worstWork, work, {}, &FrameCost::ratio);
  }
  report("a crowded frame against a lone picture", worstWall.ratio(), "times", "<= 2");
  report("  the crowded frame", worstWall.floor / kMillisecond, "ms");
  report("  the lone picture", worstWall.picture / kMillisecond, "ms");
  report("  by the work of all threads", worstWork.ratio(), "times");
  report("longest frame of play", longestFrame / kMillisecond, "ms", "< 16.7");
  report("longest frame at a change of scene", longestChangeOfScene / kMillisecond, "ms", "< 33.4");
}

// The first levels have the lessons, and the last ones the crowds and every mini-game.
void ticks(WatchedGame& game) {
  std::vector<double> seconds;
  for (const int hospital : kHospitals) {
    for (const int level : {1, kLastLevel}) {
      game.play(hospital, level, [&](double tick) {
        if (!director().isChangingScene()) seconds.push_back(tick);
      });
    }
  }
  double total = 0;
  for (const double tick : seconds) total += tick;
  report("play without drawing", static_cast<double>(seconds.size()) * kTickSeconds / total,
         "times real time", ">= 200");
  report("worst tick of a level", std::ranges::max(seconds) / kMillisecond, "ms", "< 4");
}

// Opening is the tick that builds the floor and the slowest frame while it fades in. Later frames
// stall for the pictures and labels that they are the first to show.
void opening(WatchedGame& game) {
  constexpr int kTicksPerFrame = 10;
  double worstOpening = 0;
  double worstStall = 0;
  for (const int hospital : kHospitals) {
    double building = 0;
    double firstFrame = 0;
    game.play(hospital, kLastLevel, [&](double tick) {
      Node& stage = director().stage();
      if (director().isChangingScene()) {
        building = std::max(building, tick);
        firstFrame = std::max(firstFrame, secondsOf(kWallTime, [&] { game.show(stage); }));
      } else if (director().tickCount() % kTicksPerFrame == 0 && building > 0) {
        const double stall = secondsOf(kThreadTime, [&] { game.window().draw(stage); });
        worstStall = std::max(worstStall, stall);
        game.window().present();
      }
    });
    worstOpening = std::max(worstOpening, building + firstFrame);
  }
  report("opening a floor, with its first frame", worstOpening, "s", "< 0.25");
  report("  longest stall for new pictures after it", worstStall / kMillisecond, "ms");
}

double megabytesOf(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

// Thirty levels, every third of each hospital, drawn once a second.
void memory(WatchedGame& game) {
  std::vector<double> afterLevel;
  for (int level = kLastLevel; level > 0; level -= 3) {
    for (const int hospital : kHospitals) {
      game.play(hospital, level, [&](double) {
        if (director().tickCount() % kTicksPerSecond == 0) game.show(director().stage());
      });
      afterLevel.push_back(megabytesOf("VmRSS:"));
    }
  }
  constexpr int kEnd = 9;
  const double early = median({afterLevel.begin(), afterLevel.begin() + kEnd});
  const double late = median({afterLevel.end() - kEnd, afterLevel.end()});
  report("most memory in thirty levels", megabytesOf("VmHWM:"), "MB", "< 300");
  report("  the last levels against the first", late / early, "times", "< 1.05");
}

const std::map<std::string, void (*)(WatchedGame&)> kMeasures = {
    {"frame", drawnFrame}, {"ticks", ticks}, {"opening", opening}, {"memory", memory}};

}  // namespace
}  // namespace wardrun

int main(int argc, char** argv) {
  if (argc != 3 || !wardrun::kMeasures.contains(argv[1])) {
    std::cerr << "usage: wardrun-goals frame|ticks|opening|memory NEW-SAVE-FOLDER\n";
    return 2;
  }
  try {
    const std::string measure = argv[1];
    wardrun::WatchedGame game(
        argv[2], measure == "frame" ? wardrun::watchFrame : wardrun::WatchedGame::FrameWatcher());
    wardrun::kMeasures.at(argv[1])(game);
  } catch (const std::exception& error) {
    std::cerr << "wardrun-goals: " << error.what() << '\n';
    return 1;
  }
}
