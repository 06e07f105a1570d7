#include "tools/play/CharacterCommand.h"

#include <fmt/core.h>

#include <algorithm>

#include "character/Character.h"
#include "character/Clips.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

namespace wardrun {
namespace {

constexpr Vec2 kFeet{568, 100};
constexpr float kZoom = 2;
constexpr float kBackdropScale = 100;

// The view in which a gesture plays, seen from that angle.
std::optional<View> gesturingView(int angle) {
  switch (angle) {
    case kFrontAngle: return View::kFront;
    case kSittingAngle: return View::kSittingFront;
    case kSittingSideAngle:
    case kSittingSideMirroredAngle: return View::kSittingSide;
    default: return std::nullopt;
  }
}

// A walk one tile a tick along a line of small tiles, whose end it does not reach.
constexpr int kWalkTiles = 600;
constexpr float kWalkTile = 2;  // a tile of one point would put its centre on its border

struct Stroll {
  int columns = 1;
  int rows = 1;
  Tile from;
  Tile to;
};

// A walk that keeps the character seen from `angle`, a standing angle.
Stroll strollSeenFrom(int angle) {
  constexpr int kLast = kWalkTiles - 1;
  switch (angle) {
    case kFrontAngle: return {1, kWalkTiles, {0, 0}, {0, kLast}};
    case kBackAngle: return {1, kWalkTiles, {0, kLast}, {0, 0}};
    case kLeftAngle: return {kWalkTiles, 1, {kLast, 0}, {0, 0}};
    case kRightAngle: return {kWalkTiles, 1, {0, 0}, {kLast, 0}};
    default: throw CommandError("one walks only in a standing view");
  }
}

}  // namespace

Json showCharacter(Driver& driver, const Arguments& arguments) {
  const auto type =
      static_cast<CharacterType>(arguments.integer(0, 1, static_cast<int>(kCharacterTypes.back())));
  if (std::ranges::count(kCharacterTypes, type) == 0) {
    throw CommandError(fmt::format("no such type: {}", arguments.text(0)));
  }
  const int angle = arguments.integer(1, kFrontAngle, kLyingMirroredAngle);
  const bool walks = arguments.count() > 2 && arguments.text(2) == "walk";
  std::optional<Gesture> gesture;
  if (arguments.count() > 2 && !walks) {
    gesture = static_cast<Gesture>(arguments.integer(2, 0, kGestureCount - 1));
  }
  const Stroll stroll = walks ? strollSeenFrom(angle) : Stroll{};
  const auto graph =
      std::make_shared<Graph>(stroll.columns, stroll.rows, Size{kWalkTile, kWalkTile});
  const Vec2 start = graph->positionForTileCoord(stroll.from);

  Build<Scene> scene = make<Scene>();
  scene->add(sprite("PlainBackdrop.png").at(kWindowCentre).scaled(kBackdropScale));
  Node* stand = scene->add(make<Node>().at(kFeet - start * kZoom).scaled(kZoom));
  Character* character = stand->add(make<Character>(graph, type, std::vector<int>()).at(start));
  character->showCharacterAngle(angle);
  // With the bubble hidden it makes no gesture of its own accord.
  character->hideHeadLayer();
  Json answer = Json::object();
  if (walks) {
    character->setLastWalkPOS(start);
    character->moveToward(graph->positionForTileCoord(stroll.to), {}, 0, 0);
    // It walks on the spot, for a shot to find it where it stood.
    stand->schedule("follow", 0, [stand, character] {
      stand->setPosition(kFeet - character->position() * kZoom);
    });
  }
  if (gesture) {
    character->playGesture(*gesture);
    const std::optional<View> view = gesturingView(angle);
    answer["seconds"] = view ? gestureClip(*gesture, type, *view).seconds : 0;
  }

  director().replaceScene(std::move(scene));
  driver.tick();
  return answer;
}

}  // namespace wardrun
