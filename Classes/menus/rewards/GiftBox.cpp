/*
 * Takes a gift box from closed to empty. open() brings it to the middle and plays the frames,
 * after which separate parts replace the picture and the prize rises between them. collect() pays
 * and sends the box home grey, while revealMissed() shows the same open state in place without
 * paying. The caller must wait for the opening to end before collecting.
 */
#include "menus/rewards/GiftBox.h"

#include <fmt/core.h>

#include "engine/Label.h"
#include "frame/CustomActions.h"
#include "menus/rewards/Rewards.h"

namespace wardrun {
namespace {

constexpr float kRestingScale = 0.6f;
// Shown for 0.1 seconds each, so the burst lasts 1.6 seconds.
constexpr int kFrameCount = 16;
constexpr int kOverTheOthers = 10;
constexpr int kFrontZ = 4;
constexpr Color kEmptyGrey{150, 150, 150};
constexpr LabelStyle kAmountStyle{.font = Font::kComic, .size = 60, .outline = {kBlack, 2}};

std::string frame(int number) {
  return fmt::format("GiftOpen_BoxAnim{}.png", number);
}

// Every currency other than diamonds gets the coin picture.
std::string_view prizePicture(Currency currency) {
  return currency == Currency::kDiamonds ? "SurPrize_Diamond.png" : "SurPrize_Coin.png";
}

}  // namespace

GiftBox::GiftBox(Vec2 place, Currency currency, int amount)
    : Sprite(frame(1)),
      place_(place),
      currency_(currency),
      amount_(amount),
      tapArea_(add(sprite("GiftOpen_BoxUSee.png").at(centre()).hidden())),
      rays_(add(turningRays("UpgradeRays.png", 5).at(358, 202).scaled(1.85))),
      front_(add(sprite("GiftOpen_Box_Part1.png").at(358, 150).z(kFrontZ).hidden().expected())),
      inside_(add(sprite("GiftOpen_Box_Part2.png").at(358, 291).hidden().expected())),
      lid_(add(sprite("GiftOpen_Box_Part3.png")
                   .at(473, 307)
                   .z(kFrontZ)
                   .scaled(0.7)
                   .rotated(45)
                   .hidden()
                   .expected())),
      prize_(add(sprite(prizePicture(currency)).at(358, 238).scaled(0))),
      prizeRays_(add(turningRays("Surprize_Rays.png", 6).at(prize_->position()).scaled(0))) {
  setPosition(place);
  setScale(kRestingScale);
  // Each frame of the opening is a large picture of its own: workers make them while the player
  // chooses, at the size that the box has in the middle, rather than the frames that show them.
  frames_ = add(make<Node>().at(centre()).scaled(1 / kRestingScale).hidden().expected());
  // Starts at 2 because the box itself already shows the first frame. The holder's scale of 1/0.6
  // cancels the box's 0.6, which gives the frames their full size.
  for (int number = 2; number <= kFrameCount; ++number) frames_->add(sprite(frame(number)));
  prize_->add(label(std::to_string(amount), kAmountStyle).at(prize_->centre().x, -30));
}

void GiftBox::open(Callback opened) {
  // Set at the tap, not at the end of the burst, so the box counts as opened during the whole
  // animation.
  opened_ = true;
  rays_->setVisible(false);
  setZ(kOverTheOthers);
  std::vector<std::string> frames;
  for (int number = 1; number <= kFrameCount; ++number) frames.push_back(frame(number));

  run(sequence(delay(0.5), SoundAction("box_1.mp3", 1.3), SoundAction("box_2 (open).mp3")));
  // The parts appear 2.4 seconds after the tap: 0.5 to move, 0.3 of rest and 1.6 of frames.
  run(sequence(together(moveTo(0.5, kWindowCentre + Vec2{0, -40}), scaleTo(0.5, 1)), delay(0.3),
               animate(std::move(frames), 0.1), call([this] {
                 // The hidden frames have done their work, so their holder is let go; the weak
                 // pointer allows for its being gone already.
                 if (Node* frames = frames_.get()) frames->removeFromParent();
                 showOpen();
                 raisePrize(0);
               }),
               call(std::move(opened))));
}

// The open box is in parts, so that the prize can rise from between them.
void GiftBox::showOpen() {
  // Hiding the box itself would hide the parts too, as they are its children, so only its own
  // picture is made transparent.
  setOpacity(0);
  front_->setVisible(true);
  inside_->setVisible(true);
}

// Its rays stay behind the box, where they do not wash out the amount.
void GiftBox::raisePrize(double wait) {
  // Makes a new action at each call, since the prize and its rays each need their own.
  const auto rise = [wait] {
    return sequence(delay(wait), together(scaleTo(0.3, 0.5), moveBy(0.3, {0, 75})));
  };
  // The prize climbs behind the front part and moves ahead of it only once it is up, before
  // growing to full size.
  prize_->run(sequence(rise(), ZorderLocal(kFrontZ + 1), scaleTo(0.3, 1)));
  prizeRays_->run(sequence(rise(), scaleTo(0.3, 1)));
}

void GiftBox::collect(Callback returning) {
  // Paid while the prize is still at full size and in place, for the icons fly from it.
  payReward(*prize_, currency_, amount_);
  for (Sprite* part : {prize_, prizeRays_}) part->run(scaleTo(0.5, 0));
  run(sequence(after(0.8, [this] { goBackEmpty(); }), call(std::move(returning))));
}

void GiftBox::goBackEmpty() {
  for (Sprite* part : {front_, inside_, lid_}) part->setTint(kEmptyGrey);
  run(together(moveTo(0.4, place_), scaleTo(0.4, kRestingScale)));
  // The lid shows only when the box is back in its place, 0.4 seconds later.
  lid_->run(sequence(delay(0.4), show()));
}

void GiftBox::revealMissed() {
  showOpen();
  lid_->setVisible(true);
  raisePrize(0.1);
}

}  // namespace wardrun
