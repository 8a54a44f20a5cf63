// The coin shop and the chest reveal on the real main scene: what each
// purchase spends and gives, the tab each pair of flags opens, where the
// close button and the back key go, drags against taps, and chest 3's cards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beauty/wardrobe/DressCharacter.h"
#include "core/Konstante.h"
#include "core/MiscellaneousHelper.h"
#include "decor/DecorDnevna.h"
#include "core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "progression/KovceziSoba.h"
#include "services/ads/GameAds.h"
#include "progression/ShopZaCoinsEkran.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
const std::string kShop = "FullScreenEkrani/ShopEkran";
const std::string kReveal = "FullScreenEkrani/KovceziSoba";

// Drives the shop both by direct calls to its click handler and by real pointer input. A test sets
// the balance, opens the shop with a pair of flags, acts, then reads the balance, the visible tab
// and the stored keys. A chest purchase hands control from the shop to the reveal screen, and
// closing that one returns to the shop. Balances and flags are statics that outlive a screen, so
// the helpers write them afresh.
class CoinShop : public GlavnaScenaFixture {
 protected:
  static ShopZaCoinsEkran* Shop() { return At(kShop)->GetComponent<ShopZaCoinsEkran>(); }
  static KovceziSoba* Reveal() { return At(kReveal)->GetComponent<KovceziSoba>(); }
  // Gives the first visible tab in the order listed, or an empty string when none is shown. If two
  // were visible at once, only the earlier would be reported.
  static std::string Tab() {
    for (const char* t : {"Koini", "Dijamanti", "Kovcezi"})
      if (Shown(kShop + "/" + t)) return t;
    return "";
  }
  // Writes the running totals and the stored ones together, so a purchase starts from the same
  // figures whichever it reads.
  static void Balance(int coins, int diamonds) {
    K::brojKoina = coins;
    K::brojDijamanata = diamonds;
    PlayerPrefs::SetInt("brojKoina", coins);
    PlayerPrefs::SetInt("brojDijamanata", diamonds);
  }
  void Open(bool coins, bool diamonds) {
    K::coinsShop = coins;
    K::diamondsShop = diamonds;
    nav()->UpaliShopZaPremium();  // shows full screen 6 with the flags as they are
    // The flags are written again after the first showing, so that switching the screen off and on
    // below picks its tab from the wanted pair, whatever that showing did to them.
    K::coinsShop = coins;
    K::diamondsShop = diamonds;
    At(kShop)->SetActive(false);
    At(kShop)->SetActive(true);
    Frames(2);
  }
  // Projects the object's world position through the shop's camera to get the screen point. The
  // same camera serves for objects on the reveal screen, so the shop component must exist even
  // while its screen is hidden. The frame at the end lets the press be handled before anything
  // else happens.
  static void Press(const std::string& path) {
    engine::Camera* cam = Shop()->HudCamera.get();
    engine::Vector3 p = cam->WorldToScreenPoint(At(path)->transform().position());
    engine::Input::PointerDown(p.x, p.y);
    Frames(1);
  }
  static void Release(const std::string& path) {
    engine::Camera* cam = Shop()->HudCamera.get();
    engine::Vector3 p = cam->WorldToScreenPoint(At(path)->transform().position());
    engine::Input::PointerUp(p.x, p.y);
    Frames(1);
  }
  // Press and release fall in separate frames, as with a real finger.
  static void TapOn(const std::string& path) {
    Press(path);
    Release(path);
  }
};

