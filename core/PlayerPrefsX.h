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
};
