// Showing decor in the room (themes, textures, tiling, the white reset,
// stored walls and colours) and browsing a category by the level rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "decor/DecorDnevna.h"
#include "decor/DecorSpavaca.h"
#include "engine/core/GameObject.h"
#include "progression/AchievementsNew.h"
#include "tests/core/StoreFixture.h"

namespace {
using K = Konstante;
using D = Konstante::DayType;

class DecorPrikaz : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    K::level = 1;
  }
  // A living room with the four kinds in their order, `n` elements each.
  DecorDnevna* Dnevna(int n = 3) {
    auto* o = engine::GameObject::Create("Decor");
    o->SetActive(false);
    auto* m = o->AddComponent<DecorDnevna>();
    for (int k = 0; k < 4; ++k) {
      DecorDnevna::Category c;
      c.categoryType = static_cast<DecorSobaDnevna::Type>(k == 0 ? 0 : k == 1 ? 2 : k == 2 ? 1 : 3);
      for (int i = 0; i < n; ++i) {
        DecorDnevna::Element e;
        e.unlockAtLvl = 1, e.materialID = 10 + i, e.Pod_Mat_ID = 20 + i, e.Tepih_Mat_ID = 30 + i;
        e.materialElements = {2, 3, ""};
        e.Pod_Tiling = {2, 3, ""};
        e.Tepih_Tiling = {2, 3, ""};
        e.Object1 = engine::GameObject::Create("Ograda" + std::to_string(i));
        c.elements.push_back(e);
      }
      c.elements[0].active = c.elements[0].current = true;
      m->catArray.push_back(c);
    }
    m->ZidoviMat = engine::Material::Create();
    m->PodMat = engine::Material::Create();
    m->TepihMat = engine::Material::Create();
    o->SetActive(true);
    return m;
  }
  static std::string Path(const std::shared_ptr<engine::Material>& m) {
    const engine::TextureProperty* t = m->GetTextureProperty(engine::Material::kMainTex);
    return t ? t->path : "";
  }
};

TEST_F(DecorPrikaz, WallsThemeSetsFloorCarpetFenceAndTiling) {
  DecorDnevna* m = Dnevna();
  m->ZidoviMat->setColor({0.2f, 0.3f, 0.4f, 1});
  m->ViewElement(2, 1);
  EXPECT_EQ(Path(m->ZidoviMat), "MenjanjeSoba/ZidoviDnevna/Default/11");
  EXPECT_EQ(Path(m->PodMat), "MenjanjeSoba/PaterniPodoviZajednicki/Default/21");
  EXPECT_EQ(Path(m->TepihMat), "MenjanjeSoba/PaterniTepisiDnevna/Default/31");
  // Walls and floors take (x, y); carpets (y, y).
  EXPECT_EQ(m->ZidoviMat->mainTextureScale(), engine::Vector2(2, 3));
  EXPECT_EQ(m->PodMat->mainTextureScale(), engine::Vector2(2, 3));
  EXPECT_EQ(m->TepihMat->mainTextureScale(), engine::Vector2(3, 3));
  EXPECT_EQ(m->ZidoviMat->color(), engine::Color(1, 1, 1, 1));  // not colourable: white
  const auto& zid = m->catArray[2].elements;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(zid[static_cast<size_t>(i)].Object1->activeSelf(), i == 1) << i;
  // Other categories' fences (their Object1) are left alone.
  EXPECT_TRUE(m->catArray[1].elements[0].Object1->activeSelf());
  EXPECT_EQ(m->getCurrentElementIndex(2), 1);
  EXPECT_EQ(m->currentCategoryIndex, 2);

  m->catArray[2].elements[2].colorable = true;
  m->ZidoviMat->setColor({0.2f, 0.3f, 0.4f, 1});
  m->ViewElement(2, 2);
  EXPECT_EQ(m->ZidoviMat->color(), engine::Color(0.2f, 0.3f, 0.4f, 1));
}

