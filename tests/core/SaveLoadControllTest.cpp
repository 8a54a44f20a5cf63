// Save slots and the cloud snapshot: what a record carries, a restore that
// gives back exactly the saved store, and damaged slots or snapshots that
// change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/SaveLoadControll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Files.h"
#include "engine/store/Store.h"
#include "tests/core/StoreFixture.h"

using engine::Store;

namespace {

using Data = SaveLoadControll::PlayerPrefsData;

// Every stored key but the registry's own entries, as text.
std::map<std::string, std::string> Sadrzaj() {
  std::map<std::string, std::string> m;
  // Registry entries are left out because they can change while the player's values stay the same,
  // for example when a key is registered.
  for (auto& e : Store::Entries()) {
    if (Data::KljucRegistra(e.key)) continue;
    const auto& v = e.value;
    // The type is part of the text, so an int 3 and a text "3" under one key compare as different.
    // A float is printed with six decimals, 55.5 as 55.500000.
    m[e.key] = std::string(engine::ToString(v.type)) + ":" +
               (v.type == engine::PrefType::String ? v.s
                : v.type == engine::PrefType::Int  ? std::to_string(v.i)
                                                   : std::to_string(v.f));
  }
  return m;
}

// Every test starts with a live slot controller and seven registered keys: five that a record
// carries, covering int, float and text, and two that it skips.
class SaveSlots : public StoreFixture {
 protected:
  SaveLoadControll* c = nullptr;
  void SetUp() override {
    StoreFixture::SetUp();
    // The hub's object outlives the scene loads of a restore.
    auto* hub = engine::GameObject::Create("Komunikacija");
    engine::DontDestroyOnLoad(hub);
    c = hub->AddComponent<SaveLoadControll>();
    PlayerPrefs::SetInt("brojKoina", 1800);
    PlayerPrefs::SetInt("brojDijamanata", 80);
    PlayerPrefs::SetInt("TrenutniLevel", 4);
    PlayerPrefs::SetFloat("EnergijaKuhinja", 55.5f);
    PlayerPrefs::SetString("jezik", "Francuski");
    PlayerPrefs::SetString("StaroVremeIzlaz", "123");     // skipped: this device's exit time
    PlayerPrefs::SetString("slika3progres", "aaa");       // skipped: colouring progress
  }
  // LoadGame and SetPlayerData return before the restore is done, so a test has to run frames
  // itself. Steps are a sixtieth of a second: 0.3 seconds is about 18 of them.
  static void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) engine::Runtime::Step(1.0 / 60);
  }
  static std::vector<std::uint8_t> Slot(int n) { return engine::Files::ReadAllBytes(SaveLoadControll::PutanjaSlota(n)); }
  // The bytes go straight to the slot's file, so no summary key or count changes with them.
  // ASSERT_TRUE needs a void function and leaves only this helper, not the test that called it.
  static void UpisiSlot(int n, const std::vector<std::uint8_t>& b) {
    ASSERT_TRUE(engine::Files::WriteAllBytes(SaveLoadControll::PutanjaSlota(n), b));
  }
};

TEST_F(SaveSlots, ARecordCarriesTheStoredRegisteredKeysButTheSkipListAndDeletedOnes) {
  Store::SetInt("platformPlugin", 7);  // written around the layer: not registered
  PlayerPrefs::SetString("obrisan", "x");
  // The registry still lists this key after the delete, so a record built from the registry alone
  // would carry a key without a value.
  PlayerPrefs::DeleteKey("obrisan");
  PlayerPrefs::SetInt("promenjenTip", 3);
  // The registry keeps the key's first type, int, while the stored value is now a text. The record
  // has to sort keys by the stored type, which is why the key is expected among the texts and not
  // among the ints.
  PlayerPrefs::SetString("promenjenTip", "tri");  // the store now holds a text
  Data d = SaveLoadControll::NapraviZapis();
  auto has = [](const std::vector<std::string>& v, const std::string& k) {
    return std::find(v.begin(), v.end(), k) != v.end();
  };
  EXPECT_TRUE(has(d.kljuceviInt, "brojKoina"));
  EXPECT_TRUE(has(d.kljuceviFloat, "EnergijaKuhinja"));
  EXPECT_TRUE(has(d.kljuceviString, "jezik"));
  EXPECT_TRUE(has(d.kljuceviString, "promenjenTip"));
  EXPECT_FALSE(has(d.kljuceviInt, "promenjenTip"));
  for (const char* k : {"platformPlugin", "obrisan", "StaroVremeIzlaz", "slika3progres", "LISTA0"}) {
    EXPECT_FALSE(has(d.kljuceviString, k) || has(d.kljuceviInt, k) || has(d.kljuceviFloat, k)) << k;
  }
  EXPECT_EQ(d.brojIntova, static_cast<int>(d.kljuceviInt.size()));
  // A pass through bytes and back must keep keys and values in the same order, since a value
  // belongs to the key at the same position in its list.
  auto back = Data::Decode(d.Encode());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->kljuceviString, d.kljuceviString);
  EXPECT_EQ(back->vrednostiFloat, d.vrednostiFloat);
}

