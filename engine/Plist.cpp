/*
 * Loads the top dictionary of a property list into scalars and arrays of strings, which are looked
 * up by key. Numbers stay text until they are asked for. A file that cannot be read as pairs of
 * key and value is reported and gives an empty `Plist`.
 */
#include "engine/Plist.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/Resources.h"

namespace wardrun {
namespace {

bool isNamed(pugi::xml_node element, std::string_view name) {
  return element.name() == name;
}

}  // namespace

std::optional<float> parseNumber(std::string_view text) {
  const char* end = text.data() + text.size();
  float value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be one finite number: "5px", " 5", "+5" and "inf" are refused.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

float Plist::number(std::string_view key, float fallback) const {
  // The fallback serves both a missing key and a malformed number.
  return parseNumber(text(key)).value_or(fallback);
}

std::string Plist::text(std::string_view key) const {
  const auto found = scalars_.find(key);
  return found == scalars_.end() ? std::string() : found->second;
}

// The span points into this `Plist`, so it must not outlive it.
std::span<const std::string> Plist::texts(std::string_view key) const {
  const auto found = arrays_.find(key);
  if (found == arrays_.end()) return {};
  return found->second;
}

Plist loadPlist(std::string_view name) {
  pugi::xml_document document;
  // Whitespace that is an element's only content is kept; between elements it is dropped, so that
  // `next_sibling` below finds the value.
  const auto parsed = document.load_file(resourcePath(name).c_str(),
                                         pugi::parse_default | pugi::parse_ws_pcdata_single);
  const pugi::xml_node dictionary = document.child("plist").child("dict");
  if (!parsed || !dictionary) {
    reportBadResource(name, parsed ? "it holds no dictionary" : parsed.description());
    return {};
  }

  Plist plist;
  for (const pugi::xml_node key : dictionary.children("key")) {
    const pugi::xml_node value = key.next_sibling();
    if (value.type() != pugi::node_element || isNamed(value, "key")) {
      reportBadResource(name, std::string("no value follows the key ") + key.child_value());
      return {};
    }
    plist.keys_.emplace_back(key.child_value());
    if (isNamed(value, "array")) {
      std::vector<std::string> items;
      for (const pugi::xml_node item : value.children("string")) {
        items.emplace_back(item.child_value());
      }
      plist.arrays_.emplace(key.child_value(), std::move(items));
    } else {
      // For a repeated key the first value stays, though `keys_` lists it twice.
      plist.scalars_.emplace(key.child_value(), value.child_value());
    }
  }
  return plist;
}

}  // namespace wardrun
