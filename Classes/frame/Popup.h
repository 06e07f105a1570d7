// The base of the popups: a shade over the screen beneath, which is also the input lock, and a
// content layer that holds all else and scales in and out. Both start unseen.
#pragma once

#include <string_view>

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "frame/Screen.h"

namespace wardrun {

// A screen that shows popups in place of its main view.
class PopupOwner {
 public:
  // The popup has closed: bring the main view back.
  virtual void returnToMainView() = 0;
  // Replaces the scene with a new one of the same kind, as after a change of language.
  virtual void rebuild() = 0;

 protected:
  ~PopupOwner() = default;
};

class Popup : public Screen {
 protected:
  // Content that carries this tag stays still during `hopContent`.
  static constexpr int kStill = 0;
  // The anchor of content that grows from low on the screen.
  static constexpr Vec2 kLowAnchor{0.5, 0.25};

  enum class CloseSound { kWhileShrinking, kWhenGone };

  explicit Popup(const std::string& analyticsName, Touches touches = Touches::kSwallowed,
                 std::string_view shade = kShadePicture);

  Sprite* addCloseButton(Vec2 position);

  // The usual entry: the shade fades in, which locks input, and the content grows after `wait`.
  void open(double wait = 0.5);
  // A quicker entry with a little jump, for a popup that leaves the screen beneath unshaded.
  void springOpen();
  // Makes every piece of the content hop once.
  void hopContent();
  // The usual exit: the shade fades, the content shrinks, `then` runs and the popup removes itself.
  // Until then it takes touches as before but is locked, so a closing tap cannot fall through.
  void close(Callback then = {}, CloseSound sound = CloseSound::kWhileShrinking);
  // The same as an answer to a tap on `button`, after which the owner shows its main view.
  void closeToOwner(Node* button);

  // The parent, if it is a screen that wants to hear of this popup.
  PopupOwner* owner() const { return dynamic_cast<PopupOwner*>(parent()); }

  Sprite* backdrop_;
  Layer* content_;

 private:
  bool closing_ = false;
};

// The pieces of the usual entry and exit, for popups with a timing of their own.
ActionPtr growIn();
ActionPtr shrinkOut();

}  // namespace wardrun
