#include "engine/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>

namespace wardrun {
namespace {

namespace fs = std::filesystem;

// SQLite keeps recent commits in a log beside the file, and an index of that log.
constexpr char kLogSuffix[] = "-wal";
constexpr const char* kFileSuffixes[] = {"", kLogSuffix, "-shm"};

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

void SaveFile::Close::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

SaveFile::Connection SaveFile::connect(const std::string& name, int flags, const char* vfs) {
  sqlite3* connection = nullptr;
  sqlite3_open_v2(name.c_str(), &connection, flags, vfs);
  return Connection(connection);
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
  writer_.reset();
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

bool SaveFile::update(const StoreChanges& changes) {
  bool ready = true;
  if (!writer_) {
    writer_ = connect(path_, SQLITE_OPEN_READWRITE);
    // A commit then outlives a kill without waiting for the disk. A power cut may take the last
    // few, but never part of one.
    ready = sqlite3_errcode(writer_.get()) == SQLITE_OK &&
            execute(writer_.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  }
  if (ready && writeEntries(writer_.get(), changes)) return true;

  fail(sqlite3_errmsg(writer_.get()));
  writer_.reset();
  return false;
}

bool SaveFile::setAside() {
  writer_.reset();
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
