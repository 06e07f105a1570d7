/*
 * Loads and saves progress in a folder that one running game holds at a time, keeping a backup
 * beside the save. Loading takes the lock, reads the file and then either renews the backup from
 * it or recovers from the backup. The condition found there is remembered and decides whether
 * later saves are refused, set a damaged file aside first, or go ahead. Failed saves leave their
 * reason for the message to the player.
 */
#include "engine/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <utility>

#include "engine/Log.h"

namespace wardrun {

using Condition = SaveFile::Condition;

SaveFolder::Lock::~Lock() {
  if (descriptor_ >= 0) close(descriptor_);
}

// Locking the folder itself, not a file in it, also works where nothing can be written.
bool SaveFolder::Lock::take(const std::string& folder) {
  if (descriptor_ < 0) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  // Only a lock held elsewhere counts as a refusal. If the folder cannot be opened or locked for
  // another reason, play goes on, and without a descriptor the next call tries again.
  return descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

SaveFolder::SaveFolder(std::string path, std::function<void(const std::string&)> tellPlayer)
    : path_(std::move(path)),
      tellPlayer_(std::move(tellPlayer)),
      file_(std::filesystem::path(path_) / "progress.db"),
      backup_(std::filesystem::path(path_) / "progress.db.backup") {
  // A file size limit should fail the write, not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
}

std::optional<StoreValues> SaveFolder::load() {
  if (!lock_.take(path_)) {
    tell(
        fmt::format("The game is already running with the save folder {}. Close it first.", path_));
    // No value means only that the folder is in use; an unreadable save still gives values, though
    // empty ones.
    return std::nullopt;
  }

  auto [condition, values] = file_.read();
  condition_ = condition;
  if (condition == Condition::kDamaged || (condition == Condition::kMissing && backup_.exists())) {
    return recover();
  }
  if (condition == Condition::kUnreadable) {
    toldNotSaved_ = true;
    tell(
        fmt::format("Your saved progress in {} cannot be read ({}). It is left as it is: you can "
                    "play, but nothing will be saved.",
                    file_.path(), file_.error()));
  }
  if (condition == Condition::kGood && !backup_.replace(values)) {
    logDebug("No new backup at {}: {}", backup_.path(), backup_.error());
  }
  return std::move(values);
}

StoreValues SaveFolder::recover() {
  // Worded before the save below, which can change both the condition and the file's error.
  const std::string problem =
      condition_ == Condition::kDamaged
          ? fmt::format("was damaged ({}). The damaged file is kept in that folder", file_.error())
          : "was missing";
  auto [condition, values] = backup_.read();
  const bool restored = condition == Condition::kGood;
  // Or the next start would write its backup over it.
  if (!restored && backup_.exists()) backup_.setAside();

  // No changes need listing: a damaged file is set aside first, so the values are written whole
  // into a new one.
  const bool saved = save(values, {});
  tell(fmt::format("Your saved progress in {} {}. {}", path_, problem,
                   restored ? "The backup made when the game last started has been restored."
                            : "There is no usable backup, so the game starts afresh."));
  if (!saved) tellNotSaved();
  return std::move(values);
}

bool SaveFolder::save(const StoreValues& values, const StoreChanges& changes) {
  // The folder may not have existed until now.
  if (!lock_.take(path_)) {
    trouble_ = "another instance of the game is using it";
    return false;
  }
  // Play that did not start from a save must never be written into it.
  if (condition_ == Condition::kUnreadable ||
      (condition_ == Condition::kMissing && file_.exists())) {
    trouble_ = "it holds a save that was not loaded";
    return false;
  }
  if (writeFile(values, changes)) return true;
  trouble_ = file_.error();
  return false;
}

bool SaveFolder::writeFile(const StoreValues& values, const StoreChanges& changes) {
  if (condition_ == Condition::kDamaged) {
    if (!file_.setAside()) return false;
    // Noted at once, so that if the write below fails, the next save does not try to set the file
    // aside again.
    condition_ = Condition::kMissing;
  }
  // An update carries only the changes, so a file that vanished during play is written anew from
  // all the values.
  if (file_.exists()) return file_.update(changes);
  if (!file_.replace(values)) return false;
  condition_ = Condition::kGood;
  return true;
}

void SaveFolder::tellNotSaved() {
  // Loading an unreadable save sets this flag too, so the player is not told a second time.
  if (std::exchange(toldNotSaved_, true)) return;
  tell(fmt::format(
      "Your progress cannot be saved in {} ({}). You can play on, and the game will keep trying.",
      path_, trouble_));
}

void SaveFolder::tell(const std::string& message) const {
  if (tellPlayer_) tellPlayer_(message);
}

}  // namespace wardrun
