#pragma once
// The year list's tick: on the list content, it ticks once as each row
// boundary passes the centre (within 3 of a multiple of the row height and
// more than 30 from the last tick). The first tick is silent.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class SliderZvuk : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> dugme;
  engine::Ref<engine::RectTransform> rectTrans;
  float vremeSlider = -2;
  float zadnjaPozicijaOkidanja = 0;
  bool prviPut = true;

  void Start() override;
  void Update() override { ProveriSlider(); }
  void LateUpdate() override { ProveriSlider(); }
  void FixedUpdate() override { ProveriSlider(); }

  // True when a tick fired (sounded or not).
  bool ProveriSlider();
};
