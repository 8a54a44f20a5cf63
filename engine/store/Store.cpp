#include "engine/store/Store.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/base/Commands.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace engine {
namespace fs = std::filesystem;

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

enum class OpenResult { Ok, Damaged, Unusable };

struct State {
  std::mutex mutex;
  bool opened = false;  // an open was attempted; db may still be null (memory only)
  fs::path file;
  sqlite3* db = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* erase = nullptr;
  std::map<std::string, PrefValue> values;  // saved state plus unsaved changes
  std::set<std::string> dirty;              // keys changed since the last save
  bool clearAll = false;                    // DeleteAll since the last save
};

State& S() {
  static State s;
  return s;
}

std::string Message(sqlite3* db, int rc) {
  std::string m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return m + " (" + std::to_string(rc) + ")";
}

// Busy, locked or out of memory says nothing about the file's health.
OpenResult Classify(int rc, const fs::path& file) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
      return OpenResult::Unusable;
    case SQLITE_CANTOPEN: {
      std::error_code ec;
      return fs::exists(fs::symlink_status(file, ec)) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    default:
      return OpenResult::Damaged;
  }
}

void Finalize(State& s) {
  sqlite3_finalize(s.put);
  sqlite3_finalize(s.erase);
  s.put = s.erase = nullptr;
  if (s.db) sqlite3_close_v2(s.db);
  s.db = nullptr;
}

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

// Opens `file`, checks it and loads every row; on failure leaves nothing open.
OpenResult TryOpen(State& s, const fs::path& file, std::string& why) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    why = Message(db, code);
    sqlite3_close_v2(db);
    return Classify(code, file);
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  if (sqlite3_db_readonly(db, "main") == 1) {
    why = "read-only";
    sqlite3_close_v2(db);
    return OpenResult::Damaged;
  }
  // WAL keeps the saved state intact whenever a commit is cut short.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS prefs(key BLOB PRIMARY KEY NOT NULL, "
                          "type TEXT NOT NULL, value)"}) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(st);
  std::string verdict;
  if (rc == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    verdict = t ? reinterpret_cast<const char*>(t) : "";
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_ROW) return fail(rc);
  if (verdict != "ok") {
    why = "quick check: " + verdict;
    sqlite3_close_v2(db);
    return OpenResult::Damaged;
  }

  std::map<std::string, PrefValue> values;
  rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  int skipped = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    PrefEntry e;
    if (ReadRow(st, e)) values[std::move(e.key)] = std::move(e.value);
    else ++skipped;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return fail(rc);
  if (skipped) Log::Warning("prefs: skipped " + std::to_string(skipped) + " unreadable rows in " + file.string());

  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* erase = nullptr;
  rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &put, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(put);
    return fail(rc);
  }
  s.db = db;
  s.put = put;
  s.erase = erase;
  s.values = std::move(values);
  return OpenResult::Ok;
}

// Renames a damaged database (and its journal files) to the first free
// "<file>.damaged-<n>".
fs::path MoveAside(const fs::path& file) {
  std::error_code ec;
  fs::path aside;
  for (int n = 1; n < 100000; ++n) {
    aside = file.string() + ".damaged-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(aside, ec)) && !fs::exists(fs::symlink_status(aside.string() + "-wal", ec)))
      break;
  }
  fs::rename(file, aside, ec);
  if (ec && fs::exists(fs::symlink_status(file, ec))) {
    Log::Error("prefs: cannot move " + file.string() + " aside: " + ec.message());
  }
  for (const char* side : {"-wal", "-journal"}) {
    fs::path p = file.string() + side;
    if (fs::exists(fs::symlink_status(p, ec))) fs::rename(p, aside.string() + side, ec);
  }
  fs::remove(file.string() + "-shm", ec);
  return aside;
}

bool SaveLocked(State& s);

void CloseLocked(State& s, bool commit) {
  if (commit && s.db) SaveLocked(s);
  Finalize(s);
  s.opened = false;
  s.file.clear();
  s.values.clear();
  s.dirty.clear();
  s.clearAll = false;
}

