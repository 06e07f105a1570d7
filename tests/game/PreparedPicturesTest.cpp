// Pictures made ahead on other threads against the same pictures made as they are first drawn.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "frame/Globals.h"
#include "frame/HospitalData.h"
#include "minigames/Catalogue.h"
#include "minigames/MiniGame.h"
#include "tools/play/Driver.h"
#include "tools/play/LevelCommand.h"
#include "tools/play/Look.h"

namespace wardrun {
namespace {

// A crowded floor, the pause popup over it, and a mini-game, each drawn once.
std::vector<Image> firstShowings(bool preparing) {
  clearTextureCache();
  switchPreparing(preparing);
  Driver driver(std::make_unique<Store>(), 1, *parseLocalTime(Driver::kDefaultTime));
  std::vector<Image> frames;
  const auto shoot = [&] {
    Window* window = driver.draw();
    frames.push_back(window ? window->readPixels() : Image());
  };
  // Pictures are prepared once there is a window.
  shoot();
  openLevelIntro(driver, kGeneral, 30);
  driver.tap(*shownText("PLAY"));
  driver.wait(40);
  shoot();

  driver.tap(*shownPicture("CommonPuase.png"));
  driver.wait(2);
  shoot();
  driver.tap(*shownPicture("PauseBtn_4.png"));
  driver.wait(2);

  SelectedCharacter = 1;
  const MiniGameCard& card = miniGameCards().front();
  director().runningScene()->add(card.create(card).z(std::numeric_limits<int>::max()));
  driver.wait(2);
  shoot();
  switchPreparing(true);
  return frames;
}

TEST(PreparedPictures, AreTheSameAsPicturesMadeWhenFirstDrawn) {
  const std::vector<Image> madeWhenDrawn = firstShowings(false);
  const std::vector<Image> prepared = firstShowings(true);
  ASSERT_EQ(madeWhenDrawn.size(), prepared.size());
  for (std::size_t shot = 0; shot < prepared.size(); ++shot) {
    ASSERT_FALSE(prepared[shot].empty());
    EXPECT_TRUE(prepared[shot].pixels == madeWhenDrawn[shot].pixels) << "shot " << shot;
  }
  EXPECT_EQ(takeBadResources(), std::vector<std::string>{});
}

}  // namespace
}  // namespace wardrun
