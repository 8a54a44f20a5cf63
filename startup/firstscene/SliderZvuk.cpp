/*
 * Decides from the content's local height whether a tick is due; the remembered height of the last
 * tick lets several callers ask in one frame without ticking twice.
 */
#include "startup/firstscene/SliderZvuk.h"

#include <cmath>

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kRed = 75;
}

void SliderZvuk::Start() { rectTrans = engine::Ref<engine::RectTransform>(gameObject().GetComponent<engine::RectTransform>()); }

bool SliderZvuk::ProveriSlider() {
  float y = transform().localPosition().y;
  float m = std::fabs(std::fmod(y, kRed));
  // At y = 148 the remainder is 73, above 72, so the row test passes; at y = 160 it is 10 and
  // fails.
  if ((m >= 3 && m <= kRed - 3) || std::fabs(y - zadnjaPozicijaOkidanja) <= 30) return false;
  // Recorded for silent ticks too, so they also hold off the next one.
  zadnjaPozicijaOkidanja = y;
  if (prviPut) {
    prviPut = false;
  } else if (dugme && Konstante::MasterSoundSwitch) {
    dugme->Play();
  }
  return true;
}

ENGINE_CLASS(SliderZvuk, engine::Component)
    .Field(ENGINE_FIELD(SliderZvuk, dugme))
    .Method(ENGINE_METHOD(SliderZvuk, ProveriSlider));
