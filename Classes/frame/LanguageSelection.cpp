/*
 * Shows the flags and acts on the player's choice of language. The pieces are laid out while the
 * popup is still unseen, and a second later it grows into view; until then, or while the popup is
 * locked, touches do nothing. A tap on a flag stores the language and shortly afterwards has the
 * owner rebuild its scene, whereas the close button leaves the language alone and returns to the
 * owner's main view.
 */
#include "frame/LanguageSelection.h"

#include <fmt/core.h>

#include "engine/Label.h"
#include "engine/Store.h"
#include "frame/CustomActions.h"
#include "frame/Globals.h"
#include "frame/Sounds.h"

namespace wardrun {
namespace {

constexpr int kFlagsInRow = 4;
constexpr Vec2 kFirstFlag = kWindowCentre + Vec2{-320, 130};
constexpr Vec2 kFlagSpacing{220, -210};

}  // namespace

LanguageSelection::LanguageSelection()
    : Popup("Fennimart  : LanguageSelection"), closeButton_(addCloseButton({1040, 536})) {
  Create_PlayArea();
  scheduleOnce("Start_Vocal", 1, [this] { Start_Vocal(); });
}

void LanguageSelection::Create_PlayArea() {
  // Low enough to clear the energy countdown of the screen beneath.
  content_->add(label(MultiLanguage("Language Selection"), {.size = 36, .box = {600, 40}})
                    .at(kWindowCentre.x, 556)
                    .z(1)
                    .tagged(kStill));
  content_->add(sprite("LS_Popup.png").at(kWindowCentre).tagged(kStill));
  highlight_ = content_->add(sprite("LS_Selected Effect.png"));
  for (int language = 0; language < kLanguageCount; ++language) {
    flags_[language] = addFlag(language);
  }
  // The marker takes its place from a flag, so this has to follow the loop.
  highlight_->setPosition(flags_[currentLanguage()]->position());
}

// Fills the grid row by row. Language 5 falls in column 1 of row 1, at (-100, -80) from the window
// centre, and takes picture 6, since the pictures count from 1.
Sprite* LanguageSelection::addFlag(int language) {
  const int column = language % kFlagsInRow;
  const int row = language / kFlagsInRow;
  const Vec2 position = kFirstFlag + Vec2{kFlagSpacing.x * column, kFlagSpacing.y * row};
  // "Bahasa Indonesia" needs the wide button.
  const char* plate = language == kIndonesian ? "LS_button-2.png" : "LS_button.png";

  Sprite* flag = content_->add(sprite(fmt::format("LS_Flag_{}.png", language + 1)).at(position));
  Sprite* button = flag->add(sprite(plate).at(flag->centre() - Vec2{0, 90}));
  button->add(
      sprite(fmt::format("LS_FlagText_{}.png", language + 1)).at(button->centre() - Vec2{0, 5}));
  return flag;
}

void LanguageSelection::Start_Vocal() {
  opened_ = true;
  content_->setAnchor(kLowAnchor);
  open(0);
  hopContent();
}

bool LanguageSelection::onTouchesBegan(Vec2 point) {
  // Even an ignored touch is claimed, so that it does not reach the screen beneath.
  if (!opened_ || isLocked()) return true;
  if (closeButton_->isHit(point)) {
    closeToOwner(closeButton_);
    return true;
  }
  for (int language = 0; language < kLanguageCount; ++language) {
    if (flags_[language]->isHit(point)) {
      choose(language);
      break;
    }
  }
  return true;
}

void LanguageSelection::choose(int language) {
  TapEffect(flags_[language]);
  TapEffect(highlight_);
  ButtonSound();
  // Outlasts the 0.4 seconds before the rebuild, so that no second flag can be chosen meanwhile.
  Touch_Method(1.5);
  highlight_->setPosition(flags_[language]->position());
  // The global serves the running game and the stored value the next launch. Both must be set
  // before the rebuild.
  LanguageID = language;
  store().setInt("WhichLanguageSelected", language);
  content_->run(after(0.4, [this] {
    isReplayLevel = false;
    if (PopupOwner* screen = owner()) screen->rebuild();
  }));
}

}  // namespace wardrun
