/*
 * Plays an open mini-game by looking at its sprites afresh before each move. A picture that wants
 * a tap goes first; failing that, a free tool is dragged to its next target; failing that, time
 * just passes. solveMiniGame() repeats this until the game's node is gone.
 */
#include "tools/play/MiniGameSolver.h"

#include <algorithm>

#include "minigames/DraggedTool.h"
#include "minigames/MiniGame.h"
#include "tools/play/Driver.h"
#include "tools/play/Look.h"

namespace wardrun {
namespace {

constexpr double kTapInterval = 0.25;
constexpr double kOpeningSeconds = 0.5;
constexpr double kDragSeconds = 0.25;
constexpr double kToolReturnSeconds = 0.35;

// Things are told by how their pictures' names begin.
constexpr std::string_view kTapped[] = {
    "GH_BP_Germ",        "GH_HI_Boy1_BandageRole", "Braces_PanelItem",  "PanelPart_",
    "DH_FractureBroken", "GemsInMouth_",           "CrackRemoveTool",   "CrackFillTool",
    "HandPlasterPato",   "HandSurgery_Spray.",     "HandSurgery_Pato.", "LH_Xray_PanelPart_",
    "LH_PP_Thumb_",      "LH_PP_LegSurgery_Ice",
};
constexpr std::string_view kUnderTheTip[] = {"GH_EC_Bug_", "GH_NS_Bug_", "GH_PR_Pimple."};
constexpr std::string_view kUnderTheFinger[] = {"GH_HC_CheckPoint"};
// Where the fractured tooth stood.
constexpr Vec2 kToothGap{664, 194};

Sprites shownSprites(MiniGame& game) {
  Sprites found;
  const auto collect = [&](Node& node) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // A sprite that is partly transparent, as during a fade, is not a target.
    if (sprite && sprite->opacity() == kOpaque) found.push_back(sprite);
  };
  game.forEachInDrawOrder(collect, &Node::shows);
  return found;
}

// The first of those pictures; one that stands still if there is any, as the rest may be in use.
Sprite* pick(Sprites sprites, std::span<const std::string_view> stems) {
  std::erase_if(sprites, [&](const Sprite* sprite) {
    return std::ranges::none_of(stems,
                                [&](auto stem) { return sprite->picture().starts_with(stem); });
  });
  const auto idle = std::ranges::find(sprites, false, &Sprite::isBusy);
  return idle != sprites.end() ? *idle : sprites.empty() ? nullptr : sprites.front();
}

// Where the finger has to take the tool next.
Vec2 dragEnd(const Sprites& sprites, const DraggedTool& tool) {
  if (const Sprite* target = pick(sprites, kUnderTheTip)) {
    const Rect box = tool.boundingBox();
    // Gives the tool position that puts the box's top right corner on the target: a tool at (100,
    // 100) with that corner at (130, 140) and a target at (500, 300) must go to (470, 260).
    return target->position() - (Vec2{box.right(), box.top()} - tool.position());
  }
  const Sprite* target = pick(sprites, kUnderTheFinger);
  return target ? target->position() : kToothGap;
}

}  // namespace

void makeMiniGameMove(Driver& driver, MiniGame& game) {
  if (!game.isSolved()) {
    const Sprites sprites = shownSprites(game);
    const auto* tool = shown<DraggedTool>();
    if (const Sprite* target = pick(sprites, kTapped)) {
      driver.tap(*target);
    } else if (tool && !tool->isBusy()) {
      driver.drag(tool->screenBox().centre(), dragEnd(sprites, *tool), kDragSeconds);
      // After a drag the pause is 0.35 seconds in total: 0.1 here and the usual 0.25 below.
      driver.wait(kToolReturnSeconds - kTapInterval);
    }
  }
  driver.wait(kTapInterval);
}

bool solveMiniGame(Driver& driver) {
  // Weak, because the mini-game leaves the stage while the loop runs; the reference then turns
  // null and ends it.
  const Weak<MiniGame> game = shown<MiniGame>();
  if (!game) return false;
  driver.wait(kOpeningSeconds);
  while (game) makeMiniGameMove(driver, *game.get());
  return true;
}

}  // namespace wardrun
