// The folder that holds the save and its backup. It keeps other instances out, recovers from a
// damaged save, and tells the player when something is wrong.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/SaveFile.h"

namespace wardrun {

class SaveFolder {
 public:
  SaveFolder(std::string path, std::function<void(const std::string&)> tellPlayer);

  // The best progress to be had; nothing when another instance holds the folder.
  std::optional<StoreValues> load();

  // Saves `changes`, or all of `values` when there is no file yet.
  bool save(const StoreValues& values, const StoreChanges& changes);
  // Tells why `save` failed, the first time only.
  void tellNotSaved();

 private:
  // The system frees the lock however the process ends.
  class Lock {
   public:
    Lock() = default;
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    // False when another instance holds the folder.
    bool take(const std::string& folder);

   private:
    int descriptor_ = -1;
  };

  StoreValues recover();
  bool writeFile(const StoreValues& values, const StoreChanges& changes);
  void tell(const std::string& message) const;

  std::string path_;
  std::function<void(const std::string&)> tellPlayer_;
  Lock lock_;  // before the files, so that it outlasts their last writes
  SaveFile file_;
  SaveFile backup_;
  SaveFile::Condition condition_ = SaveFile::Condition::kMissing;
  std::string trouble_;
  bool toldNotSaved_ = false;
};

}  // namespace wardrun
