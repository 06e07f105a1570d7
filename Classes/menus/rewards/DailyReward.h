// The day's present over the hospital selection: nine boxes show their prizes, close and are
// shuffled. The player picks one, and a second for a video.
#pragma once

#include <vector>

#include "engine/Label.h"
#include "frame/Popup.h"

namespace wardrun {

class DailyRewardBox;

class DailyReward : public Popup {
 public:
  DailyReward();

 private:
  // What a tap can do now.
  enum class Stage { kWaiting, kPicking, kOffering };

  void addBoxes();
  void addOffer();
  void EntryEffect();
  void OpenBoxes();
  void CloseBoxes();
  void ShuffleBoxes();
  void allowPick();
  void showOffer(bool shown);

  bool onTouchesBegan(Vec2 point) override;
  void tapBox(Vec2 point);
  void afterPick(const DailyRewardBox* box);
  void tapOffer(Vec2 point);
  void leaveAfter(double seconds);
  void ExitEffect();

  Stage stage_ = Stage::kWaiting;
  const DailyRewardBox* firstPick_ = nullptr;
  std::vector<DailyRewardBox*> boxes_;
  // The boxes that have ended their tours.
  std::vector<const DailyRewardBox*> toured_;
  Label* pickText_ = nullptr;
  Sprite* closeButton_ = nullptr;
  Sprite* missOutButton_ = nullptr;
  Sprite* videoButton_ = nullptr;
};

}  // namespace wardrun
