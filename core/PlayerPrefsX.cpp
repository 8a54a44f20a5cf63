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

std::vector<int> PlayerPrefsX::GetIntArray(const std::string& key, int podrazumevano, int duzina) {
  std::vector<int> niz(duzina > 0 ? duzina : 0, podrazumevano);
  if (!PlayerPrefs::HasKey(key)) return niz;
  std::string tekst = PlayerPrefs::GetString(key);
  size_t pocetak = 0;
  for (int i = 0; i < duzina && pocetak <= tekst.size(); ++i) {
    size_t kraj = tekst.find('|', pocetak);
    if (kraj == std::string::npos) kraj = tekst.size();
    int v = 0;
    auto [p, ec] = std::from_chars(tekst.data() + pocetak, tekst.data() + kraj, v);
    if (ec == std::errc() && p == tekst.data() + kraj) niz[i] = v;
    pocetak = kraj + 1;
  }
  return niz;
}
