/*
 * Keeps a JSON tree in two SQLite tables, one row for each scalar leaf and one for each priority,
 * with the slash-joined path as the key. References hold only a path and pass their calls to the
 * current service. The SQLite service posts each call to its worker, where the path is split and
 * checked, the file is opened if needed, and the callback runs. Writes flatten JSON into rows
 * inside one transaction; reads rebuild the JSON from the rows and wrap it in a snapshot. Since
 * db_ is touched only on the worker, the connection needs no lock of its own.
 */
#include "platform/Database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <random>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/store/SqliteSetUp.h"
#include "engine/values/WallClock.h"
#include "platform/Settings.h"
#include "platform/Slot.h"

namespace platform {
using nlohmann::json;
namespace {
Slot<DatabaseService, OfflineDatabase> gDatabase;

using Segments = std::vector<std::string>;

// Splits a path into segments; empty segments are skipped. Returns the
// reason when a segment is not a valid key.
std::string Split(const std::string& path, Segments& out) {
  // Segments are appended to `out`, which is not cleared first; Update relies on this to extend a
  // base path with a relative one. "a//b/" gives a and b, and "" or "/" gives nothing, which means
  // the root.
  std::string cur;
  auto flush = [&]() -> std::string {
    if (cur.empty()) return "";
    // The limit counts bytes, not characters, so a key in a multi-byte script reaches it with
    // fewer letters.
    if (cur.size() > 768) return "key too long";
    for (char c : cur) {
      unsigned char u = static_cast<unsigned char>(c);
      if (u < 0x20 || u == 0x7f || c == '.' || c == '#' || c == '$' || c == '[' || c == ']')
        return "invalid key \"" + cur + "\"";
    }
    out.push_back(cur);
    cur.clear();
    return "";
  };
  for (char c : path) {
    if (c == '/') {
      if (auto e = flush(); !e.empty()) return e;
    } else {
      cur += c;
    }
  }
  // The last segment has no slash after it, so it is still in `cur` here.
  return flush();
}

// Builds the one stored spelling of a path: a slash before every segment, none at the end, and ""
// for the root. With n below the segment count it names an ancestor: {a, b} with n = 1 gives "/a".
std::string Join(const Segments& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n && i < s.size(); ++i) out += "/" + s[i];
  return out;
}
std::string Join(const Segments& s) { return Join(s, s.size()); }

// The size check matters: an object that has other keys beside ".sv" is ordinary data and is not
// replaced.
bool IsServerTimestamp(const json& v) {
  return v.is_object() && v.size() == 1 && v.contains(".sv") && v[".sv"] == "timestamp";
}

// Works in place and at any depth. The caller passes the time in, so all placeholders of one write
// get the same number.
void ResolveServerValues(json& v, int64_t nowMs) {
  if (IsServerTimestamp(v)) {
    v = nowMs;
    return;
  }
  if (v.is_object() || v.is_array())
    for (auto& child : v) ResolveServerValues(child, nowMs);
}

// One value taken apart into table rows. Once `error` is set the rows are incomplete and must not
// be stored.
struct Flat {
  std::vector<std::pair<std::string, std::string>> leaves;      // path, JSON text
  std::vector<std::pair<std::string, std::string>> priorities;  // path, JSON text
  std::string error;
};

// Walks the value depth first and emits a row only for scalars. Null, {} and [] emit nothing, so
// writing them just clears the place. At path "/p", {"a": 1, "b": {"c": null}} yields the single
// leaf "/p/a" = 1. Array elements get their index as key, so ["x", null, "y"] becomes "/p/0" and
// "/p/2" and reads back as an object.
void Flatten(const json& v, const std::string& path, Flat& out) {
  if (!out.error.empty()) return;
  if (v.is_object()) {
    if (auto p = v.find(".priority"); p != v.end() && !p->is_null()) out.priorities.push_back({path, p->dump()});
    // A scalar cannot carry a priority itself, so it is wrapped: {".value": 5, ".priority": 1}
    // stores leaf 5 and priority 1 at the same path. Other keys beside ".value" are ignored.
    if (auto val = v.find(".value"); val != v.end()) return Flatten(*val, path, out);
    for (auto& [k, child] : v.items()) {
      if (k == ".priority") continue;
      Segments one;
      // The key must come back from Split as exactly one unchanged segment. That rejects "a/b",
      // which would otherwise slip in an extra level, and the empty key, for which Split reports
      // no error.
      if (auto e = Split(k, one); !e.empty() || one.size() != 1 || one[0] != k) {
        out.error = e.empty() ? "invalid key \"" + k + "\"" : e;
        return;
      }
      Flatten(child, path + "/" + k, out);
    }
  } else if (v.is_array()) {
    for (size_t i = 0; i < v.size(); ++i) Flatten(v[i], path + "/" + std::to_string(i), out);
  } else if (!v.is_null()) {
    // The replace handler turns invalid UTF-8 into replacement characters; the default handler
    // would throw out of the worker's job.
    out.leaves.push_back({path, v.dump(-1, ' ', false, json::error_handler_t::replace)});
  }
}

// Accepts only the plain decimal spelling of a 32-bit integer: "7" and "-7" pass, "07", "-0", "-"
// and "2147483648" do not. The 11-character limit fits "-2147483648" and also keeps stoll from
// overflowing.
bool IntegerKey(const std::string& k, long long& n) {
  if (k.empty() || k.size() > 11) return false;
  size_t i = k[0] == '-' ? 1 : 0;
  if (i == k.size() || (k[i] == '0' && k.size() > i + 1)) return false;
  for (size_t j = i; j < k.size(); ++j)
    if (k[j] < '0' || k[j] > '9') return false;
  n = std::stoll(k);
  return n >= INT_MIN && n <= INT_MAX && !(k == "-0");
}

// Integer keys come first by value, then the rest by bytes: "2", "10", "07", "a". "07" counts as
// text because of its leading zero.
bool KeyLess(const std::string& a, const std::string& b) {
  long long x = 0, y = 0;
  bool ia = IntegerKey(a, x), ib = IntegerKey(b, y);
  if (ia && ib) return x < y;
  if (ia != ib) return ia;
  return a < b;
}

// Owns one prepared statement and finalizes it on scope exit. A failed prepare shows in ok() and
// makes Run() return false, so callers can chain Bind and Run and test once.
class Stmt {
 public:
  Stmt(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
  ~Stmt() { sqlite3_finalize(s_); }
  bool ok() const { return rc_ == SQLITE_OK; }
  Stmt& Bind(int i, const std::string& t) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so temporaries such as the result of Join
    // may be bound.
    sqlite3_bind_text(s_, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // Runs to the end; false on failure.
  bool Run() {
    if (!ok()) return false;
    int rc;
    while ((rc = sqlite3_step(s_)) == SQLITE_ROW) {}
    // A statement must be reset before new values can be bound; Write runs the same statements for
    // many rows.
    sqlite3_reset(s_);
    return rc == SQLITE_DONE;
  }
  sqlite3_stmt* get() { return s_; }

 private:
  sqlite3_stmt* s_ = nullptr;
  int rc_;
};

// The message belongs to the latest call on the connection, so fetch it before running anything
// else there.
std::string ErrorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "database not open"; }

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Rows of the subtree at `p` (its own row and every row below it).
const char* kSubtree = " WHERE path = ?1 OR (path >= ?1 || '/' AND path < ?1 || '0')";
}  // namespace

DatabaseService& Database() { return gDatabase.Get(); }
void SetDatabase(std::unique_ptr<DatabaseService> db) { gDatabase.Set(std::move(db)); }
OfflineDatabase* OfflineDatabaseOrNull() { return gDatabase.Offline(); }

json ServerTimestamp() { return json{{".sv", "timestamp"}}; }

// Eight characters hold the time as base-64 digits, most significant first, and twelve hold random
// digits. The alphabet is in ascending byte order, so comparing keys as text compares their times.
// The state is shared by the whole process, and the mutex lets any thread call this.
std::string NewPushKey() {
  static const char kChars[] = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
  static std::mutex mutex;
  static int64_t lastMs = INT64_MIN;
  static std::array<int, 12> lastRand{};
  // Not the game's seeded random source: two phones started with the same
  // seed must still make different keys.
  static std::mt19937_64 rng;
  static pid_t seededFor = 0;
  std::lock_guard lock(mutex);
  if (seededFor != getpid()) {  // also after a fork: the copy must not repeat the parent's keys
    seededFor = getpid();
    rng.seed(std::random_device{}() ^ static_cast<uint64_t>(engine::WallClock::NowUtcMicros()) ^
             static_cast<uint64_t>(seededFor));
    lastMs = INT64_MIN;
  }
  int64_t ms = engine::WallClock::NowUtcMicros() / 1000;
  // Also covers a clock that was set back: the old millisecond is kept until the clock passes it.
  // The random digits count up like an odometer, so an ending of 5, 63 becomes 6, 0.
  if (ms <= lastMs) {
    // Same (or an earlier) millisecond: count the random part up so that the
    // key still sorts after the previous one.
    ms = lastMs;
    int i = 11;
    while (i >= 0 && lastRand[static_cast<size_t>(i)] == 63) lastRand[static_cast<size_t>(i--)] = 0;
    if (i >= 0) ++lastRand[static_cast<size_t>(i)];
    else ++ms;  // all 12 random characters overflowed: move on a millisecond
  } else {
    for (auto& r : lastRand) r = static_cast<int>(rng() % 64);
  }
  lastMs = ms;
  std::string key(20, '-');
  uint64_t t = static_cast<uint64_t>(ms);
  // Fills from the right: for t = 65 the last two time characters are both digit 1, written '0',
  // and the six before them stay '-'.
  for (int i = 7; i >= 0; --i) {
    key[static_cast<size_t>(i)] = kChars[t % 64];
    t /= 64;
  }
  for (size_t i = 0; i < 12; ++i) key[8 + i] = kChars[lastRand[i]];
  return key;
}

// --- snapshots ---

DbSnapshot::DbSnapshot(std::string key, json value, std::shared_ptr<const std::map<std::string, json>> priorities,
                       std::string relPath)
    : key_(std::move(key)), value_(std::move(value)), priorities_(std::move(priorities)), relPath_(std::move(relPath)) {}

// The map is shared by all snapshots of one read and keyed by the path below the place that was
// read, with "" for that place itself. No entry gives null.
json DbSnapshot::Priority() const {
  if (!priorities_) return nullptr;
  auto it = priorities_->find(relPath_);
  return it == priorities_->end() ? json() : it->second;
}

// The keys are sorted here because the JSON object orders them as text, which would put "10"
// before "2". Scalars and null have no children.
std::vector<DbSnapshot> DbSnapshot::Children() const {
  std::vector<DbSnapshot> out;
  if (!value_.is_object()) return out;
  std::vector<std::string> keys;
  for (auto& [k, v] : value_.items()) keys.push_back(k);
  std::sort(keys.begin(), keys.end(), KeyLess);
  for (auto& k : keys) out.emplace_back(k, value_[k], priorities_, relPath_.empty() ? k : relPath_ + "/" + k);
  return out;
}

bool DbSnapshot::HasChild(const std::string& name) const { return Child(name).Exists(); }

// Follows a path of one or more segments. An invalid or empty path gives a default snapshot; a
// missing place gives one with the last segment as key and a null value, so calls can be chained
// without checks.
DbSnapshot DbSnapshot::Child(const std::string& path) const {
  Segments segs;
  if (!Split(path, segs).empty() || segs.empty()) return {};
  const json* v = &value_;
  std::string rel = relPath_;
  for (auto& s : segs) {
    if (!v->is_object() || !v->contains(s)) return DbSnapshot(segs.back(), nullptr, priorities_, "");
    v = &(*v)[s];
    rel = rel.empty() ? s : rel + "/" + s;
  }
  return DbSnapshot(segs.back(), *v, priorities_, rel);
}

// --- references ---

DbRef::DbRef(std::string path) : path_(std::move(path)) {}

std::string DbRef::Key() const {
  Segments s;
  Split(path_, s);
  return s.empty() ? "" : s.back();
}

// Joins text only. Bad characters are not noticed until the service splits the path, and then fail
// the task through the callback.
DbRef DbRef::Child(const std::string& path) const { return DbRef(path_ + "/" + path); }
DbRef DbRef::Push() const { return Child(NewPushKey()); }

void DbRef::SetValue(const json& value, DbDone done) const { Database().Set(path_, value, nullptr, std::move(done)); }

void DbRef::SetRawJson(const std::string& text, DbDone done) const { SetRawJson(text, nullptr, std::move(done)); }

void DbRef::SetRawJson(const std::string& text, const json& priority, DbDone done) const {
  // With exceptions switched off, bad text yields a discarded value instead of a throw.
  json v = json::parse(text, nullptr, false);
  if (v.is_discarded()) {
    // Goes through the service so that the callback runs on its thread, as for calls that reach
    // the tree, and not inside this call.
    Database().Deliver([done = std::move(done)] { if (done) done(TaskOutcome::Fault("value is not JSON")); });
    return;
  }
  Database().Set(path_, v, priority, std::move(done));
}

void DbRef::UpdateChildren(const json& values, DbDone done) const { Database().Update(path_, values, std::move(done)); }
// Null flattens to no rows, so writing it leaves just the delete of the subtree.
void DbRef::Remove(DbDone done) const { Database().Set(path_, nullptr, nullptr, std::move(done)); }

void DbRef::GetOnce(std::function<void(const TaskOutcome&, const DbSnapshot&)> done) const {
  Database().Read(path_, std::move(done));
}

// --- the SQLite tree ---

OfflineDatabase::OfflineDatabase() {
  // Only the file name is settled here; the file itself is opened by the first job that needs it.
  const auto& set = Settings::Current().databaseFile;
  file_ = (set.empty() ? engine::DataFolder::Path() / "platform" / "database.sqlite" : set).string();
}

OfflineDatabase::~OfflineDatabase() {
  // Stop the worker before closing: its jobs use db_.
  worker_.Stop();
  if (db_) sqlite3_close(db_);
}

// Called at the start of each job that uses the file and does nothing once it is open. On failure
// db_ goes back to null, so the next call tries again.
TaskOutcome OfflineDatabase::Open() {
  if (db_) return {};
  // The error code is not looked at; if the folder is missing, opening the file fails and reports
  // it.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string why = ErrorOf(db_);
    // SQLite usually hands back a handle even when opening fails, and it has to be closed. The
    // message is copied first because it lives in that handle.
    sqlite3_close(db_);
    db_ = nullptr;
    return TaskOutcome::Fault("cannot open the database: " + why);
  }
  sqlite3_busy_timeout(db_, 10000);  // before any statement
  // Without a rowid the rows are stored in path order, so a subtree is one continuous range of the
  // primary key.
  bool ok = engine::SqliteSetUp(
                db_,
                "CREATE TABLE IF NOT EXISTS nodes(path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
                "CREATE TABLE IF NOT EXISTS priorities(path TEXT PRIMARY KEY, priority TEXT NOT NULL) WITHOUT ROWID") ==
            SQLITE_OK;
  if (!ok) {
    std::string why = ErrorOf(db_);
    sqlite3_close(db_);
    db_ = nullptr;
    return TaskOutcome::Fault("cannot prepare the database: " + why);
  }
  return {};
}

