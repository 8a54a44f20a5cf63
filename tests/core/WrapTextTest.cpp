// Word wrapping of speech bubbles and fortune texts.
#include <gtest/gtest.h>

#include "core/WrapText.h"

namespace {

TEST(WrapText, BreaksAtBlanksIntoLinesOfTheLimit) {
  struct Case {
    const char* text;
    int limit;
    const char* wrapped;
  } cases[] = {
      {"one two three four", 12, "one two\nthree four"},
      {"abcdefghijklmno is long", 12, "abcdefghijklmno\nis long"},  // a longer word stands alone
      {"a  b", 12, "a  b"},                                           // two blanks stay two blanks
      {"one\ntwo\tthree", 25, "one two three"},                    // the input's breaks are discarded
      {"twelve chars twelve chars", 12, "twelve chars\ntwelve chars"},
      {"x", 12, "x"},
      {"", 12, ""},
      {"čćžšđ čćžšđ čćžšđ", 11, "čćžšđ čćžšđ\nčćžšđ"},  // characters, not bytes
  };
  for (const auto& c : cases) {
    WrapText wrap;
    EXPECT_EQ(wrap.SrediDuzinuTekstaCustom(c.text, c.limit), c.wrapped) << c.text;
  }
}

TEST(WrapText, DefaultsAndWrappingTheLastResultAgain) {
  WrapText wrap;
  std::string once = wrap.SrediDuzinuTeksta("the cat is hungry and sleepy");
  EXPECT_EQ(once, "the cat is\nhungry and\nsleepy");
  EXPECT_EQ(wrap.wrappedText, once);
  EXPECT_EQ(wrap.SrediDuzinuTekstaCustom(once, 3), once);  // the last result comes back unchanged
  EXPECT_EQ(wrap.SrediDuzinuTekstaCookie("a fortune cookie says you will be lucky today"),
            "a fortune cookie says you\nwill be lucky today");
}

}  // namespace
