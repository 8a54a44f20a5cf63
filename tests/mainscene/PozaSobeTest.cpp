// Each room of the main scene, shown the way the navigator shows it, with
// the pose the room gives her, at the smallest and the largest belly: she
// stands whole inside the screen, covers a sensible share of it, rests on
// the floor (or what she sits on), is as big as the room's furniture
// expects, and her thought bubble shows over her head. Her pixels are those
// that change when her renderers are off. With PURRNOVA_SCREENSHOTS=DIR set,
// the screenshots are written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/physics/Camera.h"
#include "engine/picture/ImageCodec.h"
#include "engine/picture/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "mainscene/PodesavanjeModela.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using engine::Vector3;
using K = Konstante;
using Sobe = GlavnaScenaFixture;
using Nav = KontrolaProtokaKrozEkrane;

const std::string kAvatar = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar";
// The rooms' own frame: the floor's height, and her height in it as the
// living room shows her (scale 1.8 over a model 1.41 tall).
constexpr float kPod = -1.04f;
constexpr float kVisina = 2.54f;

PodesavanjeModela* pod() { return Sobe::At("Sobe3D/TrideSve/Macka/PodesavanjeModela")->GetComponent<PodesavanjeModela>(); }

std::vector<engine::Renderer*> Renderers() {
  std::vector<engine::Renderer*> out;
  for (auto* r : Sobe::At(kAvatar)->GetComponentsInChildren<engine::Renderer>())
    if (r->enabled()) out.push_back(r);
  return out;
}

// Her lowest and highest world points, from every vertex she shows.
struct Visina {
  Vector3 dole{FLT_MAX, FLT_MAX, FLT_MAX}, gore{-FLT_MAX, -FLT_MAX, -FLT_MAX};
  std::vector<Vector3> tacke;
};
Visina Tacke() {
  Visina v;
  for (auto* r : Renderers()) {
    engine::Mesh m;
    if (auto* s = dynamic_cast<engine::SkinnedMeshRenderer*>(r)) s->BakeMesh(m);
    else if (auto* f = r->gameObject().GetComponent<engine::MeshFilter>(); f && f->sharedMesh()) m = *f->sharedMesh();
    const auto& M = r->transform().localToWorldMatrix();
    for (Vector3 p : m.vertices) {
      Vector3 w = M.MultiplyPoint3x4(p);
      v.tacke.push_back(w);
      v.dole = Vector3::Min(v.dole, w);
      v.gore = Vector3::Max(v.gore, w);
    }
  }
  return v;
}

struct Snimak {
  int w = 0, h = 0, pikseli = 0;
  int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;  // her pixels' box
  std::vector<engine::Color32> slika;
};
// The screen with her, and which of its pixels are hers.
Snimak Snimi() {
  Snimak s;
  auto ekran = engine::SceneRenderer::RenderScreen();
  s.w = ekran->width();
  s.h = ekran->height();
  s.slika = ekran->ReadAll();
  auto delovi = Renderers();
  for (auto* r : delovi) r->setEnabled(false);
  std::vector<engine::Color32> bez = engine::SceneRenderer::RenderScreen()->ReadAll();
  for (auto* r : delovi) r->setEnabled(true);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      const auto& a = s.slika[size_t(y) * s.w + x];
      const auto& b = bez[size_t(y) * s.w + x];
      if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
      ++s.pikseli;
      s.x0 = std::min(s.x0, x), s.x1 = std::max(s.x1, x);
      s.y0 = std::min(s.y0, y), s.y1 = std::max(s.y1, y);
    }
  return s;
}

