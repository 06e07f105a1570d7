// What the store holds: typed values by key.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace wardrun {

using StoreValue = std::variant<int, float, bool, std::string>;

// Lets a key be looked up without being copied into a string.
struct StoreKeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};

using StoreValues = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;

// Some of the entries of a `StoreValues`, which never move.
using StoreChanges = std::unordered_set<const StoreValues::value_type*>;

}  // namespace wardrun
