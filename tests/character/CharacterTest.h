// A fixture with a bare floor of 40 by 20 tiles that records what its characters tell it.
#pragma once

#include <functional>

#include "character/Character.h"
#include "engine/Sprite.h"
#include "engine/WallClock.h"
#include "frame/HospitalData.h"
#include "frame/Progress.h"
#include "tests/support/StageTest.h"

namespace wardrun {

// Serves both as the layer that holds the characters and as the floor they report to, so one
// object sees arrivals and bonuses.
struct RecordingFloor : Layer, CharacterFloor {
  struct Bonus {
    int coins;
    Vec2 position;
    int word;

    bool operator==(const Bonus&) const = default;
  };

  void CharacterReachCallback(Character& character) override {
    // Counted before the handler runs, so that a handler can tell the first arrival from later
    // ones.
    ++arrivals;
    if (onArrival) onArrival(character);
  }
  void AddAppriciationCoin(int coins, Vec2 position, int word) override {
    bonuses.push_back({coins, position, word});
  }
  std::vector<Rect> bubbleObstacles(const Character&) const override { return {}; }

  int arrivals = 0;
  std::function<void(Character&)> onArrival;
  std::vector<Bonus> bonuses;
};

class CharacterTest : public StageTest {
 protected:
  static constexpr Tile kDoor{2, 10};

  CharacterTest() {
    resetGlobals();
    // The wall clock stands still at this time until a test moves it, which makes the timing of
    // bonuses exact. The destructor clears it, so that later tests don't inherit it.
    setWallClock(1'000'000);
    for (const HospitalData& hospital : {GH, DH, LH}) hospital.Init();
  }
  ~CharacterTest() override { setWallClock(std::nullopt); }

  Vec2 at(Tile tile) const { return graph_->positionForTileCoord(tile); }

  Character& enter(CharacterType type, std::vector<int> steps = {}) {
    // The floor owns the character; the reference is good while it stays there.
    Character& character =
        *floor_.add(make<Character>(graph_, type, std::move(steps)).at(at(kDoor)));
    character.setLastWalkPOS(at(kDoor));
    return character;
  }

  static std::vector<Sprite*> shownSprites(Node& node) {
    // Runs from back to front, so a later sprite covers an earlier one.
    std::vector<Sprite*> sprites;
    node.forEachInDrawOrder(
        [&](Node& shown) {
          if (auto* sprite = dynamic_cast<Sprite*>(&shown)) sprites.push_back(sprite);
        },
        &Node::shows);
    return sprites;
  }

  // The first shown sprite whose picture's name holds `word`, or null.
  static Sprite* showing(Node& node, std::string_view word) {
    for (Sprite* sprite : shownSprites(node)) {
      if (sprite->picture().find(word) != std::string::npos) return sprite;
    }
    return nullptr;
  }

  // Tiles are 8 units wide and rows count down from the top, so kDoor is centred on x = 2.5 * 8 =
  // 20 and y = (20 - 10 - 0.5) * 8 = 76.
  std::shared_ptr<Graph> graph_ = std::make_shared<Graph>(40, 20, Size{8, 8});
  RecordingFloor& floor_ = *scene().add(make<RecordingFloor>());
};

}  // namespace wardrun
