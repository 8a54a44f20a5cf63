/*
 * Publishes the component in a static slot and keeps its object alive across scene loads.
 */
#include "minigames/arcade/HudKontrola.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

void HudKontrola::Awake() {
  hudKontrola = this;
  engine::DontDestroyOnLoad(&gameObject());
}

ENGINE_CLASS(HudKontrola, engine::Component);
