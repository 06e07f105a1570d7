// One person on a hospital floor: the doctor or a patient. This is what the floor talks to; the
// work is done by the figure, the head layer, the walker and the patient's bill. All of it
// runs on the nodes' own time, so pausing the subtree holds a character whole.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "character/Bill.h"
#include "character/CharacterFloor.h"
#include "character/CharacterIds.h"
#include "character/Graph.h"
#include "engine/Node.h"

namespace wardrun {

class Figure;
class HeadLayer;
class Sprite;
class Walker;

class Character : public Node {
 public:
  static constexpr int kDoctorKind = 10;

  // `kDoctorKind` makes the doctor, any other kind a patient of a random type. `steps` are station
  // kinds and activities, in order.
  static Build<Character> createWithScene(std::shared_ptr<const Graph> graph, int kind,
                                          std::vector<int> steps);
  Character(std::shared_ptr<const Graph> graph, CharacterType type, std::vector<int> steps);
  ~Character() override;

  // Whether the doctor is free for a job, or a patient may be tapped.
  bool isCharReady = true;

  CharacterType type() const { return type_; }
  int getWhichCharacter() const { return static_cast<int>(type_); }

  // The steps that are left.
  const std::vector<int>& activityList() const { return activityList_; }
  int getNextProcess() const;  // or `kNoStep`
  void eraseActivity();
  void eraseAllActivity() { activityList_.clear(); }

  // Walking. The station is that of the last arrival, and stays so during a walk.
  int getCharacterAT() const { return stationKind_; }
  void setCharacterAT(int kind) { stationKind_ = kind; }
  int getCharacterChairIndex() const { return stationIndex_; }
  // Where the next path starts.
  void setLastWalkPOS(Vec2 position);
  // Ignored during a walk. Every other order ends in `CharacterWalkEnd`, maybe before this returns.
  void moveToward(Vec2 walkPoint, Vec2 finalPosition, int stationKind, int stationIndex);
  bool isWalking() const;
  // That of the running walk; none once it has arrived or was interrupted.
  std::optional<Destination> destination() const;
  // Stops a walk where it is, without an arrival. The next order starts from there.
  void interruptWalk();
  // Takes the station's pose and tells the floor.
  void CharacterWalkEnd(int stationKind, int stationIndex);

  // Looks. `angle` is an `Angle`.
  void showCharacterAngle(int angle);
  // The shown view's box in the floor's space, and whether a point on screen lies in it.
  Rect tapArea() const;
  bool isTapped(Vec2 onScreen) const;
  void enableGlow();
  void disableGlow();
  bool isGlowing() const;

  // The thought bubble.
  void showHeadLayer();
  void hideHeadLayer();
  void showThinkingPopup();
  void showNextActivity();
  // The coins by the bubble, which never show.
  void showHeadCoins();
  void hideHeadCoins();
  // Moves it out of the way of whatever the floor names. Showing it does this too.
  void keepBubbleClear();
  // In the floor's space. A hidden bubble has none.
  std::optional<Rect> bubbleBox() const;
  Rect headBox() const;
  // Where a blood-pressure cuff goes on a patient who sits or lies with the doctor at her side: the
  // middle of that upper arm, on screen.
  Vec2 upperArmMiddle() const;

  // Patience, in per cent. Staff never lose any.
  float getCharacterPercentage() const;
  void Inc_CharProgress_By(float percent);
  void pauseProgress();

  // Coins, none of which concern staff. The single credits and the bonuses are for the next step,
  // so they come before `eraseActivity`.
  void IncEarnCoinBy();
  void IncTipBy();
  void IncAllEarnCoinBy();
  void IncAllTipBy();
  int getEarnCoin() const { return bill_.coins(); }
  int getTotalTip() const { return bill_.tip(); }
  int GetCountForCombo() const { return bill_.combo(); }
  void checkQuickAction();
  void giveAppriciationCoin();

  // Animations. Those with a duration end by themselves, in the idle front view.
  void Animation_Idle();
  void playGesture(Gesture gesture);
  void Animation_ToolPick();
  void Animation_GiveMedicine(float seconds);
  void Animation_Injection(float seconds);
  void Animation_BloodPressureCheck(float seconds);
  // On a patient these two show the prop in bed.
  void Animation_FeverThermoMeter(float seconds);
  void Animation_FeverGreenBag(float seconds);
  // These two run until the next idle or walk.
  void Animation_PlayActivity();
  void Animation_ComputerBtnPress();
  // The doctor's cuff, for the floor to place in her side view. Null for anybody else.
  Sprite* pressureCuff() const;
  // Cuts a tool pose short and puts props away. The view stays, and the timed end never comes.
  void releasePose();
  // Returns the doctor to the idle front view, whatever pose she holds. A walk goes on.
  void autoComplete();

 private:
  void update(float seconds) override;
  // Those that a walk may set out with, to be ready during a stay.
  std::span<const int> walkingAngles() const;
  // How a patient sits, lies or stands at a station, where it has a pose of its own.
  std::optional<int> settledAngle(int stationKind, int stationIndex) const;
  void settleIn();
  void payBonus(int coins, int word);
  void Animation_Random();

  CharacterType type_;
  std::vector<int> activityList_;
  int stationKind_ = 0;
  int stationIndex_ = 0;
  Mood mood_ = Mood::kNormal;
  bool isHeadLayerHidden_ = false;
  std::unique_ptr<Figure> figure_;
  std::unique_ptr<Walker> walker_;
  HeadLayer* head_ = nullptr;  // staff have none
  Bill bill_;
};

}  // namespace wardrun
