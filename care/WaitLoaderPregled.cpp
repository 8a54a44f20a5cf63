/*
 * Drives one progress bar in two ways. Timed, ActivateLoader picks the speed and shows the bar,
 * and Update then adds to procenat_lazni each frame; direct, SetLoaderPercentage stops the timer
 * and draws the given value. Both draw through Popuni, which hides the difference between the two
 * bar types.
 */
#include "care/WaitLoaderPregled.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

// A speed multiplier: 0.55 fills the bar in about 9.1 s and 5 in 1 s. Zero tells ActivateLoader to
// keep the factor of the place before.
float WaitLoaderPregled::Faktor(Place place) {
  switch (place) {
    case Place::pritisak: return 0.55f;
    case Place::temperatura: return 0.81f;
    case Place::metar: return 3.0f;
    case Place::slusalice: return 1.35f;
    case Place::ultrazvuk: return 1.3f;
    case Place::x: return 5.0f;
    default: return 0;  // gel and tablete keep the factor they find
  }
}

void WaitLoaderPregled::Popuni(float p) {
  if (tipLoadera == Type::tip1) {
    if (!loaderBarLazni) return;
    float y = loaderBar ? loaderBar->rectTransform()->offsetMax().y : loaderBarLazni->rectTransform()->offsetMax().y;
    // Moves only the right edge: with levo 360 and koef 264 it goes from -360 when empty, through
    // -228 at half, to -96 when full.
    loaderBarLazni->rectTransform()->setOffsetMax({p * koef - levo, y});
  } else if (loader2bar) {
    loader2bar->transform().setLocalScale({p * 11.6f, 1, 1});
  }
}

void WaitLoaderPregled::ResetLoader() {
  procenat_lazni = 0;
  Popuni(0);
}

void WaitLoaderPregled::ActivateLoader(bool activate, Place place) {
  engine::Log::Debug(std::string("ActivateLoader activate : ") + (activate ? "True" : "False"));
  if (float f = Faktor(place); f > 0) koeficijentZaMesto = f;
  if (activate) ResetLoader();
  if (engine::GameObject* b = Bar()) b->SetActive(activate);
  activeLoader = activate;
}

void WaitLoaderPregled::Update() {
  if (!activeLoader) return;
  procenat_lazni =
      std::clamp(procenat_lazni + static_cast<float>(engine::Time::deltaTime()) * 0.2f * koeficijentZaMesto, 0.0f, 1.0f);
  Popuni(procenat_lazni);
  // Raised slightly before the bar is full, and only for tip1.
  if (tipLoadera == Type::tip1 && procenat_lazni >= 0.99f) krajLoader = true;
}

void WaitLoaderPregled::SetLoaderPercentage(float perc) {
  activeLoader = false;
  if (engine::GameObject* b = Bar(); b && !b->activeSelf()) {
    b->SetActive(true);
    Popuni(0);
  }
  // Only a value above 1 finishes the bar and hides it 0.1 s later; exactly 1 draws it full and
  // leaves it showing.
  if (perc > 1) {
    Popuni(1);
    StartCoroutine("IskljuciLoader", IskljuciLoader());
  } else {
    Popuni(perc);
  }
}

engine::Routine WaitLoaderPregled::IskljuciLoader() {
  co_await engine::WaitForSeconds{0.1f};
  if (engine::GameObject* b = Bar()) b->SetActive(false);
}

void WaitLoaderPregled::PauseLoader() {
  activeLoader = false;
  procenat_temp = procenat_lazni;
}

void WaitLoaderPregled::ResumeLoader() {
  // A bar already running is left alone, since taking procenat_temp would throw it back to an
  // older pause.
  if (activeLoader) return;
  activeLoader = true;
  procenat_lazni = procenat_temp;
}

ENGINE_CLASS(WaitLoaderPregled, engine::Component)
    .Field(ENGINE_FIELD(WaitLoaderPregled, tipLoadera))
    .Field(ENGINE_FIELD(WaitLoaderPregled, loader1))
    .Field(ENGINE_FIELD(WaitLoaderPregled, loaderBar))
    .Field(ENGINE_FIELD(WaitLoaderPregled, loaderBarLazni))
    .Field(ENGINE_FIELD(WaitLoaderPregled, levo))
    .Field(ENGINE_FIELD(WaitLoaderPregled, koef))
    .Field(ENGINE_FIELD(WaitLoaderPregled, loader2))
    .Field(ENGINE_FIELD(WaitLoaderPregled, loader2bar))
    .Field(ENGINE_FIELD(WaitLoaderPregled, koeficijentZaMesto))
    .Field(ENGINE_FIELD(WaitLoaderPregled, activeLoader))
    .Method(ENGINE_METHOD(WaitLoaderPregled, PauseLoader))
    .Method(ENGINE_METHOD(WaitLoaderPregled, ResumeLoader))
    .Method(ENGINE_METHOD(WaitLoaderPregled, ResetLoader));
