#include "engine/store/SqliteSetUp.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace engine {

int SqliteSetUp(sqlite3* db, const char* schema) {
  auto exec = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
  int rc = SQLITE_OK;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(10 + attempt));
    rc = exec("PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) rc = exec("PRAGMA synchronous=NORMAL");
    if (rc == SQLITE_OK) rc = exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
      rc = exec(schema);
      if (rc == SQLITE_OK) rc = exec("COMMIT");
      if (rc != SQLITE_OK) exec("ROLLBACK");
    }
    if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) break;
  }
  return rc;
}

}  // namespace engine
