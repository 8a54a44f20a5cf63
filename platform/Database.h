#pragma once
// The hosted realtime database: a JSON tree addressed by "/"-separated
// paths. Writes and reads are asynchronous; their continuations run on the
// service's own thread, never on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Tasks.h"
#include "platform/Worker.h"

struct sqlite3;

namespace platform {

using DbDone = std::function<void(const TaskOutcome&)>;

// What a read found at one place of the tree.
class DbSnapshot {
 public:
  DbSnapshot() = default;
  DbSnapshot(std::string key, nlohmann::json value,
             std::shared_ptr<const std::map<std::string, nlohmann::json>> priorities, std::string relPath = "");
  const std::string& Key() const { return key_; }
  // The whole value below this place; null when nothing is there.
  const nlohmann::json& Value() const { return value_; }
  bool Exists() const { return !value_.is_null(); }
  nlohmann::json Priority() const;
  // Children in the database's key order: keys that are 32-bit integers
  // first by number, then the others by text.
  std::vector<DbSnapshot> Children() const;
  bool HasChild(const std::string& name) const;
  DbSnapshot Child(const std::string& path) const;

 private:
  std::string key_;
  nlohmann::json value_;
  std::shared_ptr<const std::map<std::string, nlohmann::json>> priorities_;
  std::string relPath_;  // of this snapshot below the read's place
};

// A place in the tree. It holds only its path, so it stays valid when the
// service behind it is swapped.
class DbRef {
 public:
  explicit DbRef(std::string path = "");
  const std::string& Path() const { return path_; }
  std::string Key() const;  // last segment; "" for the root
  DbRef Child(const std::string& path) const;
  // A new child under a fresh time-ordered unique key (nothing is written).
  DbRef Push() const;
  void SetValue(const nlohmann::json& value, DbDone done = {}) const;
  // `json` is JSON text; text that does not parse fails the task.
  void SetRawJson(const std::string& json, DbDone done = {}) const;
  void SetRawJson(const std::string& json, const nlohmann::json& priority, DbDone done = {}) const;
  // `values`: object of relative path -> value, written together.
  void UpdateChildren(const nlohmann::json& values, DbDone done = {}) const;
  void Remove(DbDone done = {}) const;
  void GetOnce(std::function<void(const TaskOutcome&, const DbSnapshot&)> done) const;

 private:
  std::string path_;
};

// The placeholder the server replaces with its clock in epoch milliseconds.
nlohmann::json ServerTimestamp();
// 20-character keys: 8 of time in milliseconds, 12 random; later keys sort
// after earlier ones, also within one millisecond.
std::string NewPushKey();

class DatabaseService {
 public:
  virtual ~DatabaseService() = default;
  DbRef Root() const { return DbRef(); }
  DbRef Reference(const std::string& path) const { return DbRef(path); }
  // `priority` null: none.
  virtual void Set(const std::string& path, const nlohmann::json& value, const nlohmann::json& priority,
                   DbDone done) = 0;
  virtual void Update(const std::string& path, const nlohmann::json& values, DbDone done) = 0;
  virtual void Read(const std::string& path, std::function<void(const TaskOutcome&, const DbSnapshot&)> done) = 0;
  // Runs a continuation on the service's thread (used to report calls that
  // fail before they reach the tree, such as unparsable JSON).
  virtual void Deliver(std::function<void()> job) = 0;
};

DatabaseService& Database();
void SetDatabase(std::unique_ptr<DatabaseService> db);

// Offline default: the tree lives in an SQLite file (Settings::databaseFile,
// else <data folder>/platform/database.sqlite). Two game processes given the
// same file share it as two phones share the hosted one: every write is one
// transaction, readers see whole writes, and a busy file is waited for.
class OfflineDatabase : public DatabaseService {
 public:
  OfflineDatabase();
  ~OfflineDatabase() override;
  void Set(const std::string& path, const nlohmann::json& value, const nlohmann::json& priority,
           DbDone done) override;
  void Update(const std::string& path, const nlohmann::json& values, DbDone done) override;
  void Read(const std::string& path, std::function<void(const TaskOutcome&, const DbSnapshot&)> done) override;
  void Deliver(std::function<void()> job) override { worker_.Post(std::move(job)); }

  // Waits until every call so far has finished and called back.
  bool Drain(double timeoutSeconds = 5.0) { return worker_.Drain(timeoutSeconds); }
  std::string File() const { return file_; }

 private:
  TaskOutcome Open();
  TaskOutcome Write(const std::vector<std::pair<std::vector<std::string>, nlohmann::json>>& writes,
                    const std::optional<std::pair<std::vector<std::string>, nlohmann::json>>& priority);
  std::string file_;
  sqlite3* db_ = nullptr;  // used on the worker only
  Worker worker_;
};

OfflineDatabase* OfflineDatabaseOrNull();

}  // namespace platform