TEST_F(CoinShop, EachPurchaseSpendsAndGivesWhatItsTableSays) {
  struct Case {
    const char* name;
    bool online;
    int diamonds;
    std::function<void(ShopZaCoinsEkran&)> act;
    int coinsAfter, diamondsAfter;
    std::string tabAfter;
    std::vector<const char*> keysAfter;
  };
  // Prices follow from the balances. Pack 1 takes 50 diamonds for 4000 coins, so exactly 50 buys
  // it and leaves 0, while 49 buys nothing and moves to the diamonds tab. Pack 5 takes 2000 - 750
  // = 1250 diamonds for 100000 coins. Chest 2 takes 500, so 499 falls one short, and 1199 is one
  // short for chest 3.
  const std::vector<Case> cases = {
      {"pack 1 with exactly 50", true, 50, [](ShopZaCoinsEkran& s) { s.KlikNa2DObjekat("DugmeShopItemHandfull"); },
       1000 + 4000, 0, "Koini", {}},
      {"pack 1 with 49", true, 49, [](ShopZaCoinsEkran& s) { s.KlikNa2DObjekat("DugmeShopItemHandfull"); }, 1000, 49,
       "Dijamanti", {}},
      {"pack 5", true, 2000, [](ShopZaCoinsEkran& s) { s.KlikNa2DObjekat("DugmeShopItemSafe"); }, 1000 + 100000, 750,
       "Koini", {}},
      {"a pack on the diamonds tab", true, 500,
       [](ShopZaCoinsEkran& s) {
         // With the diamonds tab open the same click on a coin pack is ignored, even though 500
         // diamonds are at hand.
         s.UpaliShopZaDijamante();
         s.KlikNa2DObjekat("DugmeShopItemPile");
       },
       1000, 500, "Dijamanti", {}},
      {"offline", false, 500, [](ShopZaCoinsEkran& s) { s.KlikNa2DObjekat("DugmeShopItemPile"); }, 1000, 500, "Koini",
       {}},
      {"chest 2 short", true, 499, [](ShopZaCoinsEkran& s) { s.KlikNa2DObjekat("DugmeKovceg2"); }, 1000, 499,
       "Dijamanti", {}},
      {"chest 3 short", true, 1199, [](ShopZaCoinsEkran& s) { s.KlikNa2DObjekat("DugmeKovceg3"); }, 1000, 1199,
       "Dijamanti", {}},
      {"chest 2 bought twice", true, 1200,
       [](ShopZaCoinsEkran& s) {
         s.KlikNa2DObjekat("DugmeKovceg2");
         // The first purchase moves on to the reveal, so the shop and its chest tab are brought
         // back before the second click. That click must charge nothing: 1200 - 500 = 700 is left,
         // not 200.
         s.gameObject().SetActive(true);
         s.UpaliShopZaKovcege();
         s.KlikNa2DObjekat("DugmeKovceg2");
       },
       1000 + 1200, 700, "Kovcezi", {"kovceg2kupljen"}},  // the reveal pays its coins once
  };
  // The first scene's persistent helper, which shows the phone's toasts.
  engine::GameObject::Create("MiscellaneousHelper")->AddComponent<MiscellaneousHelper>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A stored key marks a chest as bought, so one left by an earlier case would turn the next
    // purchase into a repeat.
    PlayerPrefs::DeleteKey("kovceg2kupljen");
    PlayerPrefs::DeleteKey("kovceg3kupljen");
    K::ImaNet = c.online;
    // The device keeps toasts from earlier cases, so only the growth of the list is compared.
    size_t toastsBefore = device().Toasts().size();
    // The balance is set before opening, so the shop never shows the figures of the case before.
    Balance(1000, c.diamonds);
    Open(true, false);
    c.act(*Shop());
    EXPECT_EQ(K::brojKoina, c.coinsAfter);
    EXPECT_EQ(K::brojDijamanata, c.diamondsAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("brojDijamanata"), c.diamondsAfter);
    EXPECT_EQ(Tab(), c.tabAfter);
    for (const char* k : c.keysAfter) EXPECT_TRUE(PlayerPrefs::HasKey(k)) << k;
    // Only a pack tapped offline says so.
    EXPECT_EQ(device().Toasts().size(), toastsBefore + (c.online ? 0 : 1));
    if (!c.online && !device().Toasts().empty()) {
      EXPECT_EQ(device().Toasts().back(), "No Internet");
    }
    // No case may mark chest 3, not even the one that tries it with 1199 diamonds.
    EXPECT_FALSE(PlayerPrefs::HasKey("kovceg3kupljen"));
    // Hides the reveal a chest case may have left up, so the next case starts with the shop alone.
    At(kReveal)->SetActive(false);
  }
  K::ImaNet = true;
}

