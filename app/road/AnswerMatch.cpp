/*
 * Walks an expected and an actual JSON value side by side and answers the first difference with
 * the path to it, or nothing when they match. Mismatch starts with an empty path; Compare calls
 * itself for members and elements and lengthens the path on the way down. The form of the expected
 * value alone picks the rule.
 */
#include "app/road/AnswerMatch.h"

#include <cmath>

namespace road {
namespace {
using Json = nlohmann::json;

constexpr double kNumberTolerance = 1e-6;

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
std::string Show(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Takes exactly these two keys, both numbers; with a third key or a text as tolerance the value is
// compared as an ordinary object.
bool IsToleranceForm(const Json& e) {
  return e.is_object() && e.size() == 2 && e.contains("~") && e.contains("tol") && e["~"].is_number() &&
         e["tol"].is_number();
}

std::optional<std::string> Differ(const std::string& at, const Json& expected, const Json& actual) {
  std::string where = at.empty() ? "" : at + ": ";
  return where + "expected " + Show(expected) + ", got " + Show(actual);
}

std::optional<std::string> Compare(const std::string& at, const Json& e, const Json& a) {
  if (IsToleranceForm(e)) {
    double want = e["~"].get<double>(), tol = e["tol"].get<double>();
    if (a.is_number() && std::fabs(a.get<double>() - want) <= tol) return std::nullopt;
    return Differ(at, e, a);
  }
  if (e.is_object()) {
    if (!a.is_object()) return Differ(at, e, a);
    for (auto& [key, value] : e.items()) {
      std::string inner = at.empty() ? key : at + "." + key;
      if (!a.contains(key)) return inner + ": missing (expected " + Show(value) + ")";
      if (auto m = Compare(inner, value, a[key])) return m;
    }
    return std::nullopt;
  }
  if (e.is_array()) {
    if (!a.is_array()) return Differ(at, e, a);
    // For [1, 2, "..."] named is 2: an answer of two or more elements passes the length check and
    // its first two are compared.
    bool open = !e.empty() && e.back() == "...";
    size_t named = open ? e.size() - 1 : e.size();
    if (open ? a.size() < named : a.size() != named)
      return (at.empty() ? "" : at + ": ") + "expected " + (open ? "at least " : "") + std::to_string(named) +
             " elements, got " + std::to_string(a.size()) + ": " + Show(a);
    for (size_t i = 0; i < named; ++i)
      if (auto m = Compare(at + "[" + std::to_string(i) + "]", e[i], a[i])) return m;
    return std::nullopt;
  }
  if (e.is_number()) {
    if (a.is_number() && std::fabs(a.get<double>() - e.get<double>()) <= kNumberTolerance) return std::nullopt;
    return Differ(at, e, a);
  }
  // Strings, booleans and null: the same type and value.
  if (e == a) return std::nullopt;
  return Differ(at, e, a);
}
}  // namespace

std::optional<std::string> Mismatch(const nlohmann::json& expected, const nlohmann::json& actual) {
  return Compare("", expected, actual);
}

}  // namespace road
