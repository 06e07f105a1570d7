// The present on reaching a surprise level: four boxes of coins or of diamonds. One opens for free,
// a video buys a second, and "MISS OUT" shows what the rest held and ends the popup.
#pragma once

#include <vector>

#include "engine/Label.h"
#include "frame/Popup.h"

namespace wardrun {

class GiftBox;

class SurpriseGift : public Popup {
 public:
  SurpriseGift();

 private:
  // What a tap can do now.
  enum class Stage { kWaiting, kChoosing, kCollecting, kOffering };

  void Create_PlayArea();
  void addBoxes();
  void Start_Vocal();

  bool onTouchesBegan(Vec2 point) override;
  void tapBox(Vec2 point);
  void celebrate();
  void collect();
  void PickMoreOneOpen();
  void tapOffer(Vec2 point);
  void PickMoreOneClose();
  void MissOut();

  Stage stage_ = Stage::kChoosing;
  int picks_ = 0;
  std::vector<GiftBox*> boxes_;
  GiftBox* chosen_ = nullptr;
  Label* chooseText_ = nullptr;
  Label* anotherText_ = nullptr;
  Sprite* collectButton_ = nullptr;
  Sprite* missOutButton_ = nullptr;
  Sprite* videoButton_ = nullptr;
};

}  // namespace wardrun
