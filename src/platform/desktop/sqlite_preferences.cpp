/*
 * Keeps preferences in memory and mirrors the changed ones to one table of a SQLite file. The
 * constructor opens and checks the file, then loads its rows into `values_`; a file judged damaged
 * is renamed and a new one opened in its place. From then on `commit` passes `changedKeys_` and
 * `values_` to a single transaction, and forgets the keys only once that has succeeded.
 * `SqliteError` stays inside: it turns into a `FatalError` while opening and into a log line while
 * committing.
 */
#include "platform/desktop/sqlite_preferences.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/fatal_error.hpp"
#include "platform/log.hpp"

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kOpenPatienceMillis = 2000;

struct SqliteError : std::runtime_error {
  SqliteError(int code, const std::string& text) : std::runtime_error(text), code(code) {}

  /// Our statements are fixed, so a plain error means that the file's table is not ours.
  bool meansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  // A primary result code, since extended codes are not switched on. With them on,
  // SQLITE_CORRUPT_VTAB (267) would not equal SQLITE_CORRUPT (11), and `meansDamage` would miss
  // it.
  int code;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string textAt(const Statement& row, int column) {
  // The text is fetched before its length, because fetching may convert the value and so change
  // its size in bytes.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void bindAt(const Statement& statement, int index, std::int64_t value) {
  sqlite3_bind_int64(statement.get(), index, value);
}
void bindAt(const Statement& statement, int index, double value) { sqlite3_bind_double(statement.get(), index, value); }
// SQLITE_STATIC makes SQLite keep the pointer and copy nothing, so the string must outlive the
// step. `write` steps while its caller still holds both key and value.
void bindAt(const Statement& statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Moves the file and its journals to the first free name, which it returns.
fs::path setAside(const fs::path& file) {
  std::error_code error;
  std::string aside;
  for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
    aside = fmt::format("{}.damaged-{}", file.string(), n);

  // The journals go too, or SQLite could apply them to the new file of the old name. One that does
  // not exist sets `error`, which the next rename overwrites, so only the outcome for the file
  // itself counts.
  for (const char* journal : {"-wal", "-shm", "-journal"}) fs::rename(file.string() + journal, aside + journal, error);
  fs::rename(file, aside, error);
  if (error) throw FatalError(fmt::format("cannot set the damaged {} aside: {}", file.string(), error.message()));
  return aside;
}

}  // namespace

class SqlitePreferences::Database {
 public:
  using Values = decltype(values_);
  using Keys = decltype(changedKeys_);

  explicit Database(const fs::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Owned before the result is checked: a failed open can still leave a handle to close, and
    // `check` reads its message from it.
    connection_.reset(opened);
    check(result);
    // SQLite falls back to reading only when it may not write. This code does not mean damage, so
    // the file stays where it is.
    if (sqlite3_db_readonly(opened, "main")) throw SqliteError(SQLITE_READONLY, "it cannot be written");

    // Until the file has proved sound, closing must not write to it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(opened, kOpenPatienceMillis);
    verify();
    // `value` has no declared type, so numbers and text come back as the type they were stored
    // with. A `prefs` table with other columns is left as it is, and preparing the statements
    // below then fails with SQLITE_ERROR, which counts as damage.
    execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    replace_ = prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    delete_ = prepare("DELETE FROM prefs WHERE key = ?");
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(opened, 0);  // A frame never waits for another program's lock.
  }

  Values load() {
    Values values;
    const Statement rows = prepare("SELECT key, value FROM prefs");
    while (check(sqlite3_step(rows.get())) == SQLITE_ROW) {
      const std::string key = textAt(rows, 0);
      switch (sqlite3_column_type(rows.get(), 1)) {
        case SQLITE_INTEGER: values[key] = std::int64_t{sqlite3_column_int64(rows.get(), 1)}; break;
        case SQLITE_FLOAT: values[key] = sqlite3_column_double(rows.get(), 1); break;
        case SQLITE_TEXT: values[key] = textAt(rows, 1); break;
        default:
          log(LogLevel::Warning, fmt::format("the stored value of \"{}\" is no number and no text: it reads as "
                                             "missing until it is written",
                                             key));
      }
    }
    return values;
  }

  void save(const Keys& keys, const Values& values) {
    // Takes the write lock at once, so a busy database fails here and not halfway through the
    // keys. It stands outside the `try` because a failed BEGIN leaves nothing to roll back.
    execute("BEGIN IMMEDIATE");
    try {
      for (const std::string& key : keys) {
        const auto found = values.find(key);
        // A changed key with no value is one that was removed, so its row is deleted.
        write(key, found == values.end() ? nullptr : &found->second);
      }
      execute("COMMIT");
    } catch (const SqliteError&) {
      // The result is ignored, since SQLite may have rolled back by itself, and the first error is
      // the one to report.
      sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  int check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw SqliteError(result, sqlite3_errmsg(connection_.get()));
  }

  void execute(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  // Opening reads nothing from the file yet, so one that is no database is first noticed here, as
  // an error from SQLite itself.
  void verify() {
    const Statement verdict = prepare("PRAGMA integrity_check(1)");
    check(sqlite3_step(verdict.get()));
    if (textAt(verdict, 0) != "ok") throw SqliteError(SQLITE_CORRUPT, "it fails its integrity check");
  }

  void write(const std::string& key, const Value* value) {
    const Statement& statement = value ? replace_ : delete_;
    bindAt(statement, 1, key);
    if (value) std::visit([&](const auto& held) { bindAt(statement, 2, held); }, *value);
    // The result can be dropped: the reset returns the same error again, and readies the statement
    // for the next key.
    sqlite3_step(statement.get());
    check(sqlite3_reset(statement.get()));
  }

  // Declared before the statements and so destroyed after them, as `sqlite3_close` refuses while a
  // statement is still open.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
  Statement replace_{nullptr, sqlite3_finalize};
  Statement delete_{nullptr, sqlite3_finalize};
};

SqlitePreferences::SqlitePreferences(const fs::path& file) {
  try {
    try {
      open(file);
    } catch (const SqliteError& error) {
      if (!error.meansDamage()) throw;
      const fs::path aside = setAside(file);
      log(LogLevel::Warning, fmt::format("{} is damaged ({}); it is kept as {} and the game starts afresh",
                                         file.string(), error.what(), aside.filename().string()));
      open(file);
    }
  } catch (const SqliteError& error) {
    throw FatalError(fmt::format("cannot open {}: {}", file.string(), error.what()));
  }
}

SqlitePreferences::~SqlitePreferences() { commit(); }

// The members change only after loading has succeeded. A throw before that closes the connection,
// so the constructor can rename the file.
void SqlitePreferences::open(const fs::path& file) {
  auto database = std::make_unique<Database>(file);
  values_ = database->load();
  database_ = std::move(database);
}

void SqlitePreferences::commit() {
  if (changedKeys_.empty()) return;
  try {
    database_->save(changedKeys_, values_);
    changedKeys_.clear();
    failing_ = false;
  } catch (const SqliteError& error) {
    // At the level that is always shown, and once for a run of failures.
    if (!failing_) log(LogLevel::Exception, fmt::format("progress is not saved yet, trying again: {}", error.what()));
    failing_ = true;
  }
}

}  // namespace platform::desktop
