// Her thought bubbles over the real main scene: the first need she has
// brings its picture over her head and it goes again by itself; no bubble
// opens where none may; one bubble of both sets at a time; every bubble is a
// picture whose caption sits on the cloud. With PURRNOVA_SCREENSHOTS=DIR
// set, the need bubbles are photographed in the living room into DIR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/gfx/SpriteRenderer.h"
#include "core/PlayerPrefs.h"
#include "engine/gfx/TextMesh.h"
#include "engine/physics/Camera.h"
#include "engine/picture/ImageCodec.h"
#include "engine/picture/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/Shaping.h"
#include "mainscene/KontrolaBubbles.h"
#include "mainscene/SrediTekstZaBubble.h"
#include "mainscene/UgasiGameObjekatNaVreme.h"
#include "mainscene/pozicijaBubles.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using engine::GameObject;
using engine::Vector3;
using Bubbles = GlavnaScenaFixture;

const std::string kSet = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Bubbles/";
const std::string kSpavaca = "Sobe3D/SpavacaSoba/BubblesSpavaca/";
const char* kImena[] = {"Misao", "Neiskoriscen", "PrljaviZubiBubble", "PrljavaBubble", "GladnaBubble", "UmornaBubble",
                        "PishkiBubble", "NelaBubble", "PilvoBubble", "Tazo2Bubble", "RuffkinBubble",
                        "4.nativeAdFacebook"};

KontrolaBubbles* kontrola() { return Bubbles::At("Bubbles")->GetComponent<KontrolaBubbles>(); }
// Every bubble of both sets that is switched on (the bedroom's show with their room).
std::vector<std::string> ShownNow() {
  std::vector<std::string> out;
  for (auto* set : {&kontrola()->bubbles, &kontrola()->bubblesZaSpavacu})
    for (auto& b : *set)
      if (b && b->activeSelf()) out.push_back(b->Path());
  return out;
}
void ClearNeeds() { K::smorenJe = K::gladanJe = K::pishkiMuSe = K::umoranJe = K::prljavJe = K::prljaviZubi = false; }

