#pragma once
// Composite formatting: Format("{0:00}:{1:00}", minutes, seconds).
// Placeholders are {index} or {index:spec}; "{{" and "}}" stand for single
// braces. A placeholder with a bad index or a spec that does not apply to
// its value is left in the text as written (and logged); nothing throws.
//
// Number specs (invariant: '.' decimal point, ',' thousands separator):
//   D[n]  whole numbers, at least n digits          D2: 5 -> "05"
//   X[n]  hexadecimal (x for lower case)            X2: 255 -> "FF"
//   F[n]  fixed n decimals (default 2)              F1: 2.25 -> "2.3"
//   N[n]  like F with thousands separators           N0: 1234.5 -> "1,235"
//   G, R  or empty: the default text
//   custom: '0' digit, '#' optional digit, '.' decimal point, ',' between
//     digits for thousands separators, 'quoted' or \x literals, anything
//     else copied:  "00", "0.00", "#,##0", "0.#"
// Fractions are rounded half away from zero, after cutting doubles to 15
// significant digits and floats to 7 (so 1.005 with "0.00" gives "1.01").
// Texts, chars and bools ignore the format; bools read "True" / "False".
// Arguments are only viewed, so a FormatArg lives no longer than the call.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class FormatArg {
 public:
  enum class Type { Int, UInt, Float, Double, Bool, Char, Text };

  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && std::is_signed_v<T>)
  FormatArg(T v) : type_(Type::Int), int_(v), bits_(sizeof(T) * 8) {}
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && std::is_unsigned_v<T>)
  FormatArg(T v) : type_(Type::UInt), uint_(v), bits_(sizeof(T) * 8) {}
  FormatArg(bool v) : type_(Type::Bool), int_(v) {}
  FormatArg(char v) : type_(Type::Char), int_(v) {}  // a character, not a number
  FormatArg(float v) : type_(Type::Float), double_(v) {}
  FormatArg(double v) : type_(Type::Double), double_(v) {}
  FormatArg(std::string_view v) : type_(Type::Text), text_(v) {}
  FormatArg(const std::string& v) : type_(Type::Text), text_(v) {}
  FormatArg(const char* v) : type_(Type::Text), text_(v ? v : "") {}

  // The value's text under the format `spec`; nullopt when that format does not apply.
  std::optional<std::string> ToText(std::string_view spec) const;

 private:
  Type type_;
  int64_t int_ = 0;
  uint64_t uint_ = 0;
  double double_ = 0;
  int bits_ = 64;
  std::string_view text_;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(format, list);
}

}  // namespace engine
