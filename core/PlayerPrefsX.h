#pragma once
// Arrays kept as one text value each through PlayerPrefs, so that they are
// registered and saved with every other key: the numbers joined by "|".
#include <string>
#include <vector>

class PlayerPrefsX {
 public:
  static void SetIntArray(const std::string& key, const std::vector<int>& niz);
  // Always `duzina` entries: missing or unreadable ones are `podrazumevano`,
  // extra stored ones are dropped (a catalogue that shrank).
  static std::vector<int> GetIntArray(const std::string& key, int podrazumevano, int duzina);
  // The ints as they were stored, as many as were stored (none when the key
  // is missing); an entry that cannot be read is `podrazumevano`.
  static std::vector<int> GetStoredIntArray(const std::string& key, int podrazumevano);
  // Flags as "0" and "1" joined the same way.
  static void SetBoolArray(const std::string& key, const std::vector<bool>& niz);
  // Always `duzina` flags: missing ones are `podrazumevano`.
  static std::vector<bool> GetBoolArray(const std::string& key, bool podrazumevano, int duzina);
};
