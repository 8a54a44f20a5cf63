/*
 * Leads the tutorial through living room, kitchen, bathroom, toilet, bathroom again and bedroom.
 * Each move has two halves: an offer, which shows the next room's button, hand and speech bubble,
 * sets the cat's idle and starts a five-second timer for the grey cover, and an entry, which ends
 * the grey and switches the 3D and HUD rooms together. The order lives in the callers, not in a
 * stored step: the meters make the offers for kitchen and bathroom, and clicks make the entries.
 * Skipping sets a pet name and shows the loader.
 */
#include "startup/tutorial/KontrolaProtokaKrozEkraneTut.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/anim/Animator.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "services/analytics/EventLogManager.h"
#include "startup/tutorial/KontrolaAnimacijaTut.h"
#include "startup/tutorial/KontrolaEkrana3DTut.h"
#include "startup/tutorial/KontrolaEkranaHUDTut.h"

using K = Konstante;

namespace {
// These index both the 3D and the HUD room lists, so the two lists must keep the same order. The
// shared buttons use 0 to 3 in the same sense.
constexpr int kDnevna = 0, kKuhinja = 1, kKupatilo = 2, kSpavaca = 3, kWC = 4;

void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void PremestiSloj(engine::GameObject* button, const std::string& sloj) {
  if (!button) return;
  // Renderers and canvases each carry their own sorting layer, so both kinds must move or part of
  // the button would stay under the grey.
  for (auto* r : button->GetComponentsInChildren<engine::Renderer>(true)) r->setSortingLayerName(sloj);
  for (auto* c : button->GetComponentsInChildren<engine::Canvas>(true)) c->sortingLayerName = sloj;
}

void UkljuciAnimator(const engine::Ref<engine::GameObject>& o, bool on) {
  if (!o) return;
  if (auto* a = o->GetComponent<engine::Animator>()) a->setEnabled(on);
}
}  // namespace

void KontrolaProtokaKrozEkraneTut::Loguj(const std::string& dogadjaj) {
  if (EventLogManager::instance) EventLogManager::instance->LogujFirebase(dogadjaj);
}

// These events are sent just for first-time users; other players pass through the same steps
// without them.
void KontrolaProtokaKrozEkraneTut::LogujFTU(const std::string& dogadjaj) {
  if (K::FirstTimeUser) Loguj(dogadjaj);
}

// Back counts as a skip only while no interstitial or dialog flag is set; otherwise closing a
// dialog with back could end the tutorial as well.
bool KontrolaProtokaKrozEkraneTut::BackZaSkip() {
  return engine::Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn &&
         !K::dialogActive;
}

void KontrolaProtokaKrozEkraneTut::Start() {
  K::omoguciLevelUpPosleTutorijala = false;
  // A time scale left at 0 by an earlier scene would hold up the scaled waits used for bubbles and
  // meters.
  engine::Time::setTimeScale(1);
  // Everything shared is hidden before the living room opens, because opening it shows entry 0
  // again.
  for (auto& o : ZajednickoZaSobe) Prikazi(o, false);
  for (auto& o : SpeechBubbles) Prikazi(o, false);
  UpaliSobuDnevnu();
}

void KontrolaProtokaKrozEkraneTut::PrikaziUnos(int i, bool on) {
  if (i < static_cast<int>(ZajednickoZaSobe.size())) Prikazi(ZajednickoZaSobe[i], on);
}

// Hides bubbles `od` to `doKraja` and then shows bubble `prikazi` (none when negative).
void KontrolaProtokaKrozEkraneTut::PrikaziBubble(int od, int doKraja, int prikazi) {
  for (int i = od; i <= doKraja && i < static_cast<int>(SpeechBubbles.size()); ++i) Prikazi(SpeechBubbles[i], false);
  if (prikazi >= 0 && prikazi < static_cast<int>(SpeechBubbles.size())) Prikazi(SpeechBubbles[prikazi], true);
}

void KontrolaProtokaKrozEkraneTut::UpaliSobuDnevnu() {
  PrikaziUnos(0, true);
  // Calling this twice restarts the half-second wait rather than leaving two routines to show the
  // bubble.
  StopCoroutine("PrikaziBubbleMazenja");
  StartCoroutine("PrikaziBubbleMazenja", PrikaziBubbleMazenja());
  if (ekrani3d) ekrani3d->UkljuciSobu(kDnevna);
  if (hudEkrani) hudEkrani->UkljuciSobu(kDnevna);
}

engine::Routine KontrolaProtokaKrozEkraneTut::PrikaziBubbleMazenja() {
  co_await engine::WaitForSeconds{0.5f};
  // The range 0 to -1 is empty, so nothing is hidden and bubble 0 is simply shown.
  PrikaziBubble(0, -1, 0);
}

// Called when petting starts, so the hint asking for it does not turn up afterwards.
void KontrolaProtokaKrozEkraneTut::StopirajKorutinuMazenjeDnevna() { StopCoroutine("PrikaziBubbleMazenja"); }

