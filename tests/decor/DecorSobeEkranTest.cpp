// The kitchen's, bathroom's and bedroom's decoration screens in the real
// main scene: each opens on its walls with the room's buttons switched on,
// and the back key closes it into its room, which does not also read the
// key (its quit dialog stays shut).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Konstante.h"
#include "decor/DecorDnevna.h"
#include "decor/DecorKuhinja.h"
#include "decor/DecorKuhinjaInterfejs.h"
#include "decor/DecorKupatilo.h"
#include "decor/DecorKupatiloInterfejs.h"
#include "decor/DecorSpavaca.h"
#include "decor/DecorSpavacaInterfejs.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using Nav = KontrolaProtokaKrozEkrane;

class DecorSobe : public GlavnaScenaFixture {};

template <class Ekran>
int Kategorija(const std::string& hud) {
  auto* s = GlavnaScenaFixture::At(hud)->GetComponent<Ekran>();
  return s ? s->activeButtonIndex : -1;
}

TEST_F(DecorSobe, EachScreenOpensOnItsWallsAndTheBackKeyClosesIntoItsRoom) {
  struct Case {
    const char* soba;
    void (Nav::*room)();
    void (Nav::*decor)();
    int broj, zidovi;
    int (*kategorija)(const std::string&);
    const char* ikonica;  // a button the screen switches on
  } cases[] = {
      {"Kuhinja", &Nav::UpaliSobuKuhinju, &Nav::UpaliDecorSobuKuhinju, 1, 3, &Kategorija<DecorKuhinjaInterfejs>,
       "btn_Frizideri_Dugme"},
      {"Kupatilo", &Nav::UpaliSobuKupatilo, &Nav::UpaliDecorSobuKupatilo, 2, 4, &Kategorija<DecorKupatiloInterfejs>,
       "btn_Kade_Dugme"},
      {"Spavaca", &Nav::UpaliSobuSpavacu, &Nav::UpaliDecorSobuSpavacu, 3, 2, &Kategorija<DecorSpavacaInterfejs>,
       "btn_Lampe_Dugme"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soba);
    const std::string hud = std::string("SobeHUD/HUDDecor") + c.soba;
    (nav()->*c.room)();
    Frames(2);
    engine::GameObject* ikonica = At(hud + "/" + c.ikonica);
    ASSERT_NE(ikonica, nullptr);
    ikonica->GetComponent<engine::BoxCollider>()->setEnabled(false);
    (nav()->*c.decor)();
    Frames(2);
    EXPECT_TRUE(Shown(hud));
    EXPECT_EQ(c.kategorija(hud), c.zidovi);
    EXPECT_TRUE(ikonica->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(Shown(hud + "/" + c.ikonica + "/Slika/Normalno"));
    EXPECT_FALSE(Shown(hud + "/" + c.ikonica + "/Slika/Zakljucano"));
    engine::Input::Back();
    Frames(2);
    EXPECT_FALSE(Shown(hud));
    EXPECT_EQ(K::kojaSoba, c.broj);
    EXPECT_FALSE(K::dialogActive);
  }
}

// Each walls theme brings its own pieces; every object an element names is
// found in the scene, and a show leaves exactly one piece of each kind on.
template <class Model>
void ThemesSwitchTheirPieces(int zidovi, std::vector<engine::Ref<engine::GameObject> Model::Element::*> polja,
                             std::vector<int> objektne) {
  Model* m = GlavnaScenaFixture::At("KontrolaProtoka")->GetComponent<Model>();
  ASSERT_NE(m, nullptr);
  for (int c : objektne)
    for (const auto& e : m->catArray[static_cast<size_t>(c)].elements) EXPECT_TRUE(e.Object1) << "category " << c;
  const auto& zid = m->catArray[static_cast<size_t>(zidovi)].elements;
  for (int k = 0; k < static_cast<int>(zid.size()); ++k) {
    SCOPED_TRACE(k);
    m->ViewElement(zidovi, k);
    for (auto polje : polja) {
      engine::GameObject* njen = zid[static_cast<size_t>(k)].*polje;
      ASSERT_NE(njen, nullptr);
      EXPECT_TRUE(njen->activeSelf());
      for (const auto& drugi : zid) {
        engine::GameObject* g = drugi.*polje;
        if (g != njen) {
          EXPECT_FALSE(g->activeSelf());
        }
      }
    }
  }
  // Browsing an object kind switches among the same pieces.
  for (int c : objektne) {
    m->ViewElement(c, 1);
    const auto& el = m->catArray[static_cast<size_t>(c)].elements;
    for (size_t i = 0; i < el.size(); ++i) EXPECT_EQ(el[i].Object1->activeSelf(), i == 1) << "category " << c;
  }
}

TEST_F(DecorSobe, EachWallsThemeShowsItsOwnPieces) {
  {
    SCOPED_TRACE("Dnevna");
    using E = DecorDnevna::Element;
    ThemesSwitchTheirPieces<DecorDnevna>(2, {&E::Object1, &E::Object2}, {});
  }
  {
    SCOPED_TRACE("Kuhinja");
    using E = DecorKuhinja::Element;
    ThemesSwitchTheirPieces<DecorKuhinja>(3, {&E::KuhElement, &E::KuhProzor}, {0, 2});
  }
  {
    SCOPED_TRACE("Kupatilo");
    using E = DecorKupatilo::Element;
    ThemesSwitchTheirPieces<DecorKupatilo>(4, {&E::Lavabo, &E::Kada, &E::KadaTusiranje}, {0, 1});
  }
  {
    SCOPED_TRACE("Spavaca");
    using E = DecorSpavaca::Element;
    ThemesSwitchTheirPieces<DecorSpavaca>(2, {&E::Lampa, &E::Slike, &E::Kreveti}, {0, 1, 4});
  }
}

}  // namespace
