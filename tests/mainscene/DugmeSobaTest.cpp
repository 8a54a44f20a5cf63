// The room bar's buttons over the real main scene: each carries its need
// meter as a liquid in the button's window, coloured by the meter's value,
// filled in whole points (halves to the even one), with a wave on top that
// rises with it and ripples when the meter rises, the room's icon held still
// on it; the shown room's button glows. The living room is photographed with
// its buttons in English, Arabic and Thai (into PURRNOVA_SCREENSHOTS=DIR when
// it is set) and the liquid, the empty glass and the glow are looked for in
// its pixels.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/LokalizovanaScena.h"
#include "core/PlayerPrefs.h"
#include "engine/anim/Animator.h"
#include "engine/input/Screen.h"
#include "engine/picture/ImageCodec.h"
#include "engine/picture/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mainscene/DugmeSoba.h"
#include "mainscene/KontrolaEnergija.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

const char* kDugmici[] = {"DnevnaSobaDugme", "KuhinjaSobaDugme", "KupatiloSobaDugme", "SpavacaSobaDugme"};
std::string Put(const std::string& dugme) { return "SobeHUD/ZajednickoZaSobe/SobeBar/" + dugme; }

class SobeBar : public GlavnaScenaFixture {
 protected:
  void SetUp() override {
    engine::Screen::Set(540, 960);
    GlavnaScenaFixture::SetUp();
  }
  static DugmeSoba* Dugme(const std::string& ime) { return At(Put(ime))->GetComponent<DugmeSoba>(); }
  static GameObject* Deo(const std::string& dugme, const std::string& deo) { return At(Put(dugme) + "/Izgled/" + deo); }
  static engine::Image* Slika(const std::string& dugme, const std::string& deo) {
    return Deo(dugme, deo)->GetComponent<engine::Image>();
  }
  static Vector2 Polozaj(const std::string& dugme, const std::string& deo) {
    return Deo(dugme, deo)->GetComponent<engine::RectTransform>()->anchoredPosition();
  }
  static engine::Animator& Talas(const std::string& dugme) {
    return *Deo(dugme, "Posuda/Talas")->GetComponent<engine::Animator>();
  }
  static bool Talasa(const std::string& dugme) { return Talas(dugme).GetCurrentAnimatorStateInfo().IsName("Talasa"); }
  static KontrolaEnergija* Metri() { return At("KontrolaEnergija")->GetComponent<KontrolaEnergija>(); }
  // The buttons told their values by hand alone: the meters stop gliding them.
  static void RucnoDugme() { Metri()->setEnabled(false); }
};

void ExpectColor(Color got, Color want, float tolerance, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

TEST_F(SobeBar, TheMeterFillsInWholePointsAndItsWaveRisesWithIt) {
  RucnoDugme();
  struct Case {
    float prog, fill, talas, ikonica;
  };
  const Case cases[] = {
      {0, 0, 5, 72.37107f},
      {0.5f, 0, 5.855f, 71.51607f},      // half a point rounds to the even 0
      {1.5f, 0.02f, 7.565f, 69.80607f},  // and to 2
      {2.5f, 0.02f, 9.275f, 68.09607f},
      {42.5f, 0.42f, 77.675f, -0.30393f},
      {43.5f, 0.44f, 79.385f, -2.01393f},
      {57.3f, 0.57f, 102.983f, -25.61193f},
      {99.5f, 1, 175.145f, -97.77393f},
      {100, 1, 176, -98.62893f},
  };
  DugmeSoba* d = Dugme("KuhinjaSobaDugme");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prog);
    d->PodesiProgress(c.prog);
    engine::Image* fill = Slika("KuhinjaSobaDugme", "Posuda/Tecnost");
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.fill);
    Color boja = d->gradColor.Evaluate(c.prog / 100);
    ExpectColor(fill->color, boja, 1e-6f, "fill");
    ExpectColor(Slika("KuhinjaSobaDugme", "Posuda/Talas")->color, boja, 1e-6f, "wave");
    Vector2 talas = Polozaj("KuhinjaSobaDugme", "Posuda/Talas");
    Vector2 ikonica = Polozaj("KuhinjaSobaDugme", "Posuda/Talas/Ikonica");
    EXPECT_NEAR(talas.x, 0.0001878738f, 1e-7f);
    EXPECT_NEAR(talas.y, c.talas, 1e-3f);
    EXPECT_NEAR(ikonica.x, 0.2403909f, 1e-6f);
    EXPECT_NEAR(ikonica.y, c.ikonica, 1e-3f);
    // However high the wave, the icon stays where it is in the window.
    EXPECT_NEAR(talas.y + ikonica.y, 77.37107f, 1e-3f);
    EXPECT_FLOAT_EQ(d->prethodniProgres, c.prog);
  }
  // Low is red, high is green.
  Color prazno = d->gradColor.Evaluate(0), puno = d->gradColor.Evaluate(1);
  EXPECT_GT(prazno.r, prazno.g);
  EXPECT_GT(puno.g, puno.r);
}

