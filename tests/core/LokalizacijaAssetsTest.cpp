// The shipped documents through the loaders and the driver: a text by
// index in English, in Arabic shaped right to left and in Thai with the
// Thai font.
#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/xmlParserUIText.h"
#include "engine/base/Commands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/formats/XmlDocument.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCommands.h"
#include "tests/core/StoreFixture.h"

namespace {

// Interface text 10 (the nail salon's "Nails") as the document stores it.
std::string Stored(const std::string& language) {
  // Reads the document without the loaders, so the expected text doesn't come from the code being
  // tested. On failure it returns a readable marker, which then shows up in the mismatch.
  auto text = engine::Resources::LoadText("Lokalizacija/Interfejs/" + language);
  if (!text) return "(no document)";
  auto parsed = engine::XmlDocument::Parse(*text);
  return parsed ? parsed.document->Root().Child(10).InnerText() : "(not XML)";
}

TEST_F(StoreFixture, ShippedInterfaceTextShownByLanguage) {
  engine::UiCommands::Register();
  struct Case {
    const char* language;
    const char* font;
    bool shaped;
  } cases[] = {{"Engleski", "Fonts/Decorative", false},
               {"Arapski", "Fonts/Standard", true},
               {"Tajlandski", "Fonts/Thai", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    PlayerPrefs::SetString("jezik", c.language);
    // The objects of the earlier languages stay in the scene, so each round needs names of its own
    // for the command to find the right label.
    auto* label = engine::GameObject::Create(std::string("Label") + c.language)->AddComponent<engine::Text>();
    auto* loader = engine::GameObject::Create(std::string("Screen") + c.language)->AddComponent<xmlParserUIText>();
    xmlParserUIText::Texts entry;
    entry.textTransform = label;
    entry.xmlIndex = 10;
    // Filled before the first step, because that frame is when the loader writes its texts.
    loader->texts = {entry};
    engine::Runtime::Step(1.0 / 60);

    std::string stored = Stored(c.language);
    ASSERT_FALSE(stored.empty());
    std::string expected = c.shaped ? engine::Shaping::RightToLeft(stored) : stored;
    // Shaping must really change this text, or the comparison below couldn't tell shaped from
    // unshaped.
    if (c.shaped) {
      EXPECT_NE(expected, stored);
    }

    auto shown = engine::Commands::Run(std::string("text Label") + c.language);
    ASSERT_TRUE(shown["ok"].get<bool>()) << shown.dump();
    EXPECT_EQ(shown["text"], expected);
    EXPECT_EQ(shown["font"], c.font);

    // This asks by folder and index, without the label, and must agree with it on text and font.
    auto byIndex = engine::Commands::Run("tekst Interfejs 10");
    ASSERT_TRUE(byIndex["ok"].get<bool>()) << byIndex.dump();
    EXPECT_EQ(byIndex["language"], c.language);
    EXPECT_EQ(byIndex["text"], expected);
    EXPECT_EQ(byIndex["font"], c.font);
  }
  // A folder that doesn't exist is answered with ok set to false, not with an empty text.
  EXPECT_FALSE(engine::Commands::Run("tekst Nema 10")["ok"].get<bool>());
}

}  // namespace