TEST_F(SaveSlots, EverySlotSavesAndItsSummaryFollows) {
  Konstante::level = 4;
  // Slots are filled from 1 upwards without a gap, so the count reaches all ten.
  for (int n = 1; n <= SaveLoadControll::kSlotova; ++n) ASSERT_TRUE(c->SaveGame(n)) << n;
  EXPECT_EQ(PlayerPrefs::GetInt("brojSacuvanihProgresa"), 10);
  PlayerPrefs::SetInt("brojKoina", 950);
  // Only the saved slot's summary may move: slot 7 now tells 950, while slot 6 keeps the 1800 from
  // the loop. The summaries are stored as texts, though the coins themselves are an int.
  ASSERT_TRUE(c->SaveGame(7));
  EXPECT_EQ(PlayerPrefs::GetString("brojKoinaZaLoadSave7"), "950");
  EXPECT_EQ(PlayerPrefs::GetString("brojKoinaZaLoadSave6"), "1800");
  EXPECT_EQ(PlayerPrefs::GetString("TrenutniLevelZaLoadSave7"), "4");
  EXPECT_NE(PlayerPrefs::GetString("VremeCuvanja7").find(" @ "), std::string::npos);
  // Slots run from 1 to 10, so the numbers just outside both ends are refused with false.
  EXPECT_FALSE(c->SaveGame(0));
  EXPECT_FALSE(c->SaveGame(11));
}

TEST_F(SaveSlots, TheCountStopsAtTheFirstMissingSlot) {
  ASSERT_TRUE(c->SaveGame(1));
  ASSERT_TRUE(c->SaveGame(2));
  // Slot 5 gets its file, but slot 3 is missing, so the count stays 2. Once slot 3 is saved the
  // unbroken run is 1, 2, 3 and the count becomes 3; slot 4 still keeps slot 5 out of it.
  ASSERT_TRUE(c->SaveGame(5));
  EXPECT_EQ(PlayerPrefs::GetInt("brojSacuvanihProgresa"), 2);
  ASSERT_TRUE(c->SaveGame(3));
  EXPECT_EQ(PlayerPrefs::GetInt("brojSacuvanihProgresa"), 3);
}

TEST_F(SaveSlots, AFailedWriteIsReported) {
  // A folder where the slot file should go: the rename cannot replace it.
  ASSERT_TRUE(engine::Files::CreateFolder(SaveLoadControll::PutanjaSlota(4)));
  EXPECT_FALSE(c->SaveGame(4));
}

TEST_F(SaveSlots, ARestoreGivesBackTheSavedStoreAndDropsNewerKeys) {
  ASSERT_TRUE(c->SaveGame(2));
  // The expected content is taken after the save, so it includes the summary keys that SaveGame
  // wrote. The two skipped keys are then erased: the record does not carry them, and a restore
  // drops whatever it does not carry.
  auto sacuvano = Sadrzaj();
  sacuvano.erase("StaroVremeIzlaz");
  sacuvano.erase("slika3progres");
  // One key changed, one added and one deleted: the restore has to undo all three, so merging the
  // record into the present store would not be enough.
  PlayerPrefs::SetInt("brojKoina", 3);
  PlayerPrefs::SetString("novKljuc", "posle");
  PlayerPrefs::DeleteKey("jezik");
  c->LoadGame(2);
  EXPECT_TRUE(SaveLoadControll::UcitavanjeTraje());
  c->LoadGame(3);  // ignored while the first runs
  Frames(0.3);  // written back, the main scene not started yet
  EXPECT_EQ(Sadrzaj(), sacuvano);
  EXPECT_FALSE(Store::HasKey("novKljuc"));
  Frames(1);
  // The running mark has to fall once the main scene is up, because another LoadGame is ignored
  // while it is set.
  EXPECT_FALSE(SaveLoadControll::UcitavanjeTraje());
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex, 2);
  EXPECT_EQ(Store::GetInt("brojKoina"), 1800);
  // The stored TrenutniLevel of 4 must also arrive in the level held in memory.
  EXPECT_EQ(Konstante::level, 4);
  // The registry is stored again at once: a kill now keeps every key's entry.
  PlayerPrefs::UcitajListu();
  EXPECT_TRUE(PlayerPrefs::ProveriKljuc("brojKoina"));
}

