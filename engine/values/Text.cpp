/*
 * Measures, cuts, converts, compares and searches UTF-8 text while counting positions in UTF-16
 * units. Work on characters goes through Decode, which steps a byte index forward, and rebuilt
 * text goes through Encode, so bad input bytes come out as U+FFFD. Searching, splitting, replacing
 * and trimming instead copy or match raw bytes, which leaves bad bytes as they are. Case mapping
 * takes one code point to one code point, using fixed offsets first and the kPairs table last.
 */
#include "engine/values/Text.h"

#include <cstdint>

namespace engine::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

uint8_t Byte(std::string_view s, size_t i) { return static_cast<uint8_t>(s[i]); }

// An index past the end counts as no continuation, so a sequence cut off by the end of the text is
// invalid rather than read out of bounds.
bool Continuation(std::string_view s, size_t i, uint8_t lo = 0x80, uint8_t hi = 0xBF) {
  return i < s.size() && Byte(s, i) >= lo && Byte(s, i) <= hi;
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
// Advances `i` past the character, or past one byte when it is invalid.
char32_t Decode(std::string_view s, size_t& i) {
  // The index must be inside the text; callers loop on i < size.
  uint8_t b = Byte(s, i);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int extra = 0;
  uint8_t lo = 0x80, hi = 0xBF;
  char32_t cp = 0;
  // 0xC0 and 0xC1 could only begin overlong forms, so two-byte leads start at 0xC2.
  if (b >= 0xC2 && b <= 0xDF) {
    extra = 1;
    cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    extra = 2;
    cp = b & 0x0F;
    // Only the first continuation byte needs a narrower range: after E0 and F0 low values would be
    // overlong, after ED high ones would be surrogates, and after F4 they would pass U+10FFFF.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    extra = 3;
    cp = b & 0x07;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    ++i;
    return kReplacement;
  }
  // A failed sequence gives up just its lead byte, so the next call looks at the following bytes
  // afresh: E2 82 41 reads as U+FFFD, U+FFFD, 'A'.
  if (!Continuation(s, i + 1, lo, hi)) {
    ++i;
    return kReplacement;
  }
  for (int k = 2; k <= extra; ++k) {
    if (!Continuation(s, i + static_cast<size_t>(k))) {
      ++i;
      return kReplacement;
    }
  }
  // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (Byte(s, i + static_cast<size_t>(k)) & 0x3F);
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

void Encode(char32_t cp, std::string& out) {
  // Replacing unencodable values here keeps everything written by this function valid UTF-8.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int Units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

template <typename F>
std::string MapChars(std::string_view s, F f) {
  std::string out;
  // Only a first estimate: a bad byte grows from one byte to three.
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) Encode(f(Decode(s, i)), out);
  return out;
}

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Letters in [lo, hi] that alternate upper/lower case. `upperEven`: the
// upper-case letter of each pair has the even code.
struct PairRange {
  char32_t lo, hi;
  bool upperEven;
};
// Each range starts on an upper-case letter and ends on a lower-case one, so a step of one stays
// inside it. Letters whose partner is not a neighbour, such as U+0130 and U+0131, must stay out.
constexpr PairRange kPairs[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x01A0, 0x01A1, true},  {0x01AF, 0x01B0, false}, {0x0200, 0x021F, true},
    {0x0222, 0x0233, true},  {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},  {0x04C1, 0x04CE, false},
    {0x04D0, 0x052F, true},  {0x1E00, 0x1E95, true},  {0x1EA0, 0x1EFF, true},
};

// Returns true for a letter in the table even if it already has the wanted case; on false, mapped
// is not written. For example 0x013A is even in a range with odd capitals, so it is lower case and
// its capital is 0x0139.
bool InPairs(char32_t c, bool wantUpper, char32_t* mapped) {
  for (const PairRange& r : kPairs) {
    if (c < r.lo || c > r.hi) continue;
    bool isUpper = ((c % 2 == 0) == r.upperEven);
    if (isUpper == wantUpper) *mapped = c;
    else *mapped = wantUpper ? c - 1 : c + 1;
    return true;
  }
  return false;
}

// Byte offset of UTF-16 position `units` (rounded up to the next whole
// character when it falls inside a pair); npos when past the end.
size_t ByteOffset(std::string_view s, int units) {
  size_t i = 0;
  int pos = 0;
  while (pos < units && i < s.size()) pos += Units(Decode(s, i));
  // A position exactly at the end is valid and gives s.size().
  return pos < units ? std::string_view::npos : i;
}

template <typename F>
std::string TrimWith(std::string_view text, bool start, bool end, F isSpace) {
  size_t b = 0, e = text.size();
  if (start) {
    while (b < e) {
      // Decoding moves a copy of the index, so b passes a character only once it is known to be a
      // space.
      size_t j = b;
      if (!isSpace(Decode(text, j))) break;
      b = j;
    }
  }
  if (end) {
    // Walk forward, remembering where the last non-space character ended.
    size_t lastEnd = b;
    for (size_t i = b; i < e;) {
      char32_t c = Decode(text, i);
      if (!isSpace(c)) lastEnd = i;
    }
    e = lastEnd;
  }
  return std::string(text.substr(b, e - b));
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // The byte count is enough room, since no character takes more UTF-16 units than UTF-8 bytes.
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = Decode(utf8, i);
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower bits 0x200 give the pair D83D DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::u32string ToUtf32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) out += Decode(utf8, i);
  return out;
}

