/*
 * Pays a bought chest and deals out its cards one at a time. Showing the screen pays everything at
 * once, then a short wait leads to the first card, and each accepted press hides the current card
 * and brings the next. The static chest flags decide the payout, the chest object and the card
 * list, so one must be set before the screen is activated. The position in the list is not stored:
 * it is the card total minus the cards left, which ties the drawing step to the countdown.
 */
#include "progression/KovceziSoba.h"

#include "beauty/wardrobe/DressCharacter.h"
#include "core/ButtonAnimationHelper.h"
#include "core/CoinsKontroler.h"
#include "core/ItemsControllScript.h"
#include "core/Konstante.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

using K = Konstante;

namespace {
// Scene references may be left unset, so an empty one is skipped here and callers need no check of
// their own.
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// Tests the flags in the same order as OnEnable, so payout and cards belong to the same chest.
// Chest 3's list is also the answer when no flag is set.
const std::vector<JednaSlicicaUKarti>& KovceziSoba::Karte() const {
  if (kupioKovceg1) return sliciceKovceg1;
  if (kupioKovceg2) return sliciceKovceg2;
  return sliciceKovceg3;
}

// The payout happens on each activation with a flag set, and nothing here clears the flag.
// Switching the object off and on again therefore pays again unless the flags were changed in
// between.
void KovceziSoba::OnEnable() {
  DijalogSkelet::OnEnable();
  // OnDisable can stop a card turn halfway, which leaves this false, so every showing has to set
  // it again.
  mozeKlik = true;
  kartaPrikazana = false;
  int kovceg = kupioKovceg1 ? 1 : kupioKovceg2 ? 2 : kupioKovceg3 ? 3 : 0;
  if (kovceg == 0) return;
  // Chest numbers run from 1 and the payout lists from 0. A list too short for the chest skips
  // that part of the payout and the rest goes on.
  size_t i = static_cast<size_t>(kovceg - 1);
  auto* nav = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  if (nav && i < kesiceKovcega.size()) nav->DodajKesicuStikera(kesiceKovcega[i]);
  auto* novac = coinsController ? coinsController.get() : CoinsKontroler::instance.get();
  if (novac && i < koiniKovcega.size()) novac->PovecajBrojKoina(koiniKovcega[i]);
  // Counts on the three chest values of DayType standing in a row: chest 3 gives Chest1 + 2.
  if (itemsControl) itemsControl->UnlockBoughtItems(static_cast<int>(K::DayType::Chest1) + kovceg - 1);
  Prikazi(kovceg1, kovceg == 1);
  Prikazi(kovceg2, kovceg == 2);
  Prikazi(kovceg3, kovceg == 3);
  stvarniKovcegAnim = kovceg == 1 ? kovceg1Anim : kovceg == 2 ? kovceg2Anim : kovceg3Anim;
  // Both counters start at the list's size and only ostaloKarata goes down, so their difference is
  // the index of the next card.
  ostaloKarata = ukupanBrojKarata = static_cast<int>(Karte().size());
  // The animator's parent is switched on as well, since the chest objects toggled above need not
  // be that parent.
  if (stvarniKovcegAnim)
    if (engine::Transform* roditelj = stvarniKovcegAnim->gameObject().transform().parent())
      roditelj->gameObject().SetActive(true);
  StartCoroutine("PrvaKarta", PrvaKarta());
}

// Resetting otvorioKovceg makes the next showing start with the first-opening animation. Stopping
// the routines keeps a pending wait from turning a card or playing its sound after the screen is
// gone.
void KovceziSoba::OnDisable() {
  DijalogSkelet::OnDisable();
  otvorioKovceg = false;
  StopAllCoroutines();
  ZvukGlavneScene::ZaustaviSve();
}

engine::Routine KovceziSoba::PrvaKarta() {
  co_await engine::WaitForSeconds{0.4f};
  PrikaziJednuKartuKovceg();
}

// Shows the next card and counts it. The first call after a showing plays the chest's opening,
// later ones replay it through the trigger.
void KovceziSoba::PrikaziJednuKartuKovceg() {
  if (stvarniKovcegAnim) {
    if (!otvorioKovceg) stvarniKovcegAnim->SetBool("OtvoriKovcegPrviPut", true);
    else stvarniKovcegAnim->SetTrigger("PonovoPusti");
  }
  otvorioKovceg = true;
  // Must run before the countdown below, because it derives the card's index from ostaloKarata.
  // With 20 cards the first call sees 20 - 20 = 0 and draws card 0, then the labels show 19.
  PrikaziSliku();
  if (kartaAnim) kartaAnim->SetBool("show", true);
  StartCoroutine(ZvukKarte());
  kartaPrikazana = true;
  --ostaloKarata;
  for (auto* t : {&ostaloKarataText1, &ostaloKarataText2, &ostaloKarataText3})
    if (*t) (*t)->text = std::to_string(ostaloKarata);
}

engine::Routine KovceziSoba::ZvukKarte() {
  co_await engine::WaitForSeconds{0.2f};
  ZvukGlavneScene::Pusti(7);
}

// Fills the card at the current index. The preview model is hidden and its animation number reset
// first, so a card that needs no model does not keep the previous one's.
void KovceziSoba::PrikaziSliku() {
  Prikazi(modelHolder, false);
  if (modelAnim) modelAnim->SetInteger("brojkaAnimacija", -1);
  const auto& karte = Karte();
  int n = ukupanBrojKarata - ostaloKarata;
  // Past the end of the list, or with an empty list, the name and picture holders stay as they
  // were and only the model is hidden.
  if (n < 0 || static_cast<size_t>(n) >= karte.size()) return;
  const JednaSlicicaUKarti& k = karte[static_cast<size_t>(n)];
  // Names come from the preview model's wardrobe when there is one, otherwise from imenaOdece;
  // with neither, the card's own ime is used.
  DressCharacter* imena = dressCharacterSlicice ? dressCharacterSlicice.get() : imenaOdece.get();
  std::string ime = k.ime;
  if (k.deoOdece) {
    Prikazi(otherItemsHolder, false);
    if (dressCharacterSlicice) {
      Prikazi(modelHolder, true);
      if (modelAnim) modelAnim->SetInteger("brojkaAnimacija", engine::Random::Range(0, 4));
      dressCharacterSlicice->PrikaziSamoJedanElement(k.categoryIndex, k.elementIndex);
    }
    Prikazi(slikaOdece, !dressCharacterSlicice);
    if (imena) ime = imena->GetElementName(k.categoryIndex, k.elementIndex);
  } else {
    Prikazi(slikaOdece, false);
    Prikazi(otherItemsHolder, true);
    // Two different indexes serve such a card: idexZaOstalo picks the picture, while elementIndex
    // picks the name below.
    PrikaziJedanObicanElement(k.idexZaOstalo);
    if (imena) ime = imena->VratiImeJednogElementa(k.elementIndex);
  }
  // A wardrobe that returns an empty name falls back to the name stored with the card.
  if (imeElementa) imeElementa->text = ime.empty() ? k.ime : ime;
}

// Exactly one child stays on when the index fits. An index outside the children, such as -1, turns
// them all off.
void KovceziSoba::PrikaziJedanObicanElement(int index) {
  if (!otherItemsHolder) return;
  engine::Transform& t = otherItemsHolder->transform();
  for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(i == index);
}

// The shop tab is opened first and this object is switched off last; the switch-off happens even
// when no navigation object is found.
void KovceziSoba::VratiSeUShop() {
  if (auto* nav = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
    nav->UpaliShopZaPremium();
  gameObject().SetActive(false);
}

// Taps are ignored for the whole turn, about one second: half a second for the old card to leave
// and half a second for the new one to arrive.
engine::Routine KovceziSoba::SkloniIPrikaziNovu() {
  mozeKlik = false;
  if (kartaAnim) kartaAnim->SetBool("show", false);
  co_await engine::WaitForSeconds{0.5f};
  PrikaziJednuKartuKovceg();
  co_await engine::WaitForSeconds{0.5f};
  mozeKlik = true;
}

void KovceziSoba::Update() {
  // Checked before mozeKlik, so the back key works even while a card is turning. It is ignored
  // while either native interstitial flag is set.
  if (engine::Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    VratiSeUShop();
    return;
  }
  if (!mozeKlik) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    // The pressed object is kept until the release, which needs it to undo the button animation
    // and to tell a close press from a card press.
    rez2dKamera = RaycastFunct2DCamera(engine::Input::mousePosition());
    if (rez2dKamera) ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera, false);
  } else if (engine::Input::GetMouseButtonUp(0)) {
    engine::GameObject* pritisnut = rez2dKamera;
    rez2dKamera = nullptr;
    if (pritisnut) ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    // With no card left any release closes; before, any press but the
    // close button turns the next card, wherever the finger is lifted.
    bool nemaKarata = kartaPrikazana && ostaloKarata <= 0;
    // The close button needs press and release on the same object, so sliding off it cancels. For
    // an empty list the first showing takes the count from 0 to -1, which is why no cards left is
    // tested with <= 0.
    bool zatvori = pritisnut && pritisnut->name() == "CloseDuggme";
    if (!nemaKarata && pritisnut && !zatvori) {
      StartCoroutine("SkloniIPrikaziNovu", SkloniIPrikaziNovu());
    } else if (nemaKarata || (zatvori && RaycastFunct2DCamera(engine::Input::mousePosition()) == pritisnut)) {
      VratiSeUShop();
    }
  }
}