bool OpenLocked(State& s, const fs::path& file) {
  CloseLocked(s, true);
  s.opened = true;
  s.file = file;
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::string why;
  OpenResult r = TryOpen(s, file, why);
  if (r == OpenResult::Ok) return true;
  if (r == OpenResult::Damaged) {
    fs::path aside = MoveAside(file);
    Log::Error("prefs: damaged store " + file.string() + " (" + why + "), moved aside to " +
               aside.filename().string() + "; starting empty");
    r = TryOpen(s, file, why);
    if (r == OpenResult::Ok) return true;
  }
  Log::Error("prefs: cannot open " + file.string() + " (" + why + "); changes stay in memory only");
  return false;
}

void EnsureOpen(State& s) {
  if (!s.opened) OpenLocked(s, Store::DefaultFile());
}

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
    sqlite3_bind_blob(s.put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(s.put, 2, ToString(v.type), -1, SQLITE_STATIC);
    switch (v.type) {
      case PrefType::Int: sqlite3_bind_int64(s.put, 3, v.i); break;
      case PrefType::Float: sqlite3_bind_int64(s.put, 3, std::bit_cast<std::uint32_t>(v.f)); break;
      case PrefType::String:
        sqlite3_bind_blob(s.put, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
        break;
    }
    if (!Step(s.db, s.put, why)) return false;
  }
  return true;
}

bool SaveLocked(State& s) {
  EnsureOpen(s);
  if (!s.clearAll && s.dirty.empty()) return true;
  if (!s.db) {
    Log::Error("prefs: not saved, no usable store at " + s.file.string());
    return false;
  }
  std::string why;
  if (Exec(s.db, "BEGIN IMMEDIATE", why)) {
    if (WriteChanges(s, why) && Exec(s.db, "COMMIT", why)) {
      s.dirty.clear();
      s.clearAll = false;
      return true;
    }
    std::string ignored;
    Exec(s.db, "ROLLBACK", ignored);
  }
  Log::Error("prefs: save failed: " + why);
  return false;
}

template <class F>
auto Locked(F&& f) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  EnsureOpen(s);
  return f(s);
}

const PrefValue* Find(State& s, const std::string& key, PrefType type) {
  auto it = s.values.find(key);
  return it != s.values.end() && it->second.type == type ? &it->second : nullptr;
}

void Put(const std::string& key, PrefValue v) {
  if (key.size() > kMaxBytes || v.s.size() > kMaxBytes) {
    Log::Error("prefs: value for a key of " + std::to_string(key.size()) + " bytes is too long, not stored");
    return;
  }
  Locked([&](State& s) {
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
    j = Json::parse(j.dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  return j;
}

Json ToJson(const PrefEntry& e) {
  Json value;
  switch (e.value.type) {
    case PrefType::Int: value = e.value.i; break;
    case PrefType::Float:
      if (std::isnan(e.value.f)) value = "NaN";
      else if (std::isinf(e.value.f)) value = e.value.f > 0 ? "Infinity" : "-Infinity";
      else value = static_cast<double>(e.value.f);
      break;
    case PrefType::String: value = Text(e.value.s); break;
  }
  return Json{{"key", Text(e.key)}, {"type", ToString(e.value.type)}, {"value", value}};
}

const bool kReset = ProcessState::Register([] {
  State& s = S();
  std::lock_guard lock(s.mutex);
  CloseLocked(s, false);
});

}  // namespace

bool Store::Open(const fs::path& file) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  std::error_code ec;
  fs::path full = fs::absolute(file, ec);
  return OpenLocked(s, ec ? file : full);
}

void Store::Close() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  CloseLocked(s, true);
}

fs::path Store::DefaultFile() { return DataFolder::Path() / "prefs.db"; }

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

void Store::DeleteKey(const std::string& key) {
  Locked([&](State& s) {
    if (s.values.erase(key)) s.dirty.insert(key);
  });
}

void Store::DeleteAll() {
  Locked([](State& s) {
    s.values.clear();
    s.dirty.clear();
    s.clearAll = true;
  });
}

bool Store::Save() {
  return Locked([](State& s) { return SaveLocked(s); });
}

bool Store::HasUnsaved() {
  return Locked([](State& s) { return s.clearAll || !s.dirty.empty(); });
}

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
    bool found = Locked([&](State& s) {
      auto it = s.values.find(args[0]);
      if (it == s.values.end()) return false;
      e.value = it->second;
      return true;
    });
    if (!found) throw CommandError("no preference: " + args[0]);
    return ToJson(e);
  }, CommandForm::RestOfLine);
}

}  // namespace engine
