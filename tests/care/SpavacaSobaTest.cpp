// The bedroom's lamp and sleep states, the sleep countdown and the sleep
// dialog's ways to wake her, in the real main scene.
#include <gtest/gtest.h>

#include <string>

#include "care/SleepTajmerNormal.h"
#include "care/SpavacaSoba.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/KontrolaTajmeraSpavanje.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

using K = Konstante;

namespace {
// Exercises falling asleep and waking in the main scene's bedroom. The lamp switches the light
// and, if the sleep meter and toilet need allow it, her sleep; a countdown dialog then shows the
// time left and the price of waking her. She wakes by the lamp, by a full meter, or by diamonds or
// a video, which both run a short fast-forward. The outcome is read from the static flags in
// Konstante, the stored "OstavljenDaSpava" text, the ambient light and the dialog, so tests set
// the meter and flags before touching the lamp.
constexpr const char* kDijalog = "Dijalozi/5.SleepTajmerDijalogNormal";

class Spavaca : public GlavnaScenaFixture {
 protected:
  void SetUp() override {
    GlavnaScenaFixture::SetUp();
    nav()->UpaliSobuSpavacu();
    Frames(2);
    ASSERT_NE(soba(), nullptr);
  }
  // The components are looked up at every call, so no pointer is kept between steps of a test.
  static SpavacaSoba* soba() { return At("Sobe3D/SpavacaSoba")->GetComponent<SpavacaSoba>(); }
  static KontrolaEnergija* energije() { return At("KontrolaEnergija")->GetComponent<KontrolaEnergija>(); }
  static KontrolaTajmeraSpavanje* tajmer() { return At("KontrolaEnergija")->GetComponent<KontrolaTajmeraSpavanje>(); }
  static SleepTajmerNormal* dijalog() { return At(kDijalog)->GetComponent<SleepTajmerNormal>(); }
  static std::string Tekst(const std::string& path) { return At(path)->GetComponent<engine::TextMesh>()->text; }
  static void San(float vrednost) {
    energije()->energijaSpavacaSoba = vrednost;
    // Resetting the counter drops the seconds already gathered toward the next point, so timing
    // starts from the value just written.
    energije()->ResetujBrojacZaSpavanje();
    energije()->ProveriEnergijuSpavanje();
  }
  static bool Tamno() { return engine::RenderSettings::ambientLight == SpavacaSoba::kTamno; }
  // Asleep with the lamp off, her going-to-bed reaction done.
  static void Uspavaj(float san) {
    San(san);
    // A pending toilet need would keep her awake when the lamp goes off, so it is cleared before
    // the tap.
    K::pishkiMuSe = false;
    soba()->KlikNaLampu();
    Frames(2);
  }
};

TEST_F(Spavaca, TheLampPutsHerToSleepOnlyWhenSheIsNotRestedAndNeedsNoToilet) {
  // The meter's limit lies between 99.5, where she still falls asleep, and 100, where she does
  // not. A toilet need keeps her awake even at 50.
  struct Case {
    const char* name;
    float san;
    bool piski;
    bool zaspi;
  } cases[] = {
      {"nearly rested", 99.5f, false, true},
      {"rested", 100, false, false},
      {"tired", 9, false, true},
      {"needs the toilet", 50, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    San(c.san);
    K::pishkiMuSe = c.piski;
    soba()->KlikNaLampu();
    Frames(2);
    // The light goes out in every row; sleep, the stored text, the dialog and the click lock
    // follow `zaspi`.
    EXPECT_TRUE(soba()->UgasenoSvetlo);
    EXPECT_TRUE(Tamno());
    EXPECT_EQ(K::spavaAvatar, c.zaspi);
    EXPECT_EQ(PlayerPrefs::GetString("OstavljenDaSpava"), c.zaspi ? "da" : "ne");
    EXPECT_EQ(Shown(kDijalog), c.zaspi);
    EXPECT_EQ(soba()->OnemoguciKlik, c.zaspi);
    // The lamp again: the light comes back and she is awake.
    soba()->KlikNaLampu();
    Frames(2);
    EXPECT_FALSE(soba()->UgasenoSvetlo);
    EXPECT_EQ(engine::RenderSettings::ambientLight, SpavacaSoba::kSvetlo);
    EXPECT_FALSE(K::spavaAvatar);
    EXPECT_EQ(PlayerPrefs::GetString("OstavljenDaSpava"), "ne");
    // The next opening of the room closes the countdown.
    nav()->UpaliSobuDnevnu();
    nav()->UpaliSobuSpavacu();
    Frames(2);
    EXPECT_FALSE(Shown(kDijalog));
    K::pishkiMuSe = false;
  }
}

TEST_F(Spavaca, WokenByTheLampSheIsRestedFromSleep10On) {
  // Waking below 10 plays animation 29, from 10 on animation 28.
  for (auto [san, red] : {std::pair{9.0f, 29}, std::pair{10.0f, 28}}) {
    SCOPED_TRACE(san);
    Uspavaj(5);
    Seconds(3.1);
    // The meter is overwritten just before the tap, so points gained during the 3.1 seconds of
    // sleep do not affect which animation is chosen.
    energije()->energijaSpavacaSoba = san;
    soba()->KlikNaLampu();
    Frames(2);
    EXPECT_EQ(cat()->trenutnaAnimacija, red);
    EXPECT_FALSE(K::spavaAvatar);
  }
}

TEST_F(Spavaca, AtSleep99Point5TheNextPointWakesHerRestedInTheShownRoom) {
  Uspavaj(99.5f);
  // A point takes nine seconds, so 9.5 covers exactly one. Starting from 99.5 it may pass 100,
  // hence the check for at least 100.
  Seconds(9.5);
  EXPECT_GE(energije()->VratiEnergijuSpavaca(), 100);
  EXPECT_FALSE(K::spavaAvatar);
  EXPECT_EQ(PlayerPrefs::GetString("OstavljenDaSpava"), "ne");
  EXPECT_FALSE(Shown(kDijalog));
  EXPECT_TRUE(Shown("SobeHUD/ZajednickoZaSobe"));
}

TEST_F(Spavaca, LeftAsleepAndFoundRestedTheLightStaysDimmed) {
  Uspavaj(50);
  nav()->UpaliSobuDnevnu();
  Frames(2);
  EXPECT_TRUE(K::spavaAvatar);  // asleep while the player is elsewhere
  EXPECT_EQ(PlayerPrefs::GetString("OstavljenDaSpava"), "da");
  // The meter is filled while another room is open, so it is the return to the bedroom that finds
  // her rested and wakes her. The lamp is not touched, which is why the light is still off.
  energije()->energijaSpavacaSoba = 100;
  nav()->UpaliSobuSpavacu();
  Frames(2);
  EXPECT_FALSE(K::spavaAvatar);
  EXPECT_TRUE(soba()->UgasenoSvetlo);
  EXPECT_TRUE(Tamno());
  EXPECT_EQ(cat()->trenutnaAnimacija, 28);
  EXPECT_FALSE(Shown(kDijalog));
}

TEST_F(Spavaca, TheCountdownAndItsPriceFollowTheMeter) {
  // Time left is nine seconds for each missing point, less the seconds already counted: at 92 with
  // 3 counted, 8 * 9 - 3 = 69. The clock rounds up, so 4.5 seconds read 00:05. Any time left costs
  // at least one diamond, and an awake cat at 100 costs nothing.
  struct Case {
    float san;
    int brojac;
    bool spava;
    float sekunde;
    int cena;
    const char* sat;
  } cases[] = {
      {0, 0, true, 900, 12, "15:00"},
      {92, 3, true, 69, 1, "01:09"},
      {99.5f, 0, true, 4.5f, 1, "00:05"},
      {100, 0, false, 0, 0, "00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.san);
    K::spavaAvatar = c.spava;
    energije()->energijaSpavacaSoba = c.san;
    energije()->brojacSekundiSpavaca = c.brojac;
    tajmer()->PodesiTajmerZaSpavacu();
    EXPECT_FLOAT_EQ(tajmer()->VratiVremeSpavanje(), c.sekunde);
    EXPECT_EQ(K::brojDijamanataZaBudjenje, c.cena);
    EXPECT_EQ(Tekst(std::string(kDijalog) + "/PravoVremeDoKraja/Vreme"), c.sat);
    EXPECT_EQ(Tekst(std::string(kDijalog) + "/CeoEkran/DijamantDugme/Cena"), std::to_string(c.cena));
  }
  K::spavaAvatar = false;
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hours field appears here but not in the
  // shorter times above. Negative time reads as zero.
  EXPECT_EQ(KontrolaTajmeraSpavanje::TekstVremena(3725), "01:02:05");
  EXPECT_EQ(KontrolaTajmeraSpavanje::TekstVremena(-3), "00:00");
  // A huge time is capped at ten million diamonds instead of overflowing the integer price.
  EXPECT_EQ(KontrolaTajmeraSpavanje::CenaBudjenja(1e12f, true), 10000000);
}

TEST_F(Spavaca, DiamondsWakeHerThroughThe3SecondFastForward) {
  K::brojDijamanata = 80;
  // An empty meter means 900 seconds of sleep and a price of 12, so 80 diamonds become 68.
  Uspavaj(0);
  EXPECT_EQ(K::brojDijamanataZaBudjenje, 12);
  EXPECT_TRUE(Shown(kDijalog + std::string("/CeoEkran/DijamantDugme/Aktivno")));
  dijalog()->KlikNa2DObjekat("DijamantDugme");
  EXPECT_EQ(K::brojDijamanata, 68);
  // The stored text changes at the purchase itself, before the fast-forward has run.
  EXPECT_EQ(PlayerPrefs::GetString("OstavljenDaSpava"), "ne");
  Seconds(1.5);
  EXPECT_TRUE(Shown(kDijalog + std::string("/SkipEfekat")));
  EXPECT_FALSE(Shown(kDijalog + std::string("/CeoEkran")));
  // 900 s run down at 300 s per second: about half is left.
  std::string sat = Tekst(std::string(kDijalog) + "/LaznoVremeDoKraja/Vreme");
  // After 1.5 seconds 900 - 450 = 450 seconds are left, about 07:30. Only the minutes are
  // compared, so a few frames more or less do not matter.
  EXPECT_EQ(sat.rfind("07:", 0), 0u) << sat;
  // Brings the total to 3.1 seconds, just past the end of the three-second run.
  Seconds(1.6);
  EXPECT_FLOAT_EQ(energije()->VratiEnergijuSpavaca(), 100);
  EXPECT_FALSE(K::spavaAvatar);
  EXPECT_FALSE(Shown(kDijalog));
  EXPECT_FALSE(soba()->UgasenoSvetlo);
}

TEST_F(Spavaca, WithTooFewDiamondsTheShopOpensAndLeadsBackToTheDialog) {
  K::brojDijamanata = 5;
  // Half a meter leaves 450 seconds at a price of 6, one more than the 5 diamonds she has.
  Uspavaj(50);
  EXPECT_EQ(K::brojDijamanataZaBudjenje, 6);
  EXPECT_TRUE(Shown(kDijalog + std::string("/CeoEkran/DijamantDugme/Neaktivno")));
  EXPECT_FALSE(Shown(kDijalog + std::string("/CeoEkran/DijamantDugme/Aktivno")));
  dijalog()->KlikNa2DObjekat("DijamantDugme");
  Frames(2);
  EXPECT_EQ(K::brojDijamanata, 5);
  EXPECT_TRUE(K::diamondsShop);
  // This flag marks that the shop was entered from the sleep dialog; the dialog is hidden
  // meanwhile and she stays asleep.
  EXPECT_TRUE(K::vratiMeNaDijalogSpavanja);
  EXPECT_FALSE(Shown(kDijalog));
  EXPECT_TRUE(K::spavaAvatar);
}

TEST_F(Spavaca, AWatchedSkipSleepVideoIsPaidThroughTheHub) {
  Uspavaj(50);
  ASSERT_TRUE(Shown(kDijalog));
  // The main scene loaded on its own has no hub: one is made here.
  Komunikacija* hub = engine::GameObject::Create("Komunikacija")->AddComponent<Komunikacija>();
  // Another placement's owner is not this dialog.
  hub->PustiVideoReklame("food");
  // A video watched for "food" must not start the fast-forward, so the skip effect is checked
  // before the right placement is played.
  hub->OdgledaoVideoReklame("food");
  Frames(2);
  EXPECT_FALSE(Shown(kDijalog + std::string("/SkipEfekat")));
  hub->PustiVideoReklame("skipSleep");
  hub->OdgledaoVideoReklame("skipSleep");
  Frames(2);
  EXPECT_TRUE(Shown(kDijalog + std::string("/SkipEfekat")));
  // The video leads into the same three-second run as the diamonds, and the meter is full once it
  // ends.
  Seconds(3.1);
  EXPECT_FLOAT_EQ(energije()->VratiEnergijuSpavaca(), 100);
  EXPECT_FALSE(K::spavaAvatar);
}
}  // namespace
