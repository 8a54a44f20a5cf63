#pragma once
// The key-value preferences store: texts, 32-bit ints and 32-bit floats
// under text keys. Values live in memory; Commit writes every change since
// the last commit to prefs.db in the data folder in one transaction (the
// host commits at the end of each frame that wrote), so a crash loses at
// most the changes since then and never what was committed. Save also
// copies the commits from the write-ahead log into prefs.db itself, so that
// the file alone holds them (pause and quit save).
// A store that can only be read is played from, and nothing is written; a
// database SQLite finds corrupt is moved aside and the game starts with an
// empty store. Opened lazily on first use unless Open was called.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class PrefType { Int, Float, String };

const char* ToString(PrefType type);

struct PrefValue {
  PrefType type = PrefType::Int;
  std::int32_t i = 0;
  float f = 0;
  std::string s;
};

struct PrefEntry {
  std::string key;
  PrefValue value;
};

class Store {
 public:
  // Opens the store at `file` (saving and closing one already open).
  // Answers false when the file could not be used at all; the store then
  // works in memory only and logs the failure.
  static bool Open(const std::filesystem::path& file);
  // Saves and closes; the next use opens the default file.
  static void Close();
  static std::filesystem::path DefaultFile();  // DataFolder::Path() / "prefs.db"
  static std::filesystem::path OpenFile();     // empty while closed

  static bool HasKey(const std::string& key);
  // A missing key, or one stored as another type, answers `def`.
  static std::int32_t GetInt(const std::string& key, std::int32_t def = 0);
  static float GetFloat(const std::string& key, float def = 0);
  static std::string GetString(const std::string& key, const std::string& def = "");
  // A set replaces the key whatever type it held.
  static void SetInt(const std::string& key, std::int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Commits every change since the last commit in one transaction. Answers
  // false (and keeps the changes pending) when nothing could be written.
  static bool Commit();
  // Commits, then moves every commit into the main file. False as Commit,
  // or when the main file could not take the commits.
  static bool Save();
  static bool HasUnsaved();  // changes not committed yet

  // Every key with its current value (unsaved changes included), by key.
  static std::vector<PrefEntry> Entries();

  // Adds the driver's `prefs` and `pref KEY` commands.
  static void RegisterCommands();
};

}  // namespace engine