// Starts the wait for the grey cover, dropping an earlier wait so that one button at a time is
// picked out.
void KontrolaProtokaKrozEkraneTut::PokreniSivilo(int dugme) {
  StopCoroutine("WaitThanActivateGray");
  // An index past the list gives a null button; the grey still comes, with no button raised above
  // it.
  engine::GameObject* b = dugme < static_cast<int>(ZajednickoZaSobe.size()) ? ZajednickoZaSobe[dugme].get() : nullptr;
  StartCoroutine("WaitThanActivateGray", WaitThanActivateGray(b));
}

// Works before and after the grey has appeared: a tap at 2 seconds stops the timer, a tap at 7
// takes the cover away. The button goes to the fixed layer kSlojDugmica in both cases, not to a
// remembered one.
void KontrolaProtokaKrozEkraneTut::ZavrsiSivilo(int dugme) {
  ActivateGray(false);
  if (dugme < static_cast<int>(ZajednickoZaSobe.size())) ReturnLayerForButton(ZajednickoZaSobe[dugme].get());
  StopCoroutine("WaitThanActivateGray");
}

engine::Routine KontrolaProtokaKrozEkraneTut::WaitThanActivateGray(engine::GameObject* button) {
  // Counts real seconds, so a changed time scale does not shift the hint.
  co_await engine::WaitForSecondsRealtime{5};
  // The button is lifted in the same step as the cover comes on, so it is not dimmed with the
  // rest.
  RaiseLayerForButton(button);
  ActivateGray(true);
}

void KontrolaProtokaKrozEkraneTut::ActivateGray(bool active) {
  if (!siviloZaDugme) return;
  // The first child's sprite is set to zero alpha on switching on and off alike; a cover without
  // children is just toggled.
  if (siviloZaDugme->transform().childCount() > 0)
    if (auto* s = siviloZaDugme->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>())
      s->color = engine::Color{0, 0, 0, 0};
  siviloZaDugme->SetActive(active);
}

void KontrolaProtokaKrozEkraneTut::RaiseLayerForButton(engine::GameObject* button) { PremestiSloj(button, kSlojIznad); }
void KontrolaProtokaKrozEkraneTut::ReturnLayerForButton(engine::GameObject* button) {
  PremestiSloj(button, kSlojDugmica);
}

void KontrolaProtokaKrozEkraneTut::UpaliDugmeKuhinja() {
  // Petting is closed before the hungry idle starts, because closing it calls ZaustaviSve, which
  // would otherwise follow the sounds that PustiIdle has just queued. The finger may still be down
  // at this point.
  if (animacije) animacije->ZavrshioGolicanje();
  PrikaziUnos(1, true);
  Prikazi(rukaKuhinja, true);
  PrikaziBubble(0, 0, 1);
  if (animacije) animacije->PustiIdle("GladanPanda");
  LogujFTU("ftu1_tut2_Im_hungry_imp");
  PokreniSivilo(1);
}

void KontrolaProtokaKrozEkraneTut::UpaliSobuKuhinju() {
  ZavrsiSivilo(1);
  LogujFTU("ftu1_tut2_Im_hungry_click");
  Prikazi(rukaKuhinja, false);
  // Hides bubbles 0 and 1 and shows 2. The first number stays 0 throughout these steps, so bubbles
  // left over from skipped steps are cleared too.
  PrikaziBubble(0, 1, 2);
  if (ekrani3d) ekrani3d->UkljuciSobu(kKuhinja);
  if (hudEkrani) hudEkrani->UkljuciSobu(kKuhinja);
  Loguj("Tutorial_Step_03_Presao_U_Kuhinju");
}

// The offer of the bathroom, made by PuniHranu a second after the hunger meter has been set to
// 100.
void KontrolaProtokaKrozEkraneTut::UpaliDugmeKupatilo() {
  LogujFTU("ftu1_tut4_toilet_time_imp");
  PrikaziUnos(2, true);
  Prikazi(rukaKupatilo, true);
  PrikaziBubble(0, 2, 3);
  if (animacije) animacije->PustiIdle("PiskiMuSe");
  PokreniSivilo(2);
}

// Turns the two toilet pointers on or off together, along with the second one's first child. They
// run from the first bathroom visit until the return from the toilet.
void KontrolaProtokaKrozEkraneTut::Pokazivaci(bool on) {
  UkljuciAnimator(animacijaZaWC1, on);
  UkljuciAnimator(animacijaZaWC2, on);
  if (animacijaZaWC2 && animacijaZaWC2->transform().childCount() > 0)
    animacijaZaWC2->transform().GetChild(0)->gameObject().SetActive(on);
}

