/*
 * Reads the worn costume first; a costume other than 0 decides everything, and only without one is
 * the hair key read. The chosen object is switched on, then a small table is searched by the same
 * index for a texture. Nothing is switched off here, so objects that should not show must already
 * be off in the scene.
 */
#include "mainscene/PodesiKapeKoseDrugeScene.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/PodesiOdecuDrugeScene.h"

namespace {
// The index means a costume in one table and a hat or hairstyle in the other: costume 8 takes
// texture 11, regular hat 8 takes texture 4.
struct Kosa {
  int index;
  bool izKostima;  // the texture goes to the costume's own hat, else to a regular one
  const char* tekstura;
};
// Costumes whose hat or hair needs a texture.
constexpr Kosa kKostimi[] = {{3, true, "1"},  {4, true, "1"},   {16, true, "1"}, {5, false, "5"},
                             {8, true, "11"}, {11, false, "7"}, {15, true, "3"}};
// Regular hats and hairstyles that need one.
constexpr Kosa kRegularne[] = {{6, false, "0"}, {7, false, "2"}, {8, false, "4"}, {9, false, "6"}, {11, false, "10"}};
}  // namespace

void PodesiKapeKoseDrugeScene::Start() {
  if (int c = Kljuc::characterActive(2).Get(); c != 0) {
    if (engine::GameObject* kapa = OdecaDrugeScene::Objekat(kapeKoseKostimi, c, "costume hat or hair"))
      kapa->SetActive(true);
    for (const Kosa& k : kKostimi) {
      if (k.index != c) continue;
      engine::GameObject* cilj = OdecaDrugeScene::Objekat(k.izKostima ? kapeKoseKostimi : kapeKoseRegular, c,
                                                          k.izKostima ? "costume hat or hair" : "hat or hair");
      // The target may be null, which PostaviTeksturu accepts.
      OdecaDrugeScene::PostaviTeksturu(cilj, pathToResourcesHair + k.tekstura);
    }
    // A costume excludes the regular hat or hairstyle, so that one is not switched on.
    return;
  }
  // Unlike costume 0, index 0 is a real entry here and is shown.
  int h = Kljuc::characterActive(5).Get();
  if (engine::GameObject* kosa = OdecaDrugeScene::Objekat(kapeKoseRegular, h, "hat or hair")) kosa->SetActive(true);
  for (const Kosa& k : kRegularne)
    if (k.index == h)
      OdecaDrugeScene::PostaviTeksturu(OdecaDrugeScene::Objekat(kapeKoseRegular, h, "hat or hair"),
                                       pathToResourcesHair + k.tekstura);
}

ENGINE_CLASS(PodesiKapeKoseDrugeScene, engine::Component)
    .Field(ENGINE_FIELD(PodesiKapeKoseDrugeScene, kapeKoseKostimi))
    .Field(ENGINE_FIELD(PodesiKapeKoseDrugeScene, kapeKoseRegular))
    .Field(ENGINE_FIELD(PodesiKapeKoseDrugeScene, pathToResourcesHair));

ENGINE_CLASS(PodesiNaocareDrugaScena, engine::Component);
