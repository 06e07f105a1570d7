// Pictures made ahead on other threads against the same pictures made as they are first drawn.
#include <gtest/gtest.h>

#include <thread>

#include "character/Character.h"
#include "engine/Director.h"
#include "engine/ReadAhead.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Ticker.h"
#include "frame/Globals.h"
#include "frame/HospitalData.h"
#include "hospital/floor/Floor.h"
#include "menus/HospitalCard.h"
#include "menus/LevelScreen.h"
#include "menus/Mainscreen.h"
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

// Where a picture lies on the renderer's page changes the last bit of its filtering, and a picture
// taken in ahead of its showing may lie elsewhere: a few pixels in a thousand may be one step
// apart.
void expectAlike(const Image& shot, const Image& expected) {
  ASSERT_EQ(shot.pixels.size(), expected.pixels.size());
  int differ = 0;
  int most = 0;
  for (std::size_t pixel = 0; pixel < shot.pixels.size(); ++pixel) {
    const Color a = shot.pixels[pixel];
    const Color b = expected.pixels[pixel];
    const int apart = std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    most = std::max(most, apart);
    differ += apart > 0;
  }
  EXPECT_LE(most, 1);
  EXPECT_LE(differ, std::ssize(shot.pixels) / 1000);
}

// From the launch to a floor: the title, the map and the floor as each first shows once its change
// of scene is over.
struct Road {
  std::vector<std::int64_t> ticks;  // at which each step began, and then each shot
  std::vector<Image> shots;
};

// In play a frame follows every tick, and the next scene's pictures are made while the old one
// shows. Given the ticks of such a road, the same road drawn only for its shots, at those ticks.
Road roadToAFloor(const std::optional<Road>& inPlay = {}) {
  clearTextureCache();
  Driver driver(std::make_unique<Store>(), 1, *parseLocalTime(Driver::kDefaultTime));
  std::unique_ptr<Window> everyTick;
  if (!inPlay) {
    everyTick = Window::open({.offscreen = true, .drawsEveryTick = true});
    if (!everyTick) return {};
    // At the pace of play while the scene changes, as what waits for its pictures waits by the
    // clock; as fast as it goes otherwise.
    driver.setSupervisor([&](const Callback& work) {
      const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
      const std::int64_t ticks = director().tickCount();
      work();
      if (director().tickCount() == ticks) return;
      everyTick->draw(director().stage());
      everyTick->present();
      everyTick->finish();
      if (director().isChangingScene()) std::this_thread::sleep_until(due);
    });
  }
  Road road;
  std::size_t mark = 0;
  // In play, notes the tick; drawn for shots, waits until it comes.
  const auto at = [&] {
    if (!inPlay) return road.ticks.push_back(director().tickCount());
    driver.waitUntil([&] { return director().tickCount() >= inPlay->ticks.at(mark); }, 60);
    ++mark;
  };
  const auto settled = [](auto shown) {
    return [shown] { return !director().isChangingScene() && shown(); };
  };
  constexpr double kLongestChange = 10;
  const auto shoot = [&](const std::function<bool()>& shows) {
    driver.waitUntil(shows, kLongestChange);
    at();
    if (everyTick) return road.shots.push_back(everyTick->readPixels());
    Window* window = driver.draw();
    road.shots.push_back(window ? window->readPixels() : Image());
  };

  // What is tapped comes in after its scene.
  constexpr double kArrival = 2;
  shoot(settled(shown<Mainscreen>));
  driver.wait(kArrival);
  driver.tap(*shownPicture("MS_PlayBtn.png"));
  driver.waitUntil(settled(shown<HospitalCard>), kLongestChange);
  at();
  driver.wait(kArrival);
  driver.tap(*allShown<HospitalCard>().front());
  shoot(settled(shown<LevelScreen>));
  openLevelIntro(driver, kGeneral, 1);
  at();
  driver.tap(*shownText("PLAY"));
  shoot(settled(shown<Floor>));
  return road;
}

TEST(PreparedPictures, AScenesFirstFrameIsTheSameWhetherItsPicturesWereMadeAheadOrAtOnce) {
  const Road inPlay = roadToAFloor();
  if (inPlay.shots.empty()) GTEST_SKIP() << "no renderer";
  const Road atOnce = roadToAFloor(inPlay);
  ASSERT_EQ(inPlay.shots.size(), 3U);
  ASSERT_EQ(atOnce.shots.size(), inPlay.shots.size());
  // The title's pictures wait until all are ready, and go to the renderer as they would at once.
  EXPECT_TRUE(inPlay.shots[0].pixels == atOnce.shots[0].pixels);
  // The map's and the floor's come in during the round fade, some of them elsewhere on the pages.
  for (std::size_t shot = 1; shot < inPlay.shots.size(); ++shot) {
    SCOPED_TRACE(shot);
    expectAlike(inPlay.shots[shot], atOnce.shots[shot]);
  }
  EXPECT_EQ(takeBadResources(), std::vector<std::string>{});
}

constexpr Tile kDoor{2, 4};
constexpr Tile kBedside{30, 15};
constexpr Vec2 kBed{760, 300};

