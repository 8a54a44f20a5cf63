// The save and load screens, their confirmations and the language picker as
// a player taps them in the main scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/JezikDijalog.h"
#include "core/Konstante.h"
#include "core/Lokalizacija.h"
#include "core/PlayerPrefs.h"
#include "core/SaveLoadControll.h"
#include "core/xmlParser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/store/Files.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {

using K = Konstante;
const std::string kSave = "Dijalozi/28.SaveGameEkran";
const std::string kLoad = "Dijalozi/29.LoadGameEkran";

// Runs the screens through real input: a test opens a screen with nav(), taps objects by their
// path, then reads what is shown, the texts and the slot files.
class SaveLoadScreens : public GlavnaScenaFixture {
 protected:
  void SetUp() override {
    GlavnaScenaFixture::SetUp();
    // The controller may still be there from an earlier test, since its object survives scene
    // loads. It is created only when absent, so that there are never two.
    if (!SaveLoadControll::control) {
      // The hub's slot controller, which outlives the scene loads of a restore.
      auto* hub = engine::GameObject::Create("SaveLoad");
      engine::DontDestroyOnLoad(hub);
      hub->AddComponent<SaveLoadControll>();
    }
  }
  // A press and, `hold` frames later, a release on the same object.
  void Tap(const std::string& path, int hold = 1) {
    auto* cam = At("Kamere/HudCamera")->GetComponent<engine::Camera>();
    // The object's place is turned into a screen point once, before the press, so the release
    // lands on the same point even if the object moves meanwhile.
    engine::Vector3 p = cam->WorldToScreenPoint(At(path)->transform().position());
    engine::Input::PointerDown(p.x, p.y);
    Frames(hold);
    engine::Input::PointerUp(p.x, p.y);
    // One more frame lets the release be handled before the test looks at the result.
    Frames(1);
  }
  static std::string Text(const std::string& path) { return At(path)->GetComponent<engine::TextMesh>()->text; }
  static std::string Row(const std::string& screen, int n) {
    // The save screen keeps each button inside its own slot object, the load screen does not: row
    // 2 is "/Redovi/Slot2/Dugme2" on the first and "/Redovi/Dugme2" on the second.
    return screen + (screen == kSave ? "/Redovi/Slot" + std::to_string(n) : "/Redovi") + "/Dugme" + std::to_string(n);
  }
  static bool SlotFile(int n) { return engine::Files::Exists(SaveLoadControll::PutanjaSlota(n)); }
};

TEST_F(SaveLoadScreens, AnEmptyRowSavesAtOnceAndItsSummaryShows) {
  ASSERT_NE(SaveLoadControll::control.get(), nullptr);
  nav()->UpaliSaveGameEkran();
  // Nothing saved: only the first row, empty.
  EXPECT_TRUE(Shown(kSave + "/Redovi/Slot1/EmptyDugme1"));
  EXPECT_FALSE(Shown(Row(kSave, 1)));
  EXPECT_FALSE(Shown(kSave + "/Redovi/Slot2"));

  // Held too long: no save.
  Tap(kSave + "/Redovi/Slot1/EmptyDugme1", 12);
  EXPECT_FALSE(SlotFile(1));

  Tap(kSave + "/Redovi/Slot1/EmptyDugme1");
  ASSERT_TRUE(SlotFile(1));
  // Saving swaps the row's empty button for the filled one and opens the next row as empty, so
  // there is one free row after the saved ones.
  EXPECT_TRUE(Shown(Row(kSave, 1)));
  EXPECT_TRUE(Shown(kSave + "/Redovi/Slot2/EmptyDugme2"));
  // The row is compared with the values in memory, which nothing changes between the save and this
  // check.
  EXPECT_EQ(Text(Row(kSave, 1) + "/Koini"), std::to_string(K::brojKoina));
  EXPECT_EQ(Text(Row(kSave, 1) + "/Dijamanti"), std::to_string(K::brojDijamanata));
  EXPECT_EQ(Text(Row(kSave, 1) + "/Level"), std::to_string(K::level));
  EXPECT_FALSE(Text(Row(kSave, 1) + "/Ime").empty());
  EXPECT_NE(Text(Row(kSave, 1) + "/Vreme").find(" @ "), std::string::npos);

  Tap(kSave + "/Redovi/Slot2/EmptyDugme2");
  EXPECT_TRUE(SlotFile(2));
  EXPECT_EQ(PlayerPrefs::GetInt("brojSacuvanihProgresa", 0), 2);
  EXPECT_TRUE(Shown(kSave + "/Redovi/Slot3/EmptyDugme3"));

  // The load screen shows both saves.
  Tap(kSave + "/xDugmeSaveLoad");
  EXPECT_TRUE(Shown("Dijalozi/17.SaveLoadEkran"));
  Tap("Dijalozi/17.SaveLoadEkran/SlotoviLoadDugme");
  EXPECT_TRUE(Shown(Row(kLoad, 1)));
  EXPECT_TRUE(Shown(Row(kLoad, 2)));
  // The load screen lists saved slots only: with two saves there is no third row, not even an
  // empty one, and the sign for an empty list stays hidden.
  EXPECT_FALSE(Shown(Row(kLoad, 3)));
  EXPECT_FALSE(Shown(kLoad + "/Prazno"));
  EXPECT_EQ(Text(Row(kLoad, 2) + "/Koini"), std::to_string(K::brojKoina));
}

