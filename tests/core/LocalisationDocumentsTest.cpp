// Every shipped localisation document parses, and every language has each
// text English has, at the same index (callers address texts by position).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/formats/XmlDocument.h"

namespace {

// Each folder is compared with its own English document, so the folders may differ in length.
const std::vector<std::string> kFolders = {"Notifikacije", "Interfejs",  "Misije",
                                           "Items",        "ImenaItema", "MiniIgrice",
                                           "StickersCollection", "RiziDadad"};

// Written out by hand: a language missing here isn't checked. English is in the list too, which
// runs the scale check on its own document.
const std::vector<std::string> kLanguages = {
    "Engleski", "Francuski", "Spanski",     "Ruski",     "Portugalski", "Nemacki",  "Arapski",
    "Holandski", "Turski",   "Danski",      "Italijanski", "Vijetnamski", "Malezijski",
    "Indonezanski", "Tajlandski", "Poljski", "Srpski",   "Hrvatski",    "Kineski",  "Norveski",
    "Svedski",  "Japanski",  "Ceski",       "Koreanski", "Madjarski",   "Rumunski", "Finski"};

// A missing file and one that doesn't parse both come back as nullopt, so the messages below name
// both causes.
std::optional<engine::XmlDocument> Load(const std::string& folder, const std::string& language) {
  auto text = engine::Resources::LoadText("Lokalizacija/" + folder + "/" + language);
  if (!text) return std::nullopt;
  auto parsed = engine::XmlDocument::Parse(*text);
  if (!parsed) return std::nullopt;
  return std::move(parsed.document);
}

TEST(LocalisationDocuments, EveryLanguageHasEveryEnglishText) {
  for (const auto& folder : kFolders) {
    auto english = Load(folder, "Engleski");
    ASSERT_TRUE(english) << folder << "/Engleski missing or not XML";
    const engine::XmlNode englishRoot = english->Root();
    ASSERT_TRUE(englishRoot) << folder;
    // An empty English document would let each language pass with nothing compared.
    ASSERT_GT(englishRoot.ChildCount(), 0u) << folder;

    for (const auto& language : kLanguages) {
      auto doc = Load(folder, language);
      ASSERT_TRUE(doc) << folder << "/" << language << " missing or not XML";
      const engine::XmlNode root = doc->Root();
      ASSERT_TRUE(root) << folder << "/" << language;
      // Equal, not merely long enough: an extra text would shift the positions after it. Stopping
      // here on a mismatch also keeps Child(n) within both documents below.
      ASSERT_EQ(root.ChildCount(), englishRoot.ChildCount()) << folder << "/" << language;
      for (size_t n = 0; n < root.ChildCount(); ++n) {
        const engine::XmlNode child = root.Child(n);
        // A scale attribute, when present, must read as a number.
        if (auto scale = child.FirstAttribute()) {
          // stod throws when the value doesn't begin with a number or is out of range.
          EXPECT_NO_THROW((void)std::stod(scale->value)) << folder << "/" << language << " text " << n;
        }
        // A position that is empty in English asks nothing of the translations.
        if (englishRoot.Child(n).InnerText().empty()) continue;
        EXPECT_FALSE(child.InnerText().empty()) << folder << "/" << language << " lacks text " << n;
      }
    }
  }
}

TEST(LocalisationDocuments, PlaceholdersSurviveAndArabicCarriesThemBare) {
  auto doc = Load("Interfejs", "Engleski");
  ASSERT_TRUE(doc);
  // Fixed positions are pinned with their exact text, so a text inserted earlier in the document
  // fails here.
  EXPECT_EQ(doc->Root().Child(213).InnerText(), "Install [APP NAME] to unlock this item!");
  EXPECT_EQ(doc->Root().Child(153).InnerText(), "Day 1");
  auto arabic = Load("Interfejs", "Arapski");
  ASSERT_TRUE(arabic);
  // The game replaces the bare word in Arabic, where brackets would flip.
  EXPECT_NE(arabic->Root().Child(213).InnerText().find("APP NAME"), std::string::npos);
  EXPECT_EQ(arabic->Root().Child(213).InnerText().find("[APP NAME]"), std::string::npos);
}

}  // namespace
