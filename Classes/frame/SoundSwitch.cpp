/*
 * Draws the switch from one global flag and flips that flag when toggled. The flag is not copied
 * into the object, so several switches can stand for the same one; each needs a `refresh` after
 * something else has changed it.
 */
#include "frame/SoundSwitch.h"

#include "frame/Globals.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"

namespace wardrun {
namespace {

constexpr float kKnobInset = 15;
// Narrower than the room beside the knob, which a word as long as "AAN" would touch at both ends.
constexpr LabelStyle kStateStyle{
    .size = 45, .color = {119, 16, 16}, .box = {62, 36}, .outline = {kWhite, 1}};

}  // namespace

SoundSwitch::SoundSwitch(Kind kind, WordPlaces places)
    : kind_(kind), places_(places), icon_(add(sprite())), label_(add(label("", kStateStyle))) {
  refresh();
  // Comes after `refresh`, which has just put the word at `places.on`. The next `refresh` puts it
  // there again, so `firstOn` holds only until then.
  if (flag() && places.firstOn) label_->setPosition(*places.firstOn);
}

void SoundSwitch::toggle() {
  flag() = !flag();
  applySoundSwitches();
  refresh();
}

void SoundSwitch::refresh() {
  const bool on = flag();
  const std::string ending = on ? "On.png" : "Off.png";
  setPicture("Settings_Panel" + ending);
  icon_->setPicture((kind_ == kMusic ? "Settings_Music" : "Settings_Sound") + ending);
  icon_->setPosition({on ? size().width - kKnobInset : kKnobInset, centre().y});
  label_->setText(MultiLanguage(on ? "ON" : "OFF"));
  label_->setPosition(on ? places_.on : places_.off);
}

bool& SoundSwitch::flag() const {
  return kind_ == kMusic ? music : effects;
}

}  // namespace wardrun
