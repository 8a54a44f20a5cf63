/*
 * Each frame the fill is resized and moved so that it grows from the bar's left end with the
 * average of suction and brushing.
 */
#include "care/TrakaCistoceZuba.h"

#include "care/KontrolaPranjaZuba.h"
#include "engine/core/ClassRegistry.h"

float TrakaCistoceZuba::Napredak() const {
  if (!kontrolaPranja) return 0;
  return static_cast<float>(kontrolaPranja->cistoca + kontrolaPranja->cistocaA) / (2 * KontrolaPranjaZuba::kGotovo);
}

void TrakaCistoceZuba::Update() {
  if (!punjenje) return;
  float n = Napredak();
  auto& t = punjenje->transform();
  t.setLocalScale({sirina * n, t.localScale().y, 1});
  // Scaling acts about the centre, so the centre moves too: with sirina 3.7, n = 0.5 puts it at
  // -0.925 and the left edge stays at -1.85.
  t.setLocalPosition({-sirina / 2 + sirina * n / 2, t.localPosition().y, t.localPosition().z});
}

ENGINE_CLASS(TrakaCistoceZuba, engine::Component)
    .Field(ENGINE_FIELD(TrakaCistoceZuba, kontrolaPranja))
    .Field(ENGINE_FIELD(TrakaCistoceZuba, punjenje))
    .Field(ENGINE_FIELD(TrakaCistoceZuba, sirina));
