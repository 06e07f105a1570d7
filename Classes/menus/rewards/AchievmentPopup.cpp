/*
 * Shows the achievements as a scrolling list and watches them for goals that can be claimed. The
 * rows are built once, and UpdateProgress refreshes them when the popup enters. update() looks
 * through them whether the popup is shown or not, sets the mark on the level screen and sends out
 * a banner for a row whose stored flag says that it had none yet.
 */
#include "menus/rewards/AchievmentPopup.h"

#include <algorithm>

#include "engine/ScrollView.h"
#include "frame/CustomActions.h"
#include "frame/Progress.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "menus/LevelScreen.h"
#include "menus/rewards/AchievementRow.h"

namespace wardrun {
namespace {

constexpr float kListMargin = 25;
constexpr float kFirstRowY = 70;
constexpr float kRowGap = 15;
constexpr LabelStyle kTitleStyle{
    .size = 45, .color = {255, 0, 0}, .box = {330, 40}, .overflow = Overflow::kGrowHeight};

}  // namespace

AchievmentPopup::AchievmentPopup()
    : Popup("wardrun : AchievmentPopup"), closeButton_(addCloseButton({991, 561})) {
  Sprite* board = content_->add(sprite("AC_PopUp.png").at(kWindowCentre));
  addList(*board);
  Sprite* plate =
      board->add(sprite("AC_NameHolder.png").at(board->centre().x, 490).scaled(1, 0.6).z(1));
  plate->add(label(MultiLanguage("Achievements"), kTitleStyle).at(plate->centre().x, 39.5));
  scheduleUpdate();
}

void AchievmentPopup::addList(Node& board) {
  const std::vector<Achievement> achievements = getAchievmentData();
  const Size size{board.size().width - 2 * kListMargin, board.size().height - 2 * kListMargin};
  // The rows are made before the list that will hold them, because its content height needs the
  // height of a row.
  std::vector<Build<AchievementRow>> rows;
  for (int row = 0; row < std::ssize(achievements); ++row) {
    rows.push_back(make<AchievementRow>(row, achievements[row]));
  }
  const float pitch = rows.empty() ? 0 : rows.front()->size().height + kRowGap;
  list_ = board.add(scrollView(size, pitch * rows.size()).at(kListMargin, kListMargin));
  for (int row = 0; row < std::ssize(rows); ++row) {
    rows_.push_back(
        list_->content().add(std::move(rows[row]).at(size.width / 2, kFirstRowY + pitch * row)));
  }
}

void AchievmentPopup::UpdateProgress() {
  // Rows are matched by index, so Running_View must still be the hospital they were built for.
  const std::vector<Achievement> achievements = getAchievmentData();
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    rows_[row]->UpdateProgress(achievements[row]);
  }
}

void AchievmentPopup::EntryEffect() {
  shown_ = true;
  UpdateProgress();
  list_->jumpToBottom();
  content_->run(
      sequence(delay(0.1), call(PopupOpenSFX), growIn(), call([this] { list_->scrollToTop(2); })));
}

void AchievmentPopup::ExitEffect() {
  shown_ = false;
  // Also drops a closing that is under way, whose last step would call returnToMainView().
  content_->stopAllActions();
  content_->setScale(0);
}

void AchievmentPopup::update(float /*seconds*/) {
  const int row = isAchievmentUnlocked();
  if (auto* map = dynamic_cast<LevelScreen*>(parent())) {
    map->HideShowAchievementExclm(row != kNoRow);
  }
  if (row != kNoRow) CreateUperNotificationPopup(row);
}

int AchievmentPopup::isAchievmentUnlocked() const {
  // Finds the lowest such row: with rows 3 and 7 open it gives 3 until that one is claimed.
  const auto found = std::ranges::find_if(rows_, &AchievementRow::isClaimable);
  return found == rows_.end() ? kNoRow : static_cast<int>(found - rows_.begin());
}

void AchievmentPopup::CreateUperNotificationPopup(int row) {
  if (getAchievmentNotificationShown(row)) return;
  // Without the flag, update() would add another banner at its next call.
  setAchievmentNotificationShown(row, true);
  // Added to the popup and not to content_, so that it shows while content_ is scaled to 0.
  add(rows_[row]->banner());
}

bool AchievmentPopup::onTouchesBegan(Vec2 point) {
  if (!shown_) return false;
  // Touches beside the button are taken too, and shown_ stays true until the shrinking ends, so
  // this also holds while the popup closes.
  if (content_->isBusy() || !closeButton_->isHit(point)) return true;
  ButtonSound();
  TapEffect(closeButton_);
  content_->run(sequence(delay(0.5), call(PopupCloseSFX), shrinkOut(), call([this] {
                           shown_ = false;
                           if (PopupOwner* screen = owner()) screen->returnToMainView();
                         })));
  return true;
}

}  // namespace wardrun
