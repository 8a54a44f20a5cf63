/*
 * Runs one talk-back cycle per enabling of the object. OnEnable asks the microphone script to
 * listen, ProverioSlushanje takes the answer and either records or ends, and Pushtam starts the
 * coroutine that covers the playback. While that coroutine has Prica set, Update drives the mouth;
 * each way of ending the cycle switches the object off.
 */
#include "mainscene/slusanjeIsmaranje.h"

#include <algorithm>
#include <cmath>

#include "core/KontrolaZvuka.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "mainscene/KontrolaAnimacija.h"
#include "mainscene/MicControlC.h"

using engine::Log;
using engine::Routine;

void slusanjeIsmaranje::OnEnable() {
  if (MikrofonSkripta) MikrofonSkripta->ProveriSlushanje();
}

void slusanjeIsmaranje::ProverioSlushanje(bool cuo) {
  if (!cuo) {
    Log::Debug("slusanjeIsmaranje - ProverioSlushanje - NIJE CUO");
    // Her current row runs out by itself; no idle is asked for.
    gameObject().SetActive(false);
    return;
  }
  Log::Debug("slusanjeIsmaranje - ProverioSlushanje - cuo");
  if (MikrofonSkripta) MikrofonSkripta->Snimaj();
  if (animacije) animacije->PustiAnimSlusanje();
}

void slusanjeIsmaranje::Pushtam(float time) {
  Log::Debug("Snimio je " + std::to_string(time) + " sekundi");
  StartCoroutine("CekajGovor", CekajGovor(time));
}

// Other sounds are stopped before the talking row starts. The wait lasts as long as the take, and
// Prica is set just for that time.
Routine slusanjeIsmaranje::CekajGovor(float time) {
  if (pustiZvuk) pustiZvuk->ZaustaviSveZvuke();
  Prica = true;
  // Her talking row; it also credits the missions for talking.
  if (animacije) animacije->PustiAnimPricanje();
  co_await engine::WaitForSeconds{time};
  Prica = false;
  Log::Debug("zavrshava");
  // Update no longer moves the mouth once Prica is false, so it would stay at its last opening
  // without this.
  if (AvatarAnimator) AvatarAnimator->SetFloat("OtvorenaUsta", 0);
  if (animacije) animacije->PustiIdle("izslushanje");
  gameObject().SetActive(false);
}

void slusanjeIsmaranje::PrekiniSlushanje() { gameObject().SetActive(false); }

// Runs on pausing and on resuming: both end the cycle, but the idle is requested only on resuming.
void slusanjeIsmaranje::OnApplicationPause(bool paused) {
  if (!paused && animacije) animacije->PustiIdle("izslushanjeOnApplicationPause");
  gameObject().SetActive(false);
}

void slusanjeIsmaranje::Update() {
  if (Prica) PomeriUsta();
}

void slusanjeIsmaranje::PomeriUsta() {
  // Runs on across the bands instead of restarting, standing at 2, 6, 14 and finally 510 after
  // them, so the reads stay inside the 1024 samples. It is also the divisor for each band's sum.
  count = 0;
  engine::Audio::GetSpectrumData(samples, 0, engine::FFTWindow::BlackmanHarris);
  // Eight bands of 2, 4, ... 256 bins, each bin weighted by its place.
  for (int i = 0; i < kBrojOpsega; ++i) {
    float zbir = 0;
    for (int j = 0, n = 1 << (i + 1); j < n; ++j) {
      zbir += samples[static_cast<size_t>(count)] * static_cast<float>(count + 1);
      ++count;
    }
    curValues[static_cast<size_t>(i)] = zbir / static_cast<float>(count) * 10;
  }
  // Only the three lowest bands, the first 14 bins, move the mouth; OtvaranjeUsta scales how far.
  pom = (curValues[0] + curValues[1] + curValues[2]) * OtvaranjeUsta;
  // Opens fast, closes slower.
  const float p = drugipom;
  // Moves most of the way to the target in one frame: from 0 towards 1, m is 0.3 and the result
  // 0.79; from 1 towards 0, m is 0.3 and the result 0.09. The target can exceed 1, hence the
  // clamp.
  const float m = std::min(p, pom) + 0.3f * std::abs(pom - p);
  drugipom = std::clamp(m + 0.7f * (pom - m), 0.0f, 1.0f);
  if (AvatarAnimator) AvatarAnimator->SetFloat("OtvorenaUsta", drugipom);
}

ENGINE_CLASS(slusanjeIsmaranje, engine::Component)
    .Field(ENGINE_FIELD(slusanjeIsmaranje, AvatarAnimator))
    .Field(ENGINE_FIELD(slusanjeIsmaranje, pustiZvuk))
    .Field(ENGINE_FIELD(slusanjeIsmaranje, animacije))
    .Field(ENGINE_FIELD(slusanjeIsmaranje, MikrofonSkripta))
    .Field(ENGINE_FIELD(slusanjeIsmaranje, OtvaranjeUsta))
    .Method(ENGINE_METHOD(slusanjeIsmaranje, ProverioSlushanje))
    .Method(ENGINE_METHOD(slusanjeIsmaranje, Pushtam))
    .Method(ENGINE_METHOD(slusanjeIsmaranje, PrekiniSlushanje));
