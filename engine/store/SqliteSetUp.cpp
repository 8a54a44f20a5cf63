#include "engine/store/SqliteSetUp.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {
bool Empty(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  bool empty = false;
  if (sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    empty = sqlite3_column_int64(st, 0) == 0;
  sqlite3_finalize(st);
  return empty;
}
}  // namespace

int SqliteSetUp(sqlite3* db, const char* schema) {
  auto exec = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
  int rc = SQLITE_OK;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (attempt) std::this_thread::sleep_for(std::chrono::milliseconds(10 + attempt));
    // A file with no page yet holds nothing a power cut could lose: it is
    // set up without syncs, which on a first launch were most of opening
    // the store. A cut meanwhile leaves it empty or damaged, made anew.
    rc = Empty(db) ? exec("PRAGMA synchronous=OFF") : SQLITE_OK;
    if (rc == SQLITE_OK) rc = exec("PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) rc = exec("BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
      rc = exec(schema);
      if (rc == SQLITE_OK) rc = exec("COMMIT");
      if (rc != SQLITE_OK) exec("ROLLBACK");
    }
    if (int normal = exec("PRAGMA synchronous=NORMAL"); rc == SQLITE_OK) rc = normal;
    if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) break;
  }
  return rc;
}

}  // namespace engine
