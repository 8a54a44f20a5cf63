/*
 * Keeps typed preferences in a map in memory and saves them to one SQLite table. Open, or else the
 * first access, loads the rows; reads are answered from the map, while changes alter it and are
 * noted in `dirty` or `clearAll`. Commit writes what was noted in one transaction into the
 * write-ahead log, and Save then also moves the log into the main file. One State behind one mutex
 * holds it all, and OpenLocked, CommitLocked, SaveLocked and CloseLocked expect their caller to
 * hold that mutex. A damaged file is set aside for a new one, a write-protected one is only read,
 * and without a usable file the changes stay in memory.
 */
#include "engine/store/Store.h"

#include <cstdint>
#include <stdexcept>

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Commands.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/store/SqliteSetUp.h"

namespace engine {
namespace fs = std::filesystem;

// These words are stored in the table's type column and ReadRow compares against the same ones; a
// changed word would make existing rows unreadable.
const char* ToString(PrefType type) {
  switch (type) {
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::String: return "string";
  }
  return "int";
}

namespace {

// Far below SQLite's own length limit, so that one huge value can never
// make every later save fail.
constexpr size_t kMaxBytes = size_t{256} << 20;

// OpenLocked acts on these: Damaged moves the file aside and tries once more, ReadOnly plays from
// the loaded values, Unusable leaves an empty store in memory.
enum class OpenResult { Ok, ReadOnly, Damaged, Unusable };

struct State {
  std::mutex mutex;
  bool opened = false;  // an open was attempted; db may still be null (memory only)
  fs::path file;
  sqlite3* db = nullptr;
  bool readOnly = false;  // db is only read from; changes stay in memory
  // Both statements belong to `db` and are set only when it is writable; a read-only store leaves
  // them null.
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* erase = nullptr;
  std::map<std::string, PrefValue> values;  // committed state plus uncommitted changes
  std::set<std::string> dirty;              // keys changed since the last commit
  bool clearAll = false;                    // DeleteAll since the last commit
  bool uncheckpointed = false;              // commits in the log not yet in the main file
  std::string lastFailure;                  // logged once until a commit succeeds
};

// Built on the first call, so it is ready whatever order the program's static objects are
// initialised in.
State& S() {
  static State s;
  return s;
}

// sqlite3_errmsg speaks of the latest call on the connection, so this must run before the
// connection is used again or closed. Without a connection the code alone gives the text.
std::string Message(sqlite3* db, int rc) {
  std::string m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return m + " (" + std::to_string(rc) + ")";
}

// Only a file SQLite itself finds corrupt is set aside; a file that cannot
// be written is still read from, and anything else leaves it alone.
bool IsCorrupt(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }
// Extended codes carry the primary one in their low byte: SQLITE_READONLY_DIRECTORY is 1544, and
// 1544 & 0xff is 8, SQLITE_READONLY.
bool IsNotWritable(int rc) {
  int p = rc & 0xff;
  return p == SQLITE_READONLY || p == SQLITE_CANTOPEN || p == SQLITE_PERM;
}

// The statements go before the connection they were prepared on. Null ones are accepted, so this
// also works on a store that was not opened. The loaded values stay; CloseLocked clears those.
void Finalize(State& s) {
  sqlite3_finalize(s.put);
  sqlite3_finalize(s.erase);
  s.put = s.erase = nullptr;
  if (s.db) sqlite3_close_v2(s.db);
  s.db = nullptr;
  s.readOnly = false;
}

// Answers false for a row whose type word, storage class or range does not fit, and Load then
// skips it. Keys are taken as bytes with their length, so they may contain NULs; an empty blob
// comes back as a null pointer, hence the "" fallback.
bool ReadRow(sqlite3_stmt* st, PrefEntry& out) {
  const void* k = sqlite3_column_blob(st, 0);
  int kn = sqlite3_column_bytes(st, 0);
  out.key.assign(k ? static_cast<const char*>(k) : "", static_cast<size_t>(kn));
  const unsigned char* t = sqlite3_column_text(st, 1);
  std::string type = t ? reinterpret_cast<const char*>(t) : "";
  int vt = sqlite3_column_type(st, 2);
  if (type == "int" && vt == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(st, 2);
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out.value = PrefValue{PrefType::Int, static_cast<std::int32_t>(v), 0, {}};
    return true;
  }
  if (type == "float" && vt == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(st, 2);
    // A float is stored as its 32 bits read as an unsigned integer, so 1.0f is 1065353216. This
    // brings NaN and negative zero back unchanged.
    if (v < 0 || v > UINT32_MAX) return false;
    out.value = PrefValue{PrefType::Float, 0, std::bit_cast<float>(static_cast<std::uint32_t>(v)), {}};
    return true;
  }
  if (type == "string" && (vt == SQLITE_BLOB || vt == SQLITE_TEXT)) {
    const void* b = sqlite3_column_blob(st, 2);
    int n = sqlite3_column_bytes(st, 2);
    out.value = PrefValue{PrefType::String, 0, 0, std::string(b ? static_cast<const char*>(b) : "", static_cast<size_t>(n))};
    return true;
  }
  return false;
}

// Checks the file and reads every row; a file without the table (never
// set up, only read here) holds nothing.
int Load(sqlite3* db, const fs::path& file, std::map<std::string, PrefValue>& values, std::string& why) {
  sqlite3_stmt* st = nullptr;
  // The check answers the single row "ok", or rows that name problems; the first row is enough to
  // decide. `why` is filled only for such a verdict, and for other failures the caller asks the
  // connection for its message.
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(st);
  std::string verdict;
  if (rc == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    verdict = t ? reinterpret_cast<const char*>(t) : "";
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_ROW) return rc;
  if (verdict != "ok") {
    why = "quick check: " + verdict;
    return SQLITE_CORRUPT;
  }
  rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(st);
  sqlite3_finalize(st);
  if (rc == SQLITE_DONE) return SQLITE_OK;
  if (rc != SQLITE_ROW) return rc;

  rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  int skipped = 0;
  // The loop must end with SQLITE_DONE; any other code means that reading broke off, and the
  // caller then discards the partly filled map. Skipped rows are only counted here, not deleted
  // from the table.
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    PrefEntry e;
    if (ReadRow(st, e)) values[std::move(e.key)] = std::move(e.value);
    else ++skipped;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return rc;
  if (skipped) Log::Warning("prefs: skipped " + std::to_string(skipped) + " unreadable rows in " + file.string());
  return SQLITE_OK;
}

// "file:" form of a path for SQLite's URI options.
std::string FileUri(const fs::path& file) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  // The unsigned type matters for bytes above 127: as a negative char, c >> 4 would index before
  // kHex.
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      // Escaping keeps '?', '#' and '%' in a folder's name from being read as URI syntax. A space,
      // 0x20, becomes "%20".
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

// Why a store cannot be written, in the file system's words.
std::string NotWritableReason(const fs::path& file, const std::string& otherwise) {
  std::error_code ec;
  // An existing file is asked about first, then its folder, since SQLite must also be able to
  // create its journal files there. If both look writable, SQLite's own message in `otherwise`
  // stands.
  if (fs::exists(fs::symlink_status(file, ec)) && access(file.c_str(), W_OK) != 0)
    return std::string("the file cannot be written: ") + std::strerror(errno);
  fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (access(folder.c_str(), W_OK) != 0) return std::string("its folder cannot be written: ") + std::strerror(errno);
  return otherwise;
}

// Opens `file` for reading only: plainly, else (a folder where the journal
// files cannot be made) as a file nobody changes.
OpenResult TryOpenReadOnly(State& s, const fs::path& file, std::string& why) {
  // The second round runs only after an error that IsNotWritable recognises. With immutable=1
  // SQLite takes no locks and needs no extra files beside the database.
  for (bool immutable : {false, true}) {
    sqlite3* db = nullptr;
    std::string name = immutable ? FileUri(file) + "?immutable=1" : file.string();
    int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    std::map<std::string, PrefValue> values;
    std::string loadWhy;
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      sqlite3_busy_timeout(db, 2000);
      rc = Load(db, file, values, loadWhy);
    }
    if (rc == SQLITE_OK) {
      // The state is touched only once everything has loaded, so a failed round leaves nothing
      // behind in it.
      s.db = db;
      s.readOnly = true;
      s.values = std::move(values);
      return OpenResult::ReadOnly;
    }
    // Composed before the close, because Message reads from the connection.
    std::string m = loadWhy.empty() ? Message(db, rc) : loadWhy;
    sqlite3_close_v2(db);
    why = m;
    if (IsCorrupt(rc)) return OpenResult::Damaged;
    if (!IsNotWritable(rc)) return OpenResult::Unusable;
  }
  return OpenResult::Unusable;
}

// Opens `file`, sets it up, checks it and loads every row; on failure
// leaves nothing open.
OpenResult TryOpen(State& s, const fs::path& file, std::string& why) {
  std::error_code ec;
  // Asked before SQLite is, so that the log can name the cause instead of a result code.
  if (fs::is_directory(fs::symlink_status(file, ec))) {
    why = "a folder is in its place";
    return OpenResult::Unusable;
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::map<std::string, PrefValue> values;
  std::string loadWhy;
  bool readOnlyFile = false;
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);  // before any statement
    // SQLite may open a write-protected file for reading although writing was asked for, and still
    // answer SQLITE_OK; this call reveals it. Such a file skips the set-up and goes on to
    // TryOpenReadOnly further down.
    readOnlyFile = sqlite3_db_readonly(db, "main") == 1;
    if (!readOnlyFile)
      rc = SqliteSetUp(db, "CREATE TABLE IF NOT EXISTS prefs(key BLOB PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
    if (rc == SQLITE_OK && !readOnlyFile) rc = Load(db, file, values, loadWhy);
  }
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* erase = nullptr;
  if (rc == SQLITE_OK && !readOnlyFile) {
    rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &put, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr);
    // The connection and both statements pass to the state together. Until then they are local,
    // and the lines after this block release them.
    if (rc == SQLITE_OK) {
      s.db = db;
      s.put = put;
      s.erase = erase;
      s.values = std::move(values);
      return OpenResult::Ok;
    }
    sqlite3_finalize(put);
  }
  why = loadWhy.empty() ? Message(db, rc) : loadWhy;
  sqlite3_close_v2(db);
  if (IsCorrupt(rc)) return OpenResult::Damaged;
  if (!readOnlyFile && !IsNotWritable(rc)) return OpenResult::Unusable;
  // With no file there is nothing to read either, so the read-only attempt is left out.
  if (!fs::exists(fs::symlink_status(file, ec))) {
    why = "it cannot be made, " + NotWritableReason(file, why);
    return OpenResult::Unusable;
  }
  // Played from as it is, when it can be read at all.
  std::string writeWhy = NotWritableReason(file, readOnlyFile ? "opened read-only" : why);
  std::string readWhy;
  OpenResult r = TryOpenReadOnly(s, file, readWhy);
  // When reading works, the log should say why writing does not; otherwise the reading error
  // counts, with the earlier reason as a fallback.
  why = r == OpenResult::ReadOnly ? writeWhy : readWhy.empty() ? why : readWhy;
  if (r == OpenResult::Unusable && access(file.c_str(), R_OK) != 0)
    why = std::string("the file cannot be read: ") + std::strerror(errno);
  return r;
}

