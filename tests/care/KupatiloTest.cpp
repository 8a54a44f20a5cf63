// The bathroom, the toilet and the shower in the real main scene.
#include <gtest/gtest.h>

#include "care/KupatiloSoba.h"
#include "care/TusiranjeSoba.h"
#include "care/proveraKolizijePena.h"
#include "core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/values/DateTime.h"
#include "mainscene/KontrolaEnergija.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

using K = Konstante;
using engine::Vector3;

namespace {
// Drives the bathroom, toilet and shower of the loaded main scene as a player would. Tests write
// the need meters, open rooms through the navigation, feed pointer input at positions projected by
// the shower's camera and step frames, then read back meters, coins, foam count and shown objects.
// The meters live on one KontrolaEnergija that the fixture fetches per test, while coins and the
// dialog and wash flags are statics in Konstante. Washing has a fixed order: take the soap, rub,
// let go, take the water, rinse, let go.
class Kupatilo : public GlavnaScenaFixture {
 public:
  void SetUp() override {
    GlavnaScenaFixture::SetUp();
    e = At("KontrolaEnergija")->GetComponent<KontrolaEnergija>();
    ASSERT_NE(e, nullptr);
    // No meter falls by itself unless a test asks.
    e->sekundeZaSmanjenjeKupatilo = 1000000;
  }
  // Writes the meters directly, then runs the three checks by hand so the scene reacts to the new
  // values without waiting for a timed decrease. Call it before opening the bathroom, since the
  // tests read its hints after the opening.
  void Potrebe(int toalet, int zubi, int cistoca) {
    e->energijaKupatiloSoba = toalet;
    e->trenutnaVrednostCistoceZuba = zubi;
    e->trenutnaVrednostCistoce = cistoca;
    e->ProveriEnergijuKupatilo();
    e->ProveriEnergijuCistoceZuba();
    e->ProveriEnergijuCistoce();
  }
  static int Koini() { return K::brojKoina; }
  TusiranjeSoba* Tus() { return At("Sobe3D/KupanjeSoba")->GetComponent<TusiranjeSoba>(); }
  // Opens the shower with her as dirty as `cistoca`.
  TusiranjeSoba* UTus(int cistoca) {
    // Toilet 30 and teeth 25 are values at which no hand is shown, so dirt is the one need that
    // varies here.
    Potrebe(30, 25, cistoca);
    nav()->UpaliSobuKupatilo();
    Frames(2);
    nav()->UpaliKupanjeSobu();
    Frames(2);
    TusiranjeSoba* t = Tus();
    EXPECT_TRUE(t && t->isActiveAndEnabled());
    return t;
  }
  static Vector3 Ekran(TusiranjeSoba* t, Vector3 svet) { return t->MainCamera->WorldToScreenPoint(svet); }
  static Vector3 Ekran(TusiranjeSoba* t, const engine::Ref<engine::GameObject>& o) {
    return Ekran(t, o->transform().position());
  }
  // Rubs the soap over her belly until the foam has `koliko` blobs.
  static void Sapunjaj(TusiranjeSoba* t, int koliko) {
    Vector3 a = Ekran(t, Vector3{-2, -12, 66.3f}), b = Ekran(t, Vector3{2, -10, 66.3f});
    // The pointer swaps between two points so that it moves in every frame. `koliko` is the total
    // wanted, not an addition, and the limit of 5000 frames ends the loop when the foam stops
    // growing.
    for (int i = 0; t->BrojPena() < koliko && i < 5000; ++i) {
      Vector3 p = i % 2 ? a : b;
      engine::Input::PointerMove(p.x, p.y);
      Frames(1);
    }
  }
  static void UzmiSapun(TusiranjeSoba* t) {
    Vector3 s = Ekran(t, t->SapunCeoTransform);
    engine::Input::PointerDown(s.x, s.y);
    Frames(1);
    // A fatal assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(t->PoceoSapun);
  }
  static void UzmiTus(TusiranjeSoba* t) {
    Vector3 s = Ekran(t, t->TusCeoTransform);
    engine::Input::PointerDown(s.x, s.y + 10);
    Frames(1);
    ASSERT_TRUE(t->PoceoTus);
  }
  static void Pusti() {
    // Releasing at the last pointer position keeps the release from counting as another move.
    Vector3 m = engine::Input::mousePosition();
    engine::Input::PointerUp(m.x, m.y);
    Frames(1);
  }
  // Every blob takes its three water hits.
  static void Isperi(TusiranjeSoba* t) {
    engine::Transform& d = t->drzacPene->transform();
    // Hits go straight to the blob's component, without the particle system. The walk is by child
    // index, so it relies on a blob staying under the holder until the frames after the loop.
    for (int i = 0; i < d.childCount(); ++i)
      for (int h = 0; h < 3; ++h) d.GetChild(i)->gameObject().GetComponent<proveraKolizijePena>()->OnParticleCollision(nullptr);
    Frames(10);
  }
  // A whole wash: a little soap, then the water until the foam is gone.
  static void Okupaj(TusiranjeSoba* t) {
    UzmiSapun(t);
    Sapunjaj(t, 3);
    Pusti();
    UzmiTus(t);
    Isperi(t);
    Pusti();
  }
  KontrolaEnergija* e = nullptr;
};

TEST_F(Kupatilo, HandPointsAtWhatSheNeedsMost) {
  // The rows show priority as well as limits: toilet at 9 wins although teeth and fur are low too,
  // at 10 it no longer counts and teeth go before dirt, and the tub gets the hand when dirt alone
  // is left.
  struct Slucaj {
    const char* sta;
    int toalet, zubi, cistoca;
    bool wc, lavabo, kada;
  } slucajevi[] = {
      {"toilet at 9", 9, 5, 2, true, false, false},
      {"toilet at 10, teeth and fur dirty", 10, 5, 2, false, true, false},
      {"only dirty", 10, 25, 2, false, false, true},
      {"nothing", 30, 25, 25, false, false, false},
  };
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.sta);
    // Going to the living room first makes each row a new opening of the bathroom with that row's
    // meters.
    nav()->UpaliSobuDnevnu();
    Frames(2);
    Potrebe(s.toalet, s.zubi, s.cistoca);
    nav()->UpaliSobuKupatilo();
    Frames(2);
    EXPECT_EQ(Shown("Sobe3D/KupatiloSoba/RukaNaWC"), s.wc);
    EXPECT_EQ(Shown("Sobe3D/KupatiloSoba/RukaNaLavabo"), s.lavabo);
    EXPECT_EQ(Shown("Sobe3D/KupatiloSoba/RukaNaKadu"), s.kada);
  }
}

