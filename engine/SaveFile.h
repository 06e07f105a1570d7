// One SQLite file of store values. This is the only class that knows SQLite.
#pragma once

#include <memory>
#include <string>

#include "engine/StoreValues.h"

struct sqlite3;

namespace wardrun {

class SaveFile {
 public:
  enum class Condition {
    kGood,
    kMissing,
    kDamaged,
    kUnreadable,  // it may well be sound, but the system does not let us see
  };

  struct Contents {
    Condition condition;
    StoreValues values;  // empty unless the file is good
  };

  explicit SaveFile(std::string path);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  const std::string& path() const { return path_; }
  bool exists() const;
  // Why the last call failed.
  const std::string& error() const { return error_; }

  // Writes nothing, so it works on a full or read-only disk and leaves a damaged file as it was.
  Contents read();

  // Each of these two happens wholly or not at all. An update is in the file's log, safe from a
  // kill, when it returns; folding the log into the file, which waits for the disk, is left to a
  // thread of its own.
  bool replace(const StoreValues& values);
  bool update(const StoreChanges& changes);

  // Renames the file to an unused name beside it.
  bool setAside();

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };
  using Connection = std::unique_ptr<sqlite3, Close>;
  class Checkpointer;

  static Connection connect(const std::string& name, int flags, const char* vfs = nullptr);
  bool openWriter();
  void closeWriter();
  bool writeNew(const std::string& path, const StoreValues& values);
  bool fail(std::string reason);

  std::string path_;
  std::string error_;
  Connection writer_;
  std::unique_ptr<Checkpointer> checkpointer_;  // goes before the writer that it serves
};

}  // namespace wardrun
