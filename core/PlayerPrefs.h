#pragma once
// The game's preferences: every value that outlives the process goes through
// here. Reads, tests and deletes pass straight to the store; each setter
// first records its key, once, with the type of that first write, in the key
// registry that the save slots walk. The registry's stored form is one text
// per entry, "LISTA" + position = key + "###" + type digit.
//
// The stored form follows the registry as it grows: once it has been loaded
// (or written whole), a newly registered key stores its own entry at once,
// so a game killed without quitting keeps every key it created.
#include <string>
#include <vector>

#include "core/PrefsPodatak.h"

class PlayerPrefs {
 public:
  static std::string GetString(const std::string& key, const std::string& value = "");
  static int GetInt(const std::string& key, int value = 0);
  static float GetFloat(const std::string& key, float value = 0);
  static bool HasKey(const std::string& key);
  // The registry is not changed by deletes.
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Flushes the store to disk.
  static void Save();

  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);

  // Whether the registry holds `kljuc` (exact, case-sensitive).
  static bool ProveriKljuc(const std::string& kljuc);
  // Replaces the registry with the stored one; stops at the first missing
  // position, and with an error line at an entry that cannot be read.
  static void UcitajListu();
  // Stores every entry under its position.
  static void SacuvajCeluListu();
  // The registry to the diagnostic log.
  static void StampajListu();

  // The registry, first write first.
  static const std::vector<PrefsPodatak>& listaItemaPrefs();
  static std::string StoredKey(size_t position) { return "LISTA" + std::to_string(position); }
  static std::string StoredValue(const PrefsPodatak& p) { return p.key + "###" + std::to_string(p.tip); }

 private:
  static void Register(const std::string& key, int tip);
};