// Renames a damaged database (and its journal files) to the first free
// "<file>.damaged-<n>". False with `error` when the database stays where
// it is; a journal file that cannot follow it is removed, so that it is
// never applied to the fresh store.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& error) {
  std::error_code ec;
  // With "prefs.db.damaged-1" taken, the next try is "prefs.db.damaged-2". A leftover "-wal" also
  // makes a name taken, because SQLite would take it for the log of the database moved there.
  for (int n = 1; n < 100000; ++n) {
    aside = file.string() + ".damaged-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(aside, ec)) && !fs::exists(fs::symlink_status(aside.string() + "-wal", ec)))
      break;
  }
  // The database goes first: if it cannot be moved, its journal files have not been touched and
  // still match it.
  fs::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  for (const char* side : {"-wal", "-journal"}) {
    fs::path p = file.string() + side;
    if (!fs::exists(fs::symlink_status(p, ec))) continue;
    fs::rename(p, aside.string() + side, ec);
    if (ec) fs::remove(p, ec);
    if (ec) {
      error = p.filename().string() + " stays: " + ec.message();
      return false;
    }
  }
  // SQLite rebuilds this index of the log by itself, so it does not need to follow the database.
  fs::remove(file.string() + "-shm", ec);
  return true;
}

bool SaveLocked(State& s);

