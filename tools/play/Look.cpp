/*
 * Lists the nodes that show, lowest first, so that the last match is the topmost. The picture and
 * text searches filter that list by content and by overlap with the window.
 */
#include "tools/play/Look.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/Director.h"

namespace wardrun {
namespace {

template <class T, class Matches>
std::vector<T*> inWindow(Matches matches) {
  std::vector<T*> found = allShown<T>();
  std::erase_if(
      found, [&](T* node) { return !matches(*node) || !kScreenBox.intersects(node->screenBox()); });
  return found;
}

template <class T>
T* topmost(const std::vector<T*>& nodes) {
  return nodes.empty() ? nullptr : nodes.back();
}

}  // namespace

std::vector<Node*> shownNodes() {
  std::vector<Node*> nodes;
  for (Node* scene : director().stage().children()) {
    scene->forEachInDrawOrder([&](Node& node) { nodes.push_back(&node); }, &Node::shows);
  }
  // Stable, so nodes of equal globalZ stay in draw order and the last one is still the topmost.
  std::ranges::stable_sort(nodes, {}, &Node::globalZ);
  return nodes;
}

std::vector<Sprite*> shownPictures(std::string_view picture) {
  return inWindow<Sprite>([&](const Sprite& node) { return node.picture() == picture; });
}

Sprite* shownPicture(std::string_view picture) {
  return topmost(shownPictures(picture));
}

Label* shownText(std::string_view text) {
  return topmost(inWindow<Label>([&](const Label& node) { return node.text() == text; }));
}

std::string className(const Node& node) {
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = full.get();
  // Cuts wardrun::Label down to Label; in a name without a colon, npos + 1 wraps to 0 and keeps
  // the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace wardrun
