// The special shop of the scenes without the main navigator, in a fixture
// scene holding only its ready part: the tab it opens on, chest 1 sold for
// diamonds and only marked, closing, and the screen flow between the shop,
// its wheel and its reward dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/gfx/TextMesh.h"
#include "progression/KontrolaProtokaKrozEkraneZaShop.h"
#include "progression/KovceziSoba.h"
#include "progression/ShopZaCoinsPosebanEkran.h"
#include "progression/tocakSrecePosebanShop.h"
#include "progression/wheeloffortune.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
// The other paths are built from this one when the program starts, in the order of definition, so
// it has to stay first.
const std::string kRoot = "PosebanShop";
const std::string kShop = kRoot + "/shopZaKoineIDijamante";
const std::string kWheel = kRoot + "/13.TocakSreceEkran";
const std::string kReward = kRoot + "/RewardDijalog";

// Loads a scene holding only the shop, so no main navigator is present. The helpers for finding
// objects are borrowed from the main-scene fixture, but its scene is not loaded.
class SpecialShop : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    Open();
    // The build list is replaced by this one scene, which makes it index 0 for the load below.
    engine::SceneManager::SetBuildList({"PosebanShopProba"}, "scenes/shop");
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadNow(0, &error)) << error;
    Frames(2);
  }
  static bool Shown(const std::string& path) { return GlavnaScenaFixture::Shown(path); }
  static engine::GameObject* At(const std::string& path) { return GlavnaScenaFixture::At(path); }
  static ShopZaCoinsPosebanEkran* Shop() { return At(kShop)->GetComponent<ShopZaCoinsPosebanEkran>(); }
  static KontrolaProtokaKrozEkraneZaShop* Flow() { return KontrolaProtokaKrozEkraneZaShop::instance.get(); }
  // The shop chooses its tab when it is switched on, so the flags are set first and the object is
  // then turned off and on; changing the flags of an open shop would not be enough.
  void Show(bool coins, bool diamonds) {
    K::coinsShop = coins;
    K::diamondsShop = diamonds;
    At(kShop)->SetActive(false);
    At(kShop)->SetActive(true);
    Frames(1);
  }
  // Gives the first visible tab in this order, or an empty text when none is shown.
  static std::string Tab() {
    for (const char* t : {"Koini", "Dijamanti", "Kovcezi"})
      if (Shown(kShop + "/" + t)) return t;
    return "";
  }
};

// Only diamonds asked for without coins opens the diamonds tab. With both flags set coins win, and
// with neither set coins are the default.
TEST_F(SpecialShop, OpensOnDiamondsOnlyWhenAskedAndOnCoinsOtherwise) {
  struct Case {
    bool coins, diamonds;
    const char* tab;
  };
  for (const Case& c : std::vector<Case>{
           {true, false, "Koini"}, {false, true, "Dijamanti"}, {false, false, "Koini"}, {true, true, "Koini"}}) {
    SCOPED_TRACE(std::to_string(c.coins) + std::to_string(c.diamonds));
    Show(c.coins, c.diamonds);
    EXPECT_EQ(Tab(), c.tab);
  }
  EXPECT_EQ(ShopZaCoinsEkran::instance.get(), nullptr);  // the friend-code relay never finds it
  Shop()->KlikNa2DObjekat("PremiumShopDugme");
  EXPECT_EQ(Tab(), "Koini");
  Shop()->KlikNa2DObjekat("KovceziShopDugme");
  EXPECT_EQ(Tab(), "Kovcezi");
  // The row number appears twice in the path, in the row and in its button. The text is read from
  // the closed state of the chest, the one that carries a price.
  auto label = [](int n) {
    std::string p = kShop + "/Kovcezi/Red" + std::to_string(n) + "/Zatvoren/DugmeKovceg" + std::to_string(n);
    return At(p + "/Cena/Tekst")->GetComponent<engine::TextMesh>()->text;
  };
  EXPECT_EQ(label(1), "200");
  EXPECT_EQ(label(2), "500");
  EXPECT_EQ(label(3), "1200");
}

TEST_F(SpecialShop, ChestOneIsSoldForTwoHundredDiamondsOnceAndOnlyMarked) {
  // 450 leaves 250 after the first chest: enough for a wrongly charged second tap to show as 50,
  // yet too little for chest 2 at 500.
  K::brojDijamanata = 450;
  K::brojKoina = 100;
  // This static flag outlives a scene, so it is cleared here; the check below can then speak only
  // for this purchase.
  KovceziSoba::kupioKovceg1 = false;
  Show(false, false);
  // The shop has just opened on coins, so the chests tab has to be chosen before a chest can be
  // tapped.
  Shop()->UpaliShopZaKovcege();
  Shop()->KlikNa2DObjekat("DugmeKovceg1");
  EXPECT_EQ(PlayerPrefs::GetString("kovceg1kupljen"), "aaaa");
  EXPECT_EQ(K::brojDijamanata, 250);
  EXPECT_EQ(K::brojKoina, 100);  // no reveal pays here
  EXPECT_FALSE(KovceziSoba::kupioKovceg1);
  EXPECT_TRUE(Shown(kShop));
  EXPECT_TRUE(Shown(kShop + "/Kovcezi/Red1/Otvoren"));
  EXPECT_FALSE(Shown(kShop + "/Kovcezi/Red1/Zatvoren"));
  Shop()->KlikNa2DObjekat("DugmeKovceg1");  // a second tap charges nothing
  EXPECT_EQ(K::brojDijamanata, 250);
  // Chest 2 short of diamonds: the diamonds tab, nothing spent.
  Shop()->KlikNa2DObjekat("DugmeKovceg2");
  EXPECT_EQ(K::brojDijamanata, 250);
  EXPECT_FALSE(PlayerPrefs::HasKey("kovceg2kupljen"));
  // Being short of diamonds leads the player from the chests to the tab that sells them.
  EXPECT_EQ(Tab(), "Dijamanti");
}