// With `commit` false, unsaved changes are dropped. The test of s.db also stops a loop: OpenLocked
// calls this first, and saving without an open store would reach EnsureOpen and so OpenLocked
// again.
void CloseLocked(State& s, bool commit) {
  if (commit && s.db) SaveLocked(s);
  Finalize(s);
  s.opened = false;
  s.file.clear();
  s.values.clear();
  s.dirty.clear();
  s.clearAll = false;
  s.uncheckpointed = false;
  s.lastFailure.clear();
}

// Answers true for a read-only store as well; false means memory only. `opened` is set before the
// attempt, so a failed open is not repeated, and logged, at each access.
bool OpenLocked(State& s, const fs::path& file) {
  CloseLocked(s, true);
  s.opened = true;
  s.file = file;
  std::error_code ec;
  // The error is not looked at: if the folder could not be made, opening the file fails and gives
  // the reason.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::string why;
  OpenResult r = TryOpen(s, file, why);
  if (r == OpenResult::Damaged) {
    fs::path aside;
    std::string moveError;
    if (!MoveAside(file, aside, moveError)) {
      Log::Error("prefs: damaged store " + file.string() + " (" + why + ") cannot be moved aside (" + moveError +
                 "); starting empty, progress cannot be saved");
      return false;
    }
    Log::Error("prefs: damaged store " + file.string() + " (" + why + "), moved aside to " +
               aside.filename().string() + "; starting empty");
    // A second Damaged is not moved aside again; it ends in the last error below.
    r = TryOpen(s, file, why);
  }
  if (r == OpenResult::Ok) return true;
  if (r == OpenResult::ReadOnly) {
    Log::Warning("prefs: " + file.string() + " can only be read (" + why +
                 "); playing from it, progress cannot be saved");
    return true;
  }
  Log::Error("prefs: cannot use " + file.string() + " (" + why +
             "); progress cannot be saved, changes stay in memory only");
  return false;
}

