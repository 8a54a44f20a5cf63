#pragma once
// Sets an SQLite file up for the game's writers, also when another process
// opens the same new file at the same moment: the write-ahead log, NORMAL
// syncs (a killed process loses no commit), and `schema` made in one write
// transaction (without syncs in a file with nothing in it yet). A file being set up elsewhere may answer busy at once, where
// waiting would deadlock, so the whole set-up is tried again. Set the busy
// timeout before. Answers SQLite's result code.
struct sqlite3;

namespace engine {

int SqliteSetUp(sqlite3* db, const char* schema);

}  // namespace engine
