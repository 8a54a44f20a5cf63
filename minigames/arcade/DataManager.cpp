/*
 * Publishes itself through a static slot and keeps its object across scene loads.
 */
#include "minigames/arcade/DataManager.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

void DataManager::Awake() {
  instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

ENGINE_CLASS(DataManager, engine::Component);
