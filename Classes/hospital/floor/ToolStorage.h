// The panel that holds the tools which the doctor has fetched or is to fetch. Its slots fill from
// the first, and move up when one is emptied.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Sprite.h"
#include "frame/HospitalTable.h"

namespace wardrun {

class Floor;

class ToolStorage {
 public:
  // Each is also the opacity of the tool's picture.
  enum State { kReserved = 150, kFetched = 151, kStored = kOpaque };
  struct Item {
    int tool;
    State state;
  };

  explicit ToolStorage(Floor& floor);

  const Node& panel() const { return *panel_; }
  // By slot.
  const std::vector<Item>& items() const { return items_; }
  int capacity() const { return capacity_; }
  Sprite& slotBack(int slot) const { return *slots_[slot].back; }
  bool isStorageFull() const { return std::ssize(items_) >= capacity_; }
  bool isHaveTool(int tool) const;

  // A tool's way in. `markFetched` gives the place of the slot that awaited it, if one did.
  void addItemToStorage(int tool);
  std::optional<Vec2> markFetched(int tool);
  void land(int tool);

  // And its ways out. Throwing one away costs a coin, and is refused while any is only reserved.
  void useTool(int tool);
  void discard(int slot);

 private:
  struct Slot {
    Sprite* back;
    Sprite* frame;
    Sprite* picture;
  };

  std::optional<int> findSlot(int tool, State state) const;
  void setState(int slot, State state);
  void remove(int slot);
  void redraw(int slot);

  Floor& floor_;
  Sprite* panel_;
  std::array<Slot, kStorageSlots> slots_{};
  int capacity_ = 0;
  std::vector<Item> items_;
};

}  // namespace wardrun
