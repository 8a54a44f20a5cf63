/*
 * Publishes the instance, sets the listener volume from the music setting and hides the canvas's
 * direct children.
 */
#include "minigames/board/InitScript.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void InitScript::Awake() {
  Instance = this;
  // Only the stored value 2 mutes; any other gives full volume.
  engine::AudioListener::setVolume(Kljuc::MuzikaOn.Get() == 2 ? 0.f : 1.f);
  // The canvas itself stays active; just its children are switched off.
  if (engine::GameObject* c = engine::GameObject::Find("CanvasGlobal"))
    for (int i = 0; i < c->transform().childCount(); ++i) c->transform().GetChild(i)->gameObject().SetActive(false);
}

ENGINE_CLASS(InitScript, engine::Component).Field(ENGINE_FIELD(InitScript, collectedIngredients));
