/*
 * Expands "{index:spec}" placeholders and turns numbers into text under standard specs such as F2
 * or custom patterns such as "#,##0.00". FormatArgs cuts the format apart and calls ToText on the
 * chosen argument; ToText brings a finite number into a Decimal, and StandardSpec decides between
 * the one-letter forms and CustomText. FixedText and CustomText share RoundFixed, so they round
 * alike on decimal digits. An unsupported spec travels up as nullopt, and FormatArgs then logs a
 * warning and leaves the placeholder in the output as written.
 */
#include "engine/values/Format.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/values/Numbers.h"

namespace engine {
namespace {

using Numbers::detail::Decimal;

constexpr int kMaxDigitsSpec = 100;

// Builds the form the rounding code expects: significant digits without trailing zeros, and the
// power of ten of the first digit. 1200 becomes "12" with exponent 3; zero keeps no digits at all.
Decimal DecimalOfInteger(bool negative, uint64_t magnitude) {
  Decimal d;
  d.negative = negative;
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  d.exponent = static_cast<int>(d.digits.size()) - 1;
  while (d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Splits |value| rounded half away from zero to `frac` decimals into its
// integer digits (no leading zeros, "" for zero) and exactly `frac`
// fraction digits.
void RoundFixed(const Decimal& d, int frac, std::string* intDigits, std::string* fracDigits) {
  // For 12.345 with two decimals, the digits are "12345" and the exponent 1, so keep is 4: "1234"
  // is kept and the next digit 5 rounds it to "1235", which splits into "12" and "35".
  int keep = d.exponent + 1 + frac;  // digits of the value scaled by 10^frac
  std::string n;
  if (d.digits.empty() || keep < 0) {
    n = "0";
  } else if (keep == 0) {
    // The first digit sits just below the last decimal shown, so it alone decides: with two
    // decimals 0.005 gives 0.01 and 0.004 gives 0.00.
    n = d.digits[0] >= '5' ? "1" : "0";
  } else {
    n = d.digits.substr(0, static_cast<size_t>(keep));
    // Trailing zeros are not held in the digits, so they are put back here: "12" with keep 4
    // becomes "1200".
    if (static_cast<int>(n.size()) < keep) n.append(static_cast<size_t>(keep) - n.size(), '0');
    if (static_cast<size_t>(keep) < d.digits.size() && d.digits[static_cast<size_t>(keep)] >= '5') {
      // Carries through trailing nines. With one decimal, 9.99 keeps "99", which turns into "00"
      // and then gains a leading 1: "100", that is 10.0.
      int i = static_cast<int>(n.size()) - 1;
      while (i >= 0 && n[static_cast<size_t>(i)] == '9') n[static_cast<size_t>(i--)] = '0';
      if (i < 0) n.insert(n.begin(), '1');
      else ++n[static_cast<size_t>(i)];
    }
  }
  // Leading zeros guarantee at least one digit before the fraction, so the cut below cannot start
  // before the string: "1" with two decimals becomes "001".
  if (static_cast<int>(n.size()) < frac + 1) n.insert(0, static_cast<size_t>(frac + 1) - n.size(), '0');
  *intDigits = n.substr(0, n.size() - static_cast<size_t>(frac));
  *fracDigits = n.substr(n.size() - static_cast<size_t>(frac));
  size_t nz = intDigits->find_first_not_of('0');
  intDigits->erase(0, nz == std::string::npos ? intDigits->size() : nz);
}

bool AllZero(std::string_view s) { return s.find_first_not_of('0') == std::string_view::npos; }

std::string Grouped(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::optional<std::string> FixedText(const Decimal& d, int frac, bool groups) {
  std::string ip, fp;
  RoundFixed(d, frac, &ip, &fp);
  if (ip.empty()) ip = "0";
  // The sign is decided after rounding, so -0.001 with two decimals shows 0.00 and not -0.00.
  std::string out = d.negative && !(AllZero(ip) && AllZero(fp)) ? "-" : "";
  out += groups ? Grouped(ip) : ip;
  if (frac > 0) out += "." + fp;
  return out;
}

struct Token {
  enum Kind { Zero, Hash, Point, Literal } kind;
  std::string text;
};

// Works in three passes: the pattern is split into tokens, the digit slots are counted so the
// value can be rounded to fit them, and the tokens are then replayed with the digits filled in. An
// unclosed quote or a trailing backslash gives nullopt.
std::optional<std::string> CustomText(const Decimal& d, std::string_view spec) {
  std::vector<Token> tokens;
  bool seenPoint = false, groups = false, digitBefore = false, pendingComma = false;
  for (size_t i = 0; i < spec.size(); ++i) {
    char c = spec[i];
    if (c == '0' || c == '#') {
      tokens.push_back({c == '0' ? Token::Zero : Token::Hash, {}});
      // A comma turns on grouping only when digit slots stand on both sides of it before the
      // point, as in "#,##0". Elsewhere it prints nothing.
      if (!seenPoint && pendingComma) groups = true;
      digitBefore = true;
      pendingComma = false;
    } else if (c == '.') {
      if (!seenPoint) tokens.push_back({Token::Point, {}});
      seenPoint = true;
    } else if (c == ',') {
      if (!seenPoint && digitBefore) pendingComma = true;
    } else if (c == '\'' || c == '"') {
      size_t end = spec.find(c, i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      tokens.push_back({Token::Literal, std::string(spec.substr(i + 1, end - i - 1))});
      i = end;
    } else if (c == '\\') {
      if (i + 1 >= spec.size()) return std::nullopt;
      tokens.push_back({Token::Literal, std::string(1, spec[++i])});
    } else if (c == ';' || c == '%') {
      return std::nullopt;  // sections and percent are not used by the game
    } else {
      tokens.push_back({Token::Literal, std::string(1, c)});
    }
  }
  // firstZero and lastZero mark the outermost '0' slots, which bound the digits that must show.
  // "#0.0#" has two whole and two fraction slots, with firstZero 1 and lastZero 0.
  int intSlots = 0, firstZero = -1, fracSlots = 0, lastZero = -1;
  bool afterPoint = false;
  for (const Token& t : tokens) {
    if (t.kind == Token::Point) afterPoint = true;
    if (t.kind != Token::Zero && t.kind != Token::Hash) continue;
    if (afterPoint) {
      if (t.kind == Token::Zero) lastZero = fracSlots;
      ++fracSlots;
    } else {
      if (t.kind == Token::Zero && firstZero < 0) firstZero = intSlots;
      ++intSlots;
    }
  }
  std::string ip, fp;
  RoundFixed(d, fracSlots, &ip, &fp);
  while (static_cast<int>(fp.size()) > lastZero + 1 && fp.back() == '0') fp.pop_back();
  // Every slot from the first '0' on must show a digit, even a '#' after it: "0##" prints 5 as
  // 005.
  int minInt = firstZero < 0 ? 0 : intSlots - firstZero;
  if (static_cast<int>(ip.size()) < minInt) ip.insert(0, static_cast<size_t>(minInt) - ip.size(), '0');
  bool negative = d.negative && !(AllZero(ip) && AllZero(fp));
  // Grouping follows the zero padding so that padded digits get commas too: "0,000" prints 5 as
  // 0,005.
  if (groups) ip = Grouped(ip);

  std::string out = negative ? "-" : "";
  // Negative when there are more digits than slots. Grouped output does not use it, as the whole
  // part is then written at the first slot.
  int offset = intSlots - static_cast<int>(ip.size());  // slots left of the first digit
  int intIndex = 0, fracIndex = 0;
  afterPoint = false;
  for (const Token& t : tokens) {
    switch (t.kind) {
      case Token::Literal: out += t.text; break;
      case Token::Point:
        if (intSlots == 0) out += ip;  // ".00" still shows the whole part
        // The point goes away with an empty fraction: "0.##" prints 3 as "3".
        if (!fp.empty()) out += '.';
        afterPoint = true;
        break;
      case Token::Zero:
      case Token::Hash:
        if (afterPoint) {
          if (fracIndex < static_cast<int>(fp.size())) out += fp[static_cast<size_t>(fracIndex)];
          ++fracIndex;
        } else {
          if (groups) {
            if (intIndex == 0) out += ip;
          } else if (offset < 0) {
            // More digits than slots: the first slot takes the extra ones.
            if (intIndex == 0) out += ip.substr(0, static_cast<size_t>(1 - offset));
            else out += ip[static_cast<size_t>(intIndex - offset)];
          } else if (intIndex >= offset) {
            out += ip[static_cast<size_t>(intIndex - offset)];
          }
          ++intIndex;
        }
        break;
    }
  }
  return out;
}

// "F2" -> ('F', 2); "F" -> ('F', -1); nullopt when not a standard spec.
std::optional<std::pair<char, int>> StandardSpec(std::string_view spec) {
  // An empty spec means the general form, so "{0}" and "{0:}" give the same text.
  if (spec.empty()) return std::pair<char, int>('G', -1);
  char c = spec[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  if (spec.size() == 1) return std::pair<char, int>(c, -1);
  int n = 0;
  for (char d : spec.substr(1)) {
    // A letter followed by anything but digits is no standard spec and goes to CustomText.
    if (d < '0' || d > '9') return std::nullopt;
    n = n * 10 + (d - '0');
    // Stopping here also keeps n from overflowing on a long digit string. ToText has no case for
    // '?', so it refuses the spec.
    if (n > kMaxDigitsSpec) return std::pair<char, int>('?', 0);
  }
  return std::pair<char, int>(c, n);
}

std::string Hex(uint64_t v, bool upper, int width) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  // The body runs once even for 0, which therefore prints as "0" and not as nothing.
  do {
    out.insert(out.begin(), digits[v & 15]);
    v >>= 4;
  } while (v);
  if (static_cast<int>(out.size()) < width) out.insert(0, static_cast<size_t>(width) - out.size(), '0');
  return out;
}

}  // namespace

std::optional<std::string> FormatArg::ToText(std::string_view spec) const {
  // Text, bool and char arguments ignore the spec, and so do infinities and NaN below, which have
  // no decimal digits to lay out.
  switch (type_) {
    case Type::Text: return std::string(text_);
    case Type::Bool: return std::string(int_ ? "True" : "False");
    case Type::Char: return std::string(1, static_cast<char>(int_));
    default: break;
  }
  bool integral = type_ == Type::Int || type_ == Type::UInt;
  if (!integral && !std::isfinite(double_))
    return type_ == Type::Float ? Numbers::FloatToText(static_cast<float>(double_)) : Numbers::DoubleToText(double_);

  Decimal d;
  // The magnitude is negated as unsigned because the smallest int64_t has no positive counterpart.
  if (type_ == Type::Int) d = DecimalOfInteger(int_ < 0, int_ < 0 ? 0 - static_cast<uint64_t>(int_) : static_cast<uint64_t>(int_));
  else if (type_ == Type::UInt) d = DecimalOfInteger(false, uint_);
  else if (type_ == Type::Float) d = Numbers::detail::ToDecimal(static_cast<float>(double_), 7);
  else d = Numbers::detail::ToDecimal(double_, 15);

  std::optional<std::pair<char, int>> standard = StandardSpec(spec);
  if (!standard) return CustomText(d, spec);
  auto [kind, n] = *standard;
  switch (kind) {
    case 'G': case 'g': case 'R': case 'r':
      // "G" and "G0" pass, but a digit count such as "G5" is refused.
      if (n > 0) return std::nullopt;
      if (type_ == Type::Int) return std::to_string(int_);
      if (type_ == Type::UInt) return std::to_string(uint_);
      if (type_ == Type::Float) return Numbers::FloatToText(static_cast<float>(double_));
      return Numbers::DoubleToText(double_);
    case 'D': case 'd': {
      if (!integral) return std::nullopt;
      std::string digits = type_ == Type::Int ? std::to_string(int_ < 0 ? 0 - static_cast<uint64_t>(int_) : static_cast<uint64_t>(int_))
                                              : std::to_string(uint_);
      // The precision counts digits without the sign: -42 under D5 gives -00042.
      if (static_cast<int>(digits.size()) < n) digits.insert(0, static_cast<size_t>(n) - digits.size(), '0');
      return (type_ == Type::Int && int_ < 0 ? "-" : "") + digits;
    }
    case 'X': case 'x': {
      if (!integral) return std::nullopt;
      uint64_t v = type_ == Type::UInt ? uint_ : static_cast<uint64_t>(int_);
      // With bits_ at 32, -1 prints as FFFFFFFF instead of sixteen F's. A 64-bit value skips the
      // mask, since shifting by 64 would be undefined.
      if (type_ == Type::Int && bits_ < 64) v &= (uint64_t{1} << bits_) - 1;  // two's complement of its own width
      return Hex(v, kind == 'X', n);
    }
    case 'F': case 'f': return FixedText(d, n < 0 ? 2 : n, false);
    case 'N': case 'n': return FixedText(d, n < 0 ? 2 : n, true);
    default: return std::nullopt;
  }
}

// Copies plain text, turns "{{" and "}}" into single braces and fills in placeholders:
// "{0:D3}/{1}" with 7 and 12 gives 007/12. Malformed input is logged and kept visible, so the
// function returns a text in every case.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 >= format.size() || format[i + 1] != '}')
        Log::Warning("Format: lone '}' in \"" + std::string(format) + "\"");
      out += '}';
      i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // The first '}' ends the placeholder, so a spec cannot contain one, not even inside quotes.
    size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) {
      Log::Warning("Format: unclosed '{' in \"" + std::string(format) + "\"");
      out += format.substr(i);
      break;
    }
    std::string_view inner = format.substr(i + 1, close - i - 1);
    size_t colon = inner.find(':');
    // Without a colon find returns npos, and substr then takes the whole inner text as the index.
    std::string_view indexText = inner.substr(0, colon);
    while (!indexText.empty() && indexText.back() == ' ') indexText.remove_suffix(1);
    std::optional<std::string> text;
    // Requiring bare digits rules out signs, so the index cannot be negative and needs only the
    // upper bound check. "{0,5}" fails here as well and is copied as written.
    bool digitsOnly = !indexText.empty() && indexText.find_first_not_of("0123456789") == std::string_view::npos;
    std::optional<int> index = digitsOnly ? Numbers::TryParseInt(indexText) : std::nullopt;
    if (index && *index < static_cast<int>(args.size()))
      text = args[static_cast<size_t>(*index)].ToText(colon == std::string_view::npos ? "" : inner.substr(colon + 1));
    if (text) {
      out += *text;
    } else {
      Log::Warning("Format: bad placeholder {" + std::string(inner) + "} in \"" + std::string(format) + "\"");
      out += format.substr(i, close - i + 1);
    }
    i = close + 1;
  }
  return out;
}

}  // namespace engine
