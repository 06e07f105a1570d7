// Base of the few services that exist once and that any code may reach: the director, the store,
// the audio player. Whoever constructs one owns it, so a test gets fresh ones by making its own.
#pragma once

#include <cassert>

namespace wardrun {

template <class Service>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  // The newest instance that is still alive.
  static Service& current() {
    assert(current_);
    return static_cast<Service&>(*current_);
  }

 protected:
  Current() : previous_(current_) { current_ = this; }
  ~Current() {
    Current** link = &current_;
    while (*link != this) link = &(*link)->previous_;
    *link = previous_;
  }

 private:
  static inline Current* current_ = nullptr;
  Current* previous_;
};

}  // namespace wardrun
