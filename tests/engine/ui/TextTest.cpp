#include "UiFixture.h"
#include "engine/base/Commands.h"
#include "engine/gfx/TextMesh.h"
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
