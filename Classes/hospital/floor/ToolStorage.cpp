/*
 * Keeps the tools that are ordered, in flight or ready, and draws them in the panel. Item i of
 * items_ is shown in slot i, so removing one shifts the later ones and their slots must be
 * redrawn. A tool goes from kReserved through kFetched to kStored, driven by ToolTable, and leaves
 * by useTool or discard. While the power-up that makes tools needless is in use, both ways out do
 * nothing.
 */
#include "hospital/floor/ToolStorage.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "frame/Progress.h"
#include "frame/Translation.h"
#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/floor/Floor.h"
#include "hospital/floor/Signs.h"

namespace wardrun {
namespace {

constexpr int kSlotsPerRow = 3;
constexpr Vec2 kSlotSpacing{60, -54};
constexpr Color kUnusedTint{100, 100, 100};
constexpr LabelStyle kNoToolsStyle{.size = 28, .box = {180, 150}, .outline = {kBlack, 2}};
// Between the notice and the panel's edges, whose rim long words would otherwise cover.
constexpr Size kNoToolsMargins{7, 10};
constexpr LabelStyle kFineStyle{.size = 30, .color = {7, 108, 195}, .outline = {kWhite, 2}};

bool needsNoTools() {
  return getPowerUpGoingToUse() == kNoToolsNeeded;
}

}  // namespace

ToolStorage::ToolStorage(Floor& floor) : floor_(floor) {
  const StoragePlan& plan = floor.plan().storage;
  const HospitalData& hospital = floor.plan().data;
  const Color tint = needsNoTools() ? kUnusedTint : kWhite;
  const int z = plan.panel.z + 1;
  panel_ =
      floor.add(sprite("GH_StoragePanel_BG.png").at(plan.panel.position).z(plan.panel.z).still());
  for (int index = 0; index < kStorageSlots; ++index) {
    // Integer division gives the row, and the negative y spacing puts later rows lower. Slot 4 is
    // column 1, row 1: from {140, 598} it lands at {200, 544}.
    const Vec2 cell{index % kSlotsPerRow, index / kSlotsPerRow};
    const Vec2 at = plan.firstSlot + Vec2{cell.x * kSlotSpacing.x, cell.y * kSlotSpacing.y};
    Slot& slot = slots_[index];
    slot.back = floor.add(sprite("GH_StoragePanelThumb_1.png").at(at).tinted(tint).z(z).still());
    slot.frame = floor.add(sprite("GH_StoragePanelThumb_2.png").at(at).tinted(tint).z(z).still());
    slot.picture = slot.frame->add(sprite().at(slot.frame->centre().x, 5).anchored(kFoot).hidden());
    slot.frame->setVisible(hospital.getIsStorageUnlock(index));
    // A locked slot keeps its back but doesn't count towards capacity_. Its three sprites exist
    // all the same, because redraw runs over the whole array.
    if (!slot.frame->isVisible()) continue;
    ++capacity_;
    if (takeIntro(hospital, hospital.table().storageType, index)) {
      AddRaysToItem(*slot.frame, {15, 0.7, 10, 0.5});
    }
  }
  if (needsNoTools()) {
    // The notice keeps to the panel, as a long text would reach below it onto the wall, or above
    // the screen; it shrinks instead.
    LabelStyle style = kNoToolsStyle;
    const Size room = panel_->size();
    style.box = {std::min(style.box.width, room.width - 2 * kNoToolsMargins.width),
                 std::min(style.box.height, room.height - 2 * kNoToolsMargins.height)};
    floor.add(label(MultiLanguage("No Need To Pick Up Tools"), style)
                  .at(plan.panel.position)
                  .z(plan.noToolsZ));
  }
}

// A tool counts as held once it has landed; a reserved or flying one doesn't.
bool ToolStorage::isHaveTool(int tool) const {
  return tool == kNoTool || needsNoTools() || findSlot(tool, kStored);
}

void ToolStorage::addItemToStorage(int tool) {
  const int slot = static_cast<int>(items_.size());
  // This guards the array's bounds. The unlocked capacity is checked beforehand, by
  // ToolTable::order through isStorageFull, which counts reserved tools too.
  if (slot == kStorageSlots) {
    logDebug("Storage Full");
    return;
  }
  items_.push_back({tool, kReserved});
  redraw(slot);
  const float scale = floor_.plan().storage.toolScale;
  // The pulse marks a tool still awaited, swinging between 0.5 and 0.6 for a toolScale of 0.6. It
  // has to start after redraw, which stops the picture's actions.
  slots_[slot].picture->run(forever(scaleTo(0.3, scale - 0.1F), scaleTo(0.3, scale)));
}

std::optional<Vec2> ToolStorage::markFetched(int tool) {
  // With the same tool ordered twice, the first reserved slot is served first. Once marked
  // kFetched it no longer matches, so the second trip finds the other slot.
  const std::optional<int> slot = findSlot(tool, kReserved);
  if (!slot) return std::nullopt;
  setState(*slot, kFetched);
  return slotBack(*slot).position();
}

// The slots may have moved up during the flight.
void ToolStorage::land(int tool) {
  const std::optional<int> slot = findSlot(tool, kFetched);
  if (!slot) return;
  setState(*slot, kStored);
  redraw(*slot);
}

void ToolStorage::useTool(int tool) {
  if (needsNoTools()) return;
  if (floor_.plan().data.table().id == kDentist) logDebug("Tool used : {}", tool);
  if (const std::optional<int> slot = findSlot(tool, kStored)) remove(*slot);
}

void ToolStorage::discard(int slot) {
  // One reserved tool blocks throwing away, but a flying one doesn't, which is why land searches
  // for its slot again.
  if (needsNoTools() || std::ranges::count(items_, kReserved, &Item::state) > 0) return;
  Sprite& frame = *slots_[slot].frame;
  frame.add(particles("destroyTool.plist").at(frame.centre()).z(10));
  audio().playEffect("delete tap.mp3");
  remove(slot);

  const auto payFine = [this] { floor_.topPanel().DecreseCoinInpanel(1); };
  // The coin is taken when the label has popped up, not at the tap.
  floor_.add(label("-1", kFineStyle).at(frame.position()).scaled(0.5, 0).z(210))
      ->run(sequence(delay(0.1), popUpAndRise(), call(payFine), fadeOut(0.2), removeSelf()));
  floor_.referee().noteToolThrownAway();
}

std::optional<int> ToolStorage::findSlot(int tool, State state) const {
  for (int slot = 0; slot < std::ssize(items_); ++slot) {
    if (items_[slot].tool == tool && items_[slot].state == state) return slot;
  }
  return std::nullopt;
}

void ToolStorage::setState(int slot, State state) {
  items_[slot].state = state;
  // The state's number is used directly as opacity, so changing the enum's values changes the
  // look.
  slots_[slot].picture->setOpacity(state);
}

void ToolStorage::remove(int slot) {
  items_.erase(items_.begin() + slot);
  // Redrawing starts at the gap and runs past the last item, which hides the slot that has just
  // become empty.
  for (; slot < kStorageSlots; ++slot) redraw(slot);
}

void ToolStorage::redraw(int slot) {
  Sprite& picture = *slots_[slot].picture;
  picture.stopAllActions();
  picture.setVisible(slot < std::ssize(items_));
  if (!picture.isVisible()) return;
  // Tools count from 0 and their pictures from 1.
  picture.setPicture(numbered(floor_.plan().tools.storedPicture, items_[slot].tool + 1));
  picture.setScale(floor_.plan().storage.toolScale);
  picture.setOpacity(items_[slot].state);
}

}  // namespace wardrun