TEST_F(SaveLoadScreens, TheConfirmationsActOnYesAndGoBackOnNo) {
  auto* c = SaveLoadControll::control.get();
  ASSERT_NE(c, nullptr);
  // The slot has to be filled first, because an empty row saves at once without asking.
  ASSERT_TRUE(c->SaveGame(1));
  std::string saved = PlayerPrefs::GetString("brojKoinaZaLoadSave1", "");
  // The amount is set both in the store and in memory, so the slot's summary and its record both
  // hold 1234 after the overwrite.
  PlayerPrefs::SetInt("brojKoina", 1234);
  K::brojKoina = 1234;

  struct Case {
    const char* button;
    bool acts;
  };
  // Yes has to come last: it overwrites the slot, and the two refusals before it still expect the
  // first amount.
  for (Case k : {Case{"NoDugme", false}, Case{"xDugme", false}, Case{"YesDugme", true}}) {
    SCOPED_TRACE(k.button);
    nav()->UpaliSaveGameEkran();
    Tap(Row(kSave, 1));
    ASSERT_TRUE(Shown("Dijalozi/OverwriteDijalog"));
    Tap(std::string("Dijalozi/OverwriteDijalog/") + k.button);
    EXPECT_TRUE(Shown(kSave));
    EXPECT_EQ(PlayerPrefs::GetString("brojKoinaZaLoadSave1", ""), k.acts ? "1234" : saved);
    EXPECT_EQ(Text(Row(kSave, 1) + "/Koini"), k.acts ? "1234" : saved);
  }

  // Yes is last here too, because it starts a restore that loads the scene anew and takes these
  // screens away.
  for (Case k : {Case{"NoDugme", false}, Case{"xDugme", false}, Case{"YesDugme", true}}) {
    SCOPED_TRACE(k.button);
    nav()->UpaliLoadGameEkran();
    Tap(Row(kLoad, 1));
    ASSERT_TRUE(Shown("Dijalozi/AreYouSureDijalog"));
    Tap(std::string("Dijalozi/AreYouSureDijalog/") + k.button);
    EXPECT_EQ(SaveLoadControll::UcitavanjeTraje(), k.acts);
    if (!k.acts) {
      EXPECT_TRUE(Shown(kLoad));
    }
  }
  Seconds(1.5);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex, 2);
  // The 1234 comes from the overwrite confirmed in the first loop. Had that Yes not reached the
  // slot's file, the restore would bring back the older amount.
  EXPECT_EQ(PlayerPrefs::GetInt("brojKoina", 0), 1234);
}

