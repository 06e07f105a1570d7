// Finds what is on the stage the way a player would: by what shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace wardrun {

inline constexpr Rect kScreenBox{0, 0, kWindowSize.width, kWindowSize.height};

// The nodes that, like all their ancestors, are visible and not at scale 0, in draw order.
std::vector<Node*> shownNodes();

template <class T>
std::vector<T*> allShown() {
  std::vector<T*> found;
  for (Node* node : shownNodes()) {
    if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
  }
  return found;
}

// The topmost `T` that shows, or null.
template <class T>
T* shown() {
  const std::vector<T*> found = allShown<T>();
  return found.empty() ? nullptr : found.back();
}

// These three see only what lies within the window. The single ones give the topmost, or null.
std::vector<Sprite*> shownPictures(std::string_view picture);
Sprite* shownPicture(std::string_view picture);
Label* shownText(std::string_view text);

// The node's C++ class, without its namespace.
std::string className(const Node& node);

}  // namespace wardrun
