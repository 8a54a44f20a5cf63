/*
 * Fills in the match-3 results from LevelManager before the shared end screen takes over, and
 * clears the run score when the screen goes.
 */
#include "minigames/board/KrajIgriceConnect.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"
#include "minigames/board/LevelManager.h"

void KrajIgriceConnect::OnEnable() {
  int novci = LevelManager::THIS ? LevelManager::THIS->CoinsWon : 0;
  if (brojKoina) brojKoina->text = std::to_string(novci);
  if (score) score->text = std::to_string(LevelManager::GlobalScore);
  // The record is raised before it is shown, so a new best appears at once. An equal score writes
  // nothing.
  if (Kljuc::ConnectHighScore.Get() < LevelManager::GlobalScore)
    Kljuc::ConnectHighScore.Set(LevelManager::GlobalScore);
  if (highScore) highScore->text = std::to_string(Kljuc::ConnectHighScore.Get());
  if (Komunikacija* hub = Komunikacija::instance.get()) hub->ScoreZaConnect(LevelManager::GlobalScore);
  KrajIgrice::OnEnable();
}

void KrajIgriceConnect::OnDisable() { LevelManager::GlobalScore = 0; }

void KrajIgriceConnect::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "RestartDugme") {
    engine::Log::Debug("Klik na restart");
    // Zeroed before the base class starts the reload, so the next run begins from nothing.
    LevelManager::GlobalScore = 0;
  }
  KrajIgrice::KlikNa2DObjekat(ime);
}

ENGINE_CLASS(KrajIgriceConnect, KrajIgrice)
    .Field(ENGINE_FIELD(KrajIgriceConnect, brojKoina))
    .Field(ENGINE_FIELD(KrajIgriceConnect, score))
    .Field(ENGINE_FIELD(KrajIgriceConnect, highScore));
