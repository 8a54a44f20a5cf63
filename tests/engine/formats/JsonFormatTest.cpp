/*
 * Reads JSON text into plain structs and writes them back, checking what each direction keeps. Two
 * sample structs are bound to JSON by their field lists. The reader is handed records that already
 * hold values, so whatever it leaves alone still shows the old value. Problems come back in the
 * result, either as a list of wrong-typed fields or as an error that refuses the whole text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/formats/JsonFormat.h"

using namespace engine;

namespace shop {

enum class Stars { Zero, One, Two, Three };

struct Level {
  int id = 0;
  Stars stars = Stars::Zero;
  float best = 99.5f;
};

struct Pack {
  std::string title = "New";
  bool locked = true;
  uint8_t small = 7;
  int64_t stamp = -1;
  double ratio = 0.5;
  std::vector<Level> levels;
  // Left out of the field list below, so reading must not touch it and writing must not show it.
  int notMapped = 42;
};

JSON_FIELDS(Level, id, stars, best)
JSON_FIELDS(Pack, title, locked, small, stamp, ratio, levels)

}  // namespace shop

using shop::Pack;

TEST(JsonFormat, MissingKeysKeepDefaults) {
  Pack p;
  p.notMapped = 5;
  // The stamp needs more than 32 bits, and the unknown key "extra" is skipped with the result
  // still ok.
  JsonReadResult r = FromJson(std::string_view(R"({"locked":false,"stamp":1700000000123,"extra":[1,2]})"), p);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(p.title, "New");
  EXPECT_FALSE(p.locked);
  EXPECT_EQ(p.stamp, 1700000000123);
  EXPECT_EQ(p.ratio, 0.5);
  EXPECT_TRUE(p.levels.empty());
  EXPECT_EQ(p.notMapped, 5);
}

TEST(JsonFormat, WrongTypesKeepDefaultsAndAreReported) {
  Pack p;
  JsonReadResult r = FromJson(std::string_view(R"({
      "title": 12, "locked": "no", "small": 300, "stamp": 2.5, "ratio": 3,
      "levels": [{"id": 4, "stars": 2, "best": 1.25}, {"id": "five", "stars": 3}]})"),
                              p);
  EXPECT_FALSE(r.error);
  // 300 is over the 255 a uint8_t holds, and 2.5 is not whole. A fault inside a list is named by
  // its path, and the rest of that element is still read: levels[1] keeps id 0 but takes stars 3.
  EXPECT_EQ(r.wrongTypes, (std::vector<std::string>{"title", "locked", "small", "stamp", "levels[1].id"}));
  EXPECT_EQ(p.title, "New");
  EXPECT_TRUE(p.locked);
  EXPECT_EQ(p.small, 7);  // out of range for its type
  EXPECT_EQ(p.stamp, -1);
  EXPECT_EQ(p.ratio, 3.0);  // any number fits a floating-point field
  ASSERT_EQ(p.levels.size(), 2u);
  EXPECT_EQ(p.levels[0].id, 4);
  EXPECT_EQ(p.levels[0].stars, shop::Stars::Two);
  EXPECT_EQ(p.levels[0].best, 1.25f);
  EXPECT_EQ(p.levels[1].id, 0);
  EXPECT_EQ(p.levels[1].stars, shop::Stars::Three);
  EXPECT_EQ(p.levels[1].best, 99.5f);
}

TEST(JsonFormat, InvalidJsonIsAnErrorAndLeavesTheRecord) {
  // Read through plain pointers, each text ends at its first null byte, so the one starting \xff
  // arrives as two bytes.
  const char* bad[] = {"", "{", "{\"title\": }", "[1, 2", "{\"a\":1} trailing", "\xff\xfe\x00", "nul"};
  for (const char* text : bad) {
    Pack p;
    p.title = "kept";
    JsonReadResult r = FromJson(std::string_view(text), p);
    ASSERT_TRUE(r.error) << text;
    EXPECT_FALSE(r.error->reason.empty());
    EXPECT_EQ(p.title, "kept");
    EXPECT_FALSE(ParseJson(text));
  }
  // Valid JSON that is not an object is refused the same way.
  for (const char* text : {"[]", "3", "\"x\"", "null"}) {
    Pack p;
    EXPECT_TRUE(ParseJson(text)) << text;
    EXPECT_TRUE(FromJson(std::string_view(text), p).error) << text;
  }
  JsonParseResult parsed = ParseJson("{\"a\": [1, 2,, 3]}");
  ASSERT_FALSE(parsed);
  // The second comma is byte 12 counted from 0; the offset includes it, which makes 13.
  EXPECT_EQ(parsed.error.offset, 13u);
  EXPECT_EQ(parsed.error.line, 1u);
  EXPECT_EQ(parsed.error.column, 13u);
  // Lines from 1; columns count characters, so "é" is one.
  parsed = ParseJson("{\n  \"caf\xC3\xA9\": tru,\n}");
  ASSERT_FALSE(parsed);
  EXPECT_EQ(parsed.error.line, 2u);
  // Two spaces, the quoted name (six characters), colon, space and "tru" fill columns 1 to 13, so
  // the comma is at 14; counting bytes would give 15.
  EXPECT_EQ(parsed.error.column, 14u);
  EXPECT_EQ(parsed.error.reason.find("[json.exception"), std::string::npos) << parsed.error.reason;
}

TEST(JsonFormat, WritesDeclaredFieldsInOrderWithoutBlanks) {
  Pack p;
  p.title = "Caf\xC3\xA9 \"one\"";
  p.levels = {{1, shop::Stars::Three, 2.5f}};
  const std::string text = ToJson(p);
  EXPECT_EQ(text,
            R"({"title":"Café \"one\"","locked":true,"small":7,"stamp":-1,"ratio":0.5,)"
            R"("levels":[{"id":1,"stars":3,"best":2.5}]})");

  Pack back;
  back.title = "";
  EXPECT_TRUE(FromJson(std::string_view(text), back).ok());
  EXPECT_EQ(back.title, p.title);
  ASSERT_EQ(back.levels.size(), 1u);
  EXPECT_EQ(back.levels[0].stars, shop::Stars::Three);

  // A string that is not valid UTF-8 is written, not thrown on.
  p.title = "bad \xff byte";
  // Checks just the part before the bad byte, leaving open what is written in its place.
  EXPECT_NE(ToJson(p).find("\"title\":\"bad "), std::string::npos);
}
