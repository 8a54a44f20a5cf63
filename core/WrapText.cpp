/*
 * Wraps greedily: the text is cut into words, and each word joins the current line while it fits,
 * else that line is written out and the word starts the next.
 */
#include "core/WrapText.h"

#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/values/Text.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}
}  // namespace

std::string WrapText::SrediDuzinuTekstaCustom(const std::string& text, int duzina) {
  if (text == wrappedText) return text;
  wrappedText.clear();

  std::vector<std::string> words;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // Running one step past the end closes the last word, so even an empty text gives one word and
    // words[0] exists.
    if (i == text.size() || text[i] == ' ' || text[i] == '\n' || text[i] == '\t') {
      words.push_back(Trimmed(text.substr(start, i - start)));
      start = i + 1;
    }
  }

  auto flush = [this](const std::string& line) {
    if (!wrappedText.empty()) wrappedText += '\n';
    wrappedText += line;
  };
  std::string line = words[0];
  int len = engine::Text::Utf16Length(line);
  for (size_t w = 1; w < words.size(); ++w) {
    int wl = engine::Text::Utf16Length(words[w]);
    int blank = len > 0 ? 1 : 0;
    // The joining blank counts too: at 12, words of 5 and 6 units fit exactly (5 + 1 + 6), and any
    // further word starts a new line.
    if (duzina >= len + blank + wl) {
      if (blank) line += ' ';
      line += words[w];
      len += blank + wl;
    } else {
      flush(line);
      line = words[w];
      len = wl;
    }
  }
  if (len > 0) flush(line);
  return wrappedText;
}

ENGINE_CLASS(WrapText, engine::Component)
    .Field(ENGINE_FIELD(WrapText, maxLineCharsMiniIgre))
    .Field(ENGINE_FIELD(WrapText, maxLineCharsMiniIgreFortune));
