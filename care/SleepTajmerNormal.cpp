/*
 * Keeps the dialog's buttons in step with the diamond balance and video supply, and plays the
 * fast-forward that ends her sleep. Taps arrive by object name in KlikNa2DObjekat; a successful
 * diamond purchase and a watched video both lead to Premotaj, which starts the coroutine
 * SkipovaoSpavanje. The coroutine sets vremePunjenjaSec, korak and upaliTajmer, and Update counts
 * the false clock down from them. The energy call that completes the skip comes only after the
 * wait, so until then the clock is just for show.
 */
#include "care/SleepTajmerNormal.h"

#include <algorithm>

#include "care/NativeButtonSpavaca.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/KontrolaTajmeraSpavanje.h"
#include "mainscene/ZvukGlavneScene.h"

using K = Konstante;
using Nav = KontrolaProtokaKrozEkrane;

namespace {
constexpr int kPetljaPremotavanja = 136;

void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// The assigned navigator wins over the shared instance; the result can still be null, so callers
// check it.
Nav* SleepTajmerNormal::Navigator() const { return kontrolaProtoka ? kontrolaProtoka.get() : Nav::instance.get(); }

void SleepTajmerNormal::OnEnable() {
  imeDijaloga = "SleepTajmerNormal";
  DijalogSkelet::OnEnable();
  // Puts back the views that a fast-forward swaps, so a dialog closed in the middle of one reopens
  // with the real clock.
  Prikazi(ceoEkran, true);
  Prikazi(pravoVremeDoKraja, true);
  Prikazi(skipEfekat, false);
  Prikazi(laznoVremeDoKraja, false);
  ProveraDijamanata();
  ProverioVideo();
  t = 0;
}

void SleepTajmerNormal::OnDisable() {
  DijalogSkelet::OnDisable();
  // A fast-forward cut short by a closing leaves no clock running.
  upaliTajmer = false;
  if (K::prilagodiPozicijuNativeBtnSpavaca)
    K::prilagodiPozicijuNativeBtnSpavaca->Raise(NativeButtonSpavaca::PozicijaNativeBtnSpavaca::Bottom);
}

void SleepTajmerNormal::OnApplicationPause(bool paused) {
  // The balance is compared again on return to the game, not on leaving it.
  if (!paused) ProveraDijamanata();
}

void SleepTajmerNormal::ProveraDijamanata() {
  // A balance equal to the price is enough: with a price of 10, 9 shows the inactive button and 10
  // the active one.
  bool malo = K::brojDijamanata < K::brojDijamanataZaBudjenje;
  Prikazi(dugmeSkipSleepDiamondsInactive, malo);
  Prikazi(dugmeSkipSleepDiamondsActive, !malo);
}

void SleepTajmerNormal::ProverioVideo() {
  Prikazi(textOr, K::imaVideoReklame);
  Prikazi(watchVideoButton, K::imaVideoReklame);
  Prikazi(gotoshopButton, !K::imaVideoReklame);
}

void SleepTajmerNormal::Update() {
  // blokirajKlik holds back only the base dialog's update; the clock and the video check below
  // keep running.
  if (!blokirajKlik) DijalogSkelet::Update();
  if (upaliTajmer) {
    // With 3600 s left korak is 1200, so a frame of 0.02 s takes off 24 s. The clamp keeps the
    // last frame from showing a negative time.
    vremePunjenjaSec = std::max(0.0f, vremePunjenjaSec - korak * engine::Time::deltaTime());
    if (laznoVremeText) laznoVremeText->text = KontrolaTajmeraSpavanje::TekstVremena(vremePunjenjaSec);
  }
  t += engine::Time::deltaTime();
  // Video availability can change while the dialog is open, so it is polled about once a second.
  if (t >= 1) {
    t = 0;
    ProverioVideo();
  }
}

void SleepTajmerNormal::Nazad() {
  if (energije) energije->IzlaziIzIgreSigurno();
}

void SleepTajmerNormal::KlikNa2DObjekat(const std::string& imeObjekta) {
  ZvukGlavneScene::Interfejs(0);
  Nav* n = Navigator();
  if (imeObjekta == "DijamantDugme" || imeObjekta == "DijamantDugmeAmazon") {
    CoinsKontroler* novac = kontrolaNovcica ? kontrolaNovcica.get() : CoinsKontroler::instance.get();
    // A true result starts the fast-forward; false, or no coin controller, leads to the diamond
    // shop.
    if (novac && novac->ProveriDaLiImaDovoljnoDijamanataIKupi(K::brojDijamanataZaBudjenje)) {
      Premotaj();
    } else if (n) {
      // Marks that the shop was reached from here, so that the player can be brought back to this
      // dialog. The two balance holders below open their shops without setting it.
      K::vratiMeNaDijalogSpavanja = true;
      n->UgasiSveDijaloge();
      n->UpaliShopZaDijamante();
    }
  } else if (imeObjekta == "WatchVideoToSkipSleepDugme") {
    if (K::imaVideoReklame && Komunikacija::instance) Komunikacija::instance->PustiVideoReklame("skipSleep");
  } else if (imeObjekta == "ShopDugme") {
    if (!n) return;
    K::vratiMeNaDijalogSpavanja = true;
    n->UgasiSveDijaloge();
    n->UpaliShopZaDijamante();
  } else if (imeObjekta == "DiamondsHolderDugme") {
    if (!n) return;
    n->UgasiSveDijaloge();
    n->UpaliShopZaDijamante();
  } else if (imeObjekta == "CoinsHolderDugme") {
    if (!n) return;
    n->UgasiSveDijaloge();
    n->UpaliShopZaCoins();
  }
}

void SleepTajmerNormal::OdgledaoVideoSkipSleep() { Premotaj(); }

void SleepTajmerNormal::Premotaj() {
  // Stopping by the same name first keeps two fast-forwards from running side by side.
  StopCoroutine("SkipovaoSpavanje");
  StartCoroutine("SkipovaoSpavanje", SkipovaoSpavanje());
  if (Nav* n = Navigator()) n->SkloniObeBubble();
  // Everything is silenced before the loop starts; the other way round the loop would be stopped
  // too.
  ZvukGlavneScene::ZaustaviSve();
  ZvukGlavneScene::Loop(kPetljaPremotavanja);
}

engine::Routine SleepTajmerNormal::SkipovaoSpavanje() {
  // Saved before the wait, so a game closed during the fast-forward does not find her asleep at
  // the next start.
  Kljuc::OstavljenDaSpava.Set("ne");
  vremePunjenjaSec = kontrolaTajmera ? kontrolaTajmera->VratiVremeSpavanje() : 0;
  // Spreads whatever time is left over the fixed duration, so long and short sleeps take equally
  // long to skip. Without a timer both values are 0 and the clock stays at zero.
  korak = vremePunjenjaSec / kTrajanjePremotavanja;
  Prikazi(ceoEkran, false);
  // The false clock takes over the real one's text, so the swap shows no jump.
  if (laznoVremeText && pravoVremeText) laznoVremeText->text = pravoVremeText->text;
  Prikazi(pravoVremeDoKraja, false);
  Prikazi(laznoVremeDoKraja, true);
  Prikazi(skipEfekat, true);
  if (K::animacijaPremotavanja) K::animacijaPremotavanja->Raise(true);
  // Switched on only now that the remaining time and the step are set, since Update reads both.
  upaliTajmer = true;
  co_await engine::WaitForSeconds{kTrajanjePremotavanja};
  upaliTajmer = false;
  Prikazi(skipEfekat, false);
  if (K::animacijaPremotavanja) K::animacijaPremotavanja->Raise(false);
  Prikazi(pravoVremeDoKraja, true);
  Prikazi(laznoVremeDoKraja, false);
  KontrolaAnimacija* m = animacije ? animacije.get() : KontrolaAnimacija::instance.get();
  // Ends the running sleep routine before the energy is changed.
  if (m) m->StopirajKoritinuKodPrekidaSpavanja();
  if (energije) energije->PopioPotionEnergijaSpavanje();
  Prikazi(ceoEkran, true);
  ZvukGlavneScene::ZaustaviJedan(kPetljaPremotavanja);
  // The dialogs close last, after the normal views are back and the loop is silent.
  if (Nav* n = Navigator()) n->UgasiSveDijalogeBezPustanjeAnimcije();
}

ENGINE_CLASS(SleepTajmerNormal, DijalogSkelet)
    .Field(ENGINE_FIELD(SleepTajmerNormal, animacije))
    .Field(ENGINE_FIELD(SleepTajmerNormal, energije))
    .Field(ENGINE_FIELD(SleepTajmerNormal, kontrolaNovcica))
    .Field(ENGINE_FIELD(SleepTajmerNormal, blokirajKlik))
    .Field(ENGINE_FIELD(SleepTajmerNormal, dugmeSkipSleepDiamondsActive))
    .Field(ENGINE_FIELD(SleepTajmerNormal, dugmeSkipSleepDiamondsInactive))
    .Field(ENGINE_FIELD(SleepTajmerNormal, textOr))
    .Field(ENGINE_FIELD(SleepTajmerNormal, watchVideoButton))
    .Field(ENGINE_FIELD(SleepTajmerNormal, gotoshopButton))
    .Field(ENGINE_FIELD(SleepTajmerNormal, ceoEkran))
    .Field(ENGINE_FIELD(SleepTajmerNormal, skipEfekat))
    .Field(ENGINE_FIELD(SleepTajmerNormal, pravoVremeDoKraja))
    .Field(ENGINE_FIELD(SleepTajmerNormal, laznoVremeDoKraja))
    .Field(ENGINE_FIELD(SleepTajmerNormal, pravoVremeText))
    .Field(ENGINE_FIELD(SleepTajmerNormal, laznoVremeText))
    .Field(ENGINE_FIELD(SleepTajmerNormal, kontrolaTajmera))
    .Field(ENGINE_FIELD(SleepTajmerNormal, upaliTajmer))
    .Field(ENGINE_FIELD(SleepTajmerNormal, vremePunjenjaSec))
    .Field(ENGINE_FIELD(SleepTajmerNormal, korak))
    .Method(ENGINE_METHOD(SleepTajmerNormal, OdgledaoVideoSkipSleep))
    .Method(ENGINE_METHOD(SleepTajmerNormal, ProveraDijamanata))
    .Method(ENGINE_METHOD(SleepTajmerNormal, ProverioVideo));
