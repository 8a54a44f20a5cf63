// The kitchen's, bathroom's and bedroom's decoration screens in the real
// main scene: each opens on its walls with the room's buttons switched on,
// and the back key closes it into its room, which does not also read the
// key (its quit dialog stays shut).
#include <gtest/gtest.h>

#include <string>

#include "core/Konstante.h"
#include "decor/DecorKuhinjaInterfejs.h"
#include "decor/DecorKupatiloInterfejs.h"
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

}  // namespace
