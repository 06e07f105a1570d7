/*
 * Builds the rating prompt and answers its two buttons. The constructor lays out the board, the
 * stars and the buttons, then springs the popup open. From there onTouchesBegan() takes over, and
 * both of its buttons end in close(), one of them by way of the store page.
 */
#include "menus/settings/RateUs.h"

#include "engine/Label.h"
#include "frame/Links.h"
#include "menus/MenuScreen.h"

namespace wardrun {
namespace {

// x is an offset from the window's centre, but y is a plain height: {-160, 225} lands 160 left of
// the centre at height 225.
constexpr Vec2 kStars[] = {{-160, 225}, {-80, 240}, {0, 255}, {80, 240}, {160, 225}};
constexpr LabelStyle kButtonStyle{
    .font = Font::kComic, .size = 50, .box = {100, 50}, .outline = {{255, 0, 0}, 1}};

constexpr LabelStyle pleaStyle(float width, float outline) {
  return {.font = Font::kComic,
          .size = 80,
          .color = {194, 53, 13},
          .box = {width, 100},
          .outline = {kWhite, outline}};
}

}  // namespace

RateUs::RateUs() : Popup("wardrun : RateUs") {
  Sprite* board = content_->add(sprite("Rateus_popup.png").at(kWindowCentre));
  board->add(label("Like This Game?", pleaStyle(400, 3)).at(310, 423));
  board->add(label("Hey! Please Give Us Your Precious Feedback", pleaStyle(450, 1)).at(303, 303));
  for (const Vec2 star : kStars) {
    content_->add(sprite("Rateus_popupStar.png").at(kWindowCentre.x + star.x, star.y));
  }
  rateButton_ = addButton("Rate", {420, 123});
  laterButton_ = addButton("Later", {710, 122});
  backdrop_->setOpacity(kOpaque);
  springOpen();
}

Sprite* RateUs::addButton(const char* caption, Vec2 position) {
  Sprite* button = content_->add(sprite("Rateus_popupButton.png").at(position));
  button->add(label(caption, kButtonStyle).at(92, 31));
  return button;
}

bool RateUs::onTouchesBegan(Vec2 point) {
  if (isLocked()) return true;
  if (laterButton_->isHit(point)) {
    pressButton(laterButton_);
    close({}, CloseSound::kWhenGone);
  } else if (rateButton_->isHit(point)) {
    pressButton(rateButton_);
    Touch_Method(0.5);
    // This wait of 0.4 seconds ends inside the 0.5 second lock set just above, so a second tap
    // cannot queue another store page.
    run(after(0.4, [this] {
      openAppStorePage();
      close({}, CloseSound::kWhenGone);
    }));
  }
  return true;
}

}  // namespace wardrun
