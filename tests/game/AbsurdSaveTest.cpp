// Spoils whatever a played game has stored, and plays on. No key is named here, so a new one is
// covered as soon as the game writes it.

#include <fmt/core.h>

#include <limits>
#include <map>

#include "engine/Random.h"
#include "frame/Navigation.h"
#include "tests/support/GameTest.h"
#include "tools/play/LevelCommand.h"
#include "tools/play/autoplay/Autoplay.h"

namespace wardrun {
namespace {

using Ints = std::numeric_limits<int>;
using Floats = std::numeric_limits<float>;

constexpr double kDay = 24 * 60 * 60;

// To a key of another type each of these is of the wrong type.
const Store::Value kAbsurdities[] = {
    -1,     Ints::min(),         Ints::max(),        31,   2,
    -1e30F, Floats::quiet_NaN(), Floats::infinity(), true, "\xff{}%n" + std::string(500, 'W'),
};

class AbsurdSave : public GameTest, public testing::WithParamInterface<std::size_t> {
 protected:
  AbsurdSave() : GameTest(GetParam()) {}

  // Opens a menu afresh for each of its buttons, and taps about in whatever that brings up.
  void tour(SceneId menu) {
    for (const char* button : {"TopPanelBTN.png", "SettingPopup_thumb.png", "UpgradeBTN.png",
                               "AchivementBtn.png", "DailyChallenge_thumb.png"}) {
      goTo(menu, kNoFade);
      wait(2.5);
      if (const Node* shown = shownPicture(button)) tap(*shown);
      wait(2.5);
      for (const Label* text : allShown<Label>()) text->layout();
      monkey(5);
    }
  }

  void play(int hospital, int level) {
    SCOPED_TRACE(fmt::format("level {} of hospital {}", level, hospital));
    openLevelIntro(*this, hospital, level);
    EXPECT_TRUE(autoplay(*this));
    wait(8);
    monkey(3);
    tour(SceneId::kLevelMap);
  }

  void playEverywhere(int level) {
    monkey(10);
    tour(SceneId::kHospitalSelection);
    for (int hospital = 1; hospital <= kHospitalCount; ++hospital) play(hospital, level);
  }
};

TEST_P(AbsurdSave, NeitherCrashesNorHangs) {
  DECTools(getTools());  // so that the energy clock runs
  playEverywhere(2);
  away(1);
  const std::map<std::string, Store::Value> played(store().values().begin(),
                                                   store().values().end());

  // All keys alike. A launch rewrites many of them, so they are spoilt again after it.
  const auto spoilAll = [&] {
    for (const auto& [key, value] : played) store().set(key, kAbsurdities[GetParam()]);
  };
  spoilAll();
  relaunch();
  spoilAll();
  playEverywhere(1);

  // Some keys, each in its own way, among sound ones.
  RandomStream random(GetParam());
  for (const auto& [key, value] : played) {
    const std::size_t choice = random.next() % (3 * std::size(kAbsurdities));
    store().set(key, choice < std::size(kAbsurdities) ? kAbsurdities[choice] : value);
  }
  relaunch(GetParam() % 2 == 0 ? 0 : kDay);
  playEverywhere(3 + static_cast<int>(random.next() % 6));
}

INSTANTIATE_TEST_SUITE_P(Each, AbsurdSave, testing::Range<std::size_t>(0, std::size(kAbsurdities)));

}  // namespace
}  // namespace wardrun
