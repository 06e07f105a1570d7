// The frame that all mini-games share: a board that scales in over the floor, a time bar, a hint
// hand and the report. A game adds its play area and its moves. None can be lost: it reports once,
// when it is solved or when the bar runs out.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "frame/Screen.h"
#include "minigames/Catalogue.h"
#include "minigames/HintHand.h"
#include "minigames/TimeBar.h"

namespace wardrun {

class MiniGame : public Screen {
 public:
  // Where the patient is, which is what the report names.
  void setStation(int kind, int index);
  bool isSolved() const { return solved_; }

 protected:
  MiniGame(const MiniGameCard& card, std::string_view backdrop, Vec2 barPosition);

  // Grows the board from nothing, and then calls `then`.
  void scaleIn(Callback then = [] {});
  void startBar();
  // Plays an effect in place of the last one that was played this way.
  void playAlone(std::string_view effect);
  // The task is complete: the celebration follows, and the report after `reportAfter` seconds.
  void finish(double reportAfter = 1);
  // Takes the popup away once it has reported.
  virtual void close() = 0;

  const MiniGameCard& card_;
  Layer* popupRoot_;
  Sprite* backdrop_;
  TimeBar* timeBar_;

 private:
  void ViewDone();

  int stationKind_ = 0;
  int chairIndex_ = 0;
  int lastEffect_ = Audio::kNoEffect;
  bool solved_ = false;
  bool reported_ = false;
};

inline constexpr Color kMiniGameTitleColor{0, 86, 130};
// The opacity of a layer of bandage that is yet to go on.
inline constexpr int kFaint = 100;

using Sprites = std::vector<Sprite*>;

inline constexpr int kNoHit = -1;
// The index of the first visible sprite under a point on screen. One touch never takes two.
int firstHit(const Sprites& sprites, Vec2 point);
// The same among those that run no action.
int firstIdleHit(const Sprites& sprites, Vec2 point);
bool anyVisible(const Sprites& sprites);

// "Tooth_" and 2 give "Tooth_2.png".
std::string nthPicture(std::string_view stem, int number);

}  // namespace wardrun