TEST_F(Kupatilo, ToiletRelievesHerOnceAndStopsWhenLeftEarly) {
  Potrebe(5, 25, 25);
  nav()->UpaliSobuKupatilo();
  Frames(2);
  At("Sobe3D/KupatiloSoba")->GetComponent<KupatiloSoba>()->KlikNa3DObjekat("WC_Znak");
  Frames(1);
  ASSERT_TRUE(Shown("Sobe3D/WCSoba"));
  // The visit lasts about ten seconds: at 9.9 she is still there with the meter untouched, and 0.4
  // seconds later she is back and it is filled.
  Seconds(9.9);
  EXPECT_TRUE(Shown("Sobe3D/WCSoba"));
  EXPECT_EQ(e->energijaKupatiloSoba, 5);
  Seconds(0.4);
  EXPECT_TRUE(Shown("Sobe3D/KupatiloSoba"));
  // The gap of 45 split in ten gives 4 in whole numbers, so 5 + 10 * 4 ends at 45 and not at 50.
  EXPECT_EQ(e->energijaKupatiloSoba, 45);  // toward 50 in ten steps of 4
  Seconds(12);
  EXPECT_EQ(e->energijaKupatiloSoba, 45);

  // Not needing it, the sign does nothing; left early, nothing is filled.
  At("Sobe3D/KupatiloSoba")->GetComponent<KupatiloSoba>()->KlikNa3DObjekat("WC_Znak");
  Frames(1);
  EXPECT_FALSE(Shown("Sobe3D/WCSoba"));
  // The first visit left the meter at 45, so the need has to be set again.
  Potrebe(5, 25, 25);
  nav()->UpaliSobuGdePisa();
  Seconds(3);
  nav()->UpaliSobuKupatilo();
  // Twelve seconds outlast the ten of a full visit, so a timer still running from the visit cut
  // short would show up here.
  Seconds(12);
  EXPECT_TRUE(Shown("Sobe3D/KupatiloSoba"));
  EXPECT_EQ(e->energijaKupatiloSoba, 5);
}

TEST_F(Kupatilo, SoapAndRinseWashHerAndADirtyCatPays) {
  struct Slucaj {
    bool velika;
    // Number of foam blobs at which the soaping pays: 21 normally, 36 with `velikoKuceTusiranje`
    // set.
    int prag;
  } slucajevi[] = {{false, 21}, {true, 36}};
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.prag);
    TusiranjeSoba* t = UTus(5);
    t->velikoKuceTusiranje = s.velika;
    int pre = Koini();
    UzmiSapun(t);
    Sapunjaj(t, s.prag - 1);
    EXPECT_EQ(Koini(), pre);
    // Adds the single missing blob, for example from 20 to 21, so the payment is tied to the exact
    // limit.
    Sapunjaj(t, s.prag);
    Frames(1);
    EXPECT_EQ(Koini(), pre + 10);
    Pusti();
    EXPECT_TRUE(t->nasapunjan);
    UzmiTus(t);
    EXPECT_TRUE(e->pranjeAktivno);
    Isperi(t);
    EXPECT_EQ(t->BrojPena(), 0);
    // The second 10 coins come with the rinse, before the water is let go.
    EXPECT_EQ(Koini(), pre + 20);
    Pusti();
    EXPECT_TRUE(t->washed);
    EXPECT_EQ(e->trenutnaVrednostCistoce, 25);
    EXPECT_FALSE(e->pranjeAktivno);
    t->velikoKuceTusiranje = false;
    nav()->UpaliSobuDnevnu();
    Frames(2);
  }
}