void EnsureOpen(State& s) {
  if (!s.opened) OpenLocked(s, Store::DefaultFile());
}

// The statement is reset after failures too, since it is used again for the next key. The bindings
// are cleared because they point into the caller's memory.
bool Step(sqlite3* db, sqlite3_stmt* st, std::string& why) {
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  if (rc == SQLITE_DONE) return true;
  why = Message(db, rc);
  return false;
}

bool Exec(sqlite3* db, const char* sql, std::string& why) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  why = Message(db, rc);
  return false;
}

// Runs inside the transaction that CommitLocked began. The table is emptied first, so keys set
// after DeleteAll survive: DeleteAll and then setting "a" deletes all rows and inserts "a". A
// dirty key that is missing from the map was deleted.
bool WriteChanges(State& s, std::string& why) {
  if (s.clearAll && !Exec(s.db, "DELETE FROM prefs", why)) return false;
  for (const std::string& key : s.dirty) {
    auto it = s.values.find(key);
    if (it == s.values.end()) {
      sqlite3_bind_blob(s.erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      if (!Step(s.db, s.erase, why)) return false;
      continue;
    }
    const PrefValue& v = it->second;
    // SQLITE_STATIC makes no copy, which is fine because the key and value stay unchanged in the
    // state until Step has run. The cast to int holds, as Put refuses more than 268435456 bytes.
    sqlite3_bind_blob(s.put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(s.put, 2, ToString(v.type), -1, SQLITE_STATIC);
    switch (v.type) {
      case PrefType::Int: sqlite3_bind_int64(s.put, 3, v.i); break;
      // Going through uint32_t keeps the number from being negative, which ReadRow would refuse:
      // -0.0f is stored as 2147483648.
      case PrefType::Float: sqlite3_bind_int64(s.put, 3, std::bit_cast<std::uint32_t>(v.f)); break;
      case PrefType::String:
        // data() of an empty string is not null, so this binds an empty blob; a null pointer would
        // bind NULL, and ReadRow would skip the row.
        sqlite3_bind_blob(s.put, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
        break;
    }
    if (!Step(s.db, s.put, why)) return false;
  }
  return true;
}

// A failure is logged once, until a commit succeeds again: the host
// commits every frame.
void Failed(State& s, const std::string& what) {
  // Compared by text, so a failure for a different reason is logged again.
  if (what == s.lastFailure) return;
  s.lastFailure = what;
  Log::Error("prefs: " + what);
}

bool CommitLocked(State& s) {
  EnsureOpen(s);
  // With nothing to write the answer is true even for a store that is read-only or in memory.
  if (!s.clearAll && s.dirty.empty()) return true;
  // Without a writable store the open already said that nothing is saved.
  if (!s.db || s.readOnly) return false;
  std::string why;
  // IMMEDIATE takes the write lock at once, so another writer shows up here, after the busy
  // timeout, and not in the middle of the changes.
  if (Exec(s.db, "BEGIN IMMEDIATE", why)) {
    if (WriteChanges(s, why) && Exec(s.db, "COMMIT", why)) {
      // The notes are cleared only after COMMIT succeeded; after a failure they remain and the
      // next commit writes them all again.
      s.dirty.clear();
      s.clearAll = false;
      s.uncheckpointed = true;
      s.lastFailure.clear();
      return true;
    }
    std::string ignored;
    // The rollback's own error goes into `ignored`, so that `why` still names the first failure.
    Exec(s.db, "ROLLBACK", ignored);
  }
  Failed(s, "save failed: " + why);
  return false;
}

// Commits rest in the write-ahead log until the checkpoint copies them into the main file and
// truncates the log. If that fails, `uncheckpointed` stays set and the next Save tries again, even
// with no new changes.
bool SaveLocked(State& s) {
  if (!CommitLocked(s)) return false;
  if (!s.uncheckpointed) return true;
  int rc = sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Failed(s, "saved, but not yet into " + s.file.filename().string() + ": " + Message(s.db, rc));
    return false;
  }
  s.uncheckpointed = false;
  return true;
}

// Holds the mutex while `f` runs, with the store opened first. `f` must not call the public Store
// functions: they lock the same mutex, which is not recursive. It should return copies, since the
// lock is gone once this returns.
template <class F>
auto Locked(F&& f) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  EnsureOpen(s);
  return f(s);
}

// A key stored under another type counts as missing, so GetInt on a float answers its default
// while HasKey says true. The pointer is good only while the lock is held.
const PrefValue* Find(State& s, const std::string& key, PrefType type) {
  auto it = s.values.find(key);
  return it != s.values.end() && it->second.type == type ? &it->second : nullptr;
}

bool Same(const PrefValue& a, const PrefValue& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case PrefType::Int: return a.i == b.i;
    // Bits, not ==: a NaN is then equal to itself and is not written again every frame, while 0.0
    // and -0.0 count as different.
    case PrefType::Float: return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
    case PrefType::String: return a.s == b.s;
  }
  return false;
}

