/*
 * Plays the page-turning comic and hands the launch over to the hub. A release starts the next
 * page in OkreniSledecu, and OkreciStranice advances every turning page each frame, so several can
 * be in motion at once. Three vectors describe the turning pages and share one index, so they must
 * grow and shrink together. When the last page has landed, or on skip, the seen key is stored and
 * AktivirajKomunikaciju starts the hub; if the key exists at Start, a coroutine does a shorter
 * hand-over.
 */
#include "startup/firstscene/Intro.h"

#include <algorithm>

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/input/Input.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KomunikacijaPrvaScenaHelper.h"
#include "minigames/board/KrajIgrice.h"
#include "services/analytics/EventLogManager.h"

namespace {
using K = Konstante;

// Events are sent only for a first-time user unless samoPrviPut is false.
void Dogadjaj(const std::string& ime, bool samoPrviPut = true) {
  if (samoPrviPut && !K::FirstTimeUser) return;
  if (EventLogManager::instance) EventLogManager::instance->LogujFirebase(ime);
}

// The weight runs from 0, unturned, to 100, fully turned. A page without a skinned mesh or blend
// shapes is left alone.
void Savij(engine::GameObject* strana, float tezina) {
  if (auto* r = strana ? strana->GetComponentInChildren<engine::SkinnedMeshRenderer>() : nullptr)
    if (r->blendShapeCount() > 0) r->SetBlendShapeWeight(0, tezina);
}

bool Reklama() { return K::prikazanNativeInterstitial; }
}  // namespace

void Intro::Start() {
  if (Kljuc::odgledaoIntro.Has()) {
    // A first-scene microphone screen holds the start until it is answered.
    StartCoroutine(PredajKadMoze());
    return;
  }
  for (auto& s : straniceSaBS) Savij(s.get(), 0);
  introAktivan = true;
  for (int i = 0; i < 2 && i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetActive(true);
  Dogadjaj("ftu1_strip1_imp");
}

engine::Routine Intro::PredajKadMoze() {
  // The frame's wait lets the hub's own start step run before PostStart is called.
  co_await engine::WaitForNextFrame{};
  co_await engine::WaitWhile{KomunikacijaPrvaScenaHelper::MikrofonEkranOtvoren};
  if (auto* hub = Komunikacija::instance.get()) {
    hub->gameObject().SetActive(true);
    hub->PostStart();
  }
}

void Intro::Update() {
  using engine::Input;
  if (Input::GetMouseButtonDown(0)) {
    if (mozeDalje && introAktivan && !Reklama()) {
      AktivirajKomunikaciju();
      return;
    }
    rez2dKamera = KrajIgrice::RaycastFunct(Input::mousePosition(), cam.get());
    if (rez2dKamera && rez2dKamera->name() == "SkipDugme") ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera.get(), false);
  } else if (Input::GetMouseButtonUp(0)) {
    engine::GameObject* sada = KrajIgrice::RaycastFunct(Input::mousePosition(), cam.get());
    engine::GameObject* pritisnut = rez2dKamera.get();
    // Cleared at once, so the press cannot count for a later release. Skip needs both press and
    // release on the button; a press that slides off it is cancelled and turns no page.
    rez2dKamera = nullptr;
    if (pritisnut) ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    if (pritisnut && pritisnut->name() == "SkipDugme") {
      if (sada && sada->name() == "SkipDugme") Preskoci();
      return;
    }
    // dodatoStranica counts the pages started, not landed, so a quick second tap starts the next
    // page while the first still turns.
    if (dodatoStranica < static_cast<int>(straniceSaBS.size()) && !Reklama()) OkreniSledecu();
  }
  if (okreceStranicu) OkreciStranice();
}