TEST_F(SpecialShop, ClosingShowsTheSceneObjectUnlessTheMakeUpSceneLeavesByItsOwnWay) {
  engine::GameObject* root = At(kRoot);  // found by name only while shown
  auto* back = engine::GameObject::Create("Album");
  back->SetActive(false);
  // The object that closing should bring back. It starts hidden, so seeing it active can only be
  // the work of the close button.
  Shop()->objekatNaQuit = back;
  struct Case {
    ShopZaCoinsPosebanEkran::EventZatvaranjeShopa kind;
    // True when the shop itself goes off and the object comes back. For Sminkanje the tap leaves
    // both as they were.
    bool closes;
  };
  using E = ShopZaCoinsPosebanEkran::EventZatvaranjeShopa;
  for (const Case& c : std::vector<Case>{{E::StikeriScena, true}, {E::Sminkanje, false}, {E::TrudnaSoba, true}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // The case before may have switched the root off, and Show turns on only the shop inside it.
    root->SetActive(true);
    Show(false, true);
    back->SetActive(false);
    Shop()->tipZatvaranja = c.kind;
    // The tap is matched by the button's name in the scene, so the spelling here has to stay as it
    // is.
    Shop()->KlikNa2DObjekat("CloseDuggme");
    EXPECT_EQ(root->activeSelf(), !c.closes);
    EXPECT_EQ(back->activeSelf(), c.closes);
  }
  root->SetActive(true);
}

TEST_F(SpecialShop, TheFlowSwitchesShopWheelAndRewardDialog) {
  Show(true, false);
  ASSERT_NE(Flow(), nullptr);
  // Fills and opens the dialog in one call: the amount gets a plus sign, and the coin picture
  // shows without the diamond one.
  Flow()->PodesiRewardDijalog(150);
  EXPECT_EQ(At(kReward + "/Iznos")->GetComponent<engine::TextMesh>()->text, "+150");
  EXPECT_TRUE(Shown(kReward));
  EXPECT_TRUE(Shown(kReward + "/Koin"));
  EXPECT_FALSE(Shown(kReward + "/Dijamant"));
  Flow()->UpaliWheelOfFortuneEkran();
  Frames(1);
  EXPECT_TRUE(Shown(kWheel));
  EXPECT_FALSE(Shown(kShop));
  EXPECT_TRUE(Shown(kReward));  // the dialogs keep their states
  // Going back swaps only the two screens. The reward dialog stays open through both switches
  // until its own button closes it.
  Flow()->UpaliShop();
  EXPECT_TRUE(Shown(kShop));
  EXPECT_FALSE(Shown(kWheel));
  EXPECT_TRUE(Shown(kReward));
  At(kReward)->GetComponent<DijalogSkelet>()->KlikNa2DObjekat("OKDugme");
  EXPECT_FALSE(Shown(kReward));
}

TEST_F(SpecialShop, ItsWheelAsksForTheVideoAfterCollectingAndLeavesToTheShop) {
  Flow()->UpaliWheelOfFortuneEkran();
  Seconds(0.2);
  auto* prize = At(kWheel)->GetComponent<tocakSrecePosebanShop>();
  ASSERT_NE(prize, nullptr);
  auto* spin = At(kWheel + "/Tocak")->GetComponent<wheeloffortune>();
  // The wheel turns as soon as its screen is open, without a tap.
  ASSERT_TRUE(spin->okreciTocak);
  spin->KlikNa2DObjekat("StopDugme");
  // The stop button only begins the slowing down, so the test waits for the wheel to come to rest,
  // for at most 600 frames.
  for (int i = 0; i < 600 && spin->okreciTocak; ++i) Frames(1);
  ASSERT_FALSE(spin->okreciTocak);
  // Set before collecting, because a video on offer is what should lead to the third button state,
  // where it is asked for.
  K::imaVideoReklame = true;
  spin->KlikNa2DObjekat("CollectDugme");
  EXPECT_TRUE(Shown(kWheel + "/Dugmici/Stanje3"));
  // Answering that there is no video moves on to the fourth state, from which the close button
  // returns to the shop.
  prize->ProverioVideoReklame(false);
  EXPECT_TRUE(Shown(kWheel + "/Dugmici/Stanje4"));
  spin->KlikNa2DObjekat("CloseDugme");
  EXPECT_FALSE(Shown(kWheel));
  EXPECT_TRUE(Shown(kShop));
  // The flag is static and would stay set for whatever test runs next.
  K::imaVideoReklame = false;
}

}  // namespace
