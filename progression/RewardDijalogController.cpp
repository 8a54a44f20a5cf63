/*
 * Shows the icon for the shop tab in use when the dialog opens, and turns a click or the back
 * action into Zatvori, which hands over to the navigator.
 */
#include "progression/RewardDijalogController.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

using K = Konstante;

// With both flags set, or neither, the answer is the coin.
bool RewardDijalogController::PrikaziDijamant() { return !K::coinsShop && K::diamondsShop; }

void RewardDijalogController::OnEnable() {
  DijalogSkelet::OnEnable();
  const bool dijamant = PrikaziDijamant();
  if (icoDiam) icoDiam->SetActive(dijamant);
  if (icoCoin) icoCoin->SetActive(!dijamant);
}

void RewardDijalogController::OnDisable() {
  // Normal speed returns however the dialog is closed.
  engine::Time::setTimeScale(1);
  DijalogSkelet::OnDisable();
}

void RewardDijalogController::Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten) {
  // Sliding off the pressed object before release cancels the click.
  if (pusten != pritisnut) return;
  ZvukGlavneScene::Interfejs(0);
  KlikNa2DObjekat(pritisnut->name());
}

void RewardDijalogController::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "xDugmeRewardDijalog" || ime == "OKDugme") Zatvori();
}

void RewardDijalogController::Zatvori() {
  auto* nav = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  // Without a navigator the dialog stays open and the flags keep their values.
  if (!nav) return;
  if (upaliSharePonudePosle) {
    // Both flags are cleared before the offer opens, so one request opens one offer; share wins if
    // both were set.
    upaliSharePonudePosle = upaliFollowPonudePosle = false;
    nav->UpaliSharePonude();
  } else if (upaliFollowPonudePosle) {
    upaliSharePonudePosle = upaliFollowPonudePosle = false;
    nav->UpaliFollowPonude();
  } else {
    nav->UgasiSveDijalogeBezPustanjeAnimcije();
  }
}

ENGINE_CLASS(RewardDijalogController, DijalogSkelet)
    .Field(ENGINE_FIELD(RewardDijalogController, icoCoin))
    .Field(ENGINE_FIELD(RewardDijalogController, icoDiam));
