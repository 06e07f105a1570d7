#include "engine/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace wardrun {
namespace {

namespace fs = std::filesystem;

// SQLite keeps recent commits in a log beside the file, and an index of that log.
constexpr char kLogSuffix[] = "-wal";
constexpr const char* kFileSuffixes[] = {"", kLogSuffix, "-shm"};

// SQLite's own measure: a log of this many pages is folded into the file.
constexpr int kLogPagesToFold = 1000;

// In the order of `StoreValue`'s alternatives.
constexpr const char* kTypeNames[] = {"int", "float", "bool", "string"};

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) {
    status_ = sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr);
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int status() const { return status_; }
  bool nextRow() {
    if (statement_) status_ = sqlite3_step(statement_);
    return status_ == SQLITE_ROW;
  }

  bool run(const StoreValues::value_type& entry) {
    if (!statement_) return false;
    sqlite3_reset(statement_);
    bind(1, entry.first);
    sqlite3_bind_text(statement_, 2, kTypeNames[entry.second.index()], -1, SQLITE_STATIC);
    std::visit([this](const auto& value) { bind(3, value); }, entry.second);
    return sqlite3_step(statement_) == SQLITE_DONE;
  }

  int integer(int column) const {
    return static_cast<int>(
        std::clamp<sqlite3_int64>(sqlite3_column_int64(statement_, column), INT_MIN, INT_MAX));
  }
  float real(int column) const {
    return static_cast<float>(sqlite3_column_double(statement_, column));
  }
  std::string text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
  }

 private:
  void bind(int place, int value) { sqlite3_bind_int(statement_, place, value); }
  void bind(int place, float value) { sqlite3_bind_double(statement_, place, value); }
  void bind(int place, const std::string& value) {
    sqlite3_bind_text64(statement_, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3_stmt* statement_ = nullptr;
  int status_;
};

bool execute(sqlite3* connection, const char* sql) {
  return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// After a failure the transaction may still be open; closing the connection takes it back.
bool writeEntries(sqlite3* connection, const StoreChanges& entries) {
  if (!execute(connection, "BEGIN IMMEDIATE")) return false;
  Statement insert(connection, "INSERT OR REPLACE INTO progress VALUES (?, ?, ?)");
  return std::ranges::all_of(entries, [&](const auto* entry) { return insert.run(*entry); }) &&
         execute(connection, "COMMIT");
}

std::optional<StoreValue> typedValue(const Statement& row, std::string_view type, int column) {
  if (type == "int") return row.integer(column);
  if (type == "float") return row.real(column);
  if (type == "bool") return row.integer(column) != 0;
  if (type == "string") return row.text(column);
  return std::nullopt;
}

// Gives SQLITE_DONE when the file is sound and all of it was read.
int readEntries(sqlite3* connection, StoreValues& values) {
  Statement check(connection, "PRAGMA integrity_check(1)");
  if (!check.nextRow()) return check.status();
  if (check.text(0) != "ok") return SQLITE_CORRUPT;

  Statement rows(connection, "SELECT key, type, value FROM progress");
  while (rows.nextRow()) {
    auto value = typedValue(rows, rows.text(1), 2);
    if (!value) return SQLITE_CORRUPT;
    values.emplace(rows.text(0), std::move(*value));
  }
  return rows.status();
}

// SQLite itself would fill a last page that was cut short with zeros.
bool holdsWholePages(sqlite3* connection, std::uintmax_t fileSize) {
  Statement pageSize(connection, "PRAGMA page_size");
  return pageSize.nextRow() && fileSize % pageSize.integer(0) == 0;
}

std::string fileUri(std::string_view path) {
  std::string uri = "file:";
  for (const unsigned char byte : path) uri += fmt::format("%{:02X}", byte);
  return uri;
}

bool isThere(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

void removeLog(const std::string& path) {
  std::error_code ignored;
  for (const char* suffix : kFileSuffixes) {
    if (*suffix) fs::remove(path + suffix, ignored);
  }
}

void removeWithLog(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
  removeLog(path);
}

}  // namespace

// Folds the log into the file on a connection and thread of its own, so that a commit only writes
// to the log and never waits for the disk. Folding syncs the log and then the file, as SQLite
// would. The log then starts over, and the first commit after that syncs it once more; so that no
// commit of the game's waits for that, the thread makes that first commit itself, in a turn that
// the game's commits take too. A kill at any moment leaves what SQLite leaves.
class SaveFile::Checkpointer {
 public:
  explicit Checkpointer(Connection connection)
      : connection_(std::move(connection)), thread_([this] { run(); }) {}
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  ~Checkpointer() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  // Taken by each commit of the writer's.
  std::mutex& turn() { return turn_; }

  // Called in the writer's turn after each of its commits, with the pages that its log holds.
  void committed(int logPages) {
    ++commits_;
    if (logPages < kLogPagesToFold) return;
    {
      const std::lock_guard lock(mutex_);
      due_ = true;
    }
    wake_.notify_one();
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || due_; });
      if (stopping_) return;
      due_ = false;
      lock.unlock();
      fold();
      lock.lock();
    }
  }

  // True when all of the log is in the file.
  bool foldLog() {
    int logPages = 0;
    int folded = 0;
    return sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                     &logPages, &folded) == SQLITE_OK &&
           folded >= logPages;
  }

  void fold() {
    const std::uint64_t commitsBefore = commits_;
    if (!foldLog()) return;
    // The log starts over only once all of it is in the file; what the writer committed
    // meanwhile, seldom more than a commit, is folded in while it waits.
    const std::lock_guard turn(turn_);
    if (commits_ != commitsBefore && !foldLog()) return;
    // Writing the file's version number as it stands makes a commit that changes nothing; SQLite
    // leaves out a row written again unchanged.
    std::string again;
    {
      Statement version(connection_.get(), "PRAGMA user_version");
      if (!version.nextRow()) return;
      again = fmt::format("PRAGMA user_version = {}", version.integer(0));
    }
    if (!execute(connection_.get(), again.c_str())) return;
    // What the writer asked for before is done.
    const std::lock_guard lock(mutex_);
    due_ = false;
  }

  Connection connection_;
  std::mutex turn_;
  std::atomic<std::uint64_t> commits_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool due_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last, as it uses all the above
};