// A key or value over the limit is refused before the lock, and what was stored under the key
// stays.
void Put(const std::string& key, PrefValue v) {
  if (key.size() > kMaxBytes || v.s.size() > kMaxBytes) {
    Log::Error("prefs: value for a key of " + std::to_string(key.size()) + " bytes is too long, not stored");
    return;
  }
  Locked([&](State& s) {
    // Scripts set the same values again every frame and on every launch;
    // what would write nothing new leaves the commit (and Save's syncs) alone.
    if (auto it = s.values.find(key); it != s.values.end() && Same(it->second, v)) return;
    s.values[key] = std::move(v);
    s.dirty.insert(key);
  });
}

// Texts are stored as bytes; the driver's JSON needs valid UTF-8.
Json Text(const std::string& s) {
  Json j = s;
  try {
    (void)j.dump();
  } catch (const Json::exception&) {
    // The dump above is only a test: it throws on invalid UTF-8. Here the bad bytes are written as
    // replacement characters and the result is parsed back into a valid text.
    j = Json::parse(j.dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  return j;
}

Json ToJson(const PrefEntry& e) {
  Json value;
  switch (e.value.type) {
    case PrefType::Int: value = e.value.i; break;
    case PrefType::Float:
      // JSON has no numbers for NaN and the infinities, so they are given as words.
      if (std::isnan(e.value.f)) value = "NaN";
      else if (std::isinf(e.value.f)) value = e.value.f > 0 ? "Infinity" : "-Infinity";
      else value = static_cast<double>(e.value.f);
      break;
    case PrefType::String: value = Text(e.value.s); break;
  }
  return Json{{"key", Text(e.key)}, {"type", ToString(e.value.type)}, {"value", value}};
}

// Registered while the program's statics are initialised. When it runs, changes not yet committed
// are dropped, and the next access opens the default file anew.
const bool kReset = ProcessState::Register([] {
  State& s = S();
  std::lock_guard lock(s.mutex);
  CloseLocked(s, false);
});

}  // namespace

// Switching stores saves the one open before, through OpenLocked. The path is made absolute so
// that OpenFile names the same file after a change of working directory.
bool Store::Open(const fs::path& file) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  std::error_code ec;
  fs::path full = fs::absolute(file, ec);
  return OpenLocked(s, ec ? file : full);
}

