// The preferences layer and its key registry: what a write records, the
// stored form and its loading, and the stored form keeping up with new keys.
#include <gtest/gtest.h>

#include <map>

#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsX.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "tests/core/StoreFixture.h"

namespace {
using engine::Store;

std::vector<std::pair<std::string, int>> Registry() {
  std::vector<std::pair<std::string, int>> out;
  for (auto& p : PlayerPrefs::listaItemaPrefs()) out.push_back({p.key, p.tip});
  return out;
}

using Prefs = StoreFixture;

TEST_F(Prefs, EachKeyIsRegisteredOnceWithItsFirstType) {
  PlayerPrefs::SetInt("brojKoina", 100);
  PlayerPrefs::SetInt("brojKoina", 200);
  PlayerPrefs::SetFloat("zvuk", 0.5f);
  PlayerPrefs::SetString("Jezik", "Engleski");
  PlayerPrefs::SetString("jezik", "Srpski");  // another key: case counts
  PlayerPrefs::SetString("brojKoina", "mnogo");  // keeps type 2
  EXPECT_EQ(Registry(), (std::vector<std::pair<std::string, int>>{
                            {"brojKoina", 2}, {"zvuk", 1}, {"Jezik", 3}, {"jezik", 3}}));
  EXPECT_TRUE(PlayerPrefs::ProveriKljuc("jezik"));
  EXPECT_FALSE(PlayerPrefs::ProveriKljuc("JEZIK"));
  // The value follows the last write; reading it as an int answers the default.
  EXPECT_EQ(PlayerPrefs::GetString("brojKoina"), "mnogo");
  EXPECT_EQ(PlayerPrefs::GetInt("brojKoina", -1), -1);
}

TEST_F(Prefs, ReadsAnswerTheirDefaultsForMissingKeys) {
  EXPECT_EQ(PlayerPrefs::GetInt("nema"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("nema", 4), 4);
  EXPECT_EQ(PlayerPrefs::GetFloat("nema"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("nema", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("nema"), "");
  EXPECT_EQ(PlayerPrefs::GetString("nema", "x"), "x");
  EXPECT_FALSE(PlayerPrefs::HasKey("nema"));
  EXPECT_TRUE(Registry().empty());  // reads register nothing
}

TEST_F(Prefs, LoadingTheStoredRegistry) {
  struct Case {
    const char* name;
    std::map<int, std::string> stored;
    std::vector<std::pair<std::string, int>> loaded;
    bool error;
  };
  const Case cases[] = {
      {"in order", {{0, "brojKoina###2"}, {1, "jezik###3"}, {2, "zvuk###1"}},
       {{"brojKoina", 2}, {"jezik", 3}, {"zvuk", 1}}, false},
      {"a gap ends it", {{0, "a###2"}, {1, "b###3"}, {3, "d###1"}}, {{"a", 2}, {"b", 3}}, false},
      {"no separator", {{0, "a###2"}, {1, "b"}, {2, "c###1"}}, {{"a", 2}}, true},
      {"type not a number", {{0, "a###2"}, {1, "b###x"}, {2, "c###1"}}, {{"a", 2}}, true},
      {"empty type", {{0, "a###"}}, {}, true},
      {"type too large", {{0, "a###99999999999"}}, {}, true},
      {"duplicate kept", {{0, "a###1"}, {1, "a###3"}}, {{"a", 1}, {"a", 3}}, false},
      {"extra pieces ignored", {{0, "a###2###zzz"}}, {{"a", 2}}, false},
      {"empty key", {{0, "###3"}}, {{"", 3}}, false},
      {"nothing stored", {}, {}, false},
  };
  for (const Case& c : cases) {
    Reopen();
    for (auto& [i, text] : c.stored) Store::SetString(PlayerPrefs::StoredKey(i), text);
    PlayerPrefs::SetInt("rani", 1);  // written before the load: joins the list after it
    engine::Log::Clear();
    PlayerPrefs::UcitajListu();
    auto expected = c.loaded;
    expected.push_back({"rani", 2});
    EXPECT_EQ(Registry(), expected) << c.name;
    EXPECT_EQ(Store::GetString(PlayerPrefs::StoredKey(c.loaded.size())), "rani###2") << c.name;
    bool logged = false;
    for (auto& l : engine::Log::Take()) logged |= l.level == engine::LogLevel::Error;
    EXPECT_EQ(logged, c.error) << c.name;
  }
}

TEST_F(Prefs, DuplicateLoadedKeyGetsNoThirdEntry) {
  Store::SetString("LISTA0", "a###2");
  Store::SetString("LISTA1", "a###2");
  PlayerPrefs::UcitajListu();
  PlayerPrefs::SetInt("a", 3);
  EXPECT_EQ(Registry().size(), 2u);
  EXPECT_FALSE(Store::HasKey("LISTA2"));
}

TEST_F(Prefs, SavingTheWholeRegistry) {
  Store::SetString("LISTA5", "star###2");
  PlayerPrefs::SacuvajCeluListu();  // empty: stores and deletes nothing
  EXPECT_FALSE(Store::HasKey("LISTA0"));
  EXPECT_EQ(Store::GetString("LISTA5"), "star###2");

  PlayerPrefs::SetInt("brojKoina", 1);
  PlayerPrefs::SetString("jezik", "Srpski");
  PlayerPrefs::DeleteKey("brojKoina");  // the registry keeps it
  PlayerPrefs::SacuvajCeluListu();
  EXPECT_EQ(Store::GetString("LISTA0"), "brojKoina###2");
  EXPECT_EQ(Store::GetString("LISTA1"), "jezik###3");
  EXPECT_EQ(Store::GetString("LISTA5"), "star###2");  // beyond the registry: untouched
}

TEST_F(Prefs, StoredRegistryFollowsNewKeysOnceLoaded) {
  // Before the load a new key stays in memory: its position may hold a
  // stored entry that the load is still to read.
  Store::SetString("LISTA0", "stari###2");
  PlayerPrefs::SetInt("rani", 1);
  EXPECT_EQ(Store::GetString("LISTA0"), "stari###2");

  // The load puts the early key after the stored ones.
  PlayerPrefs::UcitajListu();
  EXPECT_EQ(Store::GetString("LISTA1"), "rani###2");
  PlayerPrefs::SetFloat("novi", 1);
  EXPECT_EQ(Store::GetString("LISTA2"), "novi###1");
  PlayerPrefs::SetFloat("novi", 2);
  EXPECT_FALSE(Store::HasKey("LISTA3"));

  // Saved and killed: the next process finds all three.
  PlayerPrefs::Save();
  Reopen();
  PlayerPrefs::UcitajListu();
  EXPECT_EQ(Registry(), (std::vector<std::pair<std::string, int>>{{"stari", 2}, {"rani", 2}, {"novi", 1}}));
}

TEST_F(Prefs, AfterDeleteAllTheNextNewKeyStoresTheWholeRegistry) {
  PlayerPrefs::UcitajListu();
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(Store::HasKey("LISTA0"));
  EXPECT_EQ(Registry().size(), 2u);  // memory keeps it
  PlayerPrefs::SetInt("a", 5);       // known key: nothing more
  EXPECT_FALSE(Store::HasKey("LISTA0"));
  PlayerPrefs::SetString("c", "x");
  EXPECT_EQ(Store::GetString("LISTA0"), "a###2");
  EXPECT_EQ(Store::GetString("LISTA1"), "b###2");
  EXPECT_EQ(Store::GetString("LISTA2"), "c###3");
}

TEST_F(Prefs, PrintsTheRegistryToTheLog) {
  PlayerPrefs::SetInt("brojKoina", 1);
  PlayerPrefs::SetString("jezik", "Srpski");
  engine::Log::Clear();
  PlayerPrefs::StampajListu();
  std::vector<std::string> lines;
  for (auto& l : engine::Log::Take()) {
    EXPECT_EQ(l.level, engine::LogLevel::Warning);
    lines.push_back(l.text);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"PocetakListe", "Lista: brojKoina ---- 2", "Lista: jezik ---- 3",
                                             "KrajListe"}));
}

TEST_F(Prefs, ArraysAreTextKeysAndReadBackByTheirRules) {
  PlayerPrefsX::SetBoolArray("flags", {true, false, true});
  PlayerPrefsX::SetIntArray("numbers", {4, -2, 0});
  PlayerPrefsX::SetBoolArray("none", {});
  EXPECT_EQ(Registry(), (std::vector<std::pair<std::string, int>>{{"flags", 3}, {"numbers", 3}, {"none", 3}}));
  struct BoolCase { const char* key; bool value; int size; std::vector<bool> read; };
  const BoolCase bools[] = {
      {"flags", false, 3, {true, false, true}},
      {"flags", true, 5, {true, false, true, true, true}},  // padded with the default
      {"flags", false, 2, {true, false}},                   // cut
      {"missing", true, 2, {true, true}},
      {"none", false, 2, {false, false}},
  };
  for (const BoolCase& c : bools)
    EXPECT_EQ(PlayerPrefsX::GetBoolArray(c.key, c.value, c.size), c.read) << c.key << " " << c.size;
  // Int arrays come back as stored, whatever the size asked.
  EXPECT_EQ(PlayerPrefsX::GetStoredIntArray("numbers", 7), (std::vector<int>{4, -2, 0}));
  EXPECT_EQ(PlayerPrefsX::GetIntArray("missing", 7, 2), (std::vector<int>{7, 7}));
  PlayerPrefsX::SetIntArray("numbers", {});
  EXPECT_EQ(PlayerPrefsX::GetStoredIntArray("numbers", 7), (std::vector<int>{}));
}

}  // namespace
