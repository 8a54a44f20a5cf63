/*
 * Publishes itself through a static slot and keeps its object across scene loads.
 */
#include "minigames/arcade/AudioSources.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

void AudioSources::Awake() {
  audioSourcesInstance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

ENGINE_CLASS(AudioSources, engine::Component);
