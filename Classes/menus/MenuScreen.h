// The base of the hospital selection and the level map: a backdrop, the top panel, and one
// sub-screen at a time, which is either the main view that slides in or a popup in its place.
// A popup finds its screen with `ancestor<MenuScreen>()`, and ends by calling `returnToMainView`.
#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "frame/CustomActions.h"
#include "frame/Navigation.h"
#include "frame/Popup.h"
#include "menus/Currency.h"

namespace wardrun {

class TopPanel;

enum class SubScreen {
  kNone,
  kMainView,
  kUpgrades,
  kPowerUps,
  kLevelIntro,
  kShop,
  kAchievements,
  kDailyChallenge,
  kLanguage,
  kSettings,
};

class MenuScreen : public Screen, public virtual PopupOwner {
 public:
  TopPanel& topPanel() const { return *topPanel_; }
  SubScreen currentSubScreen() const { return current_; }

  // These three leave the calling popup alone: it removes itself.
  void returnToMainView() override;
  // For the shop: goes back to where it was opened from. A popup is made anew.
  void EnterPreviousScreen();
  virtual void enter(SubScreen id);

  // Closes the current sub-screen and opens the shop in its place.
  void EnterMainShopPopup(Currency tab);
  void rebuild() override;
  // Neither the screen nor its top panel takes a tap for that long.
  void lockTaps(double seconds);

 protected:
  struct Setup {
    std::string analyticsName;
    SceneId scene;
    // Where the back key and the button in the corner lead.
    SceneId parentScene;
    int topPanelZ;
  };

  // Offsets that take a sliding part off the screen.
  static constexpr Vec2 kOffTop{0, 500};
  static constexpr Vec2 kOffLeft{-500, 0};
  static constexpr Vec2 kOffRight{500, 0};
  static constexpr int kPopupZ = 1000;
  static constexpr float kButtonRowY = kWindowSize.height - 50;

  explicit MenuScreen(const Setup& setup);

  // Adds a part of the main view, given at its place there. It waits `offset` away while hidden.
  Sprite* addSliding(Build<Sprite> part, Vec2 offset);
  // The same for a button that opens a popup; `tapPopupButton` answers for it.
  Sprite* addPopupButton(Build<Sprite> button, Vec2 offset, SubScreen opens);
  bool tapPopupButton(Vec2 point);
  // Calls back whenever the part has slid into the main view.
  void whenArrived(Sprite* part, Callback arrived);
  Vec2 shownPlace(const Sprite* part) const;
  // Lets a tap show for half a second, then changes to that sub-screen.
  void openAfterTap(SubScreen id);
  void scheduleMainView();
  void hideMainView();

  // Makes `id` the current sub-screen, and the one that was current the previous.
  void setScreen(SubScreen id);
  void showPopup(SubScreen id, Build<Node> popup);
  // Takes the current sub-screen off the screen, though it still counts as current.
  virtual void ExitCurrentScreen();
  // Adds a popup that lies over any sub-screen. The back key waits until it has removed itself.
  void showOverlay(Build<Node> popup);

  // From the call on, nothing on the screen takes input.
  void leaveTo(SceneId scene, double wait, double fade = kFade);
  void leaveByButton(Node* button);

  virtual int tagOf(SubScreen id) const = 0;
  // Where `mainLayer_` rests while the main view shows.
  virtual Vec2 mainLayerPosition() const { return {}; }

  Sprite* background_;
  // The cards or the level thumbs.
  Layer* mainLayer_;

 private:
  struct SlidingPart {
    Sprite* node;
    Vec2 shown;
    Vec2 hidden;
    SubScreen opens = SubScreen::kNone;
    Callback arrived;
  };

  void onKeyReleased() override;

  SceneId scene_;
  SceneId parentScene_;
  TopPanel* topPanel_;
  std::vector<SlidingPart> slidingParts_;
  SubScreen current_ = SubScreen::kNone;
  SubScreen previous_ = SubScreen::kNone;
  Weak<Node> popup_;
  Weak<Node> overlay_;
};

// The chime and the burst of a chosen card or level, added to `screen`.
void celebrateChoice(Node& screen, Node* choice);
// How something that cannot be had refuses a tap.
void refuseTap(Node* node);

}  // namespace wardrun
