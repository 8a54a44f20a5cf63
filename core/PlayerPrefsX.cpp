/*
 * Writes an int array as one text and reads it back through PlayerPrefs. Flags take the same path
 * as ints of 0 and 1, so the bool methods rest on the int ones. GetIntArray puts a fixed length on
 * top of GetStoredIntArray.
 */
#include "core/PlayerPrefsX.h"

#include <charconv>

#include "core/PlayerPrefs.h"

void PlayerPrefsX::SetIntArray(const std::string& key, const std::vector<int>& niz) {
  std::string tekst;
  for (size_t i = 0; i < niz.size(); ++i) {
    if (i) tekst += '|';
    tekst += std::to_string(niz[i]);
  }
  PlayerPrefs::SetString(key, tekst);
}

namespace {
// The stored entries, each read as an int or `podrazumevano`; an empty text
// holds no entry.
std::vector<int> Procitaj(const std::string& tekst, int podrazumevano) {
  std::vector<int> niz;
  if (tekst.empty()) return niz;
  size_t pocetak = 0;
  // The <= keeps an empty last entry: "4|" gives 4 and then podrazumevano.
  while (pocetak <= tekst.size()) {
    size_t kraj = tekst.find('|', pocetak);
    if (kraj == std::string::npos) kraj = tekst.size();
    int v = 0;
    auto [p, ec] = std::from_chars(tekst.data() + pocetak, tekst.data() + kraj, v);
    // An entry counts only if it is a number to its last character: "4|x|6" with podrazumevano 0
    // gives 4, 0, 6.
    niz.push_back(ec == std::errc() && p == tekst.data() + kraj ? v : podrazumevano);
    pocetak = kraj + 1;
  }
  return niz;
}
}  // namespace

std::vector<int> PlayerPrefsX::GetIntArray(const std::string& key, int podrazumevano, int duzina) {
  std::vector<int> niz = GetStoredIntArray(key, podrazumevano);
  // A negative duzina gives no entries; passed on to resize it would turn into a huge size.
  niz.resize(duzina > 0 ? duzina : 0, podrazumevano);
  return niz;
}

std::vector<int> PlayerPrefsX::GetStoredIntArray(const std::string& key, int podrazumevano) {
  if (!PlayerPrefs::HasKey(key)) return {};
  return Procitaj(PlayerPrefs::GetString(key), podrazumevano);
}

void PlayerPrefsX::SetBoolArray(const std::string& key, const std::vector<bool>& niz) {
  std::vector<int> brojevi(niz.begin(), niz.end());
  SetIntArray(key, brojevi);
}

std::vector<bool> PlayerPrefsX::GetBoolArray(const std::string& key, bool podrazumevano, int duzina) {
  std::vector<int> brojevi = GetIntArray(key, podrazumevano ? 1 : 0, duzina);
  // Any number but 0 reads as true.
  return std::vector<bool>(brojevi.begin(), brojevi.end());
}
