#pragma once
// Breaks a text at blanks, line breaks and tabs into lines of at most a
// number of characters (UTF-16 units), joined by line breaks. A longer word
// stands alone on its line; the input's own line breaks are discarded.
// Wrapping the last result again returns it unchanged.
#include <string>

#include "engine/core/Component.h"

class WrapText : public engine::Component {
 public:
  int maxLineCharsMiniIgre = 12;         // speech bubbles of the mini-games
  int maxLineCharsMiniIgreFortune = 25;  // fortune texts and the rate dialogs
  // The last result.
  std::string wrappedText;

  std::string SrediDuzinuTekstaCustom(const std::string& text, int duzina);
  std::string SrediDuzinuTeksta(const std::string& text) { return SrediDuzinuTekstaCustom(text, maxLineCharsMiniIgre); }
  std::string SrediDuzinuTekstaCookie(const std::string& text) {
    return SrediDuzinuTekstaCustom(text, maxLineCharsMiniIgreFortune);
  }
};
