/*
 * Each time it is enabled, scales the mirror's middle piece in x by a linear function of width
 * over height; 1920x1080 gives about 36.33.
 */
#include "care/PodesiPozadinePranjeZuba.h"

#include "engine/core/ClassRegistry.h"
#include "engine/input/Screen.h"

void PodesiPozadinePranjeZuba::OnEnable() {
  if (!sredinaOgledalo) return;
  float x = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) * 27.712765f - 12.984574f + 0.05f;
  sredinaOgledalo->transform().setLocalScale({x, 1, 1});
}

ENGINE_CLASS(PodesiPozadinePranjeZuba, engine::Component)
    .Field(ENGINE_FIELD(PodesiPozadinePranjeZuba, sredinaOgledalo));