// A patient on an empty scene, at the door, who is to lie in a bed.
Character& enterEmptyScene(const std::shared_ptr<const Graph>& graph, CharacterType type) {
  Running_View = kGeneral;
  Character& patient = *director().runningScene()->add(
      make<Character>(graph, type, std::vector<int>{general::kBed, general::kInjection})
          .at(graph->positionForTileCoord(kDoor)));
  patient.setLastWalkPOS(graph->positionForTileCoord(kDoor));
  return patient;
}

const Node* shownView(const Character& patient) {
  for (const Node* view : patient.children()) {
    if (dynamic_cast<const Sprite*>(view) && view->isVisible()) return view;
  }
  return nullptr;
}

// A patient who walks across an empty scene and lies down in a bed, drawn every tick: a shot
// each time that another view shows.
std::vector<Image> walkToABed(bool preparing) {
  clearTextureCache();
  switchPreparing(preparing);
  Driver driver(std::make_unique<Store>(), 1, *parseLocalTime(Driver::kDefaultTime));
  std::vector<Image> shots;
  Window* window = driver.draw();
  if (!window) return shots;
  director().replaceScene(make<Scene>());
  driver.wait(1);
  const auto graph = std::make_shared<Graph>(40, 20, Size{25, 25});
  Character& patient = enterEmptyScene(graph, CharacterType::kGirl3);
  // Others come in meanwhile, and more hidden views are made than may wait unused.
  for (const CharacterType type :
       {CharacterType::kBoy1, CharacterType::kBoy2, CharacterType::kGirl2, CharacterType::kKidBoy1,
        CharacterType::kKid2, CharacterType::kKidGirl1}) {
    enterEmptyScene(graph, type).setPosition({200 + 120 * static_cast<float>(type), 500});
  }
  for (int frame = 0; frame < 60; ++frame) {
    driver.tick();
    driver.draw();
  }
  patient.moveToward(graph->positionForTileCoord(kBedside), kBed, general::kBed, 0);
  const Node* shown = nullptr;
  for (int tick = 0; tick < 90; ++tick) {
    driver.tick();
    driver.draw();
    if (std::exchange(shown, shownView(patient)) != shown) shots.push_back(window->readPixels());
  }
  switchPreparing(true);
  return shots;
}

TEST(PreparedPictures, APersonsViewsMadeReadyOnTheWayAreTheSameAsViewsMadeWhenTheyShow) {
  const std::vector<Image> madeWhenShown = walkToABed(false);
  const std::vector<Image> readied = walkToABed(true);
  // It turns along the way, and lies down at last.
  ASSERT_GE(readied.size(), 3U);
  ASSERT_EQ(madeWhenShown.size(), readied.size());
  for (std::size_t shot = 0; shot < readied.size(); ++shot) {
    SCOPED_TRACE(shot);
    expectAlike(readied[shot], madeWhenShown[shot]);
  }
  EXPECT_EQ(takeBadResources(), std::vector<std::string>{});
}

TEST(PreparedPictures, APatientWhoGoesBeforeItsViewsShowLeavesNothingBehind) {
  clearTextureCache();
  Driver driver(std::make_unique<Store>(), 1, *parseLocalTime(Driver::kDefaultTime));
  if (!driver.draw()) GTEST_SKIP() << "no renderer";
  director().replaceScene(make<Scene>());
  driver.wait(1);
  const auto graph = std::make_shared<Graph>(40, 20, Size{25, 25});
  for (const CharacterType type : {CharacterType::kBoy1, CharacterType::kGirl2}) {
    Character& patient = enterEmptyScene(graph, type);
    patient.moveToward(graph->positionForTileCoord(kBedside), kBed, general::kBed, 0);
    // Gone at once, or after a frame that began to take its views in.
    if (type == CharacterType::kGirl2) driver.draw();
    patient.removeFromParent();
    for (int frame = 0; frame < 10; ++frame) {
      driver.tick();
      driver.draw();
    }
  }
  clearTextureCache();
  for (int frame = 0; frame < 10; ++frame) {
    driver.tick();
    driver.draw();
  }
  EXPECT_EQ(takeBadResources(), std::vector<std::string>{});
}

// The files are read into the system's cache from the window's opening on, while the floor is built
// and its pictures are prepared.
TEST(PreparedPictures, AFloorLeftWhileItsFilesAreReadLeavesNothingBehind) {
  clearTextureCache();
  Driver driver(std::make_unique<Store>(), 1, *parseLocalTime(Driver::kDefaultTime));
  if (!driver.draw()) GTEST_SKIP() << "no renderer";
  openLevelIntro(driver, kGeneral, 30);
  driver.tap(*shownText("PLAY"));
  const std::weak_ptr<Texture> backdrop = texture("GH_BG.png");
  // Gone as soon as it has begun to show.
  ASSERT_TRUE(driver.waitUntil([] { return shown<Floor>() != nullptr; }, 5));
  driver.draw();
  director().replaceScene(make<Scene>());
  for (int frame = 0; frame < 10; ++frame) {
    driver.tick();
    driver.draw();
  }
  awaitReadingAhead();
  clearTextureCache();
  EXPECT_TRUE(backdrop.expired());
  EXPECT_EQ(takeBadResources(), std::vector<std::string>{});
}

}  // namespace
}  // namespace wardrun
