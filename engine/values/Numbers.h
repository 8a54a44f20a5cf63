#pragma once
// Number helpers with the game's rules: rounding of halves to the even
// neighbour, whole-number casts that never overflow, and number text in
// the invariant form (a '.' decimal point, never the device's locale).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Numbers {

// Nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2,
// -2.5 -> -2). NaN and infinities come back unchanged.
double Round(double value);

// Round / ceiling / floor to int. Results beyond the int range are clamped
// to it; NaN gives 0.
int RoundToInt(double value);
int CeilToInt(double value);
int FloorToInt(double value);

// Integer division and remainder truncating toward zero (-7 / 2 = -3,
// -7 % 2 = -1). A zero divisor gives 0, INT_MIN / -1 gives INT_MAX.
int DivTrunc(int a, int b);
int ModTrunc(int a, int b);

// v limited to [lo, hi]; when lo > hi the result is lo.
template <typename T>
constexpr T Clamp(T v, T lo, T hi) {
  if (v > hi) v = hi;
  if (v < lo) v = lo;
  return v;
}
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// Invariant parsing: the whole text must be the number, apart from blanks
// (space, tab, CR, LF, VT, FF) before and after. Integers: optional sign
// and decimal digits. Floats: optional sign, digits with an optional '.'
// fraction and an optional exponent, or "Infinity" / "NaN" (any case).
// No thousands separators, no hex. Out of range gives nullopt.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// Default text of a float or double: the shortest digits that read back
// to the same value. Positional while the decimal exponent is within
// [-4, 15) ("0.5", "100", "0.0001"), otherwise "1E-05", "1.5E+15".
// Infinities and NaN read "Infinity", "-Infinity", "NaN"; -0 reads "-0".
std::string FloatToText(float value);
std::string DoubleToText(double value);

namespace detail {
// Decimal digits of a finite value: digits "d1d2d3..." (no leading zeros,
// no trailing zeros, empty for zero) with value = d1.d2d3... x 10^exponent.
// significant == 0 asks for the shortest digits that read back exactly.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
Decimal ToDecimal(double value, int significant);
Decimal ToDecimal(float value, int significant);
}  // namespace detail

}  // namespace engine::Numbers
