#pragma once
// Text helpers for the game's UTF-8 strings. Lengths and positions are in
// UTF-16 units, the unit the game's texts are measured in (an emoji
// outside the basic plane counts 2). Invalid UTF-8 is never trusted: each
// bad byte reads as one U+FFFD. Comparisons and searches are ordinal
// unless the name says otherwise; case rules are the invariant ones for
// ASCII, Latin (incl. Vietnamese), Greek and Cyrillic letters.
#include <string>
#include <string_view>
#include <vector>

namespace engine::Text {

// Conversions. Lone surrogates in UTF-16 input and invalid code points in
// UTF-32 input become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::u32string ToUtf32(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);
std::string FromUtf32(std::u32string_view utf32);
// The text with every invalid byte replaced by U+FFFD.
std::string Sanitized(std::string_view utf8);

int Utf16Length(std::string_view utf8);
// The characters lying wholly inside [start, start + length) in UTF-16
// units: a surrogate pair cut by either end is left out, never split.
// A negative start or length counts as 0; ranges past the end are cut.
std::string Substring(std::string_view utf8, int start, int length);
std::string Substring(std::string_view utf8, int start);
// Position in UTF-16 units of the first `needle` at or after `start`, -1
// when absent. An empty needle is found at `start` (when within the text).
int IndexOf(std::string_view text, std::string_view needle, int start = 0);

char32_t ToLowerChar(char32_t c);
char32_t ToUpperChar(char32_t c);
std::string ToLower(std::string_view utf8);
std::string ToUpper(std::string_view utf8);

// Ordinal comparison by UTF-16 units: <0, 0 or >0.
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Trim white space as the platform counts it (ASCII blanks, NEL, NBSP,
// the Unicode space separators, line and paragraph separators).
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

// Pieces between separators; an empty separator gives the whole text.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty = false);
// Every non-overlapping `from` replaced, left to right; an empty `from`
// changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);

}  // namespace engine::Text