// Replaces the subtree at each given path, all in one transaction: either every write lands or
// none. Runs on the worker only.
TaskOutcome OfflineDatabase::Write(const std::vector<std::pair<Segments, json>>& writes,
                                   const std::optional<std::pair<Segments, json>>& priority) {
  if (auto o = Open(); !o.Succeeded()) return o;
  const int64_t nowMs = engine::WallClock::NowUtcMicros() / 1000;
  std::vector<Flat> flats;
  for (auto& [segs, value] : writes) {
    // Everything is flattened before the transaction begins, so an invalid key fails the call
    // without taking the write lock or changing a row.
    json v = value;
    ResolveServerValues(v, nowMs);
    Flat f;
    Flatten(v, Join(segs), f);
    if (!f.error.empty()) return TaskOutcome::Fault(f.error);
    flats.push_back(std::move(f));
  }
  // IMMEDIATE takes the write lock at once. Waiting for another process therefore happens here,
  // before any work is done, and not at the first DELETE.
  if (!Exec(db_, "BEGIN IMMEDIATE")) return TaskOutcome::Fault("database busy: " + ErrorOf(db_));
  Stmt delNodes(db_, (std::string("DELETE FROM nodes") + kSubtree).c_str());
  Stmt delPrio(db_, (std::string("DELETE FROM priorities") + kSubtree).c_str());
  Stmt delLeaf(db_, "DELETE FROM nodes WHERE path = ?1");
  Stmt putNode(db_, "INSERT OR REPLACE INTO nodes(path, value) VALUES(?1, ?2)");
  Stmt putPrio(db_, "INSERT OR REPLACE INTO priorities(path, priority) VALUES(?1, ?2)");
  bool ok = delNodes.ok() && delPrio.ok() && delLeaf.ok() && putNode.ok() && putPrio.ok();
  for (size_t w = 0; ok && w < writes.size(); ++w) {
    const Segments& segs = writes[w].first;
    const std::string p = Join(segs);
    // Old priorities go with the old nodes, so a write that names no priority clears the one that
    // was there.
    ok = delNodes.Bind(1, p).Run() && delPrio.Bind(1, p).Run();
    // A value written below a leaf replaces that leaf.
    for (size_t n = 0; ok && n < segs.size(); ++n) ok = delLeaf.Bind(1, Join(segs, n)).Run();
    for (auto& [path, text] : flats[w].leaves)
      if (ok) ok = putNode.Bind(1, path).Bind(2, text).Run();
    for (auto& [path, text] : flats[w].priorities)
      if (ok) ok = putPrio.Bind(1, path).Bind(2, text).Run();
  }
  // Stored last, so an explicit priority replaces a ".priority" found inside the value at the same
  // path.
  if (ok && priority && !priority->second.is_null())
    ok = putPrio.Bind(1, Join(priority->first)).Bind(2, priority->second.dump()).Run();
  if (!ok || !Exec(db_, "COMMIT")) {
    // Taken before the rollback, which would overwrite the message.
    std::string why = ErrorOf(db_);
    Exec(db_, "ROLLBACK");
    return TaskOutcome::Fault("write failed: " + why);
  }
  return {};
}

