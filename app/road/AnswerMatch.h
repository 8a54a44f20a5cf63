#pragma once
// Whether a driver's answer is what a road expects of it.
//
// - An object matches when every key it names is in the answer and matches
//   there; the answer may hold more keys.
// - An array matches element by element and must be as long, unless its last
//   element is the string "...", which lets the answer go on after the
//   elements named.
// - {"~": X, "tol": T} matches a number within T of X; any other number is
//   matched within 1e-6.
// - Strings, booleans and null match only themselves.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace road {

// Nothing when `actual` matches `expected`, else where and how the first
// difference lies ("sounds[0].clip: expected \"click\", got \"klik\"").
std::optional<std::string> Mismatch(const nlohmann::json& expected, const nlohmann::json& actual);

}  // namespace road
