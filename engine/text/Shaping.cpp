#include "engine/text/Shaping.h"

#include <fribidi.h>

#include <climits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// One line, no line breaks inside.
void ShapeLine(std::u32string_view line, std::u32string& out) {
  if (line.empty()) return;
  if (line.size() > static_cast<size_t>(INT_MAX / 4)) {
    Log::Warning("Shaping: line too long, shown as it is");
    out.append(line);
    return;
  }
  const auto n = static_cast<FriBidiStrIndex>(line.size());
  std::vector<FriBidiChar> logical(line.begin(), line.end());
  std::vector<FriBidiChar> visual(line.size() + 1);
  // A line with right-to-left letters reads right to left even when it
  // starts with a Latin word; a line without any is left as it is.
  bool rtl = false;
  for (char32_t c : line) {
    FriBidiCharType t = fribidi_get_bidi_type(c);
    if (t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL) { rtl = true; break; }
  }
  FriBidiParType base = rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // log2vis resolves the levels, joins and shapes the Arabic letters
  // (presentation forms, lam-alef ligatures), mirrors brackets and reorders.
  if (!fribidi_log2vis(logical.data(), n, &base, visual.data(), nullptr, nullptr, nullptr)) {
    Log::Warning("Shaping: a line could not be laid out, shown as it is");
    out.append(line);
    return;
  }
  for (FriBidiStrIndex i = 0; i < n; ++i) {
    // A ligature leaves a zero-width filler where its second letter was.
    if (visual[i] != 0xFEFF) out.push_back(visual[i]);
  }
}

}  // namespace

std::u32string Shaping::RightToLeft(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string_view::npos) end = text.size();
    std::u32string_view line = text.substr(start, end - start);
    bool cr = !line.empty() && line.back() == U'\r';
    if (cr) line.remove_suffix(1);
    ShapeLine(line, out);
    if (cr) out.push_back(U'\r');
    if (end == text.size()) break;
    out.push_back(U'\n');
    start = end + 1;
  }
  return out;
}

std::string Shaping::RightToLeft(std::string_view utf8) {
  return Utf8::Encode(RightToLeft(Utf8::Decode(utf8)));
}

}  // namespace engine
