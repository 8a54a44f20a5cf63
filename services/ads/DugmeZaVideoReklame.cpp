/*
 * Ties the rewarded-video button to the state of the ad and turns its tap into the pre-video
 * dialog. State events reach AdStateChanged, which shows or hides the button and restacks the ones
 * below it. A tap starts the PustiVideo coroutine, which opens the dialog after a short wait;
 * PustiVideoReklame later hands the placement to Komunikacija. blokirajKlik is shared by the tap,
 * the coroutine and the enable and pause handlers.
 */
#include "services/ads/DugmeZaVideoReklame.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"
#include "services/ads/AdsManager.h"

using engine::Log;
using K = Konstante;

void DugmeZaVideoReklame::Start() {
  // The flag keeps a repeated Start from subscribing a second time.
  if (pretplacen_) return;
  pretplacen_ = true;
  AdsManager::AdStateChangedClassEvent().Add(
      this, [this](const GameAdInfo& slot, BaseAd::AdState state) { AdStateChanged(slot, state); });
}

void DugmeZaVideoReklame::OnEnable() {
  DijalogSkelet::OnEnable();
  // A block still set from before the object was disabled would make the button ignore taps.
  // Visibility is taken from K::imaVideoReklame here, since no state event accompanies enabling.
  blokirajKlik = false;
  AktivirajDugme(K::imaVideoReklame || test);
}

// The handler captures this, so it must not stay subscribed after the object is gone.
void DugmeZaVideoReklame::OnDestroy() { AdsManager::AdStateChangedClassEvent().Remove(this); }

void DugmeZaVideoReklame::Update() {
  if (K::levelUpAktivan) return;
  DijalogSkelet::Update();
}

void DugmeZaVideoReklame::OnApplicationPause(bool paused) {
  if (!paused) blokirajKlik = false;
}

void DugmeZaVideoReklame::AktivirajDugme(bool prikazi) {
  // The button is switched first because PodesiOstaleDugmice reads its visibility to place the
  // others.
  if (dugmeZaVideo) dugmeZaVideo->SetActive(prikazi);
  PodesiOstaleDugmice();
}

void DugmeZaVideoReklame::PodesiOstaleDugmice() {
  const bool prikazan = dugmeZaVideo && dugmeZaVideo->activeInHierarchy();
  const float y = transform().localPosition().y;
  for (size_t k = 0; k < ostaliDugmici.size(); ++k) {
    engine::GameObject* d = ostaliDugmici[k];
    if (!d) continue;
    // Slots are counted down from this object's own y. With y = 2 and margina 0.923, the first two
    // buttons sit at 1.077 and 0.154 while the video button shows, and at 2 and 1.077 while it is
    // hidden. A null entry is skipped but still uses up its slot, because n comes from the index.
    float n = static_cast<float>(prikazan ? k + 1 : k);
    engine::Vector3 p = d->transform().localPosition();
    d->transform().setLocalPosition({p.x, y - margina * n, p.z});
  }
}

void DugmeZaVideoReklame::AdStateChanged(const GameAdInfo& slot, BaseAd::AdState state) {
  // The event is shared by all ad slots; an interstitial's state must not move this button.
  if (slot.adType != GameAdInfo::AdType::RewardedVideo) return;
  // A video on screen hides the button until the next one has loaded.
  AktivirajDugme(state == BaseAd::AdState::Loaded || test);
}

void DugmeZaVideoReklame::KlikNa2DObjekat(const std::string& ime) {
  if (ime != kDugme) return;  // the other buttons' screens click for them
  ZvukGlavneScene::Pusti(0);
  Log::Debug("DugmeZaVideoReklame klik: " + ime + " blokirajKlik: " + (blokirajKlik ? "True" : "False") +
             " dialogActive: " + (K::dialogActive ? "True" : "False") +
             " spavaAvatar: " + (K::spavaAvatar ? "True" : "False"));
  if (K::dialogActive)
    for (const auto& d : K::activeDialogs) Log::Debug("  active dialog: " + d);
  // spavaAvatar lets the tap through even while a dialog is active or the block is set.
  if ((!blokirajKlik && !K::dialogActive) || K::spavaAvatar) {
    blokirajKlik = true;
    StartCoroutine("PustiVideo", PustiVideo());
  }
}

engine::Routine DugmeZaVideoReklame::PustiVideo() {
  // The block lifts after 0.05 s, while availability is checked only at about 0.1 s.
  co_await engine::WaitForSeconds{0.05f};
  blokirajKlik = false;
  co_await engine::WaitForSeconds{0.05f};
  // The video may have gone in the meantime: then nothing opens.
  if (K::imaVideoReklame) ImaAdmobVideoPrikaziDijalog("");
}

void DugmeZaVideoReklame::ImaAdmobVideoPrikaziDijalog(const std::string&) {
  Kljuc::prikazanDijalogZaVideoReklamu2.Set("asdads");
  PrikaziDijalogPreVideoReklama();
}

void DugmeZaVideoReklame::PrikaziDijalogPreVideoReklama() {
  // The reference set on this object wins over the global instance; with neither, the tap opens
  // nothing.
  if (auto* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
    n->UpaliDijalogPreVidea();
}

void DugmeZaVideoReklame::PustiVideoReklame() {
  if (Komunikacija::instance) Komunikacija::instance->PustiVideoReklame(kPlacement);
}

ENGINE_CLASS(DugmeZaVideoReklame, DijalogSkelet)
    .Field(ENGINE_FIELD(DugmeZaVideoReklame, dugmeZaVideo))
    .Field(ENGINE_FIELD(DugmeZaVideoReklame, test))
    .Field(ENGINE_FIELD(DugmeZaVideoReklame, ostaliDugmici))
    .Field(ENGINE_FIELD(DugmeZaVideoReklame, margina))
    .Method(ENGINE_METHOD(DugmeZaVideoReklame, ImaAdmobVideoPrikaziDijalog))
    .Method(ENGINE_METHOD(DugmeZaVideoReklame, PrikaziDijalogPreVideoReklama))
    .Method(ENGINE_METHOD(DugmeZaVideoReklame, PustiVideoReklame));
