// The typed key/value store that holds all progress. Reads come from memory; `commit` saves all
// that changed since the last one as a single transaction.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Current.h"
#include "engine/StoreValues.h"

namespace wardrun {

class SaveFolder;

class Store : public Current<Store> {
 public:
  using Value = StoreValue;
  using Notify = std::function<void(const std::string&)>;

  // The store saved in `folder`. Null, after telling why, when another instance holds the folder.
  // Any other trouble, now or in a `commit`, is told too, and play goes on.
  static std::unique_ptr<Store> open(const std::string& folder, Notify tellPlayer);

  // A store that lives in memory only.
  Store();
  // Makes a last try at whatever is unsaved.
  ~Store();

  // A key that is unset, or holds another type, reads as zero, false or empty.
  int getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  bool getBool(std::string_view key) const;
  std::string getString(std::string_view key) const;

  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  void setBool(std::string_view key, bool value) { set(key, value); }
  void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

  const StoreValues& values() const { return values_; }
  std::optional<Value> find(std::string_view key) const;
  void set(std::string_view key, Value value);

  // The main loop calls this after every tick; game code never needs to.
  void commit();

 private:
  template <class T>
  T get(std::string_view key) const;

  StoreValues values_;
  StoreChanges unsaved_;
  std::unique_ptr<SaveFolder> folder_;
  int commitsUntilRetry_ = 0;
};

// "wardrun" in the user's data folder.
std::string defaultSaveFolder();

inline Store& store() {
  return Store::current();
}

}  // namespace wardrun