TEST_F(SobeBar, ARiseRipplesTheWaveAFallDoesNotAndAHiddenBarRipplesWhenShown) {
  RucnoDugme();
  DugmeSoba* d = Dugme("DnevnaSobaDugme");
  d->PodesiProgress(40);
  Seconds(4);  // the ripples of the glide at the start are over (a rise during one queues one more)
  ASSERT_FALSE(Talasa("DnevnaSobaDugme"));
  d->PodesiProgress(41);
  Frames(1);
  EXPECT_TRUE(Talasa("DnevnaSobaDugme"));
  Seconds(2);
  EXPECT_FALSE(Talasa("DnevnaSobaDugme"));
  // The icon is back where it was, the wave too.
  EXPECT_NEAR(Polozaj("DnevnaSobaDugme", "Posuda/Talas").x, 0.0001878738f, 1e-3f);
  EXPECT_NEAR(Polozaj("DnevnaSobaDugme", "Posuda/Talas/Ikonica").x, 0.2403909f, 1e-3f);
  d->PodesiProgress(40);
  Frames(1);
  EXPECT_FALSE(Talasa("DnevnaSobaDugme"));

  // A full screen hides the bar: the rise waits for the wave to be back.
  nav()->UpaliMiniGames();
  Frames(1);
  ASSERT_FALSE(Talas("DnevnaSobaDugme").isInitialized());
  d->PodesiProgress(60);
  EXPECT_TRUE(d->setTrigger);
  Frames(2);
  EXPECT_TRUE(d->setTrigger);
  nav()->UpaliPrethodnuSobu();
  Frames(2);
  EXPECT_FALSE(d->setTrigger);
  EXPECT_TRUE(Talasa("DnevnaSobaDugme"));
}

TEST_F(SobeBar, AMeterWithoutItsWaveStillShowsItsFillAndColour) {
  RucnoDugme();
  DugmeSoba* d = Dugme("SpavacaSobaDugme");
  d->PodesiProgress(30);
  Vector2 talas = Polozaj("SpavacaSobaDugme", "Posuda/Talas");
  d->imageTalas = nullptr;
  d->PodesiProgress(70);
  EXPECT_FLOAT_EQ(Slika("SpavacaSobaDugme", "Posuda/Tecnost")->fillAmount(), 0.7f);
  ExpectColor(Slika("SpavacaSobaDugme", "Posuda/Tecnost")->color, d->gradColor.Evaluate(0.7f), 1e-6f, "fill");
  EXPECT_EQ(Polozaj("SpavacaSobaDugme", "Posuda/Talas"), talas);
  EXPECT_FLOAT_EQ(d->prethodniProgres, 30);
  EXPECT_FALSE(d->setTrigger);
}