TEST_F(CoinShop, AFriendsCodeOpensChestOneOnceHoweverManyTimesItIsAccepted) {
  Balance(1000, 0);
  Open(false, false);
  // The first acceptance stores the key, shows the reveal and pays 600 coins, with no diamonds
  // needed: the balance holds 0 of them.
  Shop()->KupioKovcegUzPomocKoda();
  EXPECT_EQ(PlayerPrefs::GetString("kovceg1kupljen"), "aaaa");
  EXPECT_TRUE(KovceziSoba::kupioKovceg1);
  EXPECT_TRUE(Shown(kReveal));
  EXPECT_EQ(K::brojKoina, 1000 + 600);
  At(kReveal)->SetActive(false);
  Open(false, false);
  // The key is already stored, so this call leaves the shop on its chest tab, shows no reveal and
  // pays nothing more.
  Shop()->KupioKovcegUzPomocKoda();
  EXPECT_FALSE(Shown(kReveal));
  EXPECT_EQ(Tab(), "Kovcezi");
  EXPECT_EQ(K::brojKoina, 1000 + 600);
}

TEST_F(CoinShop, TheTwoFlagsChooseTheTab) {
  struct Case {
    bool coins, diamonds;
    const char* tab;
  };
  // Chests are the fallback: they open when neither flag is set and also when both are, so neither
  // currency takes precedence over the other.
  for (const Case& c : std::vector<Case>{
           {true, false, "Koini"}, {false, true, "Dijamanti"}, {false, false, "Kovcezi"}, {true, true, "Kovcezi"}}) {
    SCOPED_TRACE(std::to_string(c.coins) + std::to_string(c.diamonds));
    Open(c.coins, c.diamonds);
    EXPECT_EQ(Tab(), c.tab);
    EXPECT_EQ(ShopZaCoinsEkran::instance.get(), Shop());
  }
  // Leaving the screen must clear the shared instance, or callers would go on reaching a shop that
  // is no longer shown.
  nav()->UpaliPrethodnuSobu();
  EXPECT_EQ(ShopZaCoinsEkran::instance.get(), nullptr);
}

