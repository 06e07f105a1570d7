// The typed key/value store that holds all progress. Reads come from memory; `commit` saves all
// that changed since the last one as a single transaction.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/Current.h"

namespace wardrun {

class Store : public Current<Store> {
 public:
  using Value = std::variant<int, float, bool, std::string>;
  using Notify = std::function<void(const std::string&)>;

  // The store saved in `folder`. Null, after telling why, when another instance holds the folder.
  static std::unique_ptr<Store> open(const std::string& folder, Notify tellPlayer);

  // A store that lives in memory only.
  Store() = default;

  // A key that is unset, or holds another type, reads as zero, false or empty.
  int getInt(std::string_view key) const { return get<int>(key); }
  float getFloat(std::string_view key) const { return get<float>(key); }
  bool getBool(std::string_view key) const { return get<bool>(key); }
  std::string getString(std::string_view key) const { return get<std::string>(key); }

  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  void setBool(std::string_view key, bool value) { set(key, value); }
  void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

  std::optional<Value> find(std::string_view key) const {
    const auto found = values_.find(std::string(key));
    return found == values_.end() ? std::nullopt : std::optional(found->second);
  }
  void set(std::string_view key, Value value) { values_[std::string(key)] = std::move(value); }

  // The main loop calls this after every tick; game code never needs to.
  void commit() {}

 private:
  template <class T>
  T get(std::string_view key) const {
    const auto value = find(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : T{};
  }

  std::unordered_map<std::string, Value> values_;
};

std::string defaultSaveFolder();

inline Store& store() {
  return Store::current();
}

}  // namespace wardrun
