// Texts by index in the stored language: the language rule, fonts by
// language, scales, Arabic shaping, the English fallback, and the scene
// loaders' fills and refills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DressUpLocalization.h"
#include "core/Konstante.h"
#include "core/Lokalizacija.h"
#include "core/PlayerPrefs.h"
#include "core/hintText.h"
#include "core/xmlParser.h"
#include "core/xmlParserKojiVracaTekst.h"
#include "core/xmlParserManikir.h"
#include "core/xmlParserPranjeZuba.h"
#include "core/xmlParserText.h"
#include "core/xmlParserUIText.h"
#include "core/xmlParserUITextMiniGames.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/TextMesh.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Text.h"
#include "tests/core/AssetsFixture.h"

using engine::Log;

namespace {

// Two lines, with digits in the first, so that shaping before joining the lines gives another
// result than joining first.
const std::string kArabicTwoLines = "سطر واحد 12\nسطر اثنان";

class LokalizacijaTest : public AssetsFixture {
 protected:
  void SetUp() override {
    AssetsFixture::SetUp();
    // A text's index is its place in the list, and the second string is its scale attribute. "big"
    // and "" are there as scales that aren't numbers; "/n" is a slash and a letter, while "\n" is
    // a real line break.
    Document("Interfejs", "Engleski",
             {{"Hello", "1"}, {"Small", "0.8"}, {"Letters", "big"}, {"Dobro/njutro", ""}, {"Line one\nLine two", "1"}});
    Document("Interfejs", "Francuski",
             {{"Bonjour", "1"}, {"Petit", "0.85"}, {"Lettres", "1"}, {"Bon/njour", "1"}, {"Ligne un\nLigne deux", "1"}});
    // Shorter than English: text 3 and 4 are missing.
    Document("Interfejs", "Arapski", {{"مرحبا", "1"}, {"صغير", "0.8"}, {kArabicTwoLines, "1"}});
    Document("Interfejs", "Tajlandski", {{"สวัสดี", "1"}, {"เล็ก", "1"}, {"ตัวอักษร", "1"}, {"ดี", "1"}, {"บรรทัด", "1"}});
    // Items exists in English alone and Misije in no language, which gives the fallback test its
    // two kinds of missing document.
    Document("Items", "Engleski", {{"Hat", "1"}, {"Dress", "0.9"}});
    Document("MiniIgrice", "Engleski", {{"Play", "1"}, {"Again", "1"}});
    Document("MiniIgrice", "Francuski", {{"Jouer", "1"}, {"Encore", "1"}});
    // Log checks look for a message anywhere in the log, so it has to start empty.
    Log::Clear();
  }
  static void Jezik(const std::string& jezik) { PlayerPrefs::SetString("jezik", jezik); }

