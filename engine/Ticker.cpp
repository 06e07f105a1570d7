#include "engine/Ticker.h"

namespace wardrun {

void Ticker::join(TickList& list) {
  if (list_) return;
  list_ = &list;
  slot_ = list.members_.size();
  list.members_.push_back(this);
}

void Ticker::leave() {
  if (!list_) return;
  list_->members_[slot_] = nullptr;
  list_ = nullptr;
}

void TickList::tickAll() {
  // By index, since the list grows as we go.
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (members_[i]) members_[i]->tick();
  }
  if (std::erase(members_, nullptr) == 0) return;
  for (std::size_t i = 0; i < members_.size(); ++i) members_[i]->slot_ = i;
}

}  // namespace wardrun