void Sacuvaj(const Snimak& s, const std::string& ime) {
  const char* dir = std::getenv("PURRNOVA_SCREENSHOTS");
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  auto png = engine::ImageCodec::EncodePNG(s.w, s.h, s.slika.data(), false);
  std::ofstream(std::filesystem::path(dir) / (ime + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

struct Soba {
  const char* ime;
  const char* objekat;                   // the room's 3D object
  std::function<void()> otvori;          // as the game opens it (and poses her there)
  float podizanje;                       // what she sits on, above the room's floor
  float umanjenje;                       // her pose scale against the room's own
  float najmanje, najvise;               // her share of the screen
};

TEST_F(Sobe, EachRoomShowsHerWholeOnTheFloorAndInProportion) {
  // As the game opens the room (which poses her there).
  auto kroz = [](void (Nav::*m)()) { return [m] { (nav()->*m)(); }; };
  const Soba sobe[] = {
      {"dnevna", "Sobe3D/DnevnaSoba", kroz(&Nav::UpaliSobuDnevnu), 0, 1, 0.09f, 0.3f},
      {"kuhinja", "Sobe3D/KuhinjaSoba", kroz(&Nav::UpaliSobuKuhinju), 0, 1, 0.09f, 0.3f},
      {"kupatilo", "Sobe3D/KupatiloSoba", kroz(&Nav::UpaliSobuKupatilo), 0, 1, 0.09f, 0.3f},
      {"spavaca", "Sobe3D/SpavacaSoba", kroz(&Nav::UpaliSobuSpavacu), 0.16f, 1, 0.09f, 0.3f},
      // On the toilet she is a little smaller than beside it.
      {"wc", "Sobe3D/WCSoba", kroz(&Nav::UpaliSobuGdePisa), 0, 0.925f, 0.05f, 0.3f},
      {"posle_wc", "Sobe3D/WCSoba", [] { pod()->PodesiModelPosleNuzde(); }, 0, 1, 0.09f, 0.3f},
      {"kupanje", "Sobe3D/KupanjeSoba", kroz(&Nav::UpaliKupanjeSobu), 0.26f, 1, 0.09f, 0.35f},
      {"dressup", "Sobe3D/DressUpSoba", kroz(&Nav::UpaliDressUpSobu), 0, 1, 0.09f, 0.3f},
      {"levelup", "Sobe3D/LevelUpSoba", kroz(&Nav::UpaliSobuDnevnuZaLevelUp), 0, 1, 0.09f, 0.3f},
      {"muzika", "Sobe3D/MuzickaSoba", kroz(&Nav::UpaliMusicPlayerSobu), 0, 1, 0.09f, 0.3f},
  };
  struct Stomak {
    int velicina;
    float tezina;
  };
  for (Stomak stomak : {Stomak{1, 60}, Stomak{6, 100}}) {
    PlayerPrefs::SetInt("velicinaModela", stomak.velicina);
    K::BellyBlendShapeWeight = stomak.tezina;
    pod()->PodesiNivoTrudnoce();
    for (const Soba& soba : sobe) {
      std::string ime = std::string(soba.ime) + "_stomak" + std::to_string(stomak.velicina);
      SCOPED_TRACE(ime);
      soba.otvori();
      Frames(2);
      nav()->UgasiSveBubblove();
      ASSERT_TRUE(Shown(soba.objekat));
      engine::Camera* kamera = engine::Camera::main();
      ASSERT_NE(kamera, nullptr);
      EXPECT_TRUE(At(soba.objekat)->transform().Find("Main Camera") == &kamera->transform());

      // Whole on the screen: every point of her in front of the camera and
      // inside the view, with a little room to spare.
      Visina v = Tacke();
      for (const Vector3& p : v.tacke) {
        Vector3 t = kamera->WorldToViewportPoint(p);
        ASSERT_GT(t.z, kamera->nearClipPlane);
        ASSERT_TRUE(t.x > 0.02f && t.x < 0.98f && t.y > 0.02f && t.y < 0.98f) << t.x << ", " << t.y;
      }
      // On the floor, or on what she sits on, neither sunk nor floating, and
      // as tall against the room as in the living room.
      const engine::Transform& okvir = At(soba.objekat)->transform();
      float razmera = okvir.lossyScale().y;
      float pod = okvir.TransformPoint({0, kPod + soba.podizanje, 0}).y;
      EXPECT_NEAR((v.dole.y - pod) / razmera, 0, 0.03f * kVisina) << "her lowest point against the floor";
      EXPECT_NEAR((v.gore.y - v.dole.y) / razmera, kVisina * soba.umanjenje, 0.06f * kVisina) << "her height";

      Snimak s = Snimi();
      Sacuvaj(s, ime);
      float udeo = float(s.pikseli) / float(s.w * s.h);
      EXPECT_GE(udeo, soba.najmanje) << "share of the screen";
      EXPECT_LE(udeo, soba.najvise) << "share of the screen";
      EXPECT_TRUE(s.x0 > 0 && s.y0 > 0 && s.x1 < s.w - 1 && s.y1 < s.h - 1)
          << "her pixels from (" << s.x0 << ", " << s.y0 << ") to (" << s.x1 << ", " << s.y1 << ")";

      // Her thought bubble shows over her head, on the screen.
      nav()->UpaliBubble(4);
      engine::GameObject* misao = At(kAvatar.substr(0, kAvatar.rfind('/')) + "/Bubbles/GladnaBubble");
      ASSERT_TRUE(misao->activeInHierarchy());
      Vector3 b = kamera->WorldToViewportPoint(misao->transform().position());
      EXPECT_TRUE(b.x > 0.1f && b.x < 0.9f && b.y < 0.95f) << b.x << ", " << b.y;
      EXPECT_GT(b.y, kamera->WorldToViewportPoint(v.gore).y) << "above her head";
      nav()->UgasiSveBubblove();
    }
  }
}

}  // namespace
