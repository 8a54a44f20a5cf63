/*
 * Puts the level controller into the Playing state when called, and does nothing without a
 * controller.
 */
#include "minigames/board/GameFieldAnim.h"

#include "engine/core/ClassRegistry.h"
#include "minigames/board/LevelManager.h"

void GameFieldAnim::EndAnimGamField() {
  if (LevelManager* lm = LevelManager::THIS.get()) lm->setGameStatus(GameState::Playing);
}

ENGINE_CLASS(GameFieldAnim, engine::Component).Method(ENGINE_METHOD(GameFieldAnim, EndAnimGamField));