TEST_F(DecorPrikaz, StoringAndRestoringTheTheme) {
  auto* a = engine::GameObject::Create("A")->AddComponent<AchievementsNew>();
  DecorDnevna* m = Dnevna();
  // First start: every colour category's element gets its default key.
  m->catArray[1].elements[2].defaultColorIndex = 4;
  m->GetActiveData();
  EXPECT_EQ(PlayerPrefs::GetInt("colorActiveDnevnaC1E2", -1), 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("colorActiveDnevnaC0E0"));
  EXPECT_EQ(m->getCurrentElementIndex(2), 0);

  m->SetActiveDataForCategory(2);  // index 0: stored, no change reported
  EXPECT_EQ(PlayerPrefs::GetInt("dnevnaActive2", -1), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("promenjenaDnevna"));
  m->ViewElement(2, 1);
  m->SetActiveDataForCategory(1);  // not the walls: nothing
  EXPECT_EQ(PlayerPrefs::GetInt("dnevnaActive2", -1), 0);
  m->SetActiveDataForCategory(2);
  EXPECT_EQ(PlayerPrefs::GetInt("dnevnaActive2", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetString("promenjenaDnevna"), "asd");

  // An applied floor gives way to the theme's floor when the room shows it again.
  m->ViewElement(1, 2);
  m->SetActiveProp(1, 2);
  m->GetActiveData();
  EXPECT_EQ(Path(m->PodMat), "MenjanjeSoba/PaterniPodoviZajednicki/Default/21");
  EXPECT_EQ(m->getActiveElementIndex(2), 1);
  a->gameObject().SetActive(false);
}

TEST_F(DecorPrikaz, AStoredWallsIndexOutsideTheCategoryShowsTheAppliedOne) {
  for (int stored : {7, -1, 1000}) {
    DecorDnevna* m = Dnevna();
    PlayerPrefs::SetInt("dnevnaActive2", stored);
    m->SetActiveProp(2, 2);
    m->GetActiveData();
    EXPECT_EQ(m->getCurrentElementIndex(2), 2) << stored;
    EXPECT_EQ(PlayerPrefs::GetInt("dnevnaActive2"), stored);  // not written back
    for (auto& e : m->catArray[2].elements) e.active = false;
    m->GetActiveData();
    EXPECT_EQ(m->getCurrentElementIndex(2), 0) << stored;
  }
}

TEST_F(DecorPrikaz, BeddingBeyondTheShadowColoursKeepsThem) {
  auto* o = engine::GameObject::Create("S");
  o->SetActive(false);
  auto* m = o->AddComponent<DecorSpavaca>();
  DecorSpavaca::Category c;
  c.categoryType = DecorSobaSpavaca::Type::Posteljina;
  c.elements.resize(7);
  m->catArray = {c};
  m->PosteljinaSenkaMat = engine::Material::Create();
  o->SetActive(true);
  m->ViewElement(0, 2);
  EXPECT_EQ(m->PosteljinaSenkaMat->color(), m->sheetShadowColor[2]);
  m->ViewElement(0, 6);
  EXPECT_EQ(m->PosteljinaSenkaMat->color(), m->sheetShadowColor[2]);
}

// Each case: the level, the elements (unlock level; s seen, b bought,
// u unlocking, g granted by a daily bonus), the element on view, and what
// next and previous show.
struct Korak {
  int level;
  std::vector<std::pair<int, std::string>> elementi;
  int naVidiku;
  int sledeci;
  int prethodni;
};

TEST_F(DecorPrikaz, BrowsingRules) {
  const std::vector<Korak> koraci = {
      {1, {{1, ""}, {1, ""}, {1, ""}}, 2, 0, 1},                     // wraps at both ends
      {2, {{1, ""}, {2, ""}, {5, ""}, {6, ""}}, 1, 2, 0},            // the first above the level is a preview
      {2, {{1, ""}, {5, ""}, {6, ""}, {7, ""}}, 1, 0, 0},            // after the preview: back to the start
      {2, {{1, ""}, {5, ""}, {6, ""}, {7, "s"}}, 1, 3, 0},           // a seen one further on
      {2, {{1, ""}, {0, ""}, {0, "g"}, {9, "b"}}, 0, 3, 3},          // bought before granted
      {2, {{1, ""}, {0, ""}, {0, "g"}, {9, ""}}, 0, 2, 3},           // granted before the preview
      {2, {{1, ""}, {0, ""}, {0, "g"}}, 0, 2, 2},                    // granted otherwise
      {2, {{1, ""}, {4, ""}, {5, ""}, {6, ""}}, 0, 1, 1},            // previous walks back to the run's first
      {2, {{1, ""}, {0, "u"}}, 0, 1, 1},                             // unlocking
      {1, {{3, ""}, {4, ""}, {5, ""}}, 0, 0, 0},                     // all above the level
  };
  for (size_t k = 0; k < koraci.size(); ++k) {
    const Korak& t = koraci[k];
    K::level = t.level;
    DecorDnevna* m = Dnevna(1);
    auto& els = m->catArray[1].elements;
    els.clear();
    for (auto& [lvl, f] : t.elementi) {
      DecorDnevna::Element e;
      e.unlockAtLvl = lvl;
      e.seen = f.find('s') != std::string::npos;
      e.bought = f.find('b') != std::string::npos;
      e.unlockInProgress = f.find('u') != std::string::npos;
      if (f.find('g') != std::string::npos) e.tipOtklj = D::Day5;
      els.push_back(e);
    }
    for (int smer = 0; smer < 2; ++smer) {
      for (auto& e : els) e.current = false;
      els[static_cast<size_t>(t.naVidiku)].current = true;
      std::vector<bool> seen;
      for (auto& e : els) seen.push_back(e.seen);
      if (smer == 0) m->ViewNextElement(1);
      else m->ViewPrevElement(1);
      EXPECT_EQ(m->getCurrentElementIndex(1), smer == 0 ? t.sledeci : t.prethodni) << "case " << k << (smer ? " previous" : " next");
      for (size_t i = 0; i < els.size(); ++i) els[i].seen = seen[i];
    }
  }
}

TEST_F(DecorPrikaz, FirstNewElementAndColourIndices) {
  K::level = 3;
  DecorDnevna* m = Dnevna(4);
  auto& els = m->catArray[3].elements;
  els[2].unlockAtLvl = 3;
  m->ViewNextUnseenElement(3);
  EXPECT_EQ(m->getCurrentElementIndex(3), 2);
  els[2].seen = true;
  m->ViewElement(3, 0);
  m->ViewNextUnseenElement(3);  // none new: nothing changes
  EXPECT_EQ(m->getCurrentElementIndex(3), 0);
  els[3].boolNew = true;
  m->ViewNextNewElement(3);
  EXPECT_EQ(m->getCurrentElementIndex(3), 3);
  EXPECT_FALSE(els[3].boolNew);

  m->palette.list = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  std::vector<engine::Color> kopija = m->getColorsForElement(0, 0);
  kopija[0] = {0, 0, 0, 0};
  EXPECT_EQ(m->palette.list[0], engine::Color(1, 0, 0, 1));
  m->setCurrentColorIndex(3, 1, 5);
  EXPECT_EQ(m->getCurrentColorIndex(3, 1), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("colorActiveDnevnaC3E1"), 5);
  m->catArray[2].elements[0].colorable = true;
  EXPECT_FALSE(m->ReturnIsColorableElement());
}
}  // namespace
