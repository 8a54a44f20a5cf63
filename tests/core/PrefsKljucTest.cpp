// The key table: each entry reads with its one default, writes register
// through PlayerPrefs, and families make the stored texts the saves hold.
#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/store/Store.h"
#include "tests/core/StoreFixture.h"

namespace {
using engine::Store;
using PrefsKljucevi = StoreFixture;

TEST_F(PrefsKljucevi, EntriesReadTheirDefaultAndWriteThroughTheRegistry) {
  // The checks rely on a store that starts without these keys, so each Get answers the default
  // held in its own table entry.
  EXPECT_EQ(Kljuc::jezik.Get(), "Engleski");
  EXPECT_EQ(Kljuc::brojKoina.Get(), 10000);
  // With the key absent, GetIli answers the caller's 1 while Get on the same entry answers 10000.
  EXPECT_EQ(Kljuc::brojKoina.GetIli(1), 1);  // a reader with its own fallback
  EXPECT_FLOAT_EQ(Kljuc::EnergijaSpavacaSoba.Get(), 50);
  EXPECT_FALSE(Kljuc::brojKoina.Has());

  Kljuc::brojKoina.Set(42);
  Kljuc::jezik.Set("Srpski");
  // The write is looked at from three sides: the raw store by its text key, the entry's own Get,
  // and the registry. An entry that wrote around PlayerPrefs would fail the last one.
  EXPECT_EQ(Store::GetInt("brojKoina"), 42);
  EXPECT_EQ(Kljuc::brojKoina.Get(), 42);
  EXPECT_EQ(Kljuc::jezik.Get(), "Srpski");
  EXPECT_TRUE(PlayerPrefs::ProveriKljuc("brojKoina"));
  EXPECT_TRUE(PlayerPrefs::ProveriKljuc("jezik"));

  Kljuc::brojKoina.Delete();
  EXPECT_FALSE(Store::HasKey("brojKoina"));
  EXPECT_EQ(Kljuc::brojKoina.Get(), 10000);
}

TEST_F(PrefsKljucevi, FamiliesMakeTheStoredTexts) {
  // A stored text must match letter for letter, or a value saved under it is no longer found. The
  // cases cover a minus sign kept in the text, an index in the middle, two indexes parted by E,
  // and text arguments.
  struct Slucaj {
    std::string napravljen, ocekivan;
  } slucajevi[] = {
      {Kljuc::pokupioNagradu(3).Ime(), "pokupioNagradu3"},
      {Kljuc::PokupioDnevnuNagradu(-1).Ime(), "PokupioDnevnuNagradu-1"},
      {Kljuc::kovceg(2).Ime(), "kovceg2kupljen"},
      {Kljuc::colorActiveCharacterC(4, 11).Ime(), "colorActiveCharacterC4E11"},
      {Kljuc::kupanje_("2026-12-26").Ime(), "kupanje_2026-12-26"},
      {Kljuc::nalepniceStrane("7Share").Ime(), "7Share"},
  };
  for (const auto& s : slucajevi) EXPECT_EQ(s.napravljen, s.ocekivan);

  Kljuc::characterActive(3).Set(5);
  // Writing member 3 must leave member 4 at its default.
  EXPECT_EQ(Store::GetInt("characterActive3"), 5);
  EXPECT_EQ(Kljuc::characterActive(4).Get(), 0);
}

}  // namespace