void OfflineDatabase::Set(const std::string& path, const json& value, const json& priority, DbDone done) {
  // Path, value and priority are captured by copy, since the job may run after the caller's
  // references are gone.
  worker_.Post([this, path, value, priority, done = std::move(done)] {
    Segments segs;
    std::string bad = Split(path, segs);
    TaskOutcome o = bad.empty() ? Write({{segs, value}}, std::make_pair(segs, priority)) : TaskOutcome::Fault(bad);
    if (!o.Succeeded()) engine::Log::Warning("database: " + o.error);
    if (done) done(o);
  });
}

// Each key is a path relative to `path` and may have several segments: base "u" with key "x/y"
// writes "/u/x/y". Children that are not named stay as they are, and a null value removes its
// path.
void OfflineDatabase::Update(const std::string& path, const json& values, DbDone done) {
  worker_.Post([this, path, values, done = std::move(done)] {
    Segments base;
    TaskOutcome o;
    if (auto bad = Split(path, base); !bad.empty()) o = TaskOutcome::Fault(bad);
    else if (!values.is_object()) o = TaskOutcome::Fault("update needs an object of paths");
    std::vector<std::pair<Segments, json>> writes;
    for (auto it = values.begin(); o.Succeeded() && values.is_object() && it != values.end(); ++it) {
      Segments segs = base;
      // An unchanged length means the key had no segments and would name the base itself,
      // replacing the whole place instead of one child.
      if (auto bad = Split(it.key(), segs); !bad.empty() || segs.size() == base.size()) {
        o = TaskOutcome::Fault(bad.empty() ? "empty update path" : bad);
        break;
      }
      writes.push_back({segs, it.value()});
    }
    // One path inside another would make the order of the writes matter.
    for (size_t i = 0; o.Succeeded() && i < writes.size(); ++i)
      for (size_t j = 0; j < writes.size(); ++j)
        if (i != j && writes[i].first.size() < writes[j].first.size() &&
            std::equal(writes[i].first.begin(), writes[i].first.end(), writes[j].first.begin()))
          o = TaskOutcome::Fault("update paths overlap");
    // A single Write call puts all paths into one transaction with one server time.
    if (o.Succeeded()) o = Write(writes, std::nullopt);
    if (!o.Succeeded()) engine::Log::Warning("database: " + o.error);
    if (done) done(o);
  });
}