TEST_F(SaveSlots, ASnapshotRestoresLikeASlot) {
  std::vector<std::uint8_t> snapshot = c->GetPlayerData();
  ASSERT_TRUE(c->SaveGame(1));
  auto sacuvano = Sadrzaj();
  PlayerPrefs::SetInt("brojKoina", 3);
  c->SetPlayerData(snapshot);
  Frames(0.3);
  // The snapshot was taken before slot 1's summary; the restore tells it again.
  for (auto* k : {"StaroVremeIzlaz", "slika3progres"}) sacuvano.erase(k);
  EXPECT_EQ(Sadrzaj(), sacuvano);
}

// Each damaged record, as a slot file and as a snapshot, leaves the store as it was.
TEST_F(SaveSlots, DamagedRecordsChangeNothing) {
  ASSERT_TRUE(c->SaveGame(1));
  const std::vector<std::uint8_t> dobar = Slot(1);
  // Each damage is done to a fresh copy of the good record, so the cases do not add up.
  auto sa = [&](std::function<void(std::vector<std::uint8_t>&)> f) {
    auto b = dobar;
    f(b);
    return b;
  };
  // Writes the number lowest byte first, as the record stores it: 2000 is 0x7d0 and becomes d0 07
  // 00 00.
  auto u32 = [](std::vector<std::uint8_t>& b, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  // The header ends after the mark, version, two texts and three ints.
  Data header = *Data::Decode(dobar);
  // The 6 is the four-byte mark and the two-byte version; each text is a four-byte length and its
  // bytes; the 12 is three four-byte ints. With texts of 5 and 10 bytes this gives 6+4+5+4+10+12 =
  // 41, so the count of texts starts at 41 and the first text's length at 45. A change to the
  // header's layout has to be followed here.
  const size_t brojTekstova = 6 + 4 + header.DeviceID.size() + 4 + header.vremeFajla.size() + 12;
  // This record names one of the registry's own entries as a text key. Restoring it would write
  // over the list of keys, so Decode is expected to refuse it.
  Data tudji;
  tudji.kljuceviString = {"LISTA0"};
  tudji.vrednostiString = {"brojKoina###3"};
  // "One byte short" and "trailing bytes" together demand that a record ends exactly where its
  // bytes end. The two counts differ in kind: 0xfffffff0 turns negative as a signed 32-bit int,
  // while 2000 looks reasonable and can only be refused by comparing it with the bytes that are
  // left.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> slucajevi = {
      {"empty", {}},
      {"truncated", sa([](auto& b) { b.resize(b.size() / 2); })},
      {"one byte short", sa([](auto& b) { b.pop_back(); })},
      {"trailing bytes", sa([](auto& b) { b.push_back(0); })},
      {"foreign file", {'P', 'K', 3, 4, 20, 0, 0, 0, 0, 0}},
      {"newer version", sa([](auto& b) { b[4] = 2; })},
      {"corrupt mark", sa([](auto& b) { b[0] ^= 0xff; })},
      {"huge count", sa([&](auto& b) { u32(b, brojTekstova, 0xfffffff0u); })},
      {"count past the bytes", sa([&](auto& b) { u32(b, brojTekstova, 2000); })},
      {"huge text length", sa([&](auto& b) { u32(b, brojTekstova + 4, 0x7fffffffu); })},
      {"registry key", tudji.Encode()},
  };
  // Taken once before the loop and never renewed, so a change made by one case also shows in the
  // cases after it.
  const auto pre = Sadrzaj();
  for (const auto& [ime, bytes] : slucajevi) {
    EXPECT_FALSE(Data::Decode(bytes)) << ime;
    UpisiSlot(3, bytes);
    c->LoadGame(3);
    c->SetPlayerData(bytes);
    // A refused record must not start a restore at all. The frames that follow catch a change that
    // would come only later.
    EXPECT_FALSE(SaveLoadControll::UcitavanjeTraje()) << ime;
    Frames(0.5);
    EXPECT_EQ(Sadrzaj(), pre) << ime;
  }
  c->LoadGame(9);  // missing
  Frames(0.5);
  EXPECT_EQ(Sadrzaj(), pre);
}

TEST(SaveTime, OrdinalsOfTheDay) {
  // Days 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 22 and 31 follow their
  // last digit again. Hour 21 becomes 9 PM without a leading zero; minutes and seconds keep two
  // digits.
  for (auto [dan, tekst] : std::vector<std::pair<int, std::string>>{
           {1, "March 1st, 2024"}, {2, "March 2nd, 2024"}, {3, "March 3rd, 2024"}, {11, "March 11th, 2024"},
           {12, "March 12th, 2024"}, {13, "March 13th, 2024"}, {22, "March 22nd, 2024"}, {31, "March 31st, 2024"}}) {
    engine::DateTime t = *engine::DateTime::Make(2024, 3, dan, 21, 5, 0);
    EXPECT_EQ(SaveLoadControll::VremeCuvanja(t), tekst + " @ 9:05:00 PM");
  }
}

}  // namespace
