// The make-up masks built at start, and the components that give a
// material or sprite its texture only while their object is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteRenderer.h"
#include "mainscene/OcistiTekstureSaMaterijala.h"
#include "mainscene/PodesiMaterijalSminkanje.h"
#include "tests/core/StoreFixture.h"

namespace {
using engine::Color32;
using engine::GameObject;

// Checks how PodesiMaterijalSminkanje builds its make-up masks, and how two components load and
// drop a texture as their object goes on and off. Where fields matter, the object is made
// inactive, filled in and only then switched on, so the code that runs on activation sees finished
// data. The mask tests read single pixels, while the restorer tests read the resource path held in
// a material's main texture property.
bool Isti(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
const Color32 kBela(255, 255, 255, 255);
// Alpha 200 differs from both opaque white's 255 and a cleared pixel's 0, so a check can tell a
// copied pixel from either.
const Color32 kRoze(240, 120, 160, 200);

// A 2 x 2 zone picture: white at its bottom left, pink elsewhere.
std::shared_ptr<engine::Texture2D> Zona() {
  auto t = engine::Texture2D::Create(2, 2);
  t->SetPixels32(std::vector<Color32>{kBela, kRoze, kRoze, kRoze});
  return t;
}

class MakeUpMasks : public StoreFixture {};

TEST_F(MakeUpMasks, TheZonePictureSitsInAWhiteMaskAndSharpMasksClearAllButWhite) {
  auto zona = Zona();
  for (bool izostri : {false, true}) {
    // Placed at (3, 5), the 2 x 2 zone covers x 3 to 4 and y 5 to 6, so (4, 6) is its pink pixel
    // (1, 1).
    auto m = PodesiMaterijalSminkanje::VratiKombinacijuTekstura(16, 8, 3, 5, zona.get(), izostri);
    ASSERT_EQ(m->width(), 16);
    EXPECT_TRUE(Isti(m->GetPixel32(3, 5), kBela));
    Color32 roze = m->GetPixel32(4, 6);
    // Sharpening clears alpha and leaves the colour: red is 240 in both passes, while alpha goes
    // from 200 to 0.
    EXPECT_EQ(roze.r, 240);
    EXPECT_EQ(roze.a, izostri ? 0 : 200);
    // The first four points touch the zone on its left, right, lower and upper sides, which
    // catches a placement that is off by one; the other two are opposite corners of the mask.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 5}, {5, 5}, {3, 4}, {3, 7}, {0, 0}, {15, 7}})
      EXPECT_TRUE(Isti(m->GetPixel32(x, y), kBela)) << x << "," << y;
  }
  // A picture past the mask's edge is cut; none at all leaves it white.
  auto rub = PodesiMaterijalSminkanje::VratiKombinacijuTekstura(4, 4, 3, 3, zona.get(), false);
  // Only the zone's pixel (0, 0) lands inside this 4 x 4 mask; the other three would need x or y
  // 4.
  EXPECT_TRUE(Isti(rub->GetPixel32(3, 3), kBela));
  EXPECT_TRUE(Isti(PodesiMaterijalSminkanje::VratiKombinacijuTekstura(4, 4, 0, 0, nullptr, true)->GetPixel32(1, 1), kBela));
}

TEST_F(MakeUpMasks, AtStartTheHeadIsCopiedAndTheGlitterMaterialsShareTheirMasks) {
  GameObject* glava = GameObject::Create("Glava");
  // Kept off until the materials and pictures are in place, because the masks are built from them
  // at start.
  glava->SetActive(false);
  auto* s = glava->AddComponent<PodesiMaterijalSminkanje>();
  s->materialGlavni = engine::Material::Create();
  s->materialGlavni->setMainTexture(Zona());
  s->materialSminkanjeGlava = engine::Material::Create();
  for (auto* m : {&s->RupaCelina, &s->RupaKapci, &s->RupaKapciGlitter, &s->RupaObrazi, &s->RupaObraziGlitter,
                  &s->RupaUsta})
    *m = engine::Material::Create();
  s->Usta_Crop = Zona();
  s->Obrascici_Crop = Zona();
  glava->SetActive(true);
  engine::Runtime::Step(1.0 / 60);

  EXPECT_EQ(s->materialSminkanjeGlava->mainTexture(), s->materialGlavni->mainTexture());
  auto maska = [](const std::shared_ptr<engine::Material>& m) { return m->GetTexture("_AlphaTest"); };
  // These compare texture objects, not pixels: the plain and glitter cheek materials must hold the
  // very same mask.
  EXPECT_EQ(maska(s->RupaObrazi), maska(s->RupaObraziGlitter));
  EXPECT_NE(maska(s->RupaObrazi), maska(s->RupaKapci));
  ASSERT_TRUE(maska(s->RupaUsta));
  EXPECT_EQ(maska(s->RupaUsta)->width(), 1024);
  EXPECT_EQ(maska(s->RupaUsta)->GetPixel32(468, 159).a, 0) << "the mouth's mask is sharp";
  // A pink pixel that keeps alpha 200 shows the cheek mask is soft, unlike the mouth's, where pink
  // is cleared to 0.
  EXPECT_EQ(maska(s->RupaObrazi)->GetPixel32(358, 148).a, 200);
  EXPECT_TRUE(Isti(maska(s->RupaKapci)->GetPixel32(368, 212), kBela)) << "no eyelid picture: all white";
}

class TextureRestorers : public StoreFixture {
 protected:
  // Returns the component on an object that is still off. The material already holds a scene
  // texture, so a test can tell what the first activation replaces from what it leaves.
  static OcistiTekstureSaMaterijala* Restorer(OcistiTekstureSaMaterijala::Tip tip) {
    GameObject* o = GameObject::Create("Predmet");
    o->SetActive(false);
    auto* r = o->AddComponent<OcistiTekstureSaMaterijala>();
    r->tip = tip;
    r->imeTeksture = "Krevet";
    r->mat = engine::Material::Create();
    r->mat->SetMainTextureFromResource("Scena/krevet");
    return r;
  }
  // A missing texture property and an empty path both come back as "", which the tests read as no
  // texture.
  static std::string Putanja(const engine::Material& m) {
    auto* p = m.GetTextureProperty(engine::Material::kMainTex);
    return p ? p->path : "";
  }
};

TEST_F(TextureRestorers, AMaterialHasItsKindsTextureOnlyWhileItsObjectIsOn) {
  using Tip = OcistiTekstureSaMaterijala::Tip;
  struct Slucaj {
    Tip tip;
    const char* putanja;  // "" for the kinds that load nothing
  };
  for (const Slucaj& c : std::vector<Slucaj>{
           {Tip::Kanvasi, "SobeTexture/KanvasiKonzoleTexture/Default/Krevet"},
           {Tip::Spavaca, "SobeTexture/SpavacaTexture/Default/Krevet"},
           {Tip::OutFit, "Avatar/OutFits/Default/Krevet"},
           {Tip::PosteljineZajednicki, "MenjanjeSoba/PaterniPosteljine/Default/Krevet"},
           {Tip::TepisiZajednicki, ""},
           {Tip::ZidoviZajednicki, ""},
           {static_cast<Tip>(40), ""},
       }) {
    auto* r = Restorer(c.tip);
    r->gameObject().SetActive(true);
    // On the first activation a kind with a path replaces Scena/krevet, and a kind without one
    // leaves it there.
    EXPECT_EQ(Putanja(*r->mat), *c.putanja ? c.putanja : "Scena/krevet") << c.putanja;
    r->gameObject().SetActive(false);
    EXPECT_EQ(Putanja(*r->mat), "");
    r->gameObject().SetActive(true);
    // The scene's own texture is not remembered: a kind that loads nothing goes from Scena/krevet
    // to "" and stays at "".
    EXPECT_EQ(Putanja(*r->mat), c.putanja);
  }
  auto* bezMaterijala = Restorer(Tip::Kuhinja);
  // With no material, switching on and off has nothing to change; the test passes if both calls
  // return.
  bezMaterijala->mat = nullptr;
  bezMaterijala->gameObject().SetActive(true);
  bezMaterijala->gameObject().SetActive(false);
}

TEST_F(TextureRestorers, AChestsSpriteHasItsTextureOnlyWhileOn) {
  GameObject* o = GameObject::Create("Kovceg");
  o->SetActive(false);
  auto* sprajt = o->AddComponent<engine::SpriteRenderer>();
  o->AddComponent<OcistiTekstureSaSprajta>()->imeTeksture = "kovceg3";
  o->SetActive(true);
  EXPECT_EQ(Putanja(*sprajt->material()), "SobeTexture/Ostalo/kovceg3");
  o->SetActive(false);
  EXPECT_EQ(Putanja(*sprajt->material()), "");
  // An object with no sprite renderer must also be accepted, so there is no value to compare here.
  GameObject::Create("BezSprajta")->AddComponent<OcistiTekstureSaSprajta>();
}

}  // namespace