void Intro::OkreniSledecu() {
  indeksiAktivnihStranica.push_back(dodatoStranica);
  lerpVrednosti.push_back(0);
  vrednostiBSova.push_back(0);
  ++dodatoStranica;
  okreceStranicu = true;
  if (okretanjeLista && K::MasterSoundSwitch) okretanjeLista->Play();
  // The click carries the number of the page being left, and the counter then moves on. The first
  // tap sends "ftu1_strip1_click"; when that page lands, with no other tap between,
  // "ftu1_strip2_imp" follows.
  Dogadjaj("ftu1_strip" + std::to_string(brojacStranica) + "_click");
  ++brojacStranica;
}

void Intro::OkreciStranice() {
  for (size_t i = 0; i < indeksiAktivnihStranica.size();) {
    engine::GameObject* strana = straniceSaBS[static_cast<size_t>(indeksiAktivnihStranica[i])].get();
    // The weight comes from the progress before this frame's step, so a page starts at 0; a
    // progress of 0.5 gives 50.
    vrednostiBSova[i] = std::clamp(lerpVrednosti[i], 0.0f, 1.0f) * 100;
    lerpVrednosti[i] += brzinaOkretanja * engine::Time::deltaTime();
    if (lerpVrednosti[i] <= 1) {
      Savij(strana, vrednostiBSova[i]);
      ++i;
      continue;
    }
    Dogadjaj("ftu1_strip" + std::to_string(brojacStranica) + "_imp");
    // The progress has passed 1, so the page is set to exactly 100, whatever the last frame's
    // overshoot.
    Savij(strana, 100);
    // Erasing moves the next turning page into slot i, which is why i is not advanced on this
    // path.
    indeksiAktivnihStranica.erase(indeksiAktivnihStranica.begin() + static_cast<long>(i));
    lerpVrednosti.erase(lerpVrednosti.begin() + static_cast<long>(i));
    vrednostiBSova.erase(vrednostiBSova.begin() + static_cast<long>(i));
    ++izbacenoStranica;
    // Counts landed pages, so the hand-over waits for the last one to finish turning.
    if (izbacenoStranica == static_cast<int>(straniceSaBS.size())) {
      mozeDalje = true;
      Kljuc::odgledaoIntro.Set("aaa");
      AktivirajKomunikaciju();
      return;
    }
  }
}

// Skipping stores both intro keys and a pet name, and sends the hub the year 2001 with sex 2 in
// place of answers. Its event is sent for returning users too.
void Intro::Preskoci() {
  Kljuc::odgledaoIntro.Set("aaa");
  Kljuc::OdgledaoIntroIGodine.Set("aaa");
  Kljuc::NameYourPet.Set("Nela");
  if (Komunikacija::instance) Komunikacija::instance->PosaljiGodineIPol(2001, 2);
  Dogadjaj("Skip tutorijal Intro", false);
  AktivirajKomunikaciju();
}

void Intro::AktivirajKomunikaciju() {
  introAktivan = false;
  if (auto* hub = Komunikacija::instance.get()) {
    // The hub's object is switched on before PostStart, and the game is started last. Without a
    // hub the comic still hides.
    hub->gameObject().SetActive(true);
    hub->PostStart();
    hub->PodesiRatePodesavanja("noviRate");
    hub->UpaliIgru("neee");
  }
  gameObject().SetActive(false);
}

// Marks the comic as seen and shows the prompt, but does not hand over to the hub.
void Intro::ZavrsenIntro() {
  Kljuc::odgledaoIntro.Set("aaa");
  if (tapToContinueText) tapToContinueText->SetActive(true);
}

void Intro::UpaliIgru(const std::string& tekst) {
  stringUpaliIgru = tekst;
  pozvanUpaliIgru = true;
}

#define POLJE(f) .Field(ENGINE_FIELD(Intro, f))
ENGINE_CLASS(Intro, engine::Component)
    POLJE(tapToContinueText) POLJE(straniceSaBS) POLJE(okretanjeLista) POLJE(cam) POLJE(brzinaOkretanja)
    .Method(ENGINE_METHOD(Intro, ZavrsenIntro))
    .Method(ENGINE_METHOD(Intro, UpaliIgru))
    .Method(ENGINE_METHOD(Intro, AktivirajKomunikaciju));
#undef POLJE