void Photograph(const std::string& ime) {
  const char* kamo = std::getenv("PURRNOVA_SCREENSHOTS");
  if (!kamo || !*kamo) return;
  auto screen = engine::SceneRenderer::RenderScreen();
  auto pixels = screen->ReadAll();
  auto png = engine::ImageCodec::EncodePNG(screen->width(), screen->height(), pixels.data(), false);
  std::filesystem::create_directories(kamo);
  std::ofstream(std::filesystem::path(kamo) / (ime + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Over her head as the room's camera shows it: the cloud's lowest puff
// above her eyes, its top on the screen.
void ExpectOverHerHead(GameObject& bubble, const engine::Camera& kamera) {
  auto* slika = bubble.transform().Find("Slika")->gameObject().GetComponent<engine::SpriteRenderer>();
  Vector3 dole = kamera.WorldToViewportPoint(slika->bounds().center - Vector3{0, slika->bounds().extents.y * 0.6f, 0});
  Vector3 gore = kamera.WorldToViewportPoint(slika->bounds().max());
  Vector3 oci = kamera.WorldToViewportPoint(
      Bubbles::At("Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar/Glava/LevoOko")
          ->transform()
          .position());
  EXPECT_GT(dole.y, oci.y);
  EXPECT_LT(gore.y, 1);
}

TEST_F(Bubbles, TheFirstNeedShowsItsPictureOverHerHeadAndItGoesByItself) {
  struct Case {
    const char* need;
    std::function<void()> set;
    const char* bubble;
    const char* picture;
  };
  // Her needs in the order she tells them: the toilet before hunger before
  // teeth before sleep.
  const Case cases[] = {
      {"toilet and hunger", [] { K::pishkiMuSe = K::gladanJe = true; }, "PishkiBubble", "Sprites/Bubbles/Piski"},
      {"hunger and sleep", [] { K::gladanJe = K::umoranJe = true; }, "GladnaBubble", "Sprites/Bubbles/Gladna"},
      {"teeth and sleep", [] { K::prljaviZubi = K::umoranJe = true; }, "PrljaviZubiBubble", "Sprites/Bubbles/Zubi"},
      {"sleep", [] { K::umoranJe = true; }, "UmornaBubble", "Sprites/Bubbles/Umorna"},
      {"dirty", [] { K::prljavJe = true; }, "PrljavaBubble", "Sprites/Bubbles/Prljava"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.need);
    ClearNeeds();
    c.set();
    cat()->ResetujIdleBrojace();
    // Idle after idle until she says what she needs.
    std::vector<std::string> shown;
    for (int i = 0; i < 6 && shown.empty(); ++i) {
      cat()->PustiIdle("cekaj");
      Frames(1);
      shown = ShownNow();
    }
    ASSERT_EQ(shown, std::vector<std::string>{kSet + c.bubble});
    GameObject* bubble = At(kSet + c.bubble);
    EXPECT_TRUE(K::aktivanBubble);
    auto* slika = bubble->transform().Find("Slika")->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(slika->sprite(), nullptr);
    EXPECT_EQ(slika->spritePath(), c.picture);
    ExpectOverHerHead(*bubble, *engine::Camera::main());
    Photograph(std::string("bubble_") + c.bubble);

    float vreme = bubble->GetComponent<UgasiGameObjekatNaVreme>()->vreme;
    Seconds(vreme - 0.2);
    EXPECT_TRUE(bubble->activeSelf()) << "too soon";
    Seconds(0.4);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_FALSE(K::aktivanBubble);
  }
  ClearNeeds();
}

TEST_F(Bubbles, NoBubbleOpensWhereNoneMayAndOneShowsAtATime) {
  struct Case {
    const char* where;
    std::function<void()> set;
    bool spavaca;  // the bedroom's own bubbles stay shut too
  };
  const Case cases[] = {
      {"music room", [] { K::uSobuZaMuzikuJe = true; }, false},
      {"daily rewards", [] { K::aktivanDailyReward = true; }, false},
      {"bedroom with its ads", [] { K::uSpavacojSobi = K::hasAdInMoAds = true; }, true},
      {"level-up", [] { kontrola()->LevelUp->SetActive(true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    nav()->UpaliBubble(4);
    ASSERT_EQ(ShownNow().size(), 1u);
    c.set();
    nav()->UpaliBubble(5);
    EXPECT_TRUE(ShownNow().empty()) << "a shown bubble goes and none opens";
    nav()->UpaliBubbleZaSpavacu(1);
    EXPECT_EQ(ShownNow().empty(), c.spavaca);
    K::uSobuZaMuzikuJe = K::aktivanDailyReward = K::uSpavacojSobi = K::hasAdInMoAds = false;
    kontrola()->LevelUp->SetActive(false);
    nav()->SkloniObeBubble();
    EXPECT_FALSE(K::aktivanBubble);
  }
  // Of both sets only the last one asked for shows.
  nav()->UpaliBubbleZaSpavacu(2);
  nav()->UpaliBubble(6);
  EXPECT_EQ(ShownNow(), std::vector<std::string>{kSet + "PishkiBubble"});
  nav()->UpaliBubbleZaSpavacu(0);
  EXPECT_EQ(ShownNow(), std::vector<std::string>{kSpavaca + "NelaBubble"});
}

TEST_F(Bubbles, EachRoomSetsItsBubblesHeightAndTheyStayOverHerAndOnTheScreen) {
  using Nav = KontrolaProtokaKrozEkrane;
  struct Case {
    const char* room;
    void (Nav::*otvori)();
    const char* soba;   // its object under Sobe3D
    int bubble;         // main-scene index, -1 for the bedroom's first
    const char* ime;
    float visina;       // its local height
  };
  const Case cases[] = {
      {"living room", &Nav::UpaliSobuDnevnu, "DnevnaSoba", 4, "GladnaBubble", 0.643f},
      {"living room", &Nav::UpaliSobuDnevnu, "DnevnaSoba", 7, "NelaBubble", 0.45f},
      {"kitchen", &Nav::UpaliSobuKuhinju, "KuhinjaSoba", 4, "GladnaBubble", 0.65f},
      {"kitchen", &Nav::UpaliSobuKuhinju, "KuhinjaSoba", 11, "4.nativeAdFacebook", 0.3f},
      {"bathroom", &Nav::UpaliSobuKupatilo, "KupatiloSoba", 3, "PrljavaBubble", 0.643f},
      // Her own bubbles ride her bedroom pose as they ride the others.
      {"bedroom", &Nav::UpaliSobuSpavacu, "SpavacaSoba", 6, "PishkiBubble", 0.52f},
      {"bedroom", &Nav::UpaliSobuSpavacu, "SpavacaSoba", -1, "NelaBubble", -0.16f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " " + c.ime);
    (nav()->*c.otvori)();
    Frames(1);
    if (c.bubble < 0) nav()->UpaliBubbleZaSpavacu(0);
    else nav()->UpaliBubble(c.bubble);
    std::vector<std::string> shown = ShownNow();
    ASSERT_EQ(shown.size(), 1u);
    GameObject* bubble = At(shown[0]);
    EXPECT_EQ(bubble->name(), c.ime);
    EXPECT_FLOAT_EQ(bubble->transform().localPosition().y, c.visina);
    ExpectOverHerHead(*bubble, *At(std::string("Sobe3D/") + c.soba + "/Main Camera")->GetComponent<engine::Camera>());
    Frames(1);
    Photograph(std::string("soba_") + c.soba + "_" + c.ime);
  }
  nav()->SkloniObeBubble();
  // Where a bubble does not ride her pose, the bedroom holds it lower.
  pozicijaBubles samostalan;
  EXPECT_FLOAT_EQ(samostalan.Visina("GladnaBubble", false, true), -0.63f);
  EXPECT_FLOAT_EQ(samostalan.Visina("RuffkinBubble", true, false), 0.3f);
}

TEST_F(Bubbles, ACaptionComesInLinesOfTenInThePlayersLanguageAndArabicInReadingOrder) {
  auto* tekst = At(kSet + "NelaBubble/Tekst")->GetComponent<engine::TextMesh>();
  auto* sredi = tekst->gameObject().GetComponent<SrediTekstZaBubble>();
  ASSERT_NE(sredi, nullptr);
  struct Case {
    const char* jezik;
    int broj;
    std::vector<std::string> redovi;
  };
  const Case cases[] = {
      {"Engleski", 461, {"New game"}},
      {"Francuski", 461, {"Nouveau", "jeu"}},
      {"Malezijski", 461, {"Permainan", "baharu"}},  // its own line break is not kept
      // "Decorate the living room": the first words on the first line.
      {"Arapski", 404,
       {engine::Shaping::RightToLeft("\u0632\u064a\u0646 \u063a\u0631\u0641\u0629"),
        engine::Shaping::RightToLeft("\u0627\u0644\u0645\u0639\u064a\u0634\u0629")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jezik);
    PlayerPrefs::SetString("jezik", c.jezik);
    sredi->brojUXml = c.broj;
    nav()->UpaliBubble(7);
    std::string ocekivano;
    for (const std::string& red : c.redovi) ocekivano += (ocekivano.empty() ? "" : "\n") + red;
    EXPECT_EQ(tekst->text, ocekivano);
    nav()->SkloniObeBubble();
  }
}

TEST_F(Bubbles, EveryBubbleIsAPictureWithItsCaptionOnTheCloud) {
  std::vector<GameObject*> all;
  for (auto* set : {&kontrola()->bubbles, &kontrola()->bubblesZaSpavacu})
    for (auto& b : *set) all.push_back(b.get());
  ASSERT_EQ(kontrola()->bubbles.size(), std::size(kImena));
  for (GameObject* b : all) {
    SCOPED_TRACE(b->Path());
    ASSERT_NE(b->GetComponent<UgasiGameObjekatNaVreme>(), nullptr);
    GameObject& slika = b->transform().Find("Slika")->gameObject();
    auto* sprite = slika.GetComponent<engine::SpriteRenderer>()->sprite().get();
    ASSERT_NE(sprite, nullptr);
    const engine::Texture2D& t = *sprite->texture;
    auto* tekst = b->transform().Find("Tekst")->gameObject().GetComponent<engine::TextMesh>();
    // The caption's box, in the picture's pixels: every point of it (edges
    // and middle) on the cloud's own white, not past its outline.
    Vector3 p = tekst->transform().localPosition(), s = slika.transform().localScale(),
            o = slika.transform().localPosition();
    for (float fx : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f})
      for (float fy : {-0.5f, 0.0f, 0.5f}) {
        float x = (p.x + fx * tekst->maxWidth - o.x) / s.x * sprite->pixelsPerUnit + sprite->pivot.x * t.width();
        float y = (p.y + fy * tekst->maxHeight - o.y) / s.y * sprite->pixelsPerUnit + sprite->pivot.y * t.height();
        engine::Color c = t.GetPixel(static_cast<int>(x), static_cast<int>(y));
        EXPECT_GT(c.a, 0.99f) << fx << ", " << fy;
        EXPECT_GT(c.r + c.g + c.b, 2.5f) << fx << ", " << fy << ": on the cloud's white";
      }
  }
}

}  // namespace