std::string FromUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t u = utf16[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      Encode(0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00), out);
      ++i;
    } else {
      Encode(u, out);  // a lone surrogate encodes as U+FFFD
    }
  }
  return out;
}

std::string FromUtf32(std::u32string_view utf32) {
  std::string out;
  out.reserve(utf32.size());
  for (char32_t c : utf32) Encode(c, out);
  return out;
}

std::string Sanitized(std::string_view utf8) {
  // The identity mapping is enough, because decoding and encoding again does the replacing.
  return MapChars(utf8, [](char32_t c) { return c; });
}

int Utf16Length(std::string_view utf8) {
  int n = 0;
  for (size_t i = 0; i < utf8.size();) n += Units(Decode(utf8, i));
  return n;
}

std::string Substring(std::string_view utf8, int start, int length) {
  // 64-bit sums keep start + length from overflowing, notably when the overload below passes
  // INT32_MAX.
  int64_t from = start < 0 ? 0 : start;
  int64_t to = from + (length < 0 ? 0 : length);
  std::string out;
  int64_t pos = 0;
  for (size_t i = 0; i < utf8.size() && pos < to;) {
    char32_t cp = Decode(utf8, i);
    int u = Units(cp);
    // With start 0 and length 2, "a" followed by an emoji gives just "a": the emoji would span
    // units 1 to 3.
    if (pos >= from && pos + u <= to) Encode(cp, out);
    pos += u;
  }
  return out;
}

std::string Substring(std::string_view utf8, int start) { return Substring(utf8, start, INT32_MAX); }

int IndexOf(std::string_view text, std::string_view needle, int start) {
  if (start < 0) start = 0;
  // The start is turned into a byte offset, the search runs on bytes, and the hit is counted back
  // into UTF-16 units: "x" in "é-x" is at byte 3 but position 2.
  size_t from = ByteOffset(text, start);
  if (from == std::string_view::npos) return -1;
  size_t at = text.find(needle, from);
  if (at == std::string_view::npos) return -1;
  return Utf16Length(text.substr(0, at));
}

char32_t ToUpperChar(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  // Final sigma shares its capital with the ordinary sigma, so upper-casing it and lowering again
  // gives 0x3C3, not 0x3C2.
  if (c >= 0x3B1 && c <= 0x3CB) return c == 0x3C2 ? 0x3A3 : c - 32;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (c == 0x4CF) return 0x4C0;
  char32_t m;
  if (InPairs(c, true, &m)) return m;
  return c;
}

char32_t ToLowerChar(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  // 0x3A2 is skipped because no letter is assigned there.
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c == 0x4C0) return 0x4CF;
  char32_t m;
  if (InPairs(c, false, &m)) return m;
  return c;
}

std::string ToLower(std::string_view utf8) { return MapChars(utf8, ToLowerChar); }
std::string ToUpper(std::string_view utf8) { return MapChars(utf8, ToUpperChar); }

int CompareOrdinal(std::string_view a, std::string_view b) {
  // UTF-8 byte order would differ: an emoji starts with unit D83D and sorts before U+FF01, though
  // its first byte F0 is above EF.
  std::u16string x = ToUtf16(a), y = ToUtf16(b);
  int r = x.compare(y);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

// Folding to upper case affects the order: '_' (0x5F) sorts after "a", which compares as 'A'
// (0x41).
int CompareIgnoreCase(std::string_view a, std::string_view b) { return CompareOrdinal(ToUpper(a), ToUpper(b)); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  // Both texts are decoded in step without building copies. Byte lengths cannot be compared up
  // front, since one bad byte equals a three-byte U+FFFD.
  while (i < a.size() && j < b.size())
    if (ToUpperChar(Decode(a, i)) != ToUpperChar(Decode(b, j))) return false;
  return i == a.size() && j == b.size();
}

std::string Trim(std::string_view text) { return TrimWith(text, true, true, IsWhiteSpace); }
std::string TrimStart(std::string_view text) { return TrimWith(text, true, false, IsWhiteSpace); }
std::string TrimEnd(std::string_view text) { return TrimWith(text, false, true, IsWhiteSpace); }

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty) {
  std::vector<std::string> parts;
  auto add = [&](std::string_view piece) {
    if (!removeEmpty || !piece.empty()) parts.emplace_back(piece);
  };
  if (separator.empty()) {
    add(text);
    return parts;
  }
  size_t from = 0;
  for (size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + separator.size())
    add(text.substr(from, at - from));
  // The rest is added even when empty, so "a," gives "a" and "", and an empty text gives one empty
  // piece unless removeEmpty is set.
  add(text.substr(from));
  return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern would match at pos without advancing it, and the loop would never end.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t pos = 0;
  // The search resumes after the match in the source, so inserted text is not searched: "aa" with
  // "a" replaced by "aa" gives "aaaa".
  for (size_t at; (at = text.find(from, pos)) != std::string_view::npos; pos = at + from.size()) {
    out += text.substr(pos, at - pos);
    out += to;
  }
  out += text.substr(pos);
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace engine::Text
