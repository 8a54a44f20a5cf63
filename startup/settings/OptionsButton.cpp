/*
 * Keeps the strip's visibility equal to spusteneOptions and applies it again whenever the button
 * is enabled.
 */
#include "startup/settings/OptionsButton.h"

#include "engine/core/ClassRegistry.h"

void OptionsButton::OnEnable() {
  if (traka) traka->SetActive(spusteneOptions);
}

void OptionsButton::OtvoriZatvoriOptionsDugme(bool arg) {
  // The button's object is switched on even when the call closes the strip.
  gameObject().SetActive(true);
  spusteneOptions = arg && !spusteneOptions;
  if (traka) traka->SetActive(spusteneOptions);
}

ENGINE_CLASS(OptionsButton, engine::Component)
    .Field(ENGINE_FIELD(OptionsButton, traka))
    .Field(ENGINE_FIELD(OptionsButton, spusteneOptions))
    .Method(ENGINE_METHOD(OptionsButton, OtvoriZatvoriOptionsDugme));
