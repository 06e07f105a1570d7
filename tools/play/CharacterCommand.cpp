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

}  // namespace

Json showCharacter(Driver& driver, const Arguments& arguments) {
  const auto type =
      static_cast<CharacterType>(arguments.integer(0, 1, static_cast<int>(kCharacterTypes.back())));
  if (std::ranges::count(kCharacterTypes, type) == 0) {
    throw CommandError(fmt::format("no such type: {}", arguments.text(0)));
  }
  const int angle = arguments.integer(1, kFrontAngle, kLyingMirroredAngle);
  std::optional<Gesture> gesture;
  if (arguments.count() > 2) {
    gesture = static_cast<Gesture>(arguments.integer(2, 0, kGestureCount - 1));
  }

  Build<Scene> scene = make<Scene>();
  scene->add(sprite("PlainBackdrop.png").at(kWindowCentre).scaled(kBackdropScale));
  Node* stand = scene->add(make<Node>().at(kFeet).scaled(kZoom));
  Character* character = stand->add(
      make<Character>(std::make_shared<Graph>(1, 1, kWindowSize), type, std::vector<int>()));
  character->showCharacterAngle(angle);
  // With the bubble hidden it makes no gesture of its own accord.
  character->hideHeadLayer();
  Json answer = Json::object();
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