// Does not go through Locked, which would open a store just to close it. A later access opens the
// default file, not the one closed here.
void Store::Close() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  CloseLocked(s, true);
}

fs::path Store::DefaultFile() { return DataFolder::Path() / "prefs.db"; }

// Answers an empty path before the first open; going through Locked would open the default file
// merely because someone asked.
fs::path Store::OpenFile() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.opened ? s.file : fs::path();
}

bool Store::HasKey(const std::string& key) {
  return Locked([&](State& s) { return s.values.count(key) > 0; });
}

std::int32_t Store::GetInt(const std::string& key, std::int32_t def) {
  return Locked([&](State& s) {
    const PrefValue* v = Find(s, key, PrefType::Int);
    return v ? v->i : def;
  });
}

float Store::GetFloat(const std::string& key, float def) {
  return Locked([&](State& s) {
    const PrefValue* v = Find(s, key, PrefType::Float);
    return v ? v->f : def;
  });
}

std::string Store::GetString(const std::string& key, const std::string& def) {
  return Locked([&](State& s) {
    const PrefValue* v = Find(s, key, PrefType::String);
    return v ? v->s : def;
  });
}

void Store::SetInt(const std::string& key, std::int32_t value) { Put(key, PrefValue{PrefType::Int, value, 0, {}}); }

