#pragma once
// Right-to-left texts (Arabic, Persian, Urdu) turned into the order they are
// shown in, with each Arabic letter in its contextual (presentation) form,
// so that ordinary left-to-right drawing shows them right. Digits, Latin
// words and placeholders such as "[1]" inside keep their own order.
// Each line of a multi-line text is laid out on its own, right to left.
#include <string>
#include <string_view>

namespace engine {

class Shaping {
 public:
  static std::string RightToLeft(std::string_view utf8);
  static std::u32string RightToLeft(std::u32string_view text);
};

}  // namespace engine
