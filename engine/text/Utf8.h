#pragma once
// UTF-8 to code points and back. Bad input never fails: every byte that
// does not start a well-formed sequence becomes U+FFFD, and so do
// surrogates and values past U+10FFFF on the way out.
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view text);
  static void Append(std::string& out, char32_t cp);
};

}  // namespace engine