void Store::SetFloat(const std::string& key, float value) { Put(key, PrefValue{PrefType::Float, 0, value, {}}); }

void Store::SetString(const std::string& key, const std::string& value) {
  Put(key, PrefValue{PrefType::String, 0, 0, value});
}

// Deleting a key that is not there notes nothing and so causes no write.
void Store::DeleteKey(const std::string& key) {
  Locked([&](State& s) {
    if (s.values.erase(key)) s.dirty.insert(key);
  });
}

// Earlier notes are dropped because emptying the table covers them; keys set from here on are
// noted afresh.
void Store::DeleteAll() {
  Locked([](State& s) {
    s.values.clear();
    s.dirty.clear();
    s.clearAll = true;
  });
}

bool Store::Commit() {
  return Locked([](State& s) { return CommitLocked(s); });
}

bool Store::Save() {
  return Locked([](State& s) { return SaveLocked(s); });
}

// Counts what is not committed; commits that still wait in the log are not included.
bool Store::HasUnsaved() {
  return Locked([](State& s) { return s.clearAll || !s.dirty.empty(); });
}

// Copies sorted by key, so the caller can go through them without the lock.
std::vector<PrefEntry> Store::Entries() {
  return Locked([](State& s) {
    std::vector<PrefEntry> out;
    out.reserve(s.values.size());
    for (const auto& [k, v] : s.values) out.push_back(PrefEntry{k, v});
    return out;
  });
}

void Store::RegisterCommands() {
  Commands::Add("prefs", "every stored preference with its type and value", [](const CommandArgs& args) {
    Commands::NeedArgs(args, 0, "prefs");
    Json list = Json::array();
    for (const PrefEntry& e : Entries()) list.push_back(ToJson(e));
    return Json{{"prefs", list}};
  });
  Commands::Add("pref KEY", "one stored preference with its type and value", [](const CommandArgs& args) {
    Commands::NeedArgs(args, 1, "pref KEY");
    PrefEntry e{args[0], {}};
    // The value is copied under the lock; the error is thrown and the JSON built after it is
    // released.
    bool found = Locked([&](State& s) {
      auto it = s.values.find(args[0]);
      if (it == s.values.end()) return false;
      e.value = it->second;
      return true;
    });
    if (!found) throw CommandError("no preference: " + args[0]);
    return ToJson(e);
  }, CommandForm::RestOfLine);
  // Prepares a store for a road: written straight to the store (the game's
  // key registry does not see it), read by the game at its next launch.
  Commands::Add("setpref KEY int|float|string VALUE", "write one stored preference", [](const CommandArgs& args) {
    Commands::NeedArgs(args, 3, "setpref KEY int|float|string VALUE");
    const std::string& tip = args[1];
    const std::string& v = args[2];
    try {
      size_t n = 0;
      if (tip == "int") {
        long long x = std::stoll(v, &n);
        // stoll stops at the first character that does not fit, so "12x" gives n = 2 against a
        // size of 3 and is refused. It reads 64 bits, hence the range test for 2147483648.
        if (n != v.size() || x < INT32_MIN || x > INT32_MAX) throw std::out_of_range(v);
        SetInt(args[0], static_cast<std::int32_t>(x));
      } else if (tip == "float") {
        // stof throws out_of_range by itself for a number too large for a float, such as 1e39;
        // like invalid_argument, that is a logic_error and ends in the catch below.
        float x = std::stof(v, &n);
        if (n != v.size()) throw std::out_of_range(v);
        SetFloat(args[0], x);
      } else if (tip == "string") {
        SetString(args[0], v);
      } else {
        throw CommandError("setpref: the type is int, float or string, not " + tip);
      }
    } catch (const std::logic_error&) {
      throw CommandError("setpref: " + v + " is no " + tip);
    }
    return Json::object();
  });
}

}  // namespace engine
