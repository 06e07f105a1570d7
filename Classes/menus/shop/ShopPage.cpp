/*
 * Builds a tab and its page from two tables indexed by currency. The state is kept in the look of
 * the nodes and nowhere else: isOpen() reads the tab's opacity, and isVideoEnabled() the item's
 * tint. Whoever changes either for show also changes what the page answers. A closed page is moved
 * far away rather than hidden, so its item cannot be hit by a tap in the window.
 */
#include "menus/shop/ShopPage.h"

#include "engine/Actions.h"
#include "frame/Screen.h"
#include "frame/Translation.h"

namespace wardrun {
namespace {

// Rows of kTabs and of kOffers stand in the order of indexOf(), so a new currency needs a row at
// the same place in both.
struct Tab {
  const char* caption;
  float captionHeight;
  float x;
  const char* icon;
  Vec2 iconPosition;
  int iconTag;
};

struct Offer {
  int amount;
  const char* prize;
  const char* plate;
  float amountIndent;
  Font amountFont;
  double lockSeconds;
};

// clang-format off
constexpr Tab kTabs[kCurrencyCount] = {
    {"Coin",    50, 337, "WL_Popup_Coin.png",   {271, 543}, 1111},
    {"Diamond", 40, 570, "MS_DiamondThumb.png", {500, 547}, 2222},
    {"Store",   40, 798, "MS_StoreThumb.png",   {730, 544}, 3333},
};
constexpr Offer kOffers[kCurrencyCount] = {
    {300, "MS_Coin5.png",         "MS_CoinSingleForPrice.png",    16, Font::kRounded, 1.0},
    {5,   "MS_Diamond_5.png",     "MS_DiamondSingleForPrice.png", 30, Font::kComic,   0.5},
    {10,  "MS_StoreObject_5.png", "MS_StoreSingleForPrice.png",   30, Font::kComic,   0.5},
};
// clang-format on

constexpr float kTabRowY = 542;
// A caption runs from clear of its tab's icon to short of the tab's round end.
constexpr Vec2 kCaptionPlace{140, 38};
constexpr float kCaptionWidth = 128;
// Where the round right end of the amount plate's pill begins: an amount's box ends there, so that
// "300" shrinks a little rather than run into the rim.
constexpr float kAmountEnd = 160;
constexpr Vec2 kFarAway{100000, 100000};
constexpr Color kRust{197, 53, 0};
constexpr Color kOpenTabBlue{0, 0, 255};
constexpr Color kGreyedOut{150, 150, 150};

}  // namespace

ShopPage::ShopPage(Node& content, Currency currency) : currency_(currency) {
  const Tab& tab = kTabs[indexOf(currency)];
  // Made without a picture, as setOpen() chooses it.
  tab_ = content.add(sprite().at(tab.x, kTabRowY).z(1));
  icon_ = content.add(sprite(tab.icon).at(tab.iconPosition).z(2).tagged(tab.iconTag));
  caption_ = tab_->add(
      label(MultiLanguage(tab.caption), {.size = 50, .box = {kCaptionWidth, tab.captionHeight}})
          .at(kCaptionPlace));
  page_ = content.add(layer());
  page_->add(sprite("MS_PopUp.png").at(kWindowCentre));
  addVideoItem();
  // Needs the tab, the caption and the page to exist, and gives the first two their picture,
  // opacity and colour.
  setOpen(false);
}

void ShopPage::addVideoItem() {
  const Offer& offer = kOffers[indexOf(currency_)];
  item_ = page_->add(sprite("MS_PopUp2.png").at(kWindowCentre));
  prize_ = item_->add(sprite(offer.prize).anchored(0.5, 0).at(item_->centre().x, 130));

  Sprite* plate = item_->add(sprite(offer.plate).at(120, 88));
  // The indent moves the label right and narrows its box by as much, so the right end stays at
  // kAmountEnd. Were the plate's centre at x 80, an indent of 16 would give a box from 96 to 160,
  // 64 wide.
  const LabelStyle amountStyle{.font = offer.amountFont,
                               .size = 40,
                               .box = {kAmountEnd - plate->centre().x - offer.amountIndent, 39},
                               .align = Align::kLeft,
                               .outline = {kBlack, 2}};
  plate->add(label(std::to_string(offer.amount), amountStyle)
                 .anchored(0, 0.5)
                 .at(plate->centre() + Vec2{offer.amountIndent, 0}));

  Sprite* badge = item_->add(sprite("MS_VideoIcon.png").at(71, 43));
  // Narrow enough that long words stay clear of the badge's picture.
  badge->add(
      label(MultiLanguage("WATCH AD"), {.size = 40, .color = kRust, .box = {164, 42}}).at(148, 20));
}

int ShopPage::amount() const {
  return kOffers[indexOf(currency_)].amount;
}

double ShopPage::videoLockSeconds() const {
  return kOffers[indexOf(currency_)].lockSeconds;
}

// This works only while kMarked differs from kOpaque, and while nothing else fades the tab.
bool ShopPage::isOpen() const {
  return tab_->opacity() == kMarked;
}

void ShopPage::setOpen(bool open) {
  tab_->setPicture(open ? "CWF_HighlightBtn.png" : "CWF_SimpleBtn.png");
  tab_->setOpacity(open ? kMarked : kOpaque);
  caption_->setTextColor(open ? kOpenTabBlue : kRust);
  page_->setPosition(open ? Vec2{} : kFarAway);
}

void ShopPage::bounce() {
  // The item hops just as the page settles: the page's own run takes 0.3 + 0.3 + 0.1 = 0.7
  // seconds.
  item_->run(sequence(delay(0.7), hop(0.3, 20)));
  page_->run(
      sequence(delay(0.3), together(backOut(scaleTo(0.3, 1.05)), hop(0.3, 20)), scaleTo(0.1, 1)));
}

void ShopPage::setVideoEnabled(bool enabled) {
  const Color tint = enabled ? kWhite : kGreyedOut;
  item_->setTint(tint);
  // Reaches the prize, the plate and the badge, but sets no tint on the labels that hang on them.
  for (Node* piece : item_->children()) piece->setTint(tint);
}

}  // namespace wardrun
