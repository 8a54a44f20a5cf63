// The rules by which a road's expectation matches a driver's answer.
#include "app/road/AnswerMatch.h"

#include <gtest/gtest.h>

namespace {
using Json = nlohmann::json;

struct Case {
  const char* expected;
  const char* actual;
  const char* mismatch;  // nullptr: they match; else a part of the explanation
};

TEST(AnswerMatch, Table) {
  const Case cases[] = {
      // Objects: the keys named, more allowed; nested by path.
      {R"({"value": 1})", R"({"ok": true, "value": 1})", nullptr},
      {R"({})", R"({"ok": true})", nullptr},
      {R"({"value": 1})", R"({"ok": true})", "value: missing"},
      {R"({"a": {"b": "x"}})", R"({"a": {"b": "y", "c": 1}})", R"(a.b: expected "x", got "y")"},
      {R"({"a": 1})", R"([1])", "expected {"},
      // Arrays: the same length, or at least as long with a closing "...".
      {R"([1, 2])", R"([1, 2])", nullptr},
      {R"([1, 2])", R"([1, 2, 3])", "expected 2 elements, got 3"},
      {R"([1, "..."])", R"([1, 2, 3])", nullptr},
      {R"([1, "..."])", R"([1])", nullptr},
      {R"([1, 2, "..."])", R"([1])", "expected at least 2 elements, got 1"},
      {R"(["...", 1])", R"(["...", 1])", nullptr},
      {R"({"s": [{"clip": "click"}]})", R"({"s": [{"clip": "klik"}]})", R"(s[0].clip: expected "click", got "klik")"},
      {R"([])", R"([0])", "expected 0 elements"},
      // Numbers: within 1e-6, or the tolerance asked; integers and floats alike.
      {R"(10)", R"(10.0000004)", nullptr},
      {R"(10)", R"(10.00001)", "expected 10, got"},
      {R"(1800)", R"(1800)", nullptr},
      {R"(-3)", R"(-3.0)", nullptr},
      {R"({"~": 10, "tol": 0.5})", R"(10.4)", nullptr},
      {R"({"~": 10, "tol": 0.5})", R"(10.6)", "expected"},
      {R"({"~": 10, "tol": 0.5})", R"("10")", "expected"},
      {R"({"~": 10})", R"({"~": 10, "x": 1})", nullptr},  // no tolerance form without "tol"
      {R"(1)", R"("1")", R"(expected 1, got "1")"},
      {R"(1)", R"(true)", "expected 1, got true"},
      // Strings, booleans and null: only themselves.
      {R"("Salon")", R"("Salon")", nullptr},
      {R"("Salon")", R"("salon")", "expected"},
      {R"(true)", R"(1)", "expected true, got 1"},
      {R"(false)", R"(false)", nullptr},
      {R"(null)", R"(null)", nullptr},
      {R"(null)", R"(0)", "expected null, got 0"},
      {R"("")", R"(null)", "expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.expected) + " against " + c.actual);
    auto m = road::Mismatch(Json::parse(c.expected), Json::parse(c.actual));
    if (!c.mismatch) {
      EXPECT_FALSE(m) << *m;
    } else {
      ASSERT_TRUE(m);
      EXPECT_NE(m->find(c.mismatch), std::string::npos) << *m;
    }
  }
}

}  // namespace