TEST_F(SaveLoadScreens, AnUnreadableSlotKeepsItsErrorUpAfterYes) {
  ASSERT_TRUE(SaveLoadControll::control->SaveGame(1));
  // Three bytes cannot even hold the record's four-byte mark, so decoding must fail. The summary
  // keys from the save are still stored, so the row can be shown and tapped as before.
  ASSERT_TRUE(engine::Files::WriteAllBytes(SaveLoadControll::PutanjaSlota(1), std::vector<std::uint8_t>{1, 2, 3}));
  nav()->UpaliLoadGameEkran();
  Tap(Row(kLoad, 1));
  Tap("Dijalozi/AreYouSureDijalog/YesDugme");
  EXPECT_FALSE(SaveLoadControll::UcitavanjeTraje());
  // The error has to stay up in place of the load screen; a Yes that simply went back to the list
  // would hide it.
  EXPECT_TRUE(Shown("Dijalozi/ErrorSavingGameDijalog"));
  EXPECT_FALSE(Shown(kLoad));
}

class LanguagePicker : public SaveLoadScreens {
 protected:
  static JezikDijalog* Picker() { return At("Dijalozi/PromenaJezikaDijalog")->GetComponent<JezikDijalog>(); }
  static std::string Flag(int i) { return "Dijalozi/PromenaJezikaDijalog/Strana/Zastave/JezikDugme" + std::to_string(i); }
  // Exactly one flag may have the opaque alpha, and the marker has to lie on it. The places are
  // compared in local coordinates without z, so the marker can have a depth of its own.
  static void ExpectChosen(int k) {
    auto* p = Picker();
    for (int i = 0; i < static_cast<int>(p->zastaveDrzava.size()); ++i)
      EXPECT_EQ(p->zastaveDrzava[i]->color.a, i == k ? p->Neprovidna.a : p->Providna.a) << "flag " << i;
    engine::Vector3 marker = p->Obelezivac->transform().localPosition();
    engine::Vector3 flag = At(Flag(k))->transform().localPosition();
    EXPECT_EQ(marker.x, flag.x);
    EXPECT_EQ(marker.y, flag.y);
  }
};

TEST_F(LanguagePicker, WithNoLanguageStoredTheFirstFlagIsChosen) {
  PlayerPrefs::DeleteKey("jezik");
  nav()->PromenaJezikaDijalog();
  EXPECT_EQ(K::activeDialogs, std::vector<std::string>{"JezikDijalog"});
  // There is one flag per language in the same order, so a flag's number is also the index of its
  // language's name.
  ASSERT_EQ(Picker()->zastaveDrzava.size(), Lokalizacija::ImenaLok().size());
  ExpectChosen(0);
  EXPECT_EQ(Picker()->prethodniJezik, "Engleski");
}

TEST_F(LanguagePicker, AFlagChangesEveryTextOnScreenAndTheChosenFlag) {
  nav()->PromenaJezikaDijalog();
  const auto& imena = Lokalizacija::ImenaLok();
  for (int n : {1, 6, 14, 0}) {  // French, Arabic, Thai, English again
    SCOPED_TRACE(imena[n]);
    Tap(Flag(n));
    EXPECT_EQ(PlayerPrefs::GetString("jezik", ""), imena[n]);
    ExpectChosen(n);
    // The expected texts are read from the chosen language's own document by the same index the
    // screen uses, so the test holds no translations and follows changes to them.
    Lokalizacija::Citac document(Lokalizacija::kFolderInterfejs, imena[n]);
    int checked = 0;
    for (auto& root : engine::SceneManager::GetActiveScene()->roots) {
      // Only texts that are visible now are compared; this test asks nothing of hidden screens.
      if (!root->activeInHierarchy()) continue;
      for (auto* l : root->GetComponentsInChildren<xmlParser>(false))
        for (auto& e : l->texts)
          if (e.textTransform && e.lokalizujText && e.textTransform->gameObject().activeInHierarchy()) {
            EXPECT_EQ(e.textTransform->text, document.Nadji(e.xmlIndex).Prikaz()) << e.textTransform->gameObject().Path();
            ++checked;
          }
    }
    // Without a lower bound the loops would also pass when they found no text at all.
    EXPECT_GT(checked, 5);  // the picker's title, the room's, the room bar's
  }
  // The chosen flag again: nothing changes.
  PlayerPrefs::SetString("jezik", "Engleski");
  // The loop ended on flag 0, so this tap asks for the language already in use and the marker has
  // to stay where it is.
  Tap(Flag(0));
  ExpectChosen(0);
  Tap("Dijalozi/PromenaJezikaDijalog/xDugme");
  EXPECT_FALSE(Shown("Dijalozi/PromenaJezikaDijalog"));
}

}  // namespace
