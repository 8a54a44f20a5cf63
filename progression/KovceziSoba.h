#pragma once
// The chest reveal of the main scene: the coin shop shows it after a chest
// was bought. It pays the chest at once (sticker packs, coins, the chest's
// items), then turns its cards over one per tap; with no card left the next
// release anywhere goes back to the shop's chest tab.
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/DijalogSkelet.h"

class CoinsKontroler;
class DressCharacter;
class ItemsControllScript;

// One card: a wardrobe piece worn by the preview model, or another item's picture.
struct JednaSlicicaUKarti {
  std::string ime;
  bool deoOdece = true;
  int categoryIndex = 0;
  int elementIndex = 0;
  int idexZaOstalo = 0;
  static constexpr auto kFields = std::make_tuple(
      ENGINE_FIELD(JednaSlicicaUKarti, ime), ENGINE_FIELD(JednaSlicicaUKarti, deoOdece),
      ENGINE_FIELD(JednaSlicicaUKarti, categoryIndex), ENGINE_FIELD(JednaSlicicaUKarti, elementIndex),
      ENGINE_FIELD(JednaSlicicaUKarti, idexZaOstalo));
};

class KovceziSoba : public DijalogSkelet {
 public:
  // Which chest was bought; the shop sets one and clears the others.
  static inline bool kupioKovceg1 = false;
  static inline bool kupioKovceg2 = false;
  static inline bool kupioKovceg3 = false;
  // What chests 1 to 3 pay: sticker packs and coins (scene data); each
  // chest has as many cards as its list holds.
  std::vector<int> kesiceKovcega, koiniKovcega;

  engine::Ref<engine::Animator> kartaAnim, kovceg1Anim, kovceg2Anim, kovceg3Anim, stvarniKovcegAnim;
  bool otvorioKovceg = false;
  bool kartaPrikazana = false;
  int ostaloKarata = 20;
  int ukupanBrojKarata = 20;
  engine::Ref<engine::TextMesh> ostaloKarataText1, ostaloKarataText2, ostaloKarataText3;
  engine::Ref<engine::GameObject> kovceg1, kovceg2, kovceg3;
  engine::Ref<CoinsKontroler> coinsController;
  bool mozeKlik = true;
  engine::Ref<ItemsControllScript> itemsControl;
  engine::Ref<engine::GameObject> modelHolder, otherItemsHolder;
  engine::Ref<engine::TextMesh> imeElementa;
  std::vector<JednaSlicicaUKarti> sliciceKovceg1, sliciceKovceg2, sliciceKovceg3;
  // The preview model; without one a wardrobe card shows its picture alone.
  engine::Ref<DressCharacter> dressCharacterSlicice;
  // The wardrobe the names come from, when there is no preview model.
  engine::Ref<DressCharacter> imenaOdece;
  engine::Ref<engine::Animator> modelAnim;
  // The picture a wardrobe card shows without a preview model.
  engine::Ref<engine::GameObject> slikaOdece;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PrikaziJednuKartuKovceg();
  void PrikaziSliku();
  void PrikaziJedanObicanElement(int index);
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override { VratiSeUShop(); }

 private:
  const std::vector<JednaSlicicaUKarti>& Karte() const;
  void VratiSeUShop();
  engine::Routine PrvaKarta();
  engine::Routine SkloniIPrikaziNovu();
  engine::Routine ZvukKarte();
};
