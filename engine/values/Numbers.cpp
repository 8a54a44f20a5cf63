/*
 * Turns numbers into ints and text, and text into numbers, whatever the locale. Parsing strips
 * blanks, checks the start by hand because from_chars accepts a slightly different grammar, then
 * requires from_chars to consume the rest. Printing runs through DecimalOf, which splits the
 * scientific form from to_chars into digits and exponent, and DefaultText, which lays them out.
 */
#include "engine/values/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace engine::Numbers {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The limits are tested before the cast because casting a double outside the int range is
// undefined; 3e9 gives INT_MAX.
int ClampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
  std::string_view t = TrimBlanks(text);
  // from_chars reads a leading '-' itself but rejects '+', so only the plus is removed here.
  bool plus = !t.empty() && t.front() == '+';
  if (plus) t.remove_prefix(1);
  // After an optional sign there must be a digit ("+-1", "- 1" are bad).
  size_t firstDigit = (!plus && !t.empty() && t.front() == '-') ? 1 : 0;
  if (t.size() <= firstDigit || t[firstDigit] < '0' || t[firstDigit] > '9') return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // from_chars stops at the first character it cannot use, so "12a" fails the end check, while
  // 99999999999 read as an int fails through ec.
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text) {
  std::string_view t = TrimBlanks(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    // The sign is kept aside so that the word checks below see the bare word; for NaN it is
    // dropped.
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (EqualsNoCase(t, "Infinity")) return negative ? -INFINITY : INFINITY;
  if (EqualsNoCase(t, "NaN")) return static_cast<T>(NAN);
  // from_chars would also take "inf", "nan(...)" and a second sign.
  if (t.empty() || !((t.front() >= '0' && t.front() <= '9') || t.front() == '.')) return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return negative ? -value : value;
}

template <typename T>
detail::Decimal DecimalOf(T value, int significant) {
  detail::Decimal d;
  d.negative = std::signbit(value);
  // Zero, NaN and infinities all come back with empty digits, so a caller has to sort out
  // non-finite values first, as DefaultText does.
  if (value == 0 || !std::isfinite(value)) return d;
  char buf[64];
  // Precision counts the digits after the point, hence the minus one: 1.005 with 15 significant
  // digits prints as 1.00500000000000e+00 and ends as digits "1005", exponent 0.
  std::to_chars_result r = significant > 0
      ? std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1)
      : std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  size_t e = s.find('e');
  for (char c : s.substr(0, e))
    if (c != '.') d.digits += c;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  d.exponent = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), d.exponent);
  return d;
}

template <typename T>
std::string DefaultText(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  detail::Decimal d = DecimalOf(value, 0);
  std::string out = d.negative ? "-" : "";
  if (d.digits.empty()) return out + "0";
  int n = static_cast<int>(d.digits.size());
  // Digits "5" with exponent -2 give 0.05, "12" with 3 is padded to 1200, and "125" with 1 is
  // split into 12.5.
  if (d.exponent >= -4 && d.exponent < 15) {
    if (d.exponent < 0) {
      out += "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    } else if (d.exponent + 1 >= n) {
      out += d.digits + std::string(static_cast<size_t>(d.exponent + 1 - n), '0');
    } else {
      out += d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." +
             d.digits.substr(static_cast<size_t>(d.exponent + 1));
    }
    return out;
  }
  out += d.digits.substr(0, 1);
  if (n > 1) out += "." + d.digits.substr(1);
  int e = std::abs(d.exponent);
  out += d.exponent < 0 ? "E-" : "E+";
  if (e < 10) out += '0';
  out += std::to_string(e);
  return out;
}

}  // namespace

double Round(double value) {
  if (!std::isfinite(value)) return value;
  double r = std::round(value);  // halves away from zero
  // A half is exact in binary, so == is reliable. Halving first finds the even neighbour: 2.5
  // becomes 1.25, rounds to 1 and doubles to 2, while 3.5 becomes 1.75, then 2, then 4.
  if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
  return r;
}

int RoundToInt(double value) { return ClampToInt(Round(value)); }
int CeilToInt(double value) { return ClampToInt(std::ceil(value)); }
int FloorToInt(double value) { return ClampToInt(std::floor(value)); }

int DivTrunc(int a, int b) {
  if (b == 0) return 0;
  if (a == INT_MIN && b == -1) return INT_MAX;
  return a / b;
}

int ModTrunc(int a, int b) {
  // INT_MIN % -1 overflows just as the division does, and a remainder by -1 is 0 anyway.
  if (b == 0 || b == -1) return 0;
  return a % b;
}

std::optional<int> TryParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }

// The value stays a float here: widened to double, 0.1f would print as 0.10000000149011612.
std::string FloatToText(float value) { return DefaultText(value); }
std::string DoubleToText(double value) { return DefaultText(value); }

namespace detail {
Decimal ToDecimal(double value, int significant) { return DecimalOf(value, significant); }
Decimal ToDecimal(float value, int significant) { return DecimalOf(value, significant); }
}  // namespace detail

}  // namespace engine::Numbers