void SaveFile::Close::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

SaveFile::Connection SaveFile::connect(const std::string& name, int flags, const char* vfs) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(name.c_str(), &connection, flags, vfs);
  return Connection(connection);
}

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {}

SaveFile::~SaveFile() {
  closeWriter();
}

bool SaveFile::exists() const {
  return isThere(path_);
}

SaveFile::Contents SaveFile::read() {
  std::error_code error;
  if (fs::status(path_, error).type() == fs::file_type::not_found) return {Condition::kMissing};
  const std::uintmax_t size = fs::file_size(path_, error);
  if (error) {
    fail(error.message());
    return {Condition::kUnreadable};
  }
  if (size == 0) {
    fail("the file is empty");
    return {Condition::kDamaged};
  }

  // These settings keep SQLite from making a log or an index file, and from folding in a log that
  // a killed run left behind.
  const bool hasLog = isThere(path_ + kLogSuffix);
  const Connection reader = connect(fileUri(path_) + (hasLog ? "" : "?immutable=1"),
                                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "unix-none");
  StoreValues values;
  int status = sqlite3_errcode(reader.get());
  if (status == SQLITE_OK) {
    sqlite3_db_config(reader.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    execute(reader.get(), "PRAGMA locking_mode = EXCLUSIVE");
    status = readEntries(reader.get(), values);
  }
  if (status == SQLITE_DONE && !hasLog && !holdsWholePages(reader.get(), size))
    status = SQLITE_CORRUPT;
  if (status == SQLITE_DONE) return {Condition::kGood, std::move(values)};

  fail(sqlite3_errstr(status));
  // A plain error means that our table is not there.
  const bool damaged =
      status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  return {damaged ? Condition::kDamaged : Condition::kUnreadable};
}

bool SaveFile::replace(const StoreValues& values) {
  closeWriter();
  const std::string draft = path_ + ".new";
  removeWithLog(draft);
  if (!writeNew(draft, values)) {
    removeWithLog(draft);
    return false;
  }

  // An earlier file's log would be replayed over the new one.
  removeLog(path_);
  std::error_code error;
  fs::rename(draft, path_, error);
  return !error || fail(error.message());
}

bool SaveFile::writeNew(const std::string& path, const StoreValues& values) {
  StoreChanges all;
  for (const auto& entry : values) all.insert(&entry);

  const Connection draft = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  const bool written =
      sqlite3_errcode(draft.get()) == SQLITE_OK &&
      execute(draft.get(),
              "PRAGMA journal_mode = MEMORY;"
              "CREATE TABLE progress (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)") &&
      writeEntries(draft.get(), all) && execute(draft.get(), "PRAGMA journal_mode = WAL");
  return written || fail(sqlite3_errmsg(draft.get()));
}

bool SaveFile::openWriter() {
  // A commit then outlives a kill without waiting for the disk. A power cut may take the last
  // few, but never part of one.
  constexpr char kSettings[] = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
  writer_ = connect(path_, SQLITE_OPEN_READWRITE);
  if (sqlite3_errcode(writer_.get()) != SQLITE_OK || !execute(writer_.get(), kSettings)) {
    return false;
  }

  Connection folder = connect(path_, SQLITE_OPEN_READWRITE);
  // Without it the writer folds its log itself, as SQLite does.
  if (sqlite3_errcode(folder.get()) != SQLITE_OK || !execute(folder.get(), kSettings)) return true;
  sqlite3_wal_autocheckpoint(folder.get(), 0);
  checkpointer_ = std::make_unique<Checkpointer>(std::move(folder));
  // Replaces the writer's own folding.
  sqlite3_wal_hook(
      writer_.get(),
      [](void* checkpointer, sqlite3*, const char*, int logPages) {
        static_cast<Checkpointer*>(checkpointer)->committed(logPages);
        return SQLITE_OK;
      },
      checkpointer_.get());
  return true;
}

void SaveFile::closeWriter() {
  checkpointer_.reset();
  // Being the last connection, it folds the log in and removes it.
  writer_.reset();
}

bool SaveFile::update(const StoreChanges& changes) {
  const bool ready = writer_ || openWriter();
  if (ready) {
    std::unique_lock<std::mutex> turn;
    if (checkpointer_) turn = std::unique_lock(checkpointer_->turn());
    if (writeEntries(writer_.get(), changes)) return true;
  }

  fail(sqlite3_errmsg(writer_.get()));
  closeWriter();
  return false;
}

bool SaveFile::setAside() {
  closeWriter();
  std::string aside;
  for (int number = 1; aside.empty() || isThere(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path_, number);
  }
  for (const char* suffix : kFileSuffixes) {
    std::error_code error;
    if (isThere(path_ + suffix)) fs::rename(path_ + suffix, aside + suffix, error);
    if (error) return fail(error.message());
  }
  return true;
}

bool SaveFile::fail(std::string reason) {
  error_ = std::move(reason);
  return false;
}

}  // namespace wardrun
