/*
 * Builds the floor's backdrop once, in the constructor, and keeps pointers only to the parts that
 * change or are asked for later: the machine, the X-ray image and the board with its label. The
 * rest is handed to the floor and runs or stands by itself.
 */
#include "hospital/floor/Scenery.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/WallClock.h"
#include "frame/Translation.h"
#include "hospital/floor/Station.h"

namespace wardrun {
namespace {

constexpr LabelStyle kBoardStyle{
    .size = 50, .color = {0, 255, 0}, .box = {80, 50}, .outline = {kBlack, 2}};

void addWallClock(Node& floor, Placement place) {
  Sprite* face = floor.add(sprite("DoorActivityWatch.png").at(place.position).z(place.z).still());
  const auto addHand = [face](std::string_view picture, int degrees, ActionPtr turn) {
    face->add(sprite(picture).at(face->centre()).anchored(kFoot).rotated(degrees).z(1))
        ->run(forever(std::move(turn)));
  };
  // The time is read once, and endless turns carry the hands on from there. At 15:20:10 they start
  // at 450 degrees (a full turn and 90), 120 and 60.
  const std::tm now = localTime();
  addHand("DoorActivitySecondkato.png", now.tm_hour * 30, rotateBy(3600, 30));
  addHand("DoorActivityMinutekato.png", now.tm_min * 6, rotateBy(60, 6));
  addHand("DoorActivitySeckato.png", now.tm_sec * 6, rotateBy(1, 6));
  face->add(sprite("DoorActivityWatchCenter.png").at(face->centre()).z(1).still());
}

}  // namespace

// Returned before it is added to a parent, so a caller can still change it, as the constructor
// does to hide the X-ray image.
Build<Sprite> decorSprite(const Decor& decor) {
  return sprite(decor.picture)
      .at(decor.position)
      .anchored(decor.anchor)
      .scaled(decor.scale)
      .z(decor.z)
      .still();
}

// Keeps a reference to plan.board, so the plan must outlive this object.
Scenery::Scenery(Node& floor, const FloorPlan& plan) : boardPlan_(plan.board) {
  floor.add(sprite(plan.background).at(kWindowCentre).still());
  for (const Decor& decor : plan.decor) floor.add(decorSprite(decor));
  if (plan.machine) {
    machine_ = floor.add(make<Machine>(*plan.machine));
    machine_->furnish(floor);
  }
  if (plan.xrayImage) xrayImage_ = floor.add(decorSprite(*plan.xrayImage).hidden());
  addWallClock(floor, plan.clock);

  const Placement rest = plan.board.rest;
  shopBoard_ =
      floor.add(sprite("CommonShopOpenBoard.png").at(rest.position).anchored(0.5, 1).z(rest.z));
  shopBoardLabel_ = shopBoard_->add(label(MultiLanguage("Close"), kBoardStyle).at(70, 35));
}

void Scenery::ShopOpenCloseAction(bool open, Callback then) {
  const auto relabel = [this, open] {
    shopBoardLabel_->setText(MultiLanguage(open ? "Open" : "Close"));
  };
  // The two moves cancel out, which brings the board back to its resting place. The flips take 3 x
  // 0.2 seconds, so the text changes 0.8 seconds in, and `then` runs after 1 second plus the hold.
  shopBoard_->run(sequence(moveBy(0.2, {0, -boardPlan_.drop}),
                           repeat(3, scaleTo(0.1, -1, 1), scaleTo(0.1, 1, 1)), call(relabel),
                           delay(boardPlan_.holdSeconds), moveBy(0.2, {0, boardPlan_.drop}),
                           call(then ? std::move(then) : [] {})));
}

void Scenery::showXray(bool shown) {
  if (xrayImage_) xrayImage_->setVisible(shown);
}

}  // namespace wardrun
