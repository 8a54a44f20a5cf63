/*
 * Splits marked-up text into the characters to show and the link each one lies in. Parse walks the
 * decoded text once and hands what stands between "<" and the next ">" to ReadTag; a tag it
 * accepts is skipped whole, anything else is shown character by character. Link tags alone leave a
 * trace in the result. shown and linkOf grow together, so one index serves both.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Gives one byte per character, so the length still counts characters; a non-ASCII one becomes
// "?", which matches no tag name or hex digit.
std::string Lower(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) out.push_back(c < 128 ? char(std::tolower(int(c))) : '?');
  return out;
}

bool IsHex(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit((unsigned char)c); });
}

// One tag read from the inside of <...>: its name (lower case, "/" first
// for a closer) and its value.
struct Tag {
  bool closing = false;
  std::string name;
  std::string value;
};

// False means the text is no tag. The tag must come in fresh, since closing is only ever set to
// true here.
bool ReadTag(std::u32string_view inside, Tag& tag) {
  std::u32string s(inside);
  while (!s.empty() && s.back() == U' ') s.pop_back();  // "</color >"
  if (s.empty()) return false;
  size_t i = 0;
  if (s[0] == U'/') { tag.closing = true; i = 1; }
  if (i < s.size() && s[i] == U'#') {  // <#80ff80>
    std::string hex = Lower(std::u32string_view(s).substr(i + 1));
    if (tag.closing || !(hex.size() == 6 || hex.size() == 8 || hex.size() == 3 || hex.size() == 4) || !IsHex(hex))
      return false;
    tag.name = "color";
    tag.value = "#" + hex;
    return true;
  }
  size_t eq = s.find(U'=', i);
  std::u32string_view name = std::u32string_view(s).substr(i, eq == std::u32string::npos ? std::u32string::npos : eq - i);
  tag.name = Lower(name);
  if (eq != std::u32string::npos) {
    std::u32string v = s.substr(eq + 1);
    // The length check keeps a lone quote from counting as both ends of a pair.
    if (v.size() >= 2 && (v.front() == U'"' || v.front() == U'\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    tag.value = Utf8::Encode(v);
  }
  static const char* kKnown[] = {"b", "i", "u", "s", "color", "size", "link", "material", "font",
                                 "mark", "sup", "sub", "alpha", "quad", "nobr", "lowercase", "uppercase"};
  bool known = std::any_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return tag.name == k; });
  if (!known) return false;
  if (tag.closing) return eq == std::u32string::npos;
  return true;
}

}  // namespace

RichText RichText::Parse(std::string_view utf8, bool markup) {
  RichText out;
  std::u32string text = Utf8::Decode(utf8);
  std::vector<int> linkStack;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (markup && c == U'<') {
      // In "x < <b>y" the first "<" reads " <b", which is no tag, so it is shown and the second
      // "<" gets its own try: "x < y".
      size_t close = text.find(U'>', i + 1);
      Tag tag;
      if (close != std::u32string::npos && ReadTag(std::u32string_view(text).substr(i + 1, close - i - 1), tag)) {
        if (tag.name == "link") {
          if (tag.closing) {
            if (!linkStack.empty()) linkStack.pop_back();
          } else {
            out.links.push_back(tag.value);
            // Links may nest: the innermost open one owns the characters, and its closer gives
            // them back to the outer one.
            linkStack.push_back(static_cast<int>(out.links.size()) - 1);
          }
        }
        i = close;
        continue;
      }
    }
    out.shown.push_back(c);
    out.linkOf.push_back(linkStack.empty() ? -1 : linkStack.back());
  }
  return out;
}

std::string RichText::ShownUtf8() const { return Utf8::Encode(shown); }

}  // namespace engine
