/*
 * Runs the set-up twice on one database path, first with no file there and then on the file that
 * pass left behind, and reads the settings back through SQL. The second pass expects the row that
 * the first one inserted, so the order of the loop matters.
 */
#include "engine/store/SqliteSetUp.h"

#include <sqlite3.h>

#include <string>

#include "tests/engine/store/TempFolder.h"

namespace {

using SqliteSetUpTest = TempFolderTest;

std::string Answer(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  std::string out;
  // A failed prepare or a query without a row leaves the text empty, which shows up as a mismatch
  // in the caller's comparison.
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  return out;
}

// A new file (set up without syncs) and one holding rows come out alike:
// the write-ahead log, NORMAL syncs, the schema, and the rows untouched.
TEST_F(SqliteSetUpTest, ANewFileAndOneWithRowsComeOutAlike) {
  const char* schema = "CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v)";
  const std::string file = (data_ / "kv.db").string();
  for (bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "new file" : "file with rows");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(engine::SqliteSetUp(db, schema), SQLITE_OK);
    EXPECT_EQ(Answer(db, "PRAGMA journal_mode"), "wal");
    // SQLite reports NORMAL as 1.
    EXPECT_EQ(Answer(db, "PRAGMA synchronous"), "1");
    if (fresh) {
      EXPECT_EQ(Answer(db, "SELECT count(*) FROM kv"), "0");
      ASSERT_EQ(sqlite3_exec(db, "INSERT INTO kv VALUES('coins', 42)", nullptr, nullptr, nullptr), SQLITE_OK);
    } else {
      EXPECT_EQ(Answer(db, "SELECT v FROM kv WHERE k = 'coins'"), "42");
    }
    sqlite3_close(db);
  }
}

}  // namespace
