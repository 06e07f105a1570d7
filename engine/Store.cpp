/*
 * Answers reads from a map in memory and marks the entries that set changes, for commit to pass to
 * the save folder. The folder is attached after its values are loaded, so loading marks nothing. A
 * store without a folder marks nothing either, which is why commit can use folder_ unchecked once
 * something is marked.
 */
#include "engine/Store.h"

#include <cstdlib>

#include "engine/SaveFolder.h"

namespace wardrun {
namespace {

// Twice a second, so that a failing disk does not slow every frame.
constexpr int kCommitsBetweenRetries = 30;

}  // namespace

std::unique_ptr<Store> Store::open(const std::string& folder, Notify tellPlayer) {
  auto saveFolder = std::make_unique<SaveFolder>(folder, std::move(tellPlayer));
  auto values = saveFolder->load();
  if (!values) return nullptr;

  auto opened = std::make_unique<Store>();
  opened->values_ = std::move(*values);
  opened->folder_ = std::move(saveFolder);
  return opened;
}

Store::Store() = default;

Store::~Store() {
  if (folder_ && !unsaved_.empty()) folder_->save(values_, unsaved_);
}

template <class T>
T Store::get(std::string_view key) const {
  const auto entry = values_.find(key);
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : T{};
}

int Store::getInt(std::string_view key) const {
  return get<int>(key);
}
float Store::getFloat(std::string_view key) const {
  return get<float>(key);
}
bool Store::getBool(std::string_view key) const {
  return get<bool>(key);
}
std::string Store::getString(std::string_view key) const {
  return get<std::string>(key);
}

std::optional<Store::Value> Store::find(std::string_view key) const {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return std::nullopt;
  return entry->second;
}

void Store::set(std::string_view key, Value value) {
  auto entry = values_.find(key);
  // A new key is marked even if its value is what an unset key reads as.
  if (entry == values_.end()) {
    entry = values_.emplace(key, std::move(value)).first;
  } else if (entry->second != value) {
    entry->second = std::move(value);
  } else {
    return;
  }
  // Map entries keep their address when others are added, and the set holds each one once, so a
  // late save finds the latest value through the same pointer.
  if (folder_) unsaved_.insert(&*entry);
}

void Store::commit() {
  if (unsaved_.empty()) return;
  // After a failure the next 30 calls with unsaved changes just count down, and the one after them
  // tries again. The marks stay until a save succeeds.
  if (commitsUntilRetry_ > 0) {
    --commitsUntilRetry_;
  } else if (folder_->save(values_, unsaved_)) {
    unsaved_.clear();
  } else {
    commitsUntilRetry_ = kCommitsBetweenRetries;
    folder_->tellNotSaved();
  }
}

std::string defaultSaveFolder() {
  // The XDG rules say to ignore a relative path.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::string(data) + "/wardrun";
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : ".") + "/.local/share/wardrun";
}

}  // namespace wardrun
