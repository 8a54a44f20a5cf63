/*
 * Adds the level's state to the shared pause screen: enabling it sets Pause, and the button names
 * are seen here before the base class gets them.
 */
#include "minigames/board/PauseScriptConnect.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "minigames/board/LevelManager.h"

void PauseScriptConnect::OnEnable() {
  if (LevelManager* lm = LevelManager::THIS.get()) lm->setGameStatus(GameState::Pause);
}

void PauseScriptConnect::KlikNa2DObjekat(const std::string& ime) {
  LevelManager* lm = LevelManager::THIS.get();
  if (ime == "ResumeDugme" || ime == "ResumeDugme1") {
    if (lm) lm->PustiZvuk("Klik");
    engine::Time::setTimeScale(1);
    if (lm) lm->setGameStatus(GameState::Playing);
    gameObject().SetActive(false);
    // Resume ends here, so the base branch with its own click and HUD step does not run.
    return;
  }
  if (ime == "RestartDugme") {
    engine::Time::setTimeScale(1);
    // The score is static and outlives a scene reload, so a new run must clear it.
    LevelManager::GlobalScore = 0;
  }
  PauseScript::KlikNa2DObjekat(ime);
}

ENGINE_CLASS(PauseScriptConnect, PauseScript);