TEST_F(Kupatilo, CleanCatPaysNothingAndFoamStopsAtAHundred) {
  TusiranjeSoba* t = UTus(15);
  int pre = Koini();
  UzmiSapun(t);
  Sapunjaj(t, 100);
  // The count never reaches 101, so this call rubs for all its 5000 frames and shows that the
  // limit holds.
  Sapunjaj(t, 101);  // gives up after its rubbing
  EXPECT_EQ(t->BrojPena(), 100);
  EXPECT_EQ(Koini(), pre);
}

TEST_F(Kupatilo, RinsingWithoutSoapWashesNothing) {
  TusiranjeSoba* t = UTus(5);
  UzmiTus(t);
  Frames(30);
  Pusti();
  EXPECT_FALSE(t->washed);
  EXPECT_EQ(e->trenutnaVrednostCistoce, 5);
  EXPECT_FALSE(K::upravoOpran);
}

TEST_F(Kupatilo, ThirdWaterHitWashesABlobAway) {
  TusiranjeSoba* t = UTus(15);
  UzmiSapun(t);
  Sapunjaj(t, 1);
  Pusti();
  ASSERT_EQ(t->BrojPena(), 1);
  auto* blob = t->drzacPene->transform().GetChild(0)->gameObject().GetComponent<proveraKolizijePena>();
  blob->OnParticleCollision(nullptr);
  blob->OnParticleCollision(nullptr);
  // The ten frames give a removal time to happen, so a blob still counted after two hits really
  // survived them.
  Frames(10);
  EXPECT_EQ(t->BrojPena(), 1);
  blob->OnParticleCollision(nullptr);
  Frames(10);
  EXPECT_EQ(t->BrojPena(), 0);
}

// Letting go of the water before she is washed, or leaving with it on,
// used to leave the meters' washing state on for good.
TEST_F(Kupatilo, UnfinishedWaterLetsTheMetersFallAgain) {
  for (bool izlaziSaTusem : {false, true}) {
    SCOPED_TRACE(izlaziSaTusem ? "left holding the water" : "let go early, then left");
    TusiranjeSoba* t = UTus(20);
    UzmiSapun(t);
    Sapunjaj(t, 5);
    Pusti();
    UzmiTus(t);
    ASSERT_TRUE(e->pranjeAktivno);
    // Either the water is let go before leaving or it is still held while the room changes; the
    // late release further down keeps the pointer from staying pressed in the next round.
    if (!izlaziSaTusem) Pusti();
    nav()->UpaliSobuKupatilo();
    Frames(2);
    EXPECT_FALSE(e->pranjeAktivno);
    if (izlaziSaTusem) Pusti();
    int toalet = e->energijaKupatiloSoba, cistoca = e->trenutnaVrednostCistoce;
    // With the interval at one second, 3.5 seconds are enough for both meters to drop if washing
    // no longer holds them. The long interval is put back before the next round.
    e->sekundeZaSmanjenjeKupatilo = 1;
    Seconds(3.5);
    EXPECT_LT(e->energijaKupatiloSoba, toalet);
    EXPECT_LT(e->trenutnaVrednostCistoce, cistoca);
    e->sekundeZaSmanjenjeKupatilo = 1000000;
  }
}

TEST_F(Kupatilo, BathOfferFollowsEveryOtherFinishedShower) {
  K::imaVideoReklame = true;
  for (bool ponuda : {true, false, true}) {
    TusiranjeSoba* t = UTus(5);
    Okupaj(t);
    ASSERT_TRUE(K::upravoOpran);
    t->UpaliKupatiloSobu();
    // The offer comes with a delay: nothing after 0.2 seconds, and the dialog, if it is due, by
    // 0.4.
    Seconds(0.2);
    EXPECT_FALSE(K::dialogActive);
    Seconds(0.2);
    EXPECT_EQ(K::dialogActive, ponuda);
    nav()->UgasiSveDijaloge();
    Frames(2);
  }
  // Two bath videos started today: no more offers.
  PlayerPrefs::SetInt("kupanje_" + engine::DateTime::Today().ToStoredText(), 2);
  PlayerPrefs::SetInt("rb_KupanjeDijalog_video", 0);
  TusiranjeSoba* t = UTus(5);
  Okupaj(t);
  t->UpaliKupatiloSobu();
  Seconds(0.5);
  EXPECT_FALSE(K::dialogActive);
}
}  // namespace
