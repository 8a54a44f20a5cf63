#include "minigames/board/KrajIgriceConnect.h"

#include "core/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"
#include "minigames/board/LevelManager.h"

void KrajIgriceConnect::OnEnable() {
  int novci = LevelManager::THIS ? LevelManager::THIS->CoinsWon : 0;
  if (brojKoina) brojKoina->text = std::to_string(novci);
  if (score) score->text = std::to_string(LevelManager::GlobalScore);
  if (PlayerPrefs::GetInt("ConnectHighScore", 0) < LevelManager::GlobalScore)
    PlayerPrefs::SetInt("ConnectHighScore", LevelManager::GlobalScore);
  if (highScore) highScore->text = std::to_string(PlayerPrefs::GetInt("ConnectHighScore", 0));
  if (Komunikacija* hub = Komunikacija::instance.get()) hub->ScoreZaConnect(LevelManager::GlobalScore);
  KrajIgrice::OnEnable();
}

void KrajIgriceConnect::OnDisable() { LevelManager::GlobalScore = 0; }

void KrajIgriceConnect::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "RestartDugme") {
    engine::Log::Debug("Klik na restart");
    LevelManager::GlobalScore = 0;
  }
  KrajIgrice::KlikNa2DObjekat(ime);
}

ENGINE_CLASS(KrajIgriceConnect, KrajIgrice)
    .Field(ENGINE_FIELD(KrajIgriceConnect, brojKoina))
    .Field(ENGINE_FIELD(KrajIgriceConnect, score))
    .Field(ENGINE_FIELD(KrajIgriceConnect, highScore));