// Takes a click by object name. Update above handles presses itself and does not come through
// here.
void KovceziSoba::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "ChestAnimDugme") StartCoroutine("SkloniIPrikaziNovu", SkloniIPrikaziNovu());
  else if (ime == "CloseDuggme") VratiSeUShop();
}

// The counters, mozeKlik and the chosen chest animator are not registered, as they are working
// state that showing and hiding the screen set up. The chest flags are registered as statics, so
// they can be reached by name too.
ENGINE_CLASS(KovceziSoba, DijalogSkelet)
    .Field(ENGINE_FIELD(KovceziSoba, kartaAnim))
    .Field(ENGINE_FIELD(KovceziSoba, kovceg1Anim))
    .Field(ENGINE_FIELD(KovceziSoba, kovceg2Anim))
    .Field(ENGINE_FIELD(KovceziSoba, kovceg3Anim))
    .Field(ENGINE_FIELD(KovceziSoba, ostaloKarataText1))
    .Field(ENGINE_FIELD(KovceziSoba, ostaloKarataText2))
    .Field(ENGINE_FIELD(KovceziSoba, ostaloKarataText3))
    .Field(ENGINE_FIELD(KovceziSoba, kovceg1))
    .Field(ENGINE_FIELD(KovceziSoba, kovceg2))
    .Field(ENGINE_FIELD(KovceziSoba, kovceg3))
    .Field(ENGINE_FIELD(KovceziSoba, coinsController))
    .Field(ENGINE_FIELD(KovceziSoba, kesiceKovcega))
    .Field(ENGINE_FIELD(KovceziSoba, koiniKovcega))
    .Field(ENGINE_FIELD(KovceziSoba, itemsControl))
    .Field(ENGINE_FIELD(KovceziSoba, modelHolder))
    .Field(ENGINE_FIELD(KovceziSoba, otherItemsHolder))
    .Field(ENGINE_FIELD(KovceziSoba, imeElementa))
    .Field(ENGINE_FIELD(KovceziSoba, sliciceKovceg1))
    .Field(ENGINE_FIELD(KovceziSoba, sliciceKovceg2))
    .Field(ENGINE_FIELD(KovceziSoba, sliciceKovceg3))
    .Field(ENGINE_FIELD(KovceziSoba, dressCharacterSlicice))
    .Field(ENGINE_FIELD(KovceziSoba, imenaOdece))
    .Field(ENGINE_FIELD(KovceziSoba, modelAnim))
    .Field(ENGINE_FIELD(KovceziSoba, slikaOdece))
    .Method(ENGINE_METHOD(KovceziSoba, PrikaziJednuKartuKovceg))
    .Method(ENGINE_METHOD(KovceziSoba, PrikaziJedanObicanElement))
    .Static("kupioKovceg1", &KovceziSoba::kupioKovceg1)
    .Static("kupioKovceg2", &KovceziSoba::kupioKovceg2)
    .Static("kupioKovceg3", &KovceziSoba::kupioKovceg3);
