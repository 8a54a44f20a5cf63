/*
 * Asks for the microphone after a button tap. Akcija logs the button and starts TraziPermisijuKor,
 * which raises the background, calls the hub 0.1 s later and closes the screen 0.2 s after that.
 * The raised sorting order outlives the close, so OnEnable puts the saved one back at the next
 * showing.
 */
#include "mainscene/MikrofonEkranMainScenaAndroid.h"

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/gfx/Renderer.h"
#include "mainscene/Komunikacija.h"
#include "services/analytics/EventLogManager.h"

using engine::Log;

namespace {
// Logs for first-time users only, and only once the event manager exists.
void PrviPut(const char* dogadjaj) {
  if (EventLogManager::instance && Konstante::FirstTimeUser) EventLogManager::instance->LogujFirebase(dogadjaj);
}
}  // namespace

void MikrofonEkranMainScenaAndroid::Start() {
  Log::Debug("MikrofonEkranMainScenaAndroid Start");
  PrviPut("ftu1_needs_to_hear_imp");
}

void MikrofonEkranMainScenaAndroid::OnEnable() {
  MikrofonEkran::OnEnable();
  // Shown again, the screen shows its content again.
  if (pozadinaGore_ && pozadina)
    if (auto* r = pozadina->GetComponent<engine::Renderer>()) r->sortingOrder = redPozadine_;
  pozadinaGore_ = false;
}

void MikrofonEkranMainScenaAndroid::Akcija(const std::string& dugme) {
  PrviPut(dugme == "OkDugme" ? "ftu1_needs_to_hear_click_OK" : "ftu1_needs_to_hear_click_X");
  StartCoroutine(TraziPermisijuKor());
}

void MikrofonEkranMainScenaAndroid::UgasiSveOsimPozadine() {
  auto* r = pozadina ? pozadina->GetComponent<engine::Renderer>() : nullptr;
  if (!r) return;
  // Saved only on the first raise. A second tap before the screen closes would otherwise save 100
  // as the original order, and OnEnable could not bring the content back.
  if (!pozadinaGore_) redPozadine_ = r->sortingOrder;
  pozadinaGore_ = true;
  r->sortingOrder = 100;
}

engine::Routine MikrofonEkranMainScenaAndroid::TraziPermisijuKor() {
  Log::Debug("MikrofonEkranMainScenaAndroid TraziPermisijuKor start");
  UgasiSveOsimPozadine();
  co_await engine::WaitForSeconds{0.1f};
  if (Komunikacija::instance) {
    Log::Debug("MikrofonEkranMainScenaAndroid TraziPermisijuKor - PozoviPermisijuMicrophone");
    Komunikacija::instance->PozoviPermisijuMicrophone();
  }
  // Keeps the raised background up for a moment after the request before the object goes off.
  co_await engine::WaitForSeconds{0.2f};
  Log::Debug("MikrofonEkranMainScenaAndroid TraziPermisijuKor end");
  UgasiDijalog("");
}

void MikrofonEkranMainScenaAndroid::UgasiDijalog(const std::string&) { gameObject().SetActive(false); }

ENGINE_CLASS(MikrofonEkranMainScenaAndroid, MikrofonEkran)
    .Field(ENGINE_FIELD(MikrofonEkranMainScenaAndroid, pozadina))
    .Method(ENGINE_METHOD(MikrofonEkranMainScenaAndroid, UgasiDijalog));
