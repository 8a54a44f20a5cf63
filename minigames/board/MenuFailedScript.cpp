/*
 * Picks the panel for a lost match-3 level each time the object is enabled, from the coins and
 * video flag as they stand then, and pays the extra coins once the video callback runs.
 */
#include "minigames/board/MenuFailedScript.h"

#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "minigames/board/LevelManager.h"

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void MenuFailedScript::OnEnable() {
  LevelManager* lm = LevelManager::THIS.get();
  bool ponuda = lm && lm->CoinsWon != 0 && Konstante::imaVideoReklame;
  // The panel not wanted is hidden first, so one of the two is up afterwards; without a
  // LevelManager that is krajEkran.
  Prikazi(ponuda ? krajEkran : doubleCoinsEkran, false);
  Prikazi(ponuda ? doubleCoinsEkran : krajEkran, true);
}

void MenuFailedScript::OdgledaoVideoConncet() {
  if (LevelManager* lm = LevelManager::THIS.get()) {
    // The total is doubled before half of it is paid: 40 becomes 80 and DodajKoine gets 40.
    lm->CoinsWon *= 2;
    CoinsKontroler::DodajKoine(lm->CoinsWon / 2);
  }
  Prikazi(krajEkran, true);
  Prikazi(doubleCoinsEkran, false);
  Prikazi(doubleCoinsEkran2, false);
}

ENGINE_CLASS(MenuFailedScript, engine::Component)
    .Field(ENGINE_FIELD(MenuFailedScript, krajEkran))
    .Field(ENGINE_FIELD(MenuFailedScript, doubleCoinsEkran))
    .Field(ENGINE_FIELD(MenuFailedScript, doubleCoinsEkran2))
    .Method(ENGINE_METHOD(MenuFailedScript, OdgledaoVideoConncet));