void KontrolaProtokaKrozEkraneTut::UpaliSobuKupatilo() {
  ZavrsiSivilo(2);
  LogujFTU("ftu1_tut5_toilet_pointer_imp");
  Pokazivaci(true);
  Prikazi(rukaKupatilo, false);
  PrikaziBubble(0, 3, 4);
  if (ekrani3d) ekrani3d->UkljuciSobu(kKupatilo);
  if (hudEkrani) hudEkrani->UkljuciSobu(kKupatilo);
  Loguj("Tutorial_Step_05_Presao_U_Kupatilo");
}

// A plain room change: there is no grey to end, and the bubble shown in the bathroom stays set
// until the return hides it.
void KontrolaProtokaKrozEkraneTut::UpaliSobuGdePisa() {
  LogujFTU("ftu1_tut5_toilet_pointer_click");
  if (ekrani3d) ekrani3d->UkljuciSobu(kWC);
  if (hudEkrani) hudEkrani->UkljuciSobu(kWC);
  Loguj("Tutorial_Step_06_Otisla_u_WC");
}

// Entry and offer in one: it brings back the bathroom and at once offers the bedroom, since the
// toilet meter, unlike petting and eating, calls no next step.
void KontrolaProtokaKrozEkraneTut::UpaliSobuKupatiloDrugiPut() {
  Pokazivaci(false);
  Prikazi(rukaKupatilo, false);
  PrikaziBubble(0, 4, 5);
  if (ekrani3d) ekrani3d->UkljuciSobu(kKupatilo);
  if (hudEkrani) hudEkrani->UkljuciSobu(kKupatilo);
  Prikazi(rukaSpavaca, true);
  PrikaziUnos(3, true);
  if (animacije) animacije->PustiIdle("UmoranPanda");
  LogujFTU("ftu1_tut6_Im_sleepy_imp");
  Loguj("Tutorial_Step_07_Zavrsila_WC");
  PokreniSivilo(3);
}

void KontrolaProtokaKrozEkraneTut::UpaliSobuSpavacu() {
  ZavrsiSivilo(3);
  LogujFTU("ftu1_tut6_Im_sleepy_click");
  if (ekrani3d) ekrani3d->UkljuciSobu(kSpavaca);
  if (hudEkrani) hudEkrani->UkljuciSobu(kSpavaca);
  Loguj("Tutorial_Step_08_Presao_U_Spavacu");
}

// A lighter form of the bedroom offer, with the bubble, the button and the tired idle but no hand,
// event or grey timer.
void KontrolaProtokaKrozEkraneTut::UpaliDugmeSpavaca() {
  PrikaziBubble(0, 4, 5);
  PrikaziUnos(3, true);
  if (animacije) animacije->PustiIdle("UmoranPanda");
}

// Uses the same room index as UpaliSobuGdePisa but logs no step.
void KontrolaProtokaKrozEkraneTut::PranjeZubaSoba() {
  if (ekrani3d) ekrani3d->UkljuciSobu(kWC);
  if (hudEkrani) hudEkrani->UkljuciSobu(kWC);
}

void KontrolaProtokaKrozEkraneTut::IzadjiIzTutorijala() { Prikazi(lodaer, true); }

void KontrolaProtokaKrozEkraneTut::PreskociTutorijal() {
  // Stored before the loader appears, so the key already has a value when loading begins.
  // IzadjiIzTutorijala shows the same loader and leaves the key alone.
  Kljuc::NameYourPet.Set("ssss");
  Prikazi(lodaer, true);
}

void KontrolaProtokaKrozEkraneTut::LogujSkipTutorial(const std::string& ekran) { Loguj("Skip tutorijal " + ekran); }

// For "dnevna" this logs "Skip tutorijal dnevna" and "skip_tutorijal_dnevna", then leaves. The
// living room's back key calls PreskociTutorijal directly, so it sends neither event.
void KontrolaProtokaKrozEkraneTut::SkipIzSobe(const std::string& rec) {
  LogujSkipTutorial(rec);
  if (EventLogManager::instance) EventLogManager::instance->LogujFlurryDogadjaj("skip_tutorijal_" + rec);
  PreskociTutorijal();
}

ENGINE_CLASS(KontrolaProtokaKrozEkraneTut, engine::Component)
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, ekrani3d))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, hudEkrani))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, animacije))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, ZajednickoZaSobe))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, SpeechBubbles))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, siviloZaDugme))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, lodaer))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, animacijaZaWC1))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, animacijaZaWC2))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, rukaKuhinja))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, rukaKupatilo))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneTut, rukaSpavaca))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, UpaliSobuDnevnu))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, UpaliDugmeKuhinja))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, UpaliSobuKuhinju))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, UpaliDugmeKupatilo))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, UpaliSobuKupatilo))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, UpaliSobuGdePisa))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, UpaliSobuKupatiloDrugiPut))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, UpaliSobuSpavacu))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, UpaliDugmeSpavaca))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, PranjeZubaSoba))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, IzadjiIzTutorijala))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, PreskociTutorijal))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, LogujSkipTutorial))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneTut, ActivateGray));