// Collects the leaf rows of the subtree and rebuilds the nested value from them. A place without
// rows succeeds with a null value. On failure `done` still runs, with the error and a null
// snapshot.
void OfflineDatabase::Read(const std::string& path, std::function<void(const TaskOutcome&, const DbSnapshot&)> done) {
  worker_.Post([this, path, done = std::move(done)] {
    Segments segs;
    TaskOutcome o;
    if (auto bad = Split(path, segs); !bad.empty()) o = TaskOutcome::Fault(bad);
    else o = Open();
    json value;
    auto prios = std::make_shared<std::map<std::string, json>>();
    if (o.Succeeded()) {
      const std::string p = Join(segs);
      // One read transaction: a write of another process lands wholly before or after it.
      bool ok = Exec(db_, "BEGIN");
      Stmt rows(db_, (std::string("SELECT path, value FROM nodes") + kSubtree + " ORDER BY path").c_str());
      Stmt prs(db_, (std::string("SELECT path, priority FROM priorities") + kSubtree).c_str());
      ok = ok && rows.ok() && prs.ok();
      if (ok) {
        rows.Bind(1, p);
        int rc;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
          std::string at(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0)));
          const char* raw = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
          json leaf = json::parse(raw ? raw : "", nullptr, false);
          if (leaf.is_discarded()) leaf = raw ? raw : "";  // a foreign row: hand back its text
          Segments rel;
          // What follows the place's own path names the node: reading "/u", row "/u/a/b" gives a,
          // b. The place's own row gives no segments, so its leaf becomes the whole value.
          Split(at.substr(p.size()), rel);
          json* node = &value;
          for (auto& s : rel) {
            // Creates missing levels on the way down. ORDER BY brings a parent's row before those
            // below it, so a leaf that also has rows below it gives way to an object.
            if (!node->is_object()) *node = json::object();
            node = &(*node)[s];
          }
          if (!node->is_object() || node->empty()) *node = std::move(leaf);
        }
        // Anything but DONE means the loop stopped early and the tree is incomplete.
        ok = rc == SQLITE_DONE;
        prs.Bind(1, p);
        while (ok && (rc = sqlite3_step(prs.get())) == SQLITE_ROW) {
          std::string at(reinterpret_cast<const char*>(sqlite3_column_text(prs.get(), 0)));
          const char* raw = reinterpret_cast<const char*>(sqlite3_column_text(prs.get(), 1));
          json pr = json::parse(raw ? raw : "", nullptr, false);
          // The extra 1 skips the slash, giving "a/b" in the form that snapshots build for their
          // lookups; the place's own priority gets "".
          std::string rel = at.size() > p.size() ? at.substr(p.size() + 1) : "";
          if (!pr.is_discarded()) (*prios)[rel] = pr;
        }
        ok = ok && rc == SQLITE_DONE;
      }
      // Also runs after a failure: a transaction left open would make the next BEGIN on this
      // connection fail.
      Exec(db_, "COMMIT");
      if (!ok) o = TaskOutcome::Fault("read failed: " + ErrorOf(db_));
    }
    if (!o.Succeeded()) {
      engine::Log::Warning("database: " + o.error);
      // Drops a partly built tree, so a failed read never looks like data.
      value = nullptr;
    }
    if (done) done(o, DbSnapshot(segs.empty() ? "" : segs.back(), value, prios));
  });
}

}  // namespace platform