  static engine::TextMesh* Mesh(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::TextMesh>();
  }
  static engine::Text* UiText(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
  }
  // With `lokalizuj` false the loader leaves the entry's text alone but still sets its font.
  static xmlParser::Texts Entry3D(engine::TextMesh* t, int index, bool lokalizuj = true) {
    xmlParser::Texts e;
    e.textTransform = t;
    e.xmlIndex = index;
    e.lokalizujText = lokalizuj;
    return e;
  }
  static xmlParserUIText::Texts EntryUi(engine::Text* t, int index, bool flat = false) {
    xmlParserUIText::Texts e;
    e.textTransform = t;
    e.xmlIndex = index;
    e.flatTheText = flat;
    return e;
  }
};

// The name becomes part of an asset path, so only an exact match with a known name is used. A
// path, a name in other case and an empty string all read as the default.
TEST_F(LokalizacijaTest, StoredLanguageIsOneOfTheKnownNamesOrTheDefault) {
  struct Case {
    const char* stored;  // nullptr: no key
    const char* expected;
  } cases[] = {
      {nullptr, "Engleski"},          {"Tajlandski", "Tajlandski"},   {"Finski", "Finski"},
      {"../../../etc/passwd", "Engleski"}, {"Lokalizacija/Interfejs/Arapski", "Engleski"},
      {"engleski", "Engleski"},       {"", "Engleski"},
  };
  for (const auto& c : cases) {
    if (c.stored) Jezik(c.stored); else PlayerPrefs::DeleteKey("jezik");
    EXPECT_EQ(Lokalizacija::TrenutniJezik(), c.expected) << (c.stored ? c.stored : "(none)");
  }
  // An unknown name reads as the default even where a member defaults to
  // the literal English name.
  Konstante::defaultJezik = "Francuski";
  Jezik("Klingonski");
  // English is passed as the fallback, yet the answer is Konstante::defaultJezik. The lookup below
  // then reads the French document, so both agree on the language.
  EXPECT_EQ(Lokalizacija::TrenutniJezik(Lokalizacija::kEngleski), "Francuski");
  EXPECT_TRUE(Log::Contains("unknown language \"Klingonski\""));
  xmlParserKojiVracaTekst lookup;
  EXPECT_EQ(lookup.VratiMiTekstInterfejs(0), "Bonjour");
}

// Needs no documents, only the list of names. The three classes add up to the 27 names (1 + 6 +
// 20), so a new language changes these counts.
TEST(Lokalizacija, FontClassOfEveryLanguage) {
  using K = Lokalizacija::FontKlasa;
  int thai = 0, standard = 0, special = 0;
  for (const auto& jezik : Lokalizacija::ImenaLok()) {
    switch (Lokalizacija::ProveriJezikZaFont(jezik)) {
      case K::Thai: ++thai; break;
      case K::Standard: ++standard; break;
      case K::Specijalni: ++special; break;
    }
  }
  EXPECT_EQ(Lokalizacija::ImenaLok().size(), 27u);
  EXPECT_EQ(thai, 1);
  EXPECT_EQ(standard, 6);
  EXPECT_EQ(special, 20);
  EXPECT_EQ(Lokalizacija::ProveriJezikZaFont("Tajlandski"), K::Thai);
  for (const char* j : {"Arapski", "Ruski", "Vijetnamski", "Japanski", "Kineski", "Koreanski"})
    EXPECT_EQ(Lokalizacija::ProveriJezikZaFont(j), K::Standard) << j;
  EXPECT_EQ(Lokalizacija::ProveriJezikZaFont("Srpski"), K::Specijalni);
}

// The whole value has to be a finite number, with spaces around it allowed: " 1.2 " gives 1.2,
// while "0.8x" and "0,8" give 1 instead of a partly read number. "nan" and "inf" parse as numbers
// in C++ and have to be refused separately.
TEST(Lokalizacija, ScaleAttributeReadsAsANumberOrOne) {
  struct Case {
    const char* value;
    float scale;
  } cases[] = {{"1", 1}, {"0.8", 0.8f}, {"0.85", 0.85f}, {" 1.2 ", 1.2f}, {"big", 1}, {"", 1},
               {"0,8", 1}, {"0.8x", 1}, {"nan", 1}, {"inf", 1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Lokalizacija::ParsirajVelicinu(c.value), c.scale) << c.value;
}

TEST_F(LokalizacijaTest, LookupsGiveTheTextOfTheStoredLanguageShapedForArabic) {
  xmlParserKojiVracaTekst lookup;
  EXPECT_EQ(lookup.VratiMiTekstInterfejs(0), "Hello");  // no key: English
  EXPECT_EQ(lookup.aset, "Lokalizacija/Interfejs/Engleski");
  Jezik("Francuski");
  EXPECT_EQ(lookup.VratiMiTekstInterfejs(0), "Bonjour");  // read anew on every call
  EXPECT_EQ(lookup.VratiMiTekst(1), "Encore");            // MiniIgrice
  // BezEntera puts a space where the line break was.
  EXPECT_EQ(lookup.VratiMiTekstInterfejsBezEntera(4), "Ligne un Ligne deux");

  Jezik("Tajlandski");
  EXPECT_EQ(lookup.VratiMiTekstInterfejs(0), "สวัสดี");  // no shaping

  Jezik("Arapski");
  EXPECT_EQ(lookup.VratiMiTekstInterfejs(0), engine::Shaping::RightToLeft("مرحبا"));
  EXPECT_NE(lookup.VratiMiTekstInterfejs(0), "مرحبا");
  // Shaped line by line first, then put on one line.
  std::string shapedFirst = Lokalizacija::BezEntera(engine::Shaping::RightToLeft(kArabicTwoLines));
  // If the two orders gave the same string, the check after this would prove nothing about which
  // one the lookup uses.
  ASSERT_NE(shapedFirst, engine::Shaping::RightToLeft(Lokalizacija::BezEntera(kArabicTwoLines)));
  EXPECT_EQ(lookup.VratiMiTekstInterfejsBezEntera(2), shapedFirst);

  xmlParserText text;
  // Scales are read from the same entry as the text, at the same index.
  EXPECT_FLOAT_EQ(text.VratiVelicinu(1), 0.8f);
  DressUpLocalization dressUp;
  Jezik("Engleski");
  EXPECT_EQ(dressUp.VratiMiTekst(1), "Dress");
  EXPECT_FLOAT_EQ(dressUp.VratiVelicinu(1), 0.9f);
}

TEST_F(LokalizacijaTest, ADocumentReadBeforeIsReadAgainOnceItsFileChanged) {
  Jezik("Francuski");
  xmlParserKojiVracaTekst lookup;
  EXPECT_EQ(lookup.VratiMiTekstInterfejs(0), "Bonjour");
  // The same lookup object is used after the rewrite, so nothing it kept from the first read may
  // hide the new file.
  Document("Interfejs", "Francuski", {{"Salut", "1"}});
  EXPECT_EQ(lookup.VratiMiTekstInterfejs(0), "Salut");
  // Broken since: logged, and English fills in, as for a document never read.
  Write("Lokalizacija/Interfejs/Francuski.xml", "<texts><t>Salut");
  Log::Clear();
  // The last good text, "Salut", isn't kept once the file stops parsing.
  EXPECT_EQ(lookup.VratiMiTekstInterfejs(0), "Hello");
  EXPECT_TRUE(Log::Contains("is not a text document"));
}

// The stored language is tried first, then English, then an empty string. Each miss is logged with
// the document it was missing from, so a text that English lacks too is logged under Engleski:
// index -1 with Arabic stored ends that way.
TEST_F(LokalizacijaTest, AMissingTextIsLoggedThenEnglishThenEmpty) {
  struct Case {
    const char* jezik;
    const char* folder;
    int index;
    const char* expected;
    const char* logged;
  } cases[] = {
      // Past the end of the Arabic document: the English text, unshaped.
      {"Arapski", "Lokalizacija/Interfejs/", 3, "Dobro/njutro", "Text fali: Lokalizacija/Interfejs/Arapski 3"},
      // No French document at all.
      {"Francuski", "Lokalizacija/Items/", 1, "Dress", "Text fali: Lokalizacija/Items/Francuski 1"},
      {"Engleski", "Lokalizacija/Interfejs/", 99, "", "Text fali: Lokalizacija/Interfejs/Engleski 99"},
      {"Arapski", "Lokalizacija/Interfejs/", -1, "", "Text fali: Lokalizacija/Interfejs/Engleski -1"},
      // No document in any language.
      {"Francuski", "Lokalizacija/Misije/", 0, "", "Text fali: Lokalizacija/Misije/Engleski 0"},
  };
  for (const auto& c : cases) {
    Jezik(c.jezik);
    Log::Clear();
    // Tekst gives the text as stored. The English fallback therefore stays unshaped even while
    // Arabic is the language.
    EXPECT_EQ(Lokalizacija::Tekst(c.folder, c.index, Lokalizacija::kEngleski), c.expected) << c.folder << c.index;
    EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
  }
  // Not a document at all.
  Write("Lokalizacija/Interfejs/Srpski.xml", "<texts><t>unclosed");
  Jezik("Srpski");
  // A document that doesn't parse counts as missing, so the English text is used.
  EXPECT_EQ(xmlParserText().VratiMiTekst(0), "Hello");
}

TEST_F(LokalizacijaTest, SceneLoaderFillsTextsScalesFontsAndMaterialsByLanguage) {
  auto* hello = Mesh("Hello");
  auto* small = Mesh("Small");
  auto* letters = Mesh("Letters");
  auto* keep = Mesh("Keep");
  keep->text = "12:00";
  auto* parser = engine::GameObject::Create("Texts")->AddComponent<xmlParser>();
  parser->ThaiMat = engine::Material::Create("Thai");
  parser->StandardFontMat = engine::Material::Create("Standard");
  // The list covers an entry with a scale, one with an invalid scale, one that keeps its text, and
  // an empty slot without a text object, which the loader has to get past.
  parser->texts = {Entry3D(hello, 0), Entry3D(small, 1), Entry3D(letters, 2), Entry3D(keep, 0, false), {}};
  Frames(1);

  EXPECT_TRUE(parser->prviPut);
  EXPECT_EQ(parser->trenutniJezik, "Engleski");
  EXPECT_EQ(hello->text, "Hello");
  EXPECT_EQ(small->text, "Small");
  // The scale is kept in the entry as well as applied to the transform.
  EXPECT_FLOAT_EQ(parser->texts[1].textScale, 0.8f);
  EXPECT_FLOAT_EQ(small->transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(letters->transform().localScale().y, 1.0f);  // "big" is no number
  EXPECT_EQ(keep->text, "12:00");
  EXPECT_EQ(keep->fontName, "Fonts/Decorative");  // the font reaches every entry

  Jezik("Tajlandski");
  // Refills at once: the checks follow without a frame in between.
  parser->PromeniJezik();
  EXPECT_EQ(hello->text, "สวัสดี");
  EXPECT_EQ(hello->fontName, "Fonts/Thai");
  EXPECT_EQ(hello->sharedMaterial(), parser->ThaiMat);

  Jezik("Arapski");
  parser->PromeniJezik();
  EXPECT_EQ(hello->fontName, "Fonts/Standard");
  EXPECT_EQ(hello->sharedMaterial(), parser->StandardFontMat);
  EXPECT_EQ(hello->text, engine::Shaping::RightToLeft("مرحبا"));
  // Still the original text after two language changes, so the flag holds on refills too, not just
  // on the first fill.
  EXPECT_EQ(keep->text, "12:00");
  EXPECT_EQ(parser->VratiMiTekst(1), engine::Shaping::RightToLeft("صغير"));

  Jezik("Ruski");  // no Russian document: English, with the standard font
  parser->PromeniJezik();
  EXPECT_EQ(hello->text, "Hello");
  // The font goes by the stored language, not by the language the text was found in.
  EXPECT_EQ(hello->fontName, "Fonts/Standard");
}

TEST_F(LokalizacijaTest, ReEnablingAfterALanguageChangeRefillsAndOtherwiseNot) {
  auto* label = UiText("Label");
  auto* screen = engine::GameObject::Create("Screen");
  auto* parser = screen->AddComponent<xmlParserUIText>();
  parser->texts = {EntryUi(label, 0)};
  Frames(1);
  ASSERT_EQ(label->text, "Hello");
  EXPECT_EQ(label->font, "Fonts/Decorative");

  // A text that no document holds, so a refill would be noticed.
  label->text = "changed by the screen";
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(label->text, "changed by the screen");  // same language: no refill

  Jezik("Francuski");
  screen->SetActive(false);
  screen->SetActive(true);
  // The refill happens inside SetActive, with no frame run. The loader remembers the language of
  // its last fill in trenutniJezik and compares it with the stored one.
  EXPECT_EQ(label->text, "Bonjour");
  EXPECT_EQ(parser->trenutniJezik, "Francuski");
}

// A missing document at the first fill is treated differently from one missing in PromeniJezik:
// there English fills in, here the scene keeps the texts it was built with.
TEST_F(LokalizacijaTest, SceneLoaderWithoutTheStoredLanguagesDocumentLeavesTheScene) {
  Jezik("Danski");  // known, but this folder has no Danish document
  auto* label = UiText("Label");
  label->text = "as built";
  auto* screen = engine::GameObject::Create("Screen");
  auto* parser = screen->AddComponent<xmlParserUIText>();
  parser->texts = {EntryUi(label, 0)};
  Frames(1);
  // Cleared by the failed first fill, and it stays so, which is why adding the document below
  // changes nothing.
  EXPECT_FALSE(parser->proveriLokalizaciju);
  EXPECT_EQ(label->text, "as built");

  Document("Interfejs", "Danski", {{"Hej", "1"}});
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(label->text, "as built");  // not retried before the scene loads again
}

TEST_F(LokalizacijaTest, InterfaceLoaderFlattensSlashNAndReportsEmptySlots) {
  auto* flat = UiText("Flat");
  auto* after = UiText("After");
  auto* lines = UiText("Lines");
  auto* parser = engine::GameObject::Create("Screen")->AddComponent<xmlParserUIText>();
  xmlParserUIText::Texts empty;
  empty.description = "missing label";
  // The order matters: the first entry flattens text 3, and the second, without the flag, then
  // gets the flattened version.
  parser->texts = {EntryUi(flat, 3, true), EntryUi(after, 3), EntryUi(lines, 4, true), empty};
  Frames(1);
  EXPECT_EQ(flat->text, "Dobro jutro");
  EXPECT_EQ(after->text, "Dobro jutro");  // the flattened text stays for its index
  EXPECT_EQ(lines->text, "Line one\nLine two");  // a real line break is kept
  // The description is the only thing that identifies a slot without a label, so the log carries
  // it.
  EXPECT_TRUE(Log::Contains("Text fali: missing label"));
}

// Takes the same entries as the interface loader; the difference tested is the folder, where index
// 0 is "Jouer" and not "Bonjour".
TEST_F(LokalizacijaTest, MiniGameLoaderReadsItsOwnFolder) {
  Jezik("Francuski");
  auto* label = UiText("Label");
  auto* parser = engine::GameObject::Create("Screen")->AddComponent<xmlParserUITextMiniGames>();
  parser->texts = {EntryUi(label, 0)};
  Frames(1);
  EXPECT_EQ(label->text, "Jouer");
  EXPECT_EQ(parser->aset, "Lokalizacija/MiniIgrice/Francuski");
}

TEST_F(LokalizacijaTest, FixedListLoadersFillOnceAndSkipEmptySlots) {
  Jezik("Tajlandski");
  auto* first = Mesh("First");
  auto* third = Mesh("Third");
  auto* parser = engine::GameObject::Create("Salon")->AddComponent<xmlParserManikir>();
  parser->Tekstovi = {first, nullptr, third};
  // Texts and indices are paired by position. The empty middle slot uses up its index, so the
  // third label gets text 2, not text 1.
  parser->brojkeZaTekstove = {0, 1, 2};
  Frames(1);
  EXPECT_EQ(first->text, "สวัสดี");
  EXPECT_EQ(third->text, "ตัวอักษร");
  EXPECT_EQ(first->fontName, "Fonts/Thai");
  // This loader passes over an empty slot silently, while the one for teeth below reports its own.
  EXPECT_FALSE(Log::Contains("no text object"));

  Jezik("Engleski");
  parser->gameObject().SetActive(false);
  parser->gameObject().SetActive(true);
  Frames(1);
  // Unlike the loaders that compare languages when enabled, this one keeps the Thai text after the
  // language has changed. Loading the scene again is what updates it, as the last test shows.
  EXPECT_EQ(first->text, "สวัสดี");  // never refreshes

  auto* teeth = engine::GameObject::Create("Teeth")->AddComponent<xmlParserPranjeZuba>();
  EXPECT_EQ(teeth->brojkeZaTekstove, std::vector<int>{68});
  Frames(1);  // its one slot is empty: reported, nothing else
  EXPECT_TRUE(Log::Contains("no text object 0 for text 68"));
}

TEST_F(LokalizacijaTest, HintShowsOneOfItsTextsOnOneLine) {
  // A fixed seed makes the twenty picks the same on each run.
  engine::Random::Seed(7);
  auto* label = UiText("Hint");
  auto* hint = engine::GameObject::Create("Loading")->AddComponent<hintText>();
  hint->hintTXT = label;
  hint->indeksi = {4, 0};
  for (int i = 0; i < 20; ++i) {
    hint->IzaberiTekst();
    // The list holds indices 4 and 0, and text 4 has two lines, so a pick of it must arrive joined
    // by a space.
    EXPECT_TRUE(label->text == "Line one Line two" || label->text == "Hello") << label->text;
  }
  EXPECT_EQ(label->font, "Fonts/Decorative");
}

TEST_F(LokalizacijaTest, ChangingTheLanguageAndReloadingChangesEveryLoadersTexts) {
  // The scene names its targets by object name, and the loader fields are filled from these
  // entries. The four loaders cover two text types and two folders.
  Write("scenes/Texts.json", R"({"name": "Texts", "objects": [
    {"name": "Title", "components": [{"type": "TextMesh", "text": "-"}]},
    {"name": "Salon", "components": [{"type": "TextMesh", "text": "-"}]},
    {"name": "Label", "components": [{"type": "Text", "text": "-"}]},
    {"name": "Game", "components": [{"type": "Text", "text": "-"}]},
    {"name": "Loaders", "components": [
      {"type": "xmlParser", "texts": [{"description": "title", "textTransform": "Title", "xmlIndex": 1}]},
      {"type": "xmlParserUIText", "texts": [{"textTransform": "Label", "xmlIndex": 0}]},
      {"type": "xmlParserUITextMiniGames", "texts": [{"textTransform": "Game", "xmlIndex": 1}]},
      {"type": "xmlParserManikir", "Tekstovi": ["Salon"], "brojkeZaTekstove": [3]}]}]})");
  engine::SceneManager::SetBuildList({"Texts"});
  // Finds the objects again on each call, because loading the scene replaces them and pointers
  // kept from before would be stale.
  auto shown = [] {
    std::vector<std::string> texts;
    for (const char* name : {"Title", "Salon"}) texts.push_back(engine::GameObject::Find(name)->GetComponent<engine::TextMesh>()->text);
    for (const char* name : {"Label", "Game"}) texts.push_back(engine::GameObject::Find(name)->GetComponent<engine::Text>()->text);
    return texts;
  };
  std::string error;
  // Index 0 is the only scene in the build list set above.
  ASSERT_TRUE(engine::SceneManager::LoadNow(0, &error)) << error;
  Frames(1);
  // Title and Salon come first, then the two UI labels. Text 3 keeps its "/n" here, since the
  // fixed-list loader doesn't flatten it.
  EXPECT_EQ(shown(), (std::vector<std::string>{"Small", "Dobro/njutro", "Hello", "Again"}));

  Jezik("Francuski");
  ASSERT_TRUE(engine::SceneManager::LoadNow(0, &error)) << error;
  Frames(1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"Petit", "Bon/njour", "Bonjour", "Encore"}));
  // The French scale replaces the English 0.8 and isn't multiplied with it, as the reload starts
  // from a fresh object.
  EXPECT_FLOAT_EQ(engine::GameObject::Find("Title")->transform().localScale().x, 0.85f);
}

}  // namespace
