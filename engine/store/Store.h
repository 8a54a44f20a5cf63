#pragma once
// The key-value preferences store: texts, 32-bit ints and 32-bit floats
// under text keys. Values live in memory; Save commits every change since
// the last save to prefs.db in the data folder in one transaction, so a
// crash loses at most the unsaved changes and never what was saved.
// A damaged database is moved aside and the game starts with an empty store.
// Opened lazily on first use unless Open was called.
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
  // Opens the store at `file` (committing and closing one already open).
  // Answers false when the file could not be used at all; the store then
  // works in memory only and logs the failure.
  static bool Open(const std::filesystem::path& file);
  // Commits pending changes and closes; the next use opens the default file.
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
  // Commits every change since the last save in one transaction. Answers
  // false (and keeps the changes pending) when the commit failed.
  static bool Save();
  static bool HasUnsaved();

  // Every key with its current value (unsaved changes included), by key.
  static std::vector<PrefEntry> Entries();

  // Adds the driver's `prefs` and `pref KEY` commands.
  static void RegisterCommands();
};

}  // namespace engine
