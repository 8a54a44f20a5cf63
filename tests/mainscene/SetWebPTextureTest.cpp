// The texture path table: the game's table of kinds, the once-per-material
// load, and tables and pictures that are broken.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/TextureResources.h"
#include "engine/picture/ImageCodec.h"
#include "mainscene/SetWebPTexture.h"
#include "tests/core/AssetsFixture.h"
#include "tests/core/StoreFixture.h"

namespace {
using engine::GameObject;
using Vrsta = SetWebPTexture::PathTextureType;

// The cast checks no range, so a test can also make kinds outside the table, such as -7 or 500.
Vrsta V(int v) { return static_cast<Vrsta>(v); }

// An object of kind `v` drawn with `m`, created (its load runs) at once.
template <class R = engine::MeshRenderer>
GameObject* Objekat(const std::shared_ptr<engine::Material>& m, int v) {
  GameObject* o = GameObject::Create("Tekstura" + std::to_string(v));
  // The object stays inactive while it is put together, so the material and `pathtype` are both in
  // place before the switch back on lets the load run. Adding the components to an active object
  // could load with a kind that is not set yet.
  o->SetActive(false);
  // A null material gives an object without a renderer. `R` chooses the renderer type, so the same
  // steps serve plain and skinned meshes.
  if (m) o->AddComponent<R>()->setSharedMaterial(m);
  o->AddComponent<SetWebPTexture>()->pathtype = V(v);
  o->SetActive(true);
  return o;
}

// An empty string means that the material has no main texture, which lets a test compare paths
// without checking for null first.
std::string Putanja(const std::shared_ptr<engine::Material>& m) {
  return m->mainTexture() ? engine::TextureResources::PathOf(m->mainTexture().get()) : "";
}

class TexturePathTable : public StoreFixture {};

TEST_F(TexturePathTable, TheGamesTableHoldsEveryKindInValueOrder) {
  ASSERT_EQ(SetWebPTexture::BrojVrsta(), 274);
  GameObject* o = GameObject::Create("Sto");
  auto* s = o->AddComponent<SetWebPTexture>();
  struct Slucaj {
    const char* ime;
    int vrednost;
    const char* putanja;
  };
  for (const Slucaj& c : std::vector<Slucaj>{
           {"IntroPozadina", 0, "IntroOutro/texture/Default/pozdina"},
           {"Outro3", 8, "IntroOutro/texture/Default/8"},
           {"AvatarKose13", 37, "Avatar/Kose/Default/13"},
           {"AvatarKose36", 40, "Avatar/Kose/Default/36. Sailor girl HAT_"},
           {"AvatarKoseCrazyBlue", 42, "Avatar/Kose/Default/Wigs_CrazyBlueHair"},
           {"AvatarKostimiOstali00", 66, "Avatar/KostimiOstali/Default/00. Exam outfit"},
           {"AvatarNaocareVintageStaklo", 119, "Avatar/Naocare/Default/VintageStaklo_TXT"},
           {"AvatarOutfit31", 151, "Avatar/Outfiti/Default/31"},
           {"PaterniPlociceKupatilo0", 214, "MenjanjeSoba/PlociceKupatilo/Default/0"},
           {"SobeKupatiloTexture_txtWCZnak", 249, "SobeTexture/KupatiloTexture/Default/txt-WC-Znak"},
           {"SobeSpavacaTexture_pod_tekstura", 267, "SobeTexture/SpavacaTexture/Default/pod-tekstura"},
           {"SobeSpavacaTexture_Xmass_TXT", 273, "SobeTexture/SpavacaTexture/Default/Xmass_TXT"},
       }) {
    // The name must lead to the value and the value to the path, so a row inserted or moved in the
    // table shows up here. The number in a name is not its value: "AvatarKose36" must give 40, and
    // key 40 must hold the path ending in "36. Sailor girl HAT_".
    EXPECT_EQ(SetWebPTexture::Vrsta(c.ime), V(c.vrednost)) << c.ime;
    EXPECT_EQ(s->dictDefaultPath[V(c.vrednost)], c.putanja) << c.ime;
  }
  EXPECT_EQ(s->dictWebpPath[V(9)], "Avatar/Eyes/WebP/0");
  EXPECT_EQ(s->dictWebpPath.size(), 274u);
  // Names have gaps: there is no 14, so the lookup comes back empty, and the kind after
  // "AvatarKose13" is "AvatarKose32".
  EXPECT_FALSE(SetWebPTexture::Vrsta("AvatarKose14"));

  EXPECT_EQ(SetWebPTexture::NextPathType(*SetWebPTexture::Vrsta("AvatarKose13")), SetWebPTexture::Vrsta("AvatarKose32"));
  // The last of the 274 kinds is 273, and its successor wraps round to 0. Values outside the
  // table, here -1 and 500, also lead to 0.
  EXPECT_EQ(SetWebPTexture::NextPathType(V(273)), V(0));
  EXPECT_EQ(SetWebPTexture::NextPathType(V(-1)), V(0));
  EXPECT_EQ(SetWebPTexture::NextPathType(V(500)), V(0));
}

class TexturePathLoad : public AssetsFixture {
 protected:
  void Tabela(const std::string& json) { Write("Tabele/PutanjeTekstura.json", json); }
  void Slika(const std::string& rel) {
    // Four pixels fill the 2 by 2 picture exactly; the buffer has to match the width and height
    // given to the encoder.
    std::vector<engine::Color32> px(4, engine::Color32(200, 10, 10));
    auto png = engine::ImageCodec::EncodePNG(2, 2, px.data(), false);
    // An output stream does not create missing folders, so they are made first.
    std::filesystem::create_directories((assets / rel).parent_path());
    std::ofstream(assets / rel, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  }
  // A kind's value is its position in the list: A is 0, B is 1, Pokvarena is 2 and Nema is 3. The
  // last two are for pictures that are unreadable or absent.
  static constexpr const char* kDobra =
      R"({"kinds": [{"kind": "A", "path": "T/Default/a"}, {"kind": "B", "path": "T/Default/b"},
                   {"kind": "Pokvarena", "path": "T/Default/pokvarena"}, {"kind": "Nema", "path": "T/Default/nema"}]})";
};

