#include "UiFixture.h"

#include "engine/core/Json.h"
#include "engine/base/Commands.h"
#include "engine/gfx/TextMesh.h"
#include "engine/text/Shaping.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCommands.h"

namespace uitest {
namespace {

using InterfaceText = UiTest;

Text* MakeText(GameObject* canvas, const std::string& name, Vector2 size, const std::string& text) {
  auto* t = UiTest::MakeBox(name, canvas, size)->gameObject().AddComponent<Text>();
  t->text = text;
  return t;
}

TEST_F(InterfaceText, BestFitShrinksUntilTheWholeTextFits) {
  GameObject* canvas = MakeCanvas("Canvas");
  Text* t = MakeText(canvas, "Caption", {200, 60}, "Watch a short video to spin the wheel again");
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 8;
  t->resizeTextMaxSize = 40;
  int used = t->fontSizeUsedForBestFit();
  EXPECT_LT(used, 40);
  EXPECT_GE(used, 8);
  TextLayout l = t->Layout();
  EXPECT_FALSE(l.brokeWord);
  EXPECT_LE(l.height(), 60.01f);
  EXPECT_GT(l.lines.size(), 1u);
  for (auto& line : l.lines) EXPECT_LE(line.width, 200.01f);
  // One size more would not fit.
  t->resizeTextForBestFit = false;
  t->verticalOverflow = Text::VerticalWrapMode::Overflow;
  t->fontSize = used + 1;
  TextLayout bigger = t->Layout();
  EXPECT_TRUE(bigger.brokeWord || bigger.height() > 60.01f);

  // A short text takes the largest size; a size that never fits the
  // smallest.
  t->resizeTextForBestFit = true;
  t->text = "Spin";
  EXPECT_EQ(t->fontSizeUsedForBestFit(), 40);
  t->text = "Incomprehensibilities";
  t->resizeTextMinSize = 30;
  EXPECT_EQ(t->fontSizeUsedForBestFit(), 30);

  // Preferred width is the unwrapped width in the text's font.
  t->fontSize = 20;
  EXPECT_FLOAT_EQ(t->preferredWidth(), t->fontAsset()->TextWidth("Incomprehensibilities", 20));
}

TEST_F(InterfaceText, ARectangleLowerThanOneLineStillShowsTheFirstLine) {
  GameObject* canvas = MakeCanvas("Canvas");
  // Thai lines are taller than the font size: at 22 this one needs more than 30 units.
  Text* t = MakeText(canvas, "Month", {300, 30}, "เดือนที่ 1/9");
  t->font = "Fonts/Thai";
  t->fontSize = 22;
  ASSERT_GT(t->Layout().lineHeight, 30.0f);
  for (bool bestFit : {false, true}) {
    SCOPED_TRACE(bestFit ? "best fit" : "fixed size");
    t->resizeTextForBestFit = bestFit;
    t->resizeTextMinSize = 20;
    t->resizeTextMaxSize = 22;
    TextLayout l = t->Layout();
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_EQ(Utf8::Encode(l.lines[0].display), t->text);
  }
  // The lines below the rectangle are still cut.
  t->resizeTextForBestFit = false;
  t->text = "เดือนที่ 1/9\nเดือนที่ 2/9";
  EXPECT_EQ(t->Layout().lines.size(), 1u);
  t->verticalOverflow = Text::VerticalWrapMode::Overflow;
  EXPECT_EQ(t->Layout().lines.size(), 2u);
}

TEST_F(InterfaceText, LinkIdUnderAScreenPoint) {
  GameObject* canvas = MakeCanvas("Canvas");
  Text* t = MakeText(canvas, "Consent", {380, 100},
                     "Read <#80ff80><link=\"privacy_policy_id\"><u>Privacy</u></link></color > and "
                     "<link=terms_of_services_id>Terms</link>. <odd> stays");
  t->fontSize = 20;
  t->alignment = TextAnchor::MiddleCenter;
  ASSERT_EQ(t->shownText(), "Read Privacy and Terms. <odd> stays");

  // The screen point of a shown character's centre (the canvas is at scale
  // 1, so world points are screen points).
  TextLayout l = t->Layout();
  auto pointOf = [&](size_t index) {
    Vector2 c = l.quads[index].center();
    Vector3 w = t->transform().TransformPoint({c.x, c.y, 0});
    return Vector2{w.x, w.y};
  };
  std::string shown = t->shownText();
  struct Case {
    const char* at;
    const char* link;
  } cases[] = {{"Read", ""}, {"Privacy", "privacy_policy_id"}, {"acy", "privacy_policy_id"},
               {" and", ""}, {"Terms", "terms_of_services_id"}, {"odd", ""}};
  for (const Case& c : cases) {
    size_t i = shown.find(c.at);
    ASSERT_NE(i, std::string::npos);
    EXPECT_EQ(t->FindLinkAt(pointOf(i)), c.link) << c.at;
  }
  EXPECT_EQ(t->FindLinkAt({2, 2}), "");  // outside the text
}

TEST_F(InterfaceText, ARightToLeftParagraphBreaksInReadingOrderAndStartsAtTheRightEdge) {
  GameObject* canvas = MakeCanvas("Canvas");
  // As written: not shaped beforehand.
  const std::string written = "نحن نحترم خصوصيتك ولا نشارك بياناتك مع أحد، ونستخدمها خلال 30 يوما لتحسين اللعبة فقط.";
  Text* t = MakeText(canvas, "Consent", {200, 200}, written);
  t->fontSize = 20;
  t->rightToLeft = true;
  const std::u32string logical = Utf8::Decode(written);
  const float left = -100, right = 100;  // the box, centred on the canvas

  TextLayout l = t->Layout();
  ASSERT_GE(l.lines.size(), 3u);
  std::string reassembled;
  for (const auto& line : l.lines) {
    // Each line holds the next words, and shows them as they would show alone.
    std::u32string words = logical.substr(size_t(line.begin), size_t(line.end - line.begin));
    while (!words.empty() && words.back() == U' ') words.pop_back();
    reassembled += Utf8::Encode(words) + (&line == &l.lines.back() ? "" : " ");
    EXPECT_EQ(Utf8::Encode(line.display), Shaping::RightToLeft(Utf8::Encode(words)));
    EXPECT_NEAR(line.x + line.width, right, 0.01f);  // upper left reads as "from the start": the right edge
    EXPECT_LE(line.width, 200.01f);
  }
  EXPECT_EQ(reassembled, written);
  // The first letter stands at the right edge, the next ones to its left.
  EXPECT_NEAR(l.quads[0].xMax(), right, 0.01f);
  EXPECT_LT(l.quads[2].x, l.quads[1].x);
  EXPECT_LT(l.quads[1].x, l.quads[0].x);
  EXPECT_FLOAT_EQ(t->preferredWidth(), t->fontAsset()->TextWidth(Shaping::RightToLeft(written), 20));

  // Mirrored alignment: upper right starts at the left edge, centre stays centred.
  t->alignment = TextAnchor::UpperRight;
  for (const auto& line : t->Layout().lines) EXPECT_NEAR(line.x, left, 0.01f);
  t->alignment = TextAnchor::MiddleCenter;
  for (const auto& line : t->Layout().lines) EXPECT_NEAR(line.x - left, right - (line.x + line.width), 0.01f);

  // Shaped beforehand and laid out left to right, the same paragraph would
  // start with its last words.
  t->rightToLeft = false;
  t->alignment = TextAnchor::UpperLeft;
  t->text = Shaping::RightToLeft(written);
  TextLayout ltr = t->Layout();
  EXPECT_NE(Utf8::Encode(ltr.lines[0].display).find(Shaping::RightToLeft("فقط.")), std::string::npos);
}

TEST_F(InterfaceText, TextCommandReportsWhatAnObjectShows) {
  UiCommands::Register();
  GameObject* canvas = MakeCanvas("Canvas");
  Text* t = MakeText(canvas, "Coins", {200, 50}, "<b>120</b>");
  t->font = "Fonts/Thai";
  t->fontSize = 24;
  Json r = Commands::Run("text Canvas/Coins");
  EXPECT_EQ(r["ok"], true) << r.dump();
  EXPECT_EQ(r["text"], "120");
  EXPECT_EQ(r["font"], "Fonts/Thai");
  EXPECT_EQ(r["size"], 24);
  MakeText(canvas, "Big  Title", {200, 50}, "Welcome");
  EXPECT_EQ(Commands::Run("text Canvas/Big  Title")["text"], "Welcome");

  auto* mesh = GameObject::Create("Bubble")->AddComponent<TextMesh>();
  mesh->text = "Hungry!";
  r = Commands::Run("text Bubble");
  EXPECT_EQ(r["text"], "Hungry!") << r.dump();
  EXPECT_EQ(r["font"], "Fonts/Standard");

  EXPECT_EQ(Commands::Run("text Canvas")["ok"], false);
  EXPECT_EQ(Commands::Run("text Nowhere")["ok"], false);
  EXPECT_EQ(Commands::Run("text")["ok"], false);
}

}  // namespace
}  // namespace uitest