TEST_F(CoinShop, CloseAndBackGoWhereTheReturnFlagsSay) {
  struct Case {
    const char* name;
    // Pointers to the program's own static flags, so a case can raise them, see which one was used
    // up and lower the rest.
    std::vector<bool*> flags;
    bool back;
    std::string shownAfter;  // "" for the living room
  };
  // The case with two flags fixes the order for the close button: it goes to dress-up and leaves
  // the colouring flag set. The back key takes them the other way round, as the next test shows.
  const std::vector<Case> cases = {
      {"nothing set", {}, false, ""},
      {"fridge", {&K::shopIzFrizidera}, false, "FullScreenEkrani/FriziderEkran"},
      {"dress-up", {&K::shopIzDressUp}, false, "SobeHUD/10ChangeDressUp"},
      {"living-room decor", {&K::shopIzDnevne}, true, "SobeHUD/HUDDecorDnevna"},
      {"colouring and dress-up, close", {&K::upaliShopIzBojanke, &K::shopIzDressUp}, false, "SobeHUD/10ChangeDressUp"},
      {"bedroom timer, back", {&K::vratiMeNaDijalogSpavanja}, true, "Dijalozi/5.SleepTajmerDijalogNormal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from the living room, which is where the shop returns when no flag is set.
    nav()->UpaliSobuDnevnu();
    Open(true, false);
    // Raised only once the shop is open, so nothing done while opening can use them up.
    for (bool* f : c.flags) *f = true;
    if (c.back) Shop()->Nazad();
    else Shop()->KlikNa2DObjekat("CloseDuggme");
    Frames(1);
    EXPECT_FALSE(Shown(kShop));
    if (c.shownAfter.empty()) EXPECT_TRUE(Shown("SobeHUD/HUDDnevnaSoba"));
    else EXPECT_TRUE(Shown(c.shownAfter));
    // Only the flag that acted is cleared.
    int left = 0;
    for (bool* f : c.flags) left += *f ? 1 : 0;
    // With two flags raised exactly one must remain. With none raised there is nothing to count.
    EXPECT_EQ(left, c.flags.empty() ? 0 : static_cast<int>(c.flags.size()) - 1);
    // These statics outlive the case, and one left set would send the next close to the wrong
    // place.
    for (bool* f : c.flags) *f = false;
    nav()->UgasiSveDijalogeBezPustanjeAnimcije();
  }
}

TEST_F(CoinShop, TheBackKeyGoesToColouringFirstAndIsIgnoredUnderTheFriendCodePanel) {
  Open(false, false);
  Shop()->KlikNa2DObjekat("DugmeKovceg1");
  EXPECT_TRUE(Shown(kShop + "/KodPanel"));
  // While the code panel is up the back key closes neither the panel nor the shop. The panel has
  // its own close button, used below.
  Shop()->Nazad();
  EXPECT_TRUE(Shown(kShop));
  Shop()->KlikNa2DObjekat("xDugmeKod");
  EXPECT_FALSE(Shown(kShop + "/KodPanel"));
  // Colouring before dress-up for the back key; the flag it used is cleared.
  K::upaliShopIzBojanke = true;
  K::shopIzDressUp = true;
  Shop()->Nazad();
  EXPECT_FALSE(K::upaliShopIzBojanke);
  EXPECT_TRUE(K::shopIzDressUp);
  K::shopIzDressUp = false;
}

TEST_F(CoinShop, AReleaseThatEndsADragDoesNotClickButATapAMomentLaterDoes) {
  Balance(1000, 500);
  Open(true, false);
  const std::string pack = kShop + "/Koini/DugmeShopItemHandfull";
  Press(pack);
  // Marks a drag between the press and the release. It is switched off again before the finger
  // lifts, so the shop has to remember the drag for a moment and cannot just test the flag on
  // release.
  Shop()->AktivanSlajder(true);
  Frames(3);
  Shop()->AktivanSlajder(false);
  Release(pack);
  EXPECT_EQ(K::brojDijamanata, 500);
  // After 0.1 s the block is over, and the same tap buys pack 1: 500 - 50 = 450 diamonds and 1000
  // + 4000 = 5000 coins.
  Seconds(0.1);
  TapOn(pack);
  EXPECT_EQ(K::brojDijamanata, 450);
  EXPECT_EQ(K::brojKoina, 5000);
}

TEST_F(CoinShop, TheVideoEntryFollowsTheRewardedSlotOnTheMainThread) {
  Open(true, false);
  EXPECT_FALSE(Shown(kShop + "/Koini/DugmeShopItemWatch"));
  // Calls the ad callback directly with a raw state number. The entry changes only on the
  // following frame, since the handler defers its work on the screen's objects.
  Shop()->PromenaStanjaReklame(&GameAds::RewardedVideo(), 3);
  EXPECT_FALSE(Shown(kShop + "/Koini/DugmeShopItemWatch"));  // not before the next frame step
  Frames(1);
  EXPECT_TRUE(Shown(kShop + "/Koini/DugmeShopItemWatch"));
  EXPECT_FALSE(Shown(kShop + "/Koini/VideoNeaktivno"));
  // The same number that hides the entry further down has no effect here, because it arrives for
  // another ad slot.
  Shop()->PromenaStanjaReklame(&GameAds::AppOpen(), 1);
  Frames(1);
  EXPECT_TRUE(Shown(kShop + "/Koini/DugmeShopItemWatch"));
  Shop()->PromenaStanjaReklame(&GameAds::RewardedVideo(), 1);
  Frames(1);
  EXPECT_FALSE(Shown(kShop + "/Dijamanti/DugmeShopItemWatch"));
  EXPECT_TRUE(Shown(kShop + "/Koini/VideoNeaktivno"));
}

TEST_F(CoinShop, ChestThreePaysOnShowingAndTurnsSeventeenCardsThenAnyPressCloses) {
  Balance(1000, 1300);
  // Packs may already be stored, so the reward is checked as a gain of 15 over this count.
  int packs = PlayerPrefs::GetInt("NeotvoreniStikeri", 0);
  Open(false, false);
  Shop()->KlikNa2DObjekat("DugmeKovceg3");
  EXPECT_EQ(PlayerPrefs::GetString("kovceg3kupljen"), "aaaa");
  EXPECT_TRUE(KovceziSoba::kupioKovceg3);
  // The reveal learns which chest to play from these static flags, so only one of them may be set.
  EXPECT_FALSE(KovceziSoba::kupioKovceg1 || KovceziSoba::kupioKovceg2);
  EXPECT_FALSE(Shown(kShop));
  ASSERT_TRUE(Shown(kReveal));
  EXPECT_EQ(K::brojDijamanata, 100);
  // Coins and sticker packs are credited as soon as the reveal appears, before a card is turned,
  // so they do not depend on the player tapping through to the end. The price was 1300 - 100 =
  // 1200 diamonds.
  EXPECT_EQ(K::brojKoina, 1000 + 1800);
  EXPECT_EQ(PlayerPrefs::GetInt("NeotvoreniStikeri", 0), packs + 15);
  // Its items are bought in the wardrobe and the rooms' catalogues: the snow queen costume, the
  // living room's royal pieces.
  auto* wardrobe = At("Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar/DressUp")
                       ->GetComponent<DressCharacter>();
  EXPECT_TRUE(wardrobe->catArray[2].elements[15].bought);
  EXPECT_FALSE(wardrobe->catArray[2].elements[9].bought);  // chest 2's
  EXPECT_TRUE(At("KontrolaProtoka")->GetComponent<DecorDnevna>()->catArray[2].elements[4].bought);
  Seconds(0.5);
  auto* left = At(kReveal + "/Preostalo/Broj")->GetComponent<engine::TextMesh>();
  // One of the seventeen cards turns by itself within the first half second, which leaves 16 to
  // tap for.
  EXPECT_EQ(left->text, "16");
  // A press on empty space does nothing while cards are left.
  engine::Input::PointerDown(5, 5);
  Frames(1);
  engine::Input::PointerUp(5, 5);
  Seconds(1.1);
  EXPECT_EQ(left->text, "16");
  // Sixteen taps use up the rest. Each is followed by just over a second so that its card is
  // finished before the next tap.
  for (int shown = 16; shown > 0; --shown) {
    TapOn(kReveal + "/ChestAnimDugme");
    Seconds(1.05);
  }
  EXPECT_EQ(left->text, "0");
  EXPECT_EQ(Reveal()->ostaloKarata, 0);
  // The same empty spot that was ignored earlier now closes the reveal, because no cards are left.
  engine::Input::PointerDown(5, 5);
  Frames(1);
  engine::Input::PointerUp(5, 5);
  Frames(2);
  EXPECT_FALSE(Shown(kReveal));
  EXPECT_EQ(Tab(), "Kovcezi");
  // The bought chest's row has swapped its closed picture for the open one and no longer
  // advertises the reward.
  EXPECT_TRUE(Shown(kShop + "/Kovcezi/Red3/Otvoren"));
  EXPECT_FALSE(Shown(kShop + "/Kovcezi/Red3/Zatvoren"));
  EXPECT_FALSE(Shown(kShop + "/Kovcezi/Red3/Nagrada"));
}

}  // namespace
