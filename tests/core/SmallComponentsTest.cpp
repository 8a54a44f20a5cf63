// The small components scenes attach to objects: edge pins, switches,
// delayed destroy, reward icons and the doctor's-check button.
#include <gtest/gtest.h>

#include "core/DestroyAfterDelay.h"
#include "core/DugmeSobaZaPregled.h"
#include "core/GasiDugmice.h"
#include "core/IskljuciZaAmazon.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PodesiTekstureReward.h"
#include "core/TextLayer.h"
#include "core/ZalepiUzIvicu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Image.h"
#include "tests/core/StoreFixture.h"

namespace {
using engine::GameObject;

// The store from StoreFixture backs the doctor's-button test, which reads PlayerPrefs. The screen
// size is shared by the whole process, so it is looked after here as well.
class SmallComponents : public StoreFixture {
 protected:
  // The edge-pin test leaves a different screen size behind, so the default goes back before the
  // base teardown resets the process state.
  void TearDown() override {
    engine::Screen::Set(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    StoreFixture::TearDown();
  }
  static void Frame() { engine::Runtime::Step(1.0 / 60); }
  // An orthographic camera at the origin, 10 units high.
  static engine::Camera* Kamera() {
    // No size is set on the camera, so the expected half height of 5 in the edge test rests on the
    // engine's default orthographic size.
    auto* k = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    k->orthographic = true;
    return k;
  }
};

TEST_F(SmallComponents, EdgePinsPutTheObjectOnTheScreenEdgeAgainAfterAResume) {
  engine::Camera* kamera = Kamera();
  GameObject* desni = GameObject::Create("Desni");
  desni->transform().setPosition({0, 1, 2});
  desni->AddComponent<zalepiDesno>()->GlavnaKameran = kamera;
  GameObject* levi = GameObject::Create("Levi");
  levi->AddComponent<zalepiLevo>()->GlavnaKamera = kamera;
  // A pin without a camera has nothing to measure against and must leave its object at x = 1.
  GameObject* bezKamere = GameObject::Create("BezKamere");
  bezKamere->transform().setPosition({1, 0, 0});
  bezKamere->AddComponent<zalepiLevo>();
  Frame();
  // Half the view's width is half its height times the aspect: 5 * 540 / 960 = 2.8125. This holds
  // as long as the default screen has that 9:16 shape.
  float pola = 5 * 540.0f / 960.0f;
  EXPECT_NEAR(desni->transform().position().x, pola, 1e-4);
  EXPECT_NEAR(desni->transform().position().y, 1, 1e-6);
  EXPECT_NEAR(desni->transform().position().z, 2, 1e-6);
  EXPECT_NEAR(levi->transform().position().x, -pola, 1e-4);
  EXPECT_EQ(bezKamere->transform().position().x, 1);

  // The narrower screen brings the edge in to 5 * 1080 / 2340, about 2.31. The pause and resume
  // pair is what makes the pin measure again.
  engine::Screen::Set(1080, 2340);
  engine::Runtime::ApplicationPause(true);
  engine::Runtime::ApplicationPause(false);
  Frame();
  // One frame after the resume the object must still stand at the old edge; the new position is
  // checked two frames later.
  EXPECT_NEAR(desni->transform().position().x, pola, 1e-4) << "waits two ends of frame";
  Frame();
  Frame();
  EXPECT_NEAR(desni->transform().position().x, 5 * 1080.0f / 2340.0f, 1e-4);
}

TEST_F(SmallComponents, SwitchesHideWhatTheyShouldAndGiveItBack) {
  // The two components are opposites, and in this build the first hides its object while the
  // second leaves its own alone. No frame is stepped, so the effect has to come with AddComponent
  // itself.
  GameObject* samoDrugaProdavnica = GameObject::Create("SamoDruga");
  samoDrugaProdavnica->AddComponent<IskljuciAkoNijeAmazon>();
  GameObject* ostaje = GameObject::Create("Ostaje");
  ostaje->AddComponent<IskljuciZaAmazon>();
  EXPECT_FALSE(samoDrugaProdavnica->activeSelf());
  EXPECT_TRUE(ostaje->activeSelf());

  GameObject* dugmici = GameObject::Create("Dugmici");
  GameObject* panel = GameObject::Create("Panel");
  // The panel is inactive while the component is added, so dugmici is set before the component is
  // first enabled. Enabling then hides the buttons and disabling shows them again.
  panel->SetActive(false);
  panel->AddComponent<GasiDugmice>()->dugmici = dugmici;
  panel->SetActive(true);
  EXPECT_FALSE(dugmici->activeSelf());
  panel->SetActive(false);
  EXPECT_TRUE(dugmici->activeSelf());
}

TEST_F(SmallComponents, DestroyAfterDelayWaitsItsSeconds) {
  GameObject* efekat = GameObject::Create("Efekat");
  // Kept inactive until vreme is set, so the delay starts from 0.5 and not from the field's
  // initial value.
  efekat->SetActive(false);
  efekat->AddComponent<DestroyAfterDelay>()->vreme = 0.5f;
  efekat->SetActive(true);
  // The Ref turns false once its object is destroyed, where a raw pointer would dangle.
  engine::Ref<GameObject> ref = efekat;
  // 20 frames are 0.33 s, short of the 0.5 s delay; 40 frames are 0.67 s, past it.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_TRUE(ref);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_FALSE(ref);
}

TEST_F(SmallComponents, RewardShowsOnlyItsIconAndNoneOutsideTheList) {
  // 1 picks a real icon, 3 picks the null entry added below, and -1 picks no entry. The last two
  // must leave the three icons hidden.
  for (int ikonica : {1, 3, -1}) {
    std::vector<engine::Ref<GameObject>> ikonice;
    for (int i = 0; i < 3; ++i) ikonice.emplace_back(GameObject::Create("Ikonica" + std::to_string(i)));
    GameObject* nagrada = GameObject::Create("Nagrada");
    nagrada->SetActive(false);
    auto* r = nagrada->AddComponent<PodesiTekstureReward>();
    // This copies the list, so the null added next goes into the component's copy and the test's
    // own list keeps its three icons.
    r->ikonice = ikonice;
    r->ikonice.emplace_back(nullptr);
    r->ikonica = ikonica;
    nagrada->SetActive(true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ikonice[i]->activeSelf(), i == ikonica) << ikonica << " " << i;
  }
}

TEST_F(SmallComponents, DoctorsButtonIsActiveOnlyWhenTheCheckWasDoneAtThisLevel) {
  // The stored key ends in the level number. A check recorded for level 6 must not light the
  // button at level 7.
  Konstante::level = 7;
  PlayerPrefs::SetInt("Ordinacija6", 1);
  // The button is activated after its colours and image are set, because the colour is read
  // straight after activation with no frame in between.
  auto make = [] {
    GameObject* o = GameObject::Create("DugmePregled");
    o->SetActive(false);
    auto* d = o->AddComponent<DugmeSobaZaPregled>();
    d->aktivnoBoja = {0, 1, 0, 1};
    d->neaktivnoBoja = {0.5f, 0.5f, 0.5f, 1};
    d->pozadinaDugmeta = o->AddComponent<engine::Image>();
    o->SetActive(true);
    return d->pozadinaDugmeta->color;
  };
  // Red tells the two colours apart: 0.5 when inactive and 0 when active.
  EXPECT_EQ(make().r, 0.5f);
  PlayerPrefs::SetString("Ordinacija7", "sad");
  EXPECT_EQ(make().g, 1.0f);
  EXPECT_EQ(make().r, 0.0f);
}

TEST_F(SmallComponents, TextLayerSortsTheTextsRenderer) {
  GameObject* o = GameObject::Create("Tekst");
  auto* renderer = o->AddComponent<engine::MeshRenderer>();
  auto* layer = o->AddComponent<TextLayer>();
  layer->NazivLayera = "Default";
  layer->sortingOrder = 12;
  // The first frame applies the values by itself. A later change to sortingOrder is applied by
  // calling RefreshText, with no further frame.
  Frame();
  EXPECT_EQ(renderer->sortingOrder, 12);
  layer->sortingOrder = 3;
  layer->RefreshText();
  EXPECT_EQ(renderer->sortingOrder, 3);
  EXPECT_EQ(renderer->sortingLayerName(), "Default");
}

}  // namespace