TEST_F(SobeBar, TheShownRoomsButtonGlows) {
  struct Case {
    void (KontrolaProtokaKrozEkrane::*otvori)();
    int dugme;  // -1: none of the four
  };
  const Case cases[] = {{&KontrolaProtokaKrozEkrane::UpaliSobuKuhinju, 1},
                        {&KontrolaProtokaKrozEkrane::UpaliSobuSpavacu, 3},
                        {&KontrolaProtokaKrozEkrane::UpaliSobuKupatilo, 2},
                        {&KontrolaProtokaKrozEkrane::UpaliSobuGdePisa, -1},
                        {&KontrolaProtokaKrozEkrane::UpaliSobuDnevnu, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dugme);
    (nav()->*c.otvori)();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Deo(kDugmici[i], "Aktivno")->activeSelf(), i == c.dugme) << kDugmici[i];
  }
}

// The screen's pixel at a point of a button's window, given as fractions
// of the window from its lower left corner.
Color Piksel(const std::vector<engine::Color32>& ekran, const std::string& dugme, float u, float v) {
  auto* posuda = GlavnaScenaFixture::At(Put(dugme) + "/Izgled/Posuda")->GetComponent<engine::RectTransform>();
  std::array<Vector2, 4> c;
  EXPECT_TRUE(posuda->GetScreenCorners(c));
  Vector2 p = c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
  int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  return ekran[static_cast<size_t>(y) * engine::Screen::width() + x].ToColor();
}

float Razlika(Color a, Color b) { return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}); }

TEST_F(SobeBar, TheLivingRoomShowsEachMeterAsALiquidInItsButtonInEveryScript) {
  // Fun, fullness, the bathroom's three (toilet, cleanliness, teeth) and sleep.
  KontrolaEnergija* m = Metri();
  m->energijaDnevnaSoba = 80;
  m->energijaKuhinjaSoba = 45;
  m->energijaKupatiloSoba = 12;
  m->trenutnaVrednostCistoce = 5;
  m->trenutnaVrednostCistoceZuba = 3;
  m->energijaSpavacaSoba = 100;
  const float vrednosti[] = {80, 45, 20, 100};
  for (const char* jezik : {"Engleski", "Arapski", "Tajlandski"}) {
    SCOPED_TRACE(jezik);
    PlayerPrefs::SetString("jezik", jezik);
    for (auto& root : engine::SceneManager::GetActiveScene()->roots)
      for (auto* l : root->GetComponentsInChildren<LokalizovanaScena>(true)) l->PromeniJezik();
    nav()->UpaliSobuDnevnu();
    Seconds(3);  // the buttons glide to their meters and the ripples settle
    auto screen = engine::SceneRenderer::RenderScreen();
    std::vector<engine::Color32> ekran = screen->ReadAll();
    if (const char* kamo = std::getenv("PURRNOVA_SCREENSHOTS"); kamo && *kamo) {
      std::filesystem::create_directories(kamo);
      auto png = engine::ImageCodec::EncodePNG(screen->width(), screen->height(), ekran.data(), false);
      std::ofstream(std::filesystem::path(kamo) / (std::string("dnevna_sobebar_") + jezik + ".png"), std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(kDugmici[i]);
      DugmeSoba* d = Dugme(kDugmici[i]);
      EXPECT_NEAR(d->prethodniProgres, vrednosti[i], 0.01f);
      EXPECT_FLOAT_EQ(Slika(kDugmici[i], "Posuda/Tecnost")->fillAmount(), vrednosti[i] / 100);
      // The liquid at the bottom of the window: the meter's colour on the
      // grey of the liquid's picture; beside the icon, below any bubble.
      Color tecnost = d->gradColor.Evaluate(vrednosti[i] / 100) * (209.0f / 255);
      ExpectColor(Piksel(ekran, kDugmici[i], 0.06f, 0.1f), tecnost, 0.03f, "liquid");
      // Above the wave the window is empty glass.
      if (vrednosti[i] < 50) {
        EXPECT_GT(Razlika(Piksel(ekran, kDugmici[i], 0.06f, 0.56f), tecnost), 0.15f) << "glass";
      }
      // The glow around the shown room's button, above its frame.
      Color iznad = Piksel(ekran, kDugmici[i], 0.5f, 0.5f + 104.0f / 171);
      bool zuto = iznad.r > 0.8f && iznad.g > 0.6f && iznad.b < 0.5f;
      EXPECT_EQ(zuto, i == 0) << "glow";
    }
  }
}

}  // namespace
