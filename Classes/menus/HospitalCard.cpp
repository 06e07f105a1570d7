/*
 * Builds a hospital's card in one of two forms, open with its star count or locked with a price
 * box and a lock line. Whether the card counts as open rests on the price box pointer alone, so
 * unlock() changes form by swapping the picture and dropping both parts.
 */
#include "menus/HospitalCard.h"

#include <fmt/core.h>

#include "engine/Label.h"
#include "frame/Progress.h"
#include "frame/Translation.h"

namespace wardrun {
namespace {

// Inside the rim of the card's title plate.
constexpr Size kNameBox{270, 40};

Build<Label> lockText(std::string text, Size box) {
  return label(std::move(text), {.size = 35, .box = box, .outline = {kBlack, 2}});
}

}  // namespace

// The card keeps a reference to the offer, so the offer must outlive it, as the entries of
// kHospitalOffers do.
HospitalCard::HospitalCard(const HospitalOffer& offer)
    : Sprite(offer.picture(offer.isOpen())), offer_(offer) {
  add(label(MultiLanguage(offer.name), {.size = 30, .box = kNameBox}).at(centre().x, 355));
  if (offer.isOpen()) {
    add(sprite("HS_Star.png").at(98, -26));
    add(label(fmt::format("{}/90", getShopStar(offer.hospital())), {.size = 30}).at(169, -24));
  } else {
    addLock();
  }
}

void HospitalCard::addLock() {
  priceBox_ = add(diamondPriceBox(offer_.diamondPrice).at(centre().x, 41));
  lockLine_ = add(sprite("HS_LockLine.png").at(centre() - Vec2{0, 20}));
  lockLine_->add(sprite("HS_Star.png").at(55, 43));
  lockLine_->add(lockText(MultiLanguage("Early Unlock"), {120, 25}).at(148, -20));
  lockLine_->add(lockText("Star Requied", {120, 25})
                     .anchored(0.5, 0)
                     .at(lockLine_->centre().x, lockLine_->size().height + 20));
  lockLine_->add(lockText(std::to_string(offer_.starsNeeded), {190, 70}).at(169, 40));
}

void HospitalCard::unlock() {
  setPicture(offer_.picture(true));
  // Needs a card that is still locked, since both pointers are used without a check. The exchange
  // clears each one as its sprite goes, which makes isOpen() true and leaves nothing pointing at a
  // removed sprite.
  std::exchange(priceBox_, nullptr)->removeFromParent();
  std::exchange(lockLine_, nullptr)->removeFromParent();
}

Build<Sprite> diamondPriceBox(int price) {
  Build<Sprite> box = sprite("HS_StarDisplay.png");
  box->add(sprite("HS_EarlyUnlockDimond.png").at(31, 28));
  box->add(label(std::to_string(price), {.size = 35}).at(93, box->centre().y));
  return box;
}

}  // namespace wardrun