TEST_F(TexturePathLoad, TheFirstObjectOnASharedMaterialDecidesItsTextureForTheRun) {
  Tabela(kDobra);
  Slika("T/Default/a.png");
  Slika("T/Default/b.png");
  auto zajednicki = engine::Material::Create();
  // Kind 1 comes first and sets picture b. The second object asks for kind 0, whose picture also
  // exists, yet the shared material must keep b.
  Objekat(zajednicki, 1);
  GameObject* drugi = Objekat(zajednicki, 0);
  EXPECT_EQ(Putanja(zajednicki), "T/Default/b");
  EXPECT_EQ(drugi->GetComponent<engine::MeshRenderer>()->sharedMaterial(), zajednicki);

  // The scene again: the material is not loaded anew, even after it was changed.
  zajednicki->setMainTexture(nullptr);
  Objekat(zajednicki, 0);
  // Picture a is on file, so a null texture here can only mean that the load was skipped.
  EXPECT_FALSE(zajednicki->mainTexture());

  auto koza = engine::Material::Create();
  Objekat<engine::SkinnedMeshRenderer>(koza, 0);
  EXPECT_EQ(Putanja(koza), "T/Default/a");
  Objekat(nullptr, 0);  // no renderer: nothing to do
  // The two entries are `zajednicki` and `koza`. Three objects used the first material but it
  // counts once, and the object without a renderer adds nothing.
  EXPECT_EQ(SetWebPTexture::listaMat.size(), 2u);
}

TEST_F(TexturePathLoad, BrokenPicturesAndKindsLeaveTheMaterialWithoutATexture) {
  Tabela(kDobra);
  std::ofstream(assets / "T/Default/pokvarena.png") << "not a picture";
  // Kind 2 has a file that is not a picture, 3 has no file, and 4 and -7 lie outside the four
  // kinds.
  for (int v : {2, 3, 4, -7}) {
    auto m = engine::Material::Create();
    // The material starts with a texture, so the check proves that the failed load clears it and
    // does not just leave it alone.
    m->SetMainTextureFromResource("Scena/stara");
    Objekat(m, v);
    EXPECT_FALSE(m->mainTexture()) << v;
  }
}

TEST_F(TexturePathLoad, ABrokenTableLeavesEveryKindWithoutAPathAndKeepsThePlacesOfGoodOnes) {
  struct Slucaj {
    const char* ime;
    const char* json;  // nullptr: no table at all
    int brojVrsta;
    int vrednostB;  // the value of kind "B", -1 when it has none
  };
  // A fault in the file as a whole leaves no kinds. A fault in one entry still counts that entry,
  // so B keeps value 1 and the total stays 2.
  for (const Slucaj& c : std::vector<Slucaj>{
           {"missing", nullptr, 0, -1},
           {"not JSON", "{\"kinds\": [", 0, -1},
           {"not an object", "[1, 2]", 0, -1},
           {"kinds not a list", R"({"kinds": 5})", 0, -1},
           {"an entry of the wrong type", R"({"kinds": [{"kind": "A", "path": 7}, {"kind": "B", "path": "T/Default/b"}]})", 2, 1},
           {"an entry without a path", R"({"kinds": [{"kind": "A"}, {"kind": "B", "path": "T/Default/b"}]})", 2, 1},
       }) {
    // Process state is reset and the folder removed for each case, so a table from the case before
    // cannot answer for this one, and the "missing" case really has no file.
    engine::ProcessState::ResetAll();
    std::filesystem::remove_all(assets / "Tabele");
    if (c.json) Tabela(c.json);
    Slika("T/Default/a.png");
    Slika("T/Default/b.png");
    EXPECT_EQ(SetWebPTexture::BrojVrsta(), c.brojVrsta) << c.ime;
    auto b = SetWebPTexture::Vrsta("B");
    EXPECT_EQ(b ? static_cast<int>(*b) : -1, c.vrednostB) << c.ime;
    auto prva = engine::Material::Create();
    // Kind 0 has no usable path in any of the cases: either the table is empty or entry A is the
    // broken one. Picture a exists, so the missing texture comes from the table.
    Objekat(prva, 0);
    EXPECT_FALSE(prva->mainTexture()) << c.ime;
    // With two kinds 0 is followed by 1, even though A itself is broken; with none the answer
    // stays 0.
    EXPECT_EQ(SetWebPTexture::NextPathType(V(0)), V(c.brojVrsta > 1 ? 1 : 0)) << c.ime;
    if (b) {
      auto druga = engine::Material::Create();
      Objekat(druga, c.vrednostB);
      EXPECT_EQ(Putanja(druga), "T/Default/b") << c.ime;
    }
  }
}

}  // namespace
