/*
 * Runs the special shop's reward dialog: the tab flags choose the icon on opening, and the close
 * buttons or the back action end in Zatvori. That method opens a requested offer or has the shop's
 * navigator close the dialogs.
 */
#include "progression/RewardDijalogControllerZaShop.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/KontrolaProtokaKrozEkraneZaShop.h"

using K = Konstante;

void RewardDijalogControllerZaShop::OnEnable() {
  DijalogSkelet::OnEnable();
  // Diamonds need the diamond flag alone; any other combination gives the coin.
  bool dijamanti = !K::coinsShop && K::diamondsShop;
  if (icoDiam) icoDiam->SetActive(dijamanti);
  if (icoCoin) icoCoin->SetActive(!dijamanti);
}

void RewardDijalogControllerZaShop::OnDisable() {
  // Restores normal speed on every way out of the dialog.
  engine::Time::setTimeScale(1);
  DijalogSkelet::OnDisable();
}

void RewardDijalogControllerZaShop::Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten) {
  // Any object of the dialog clicks, a button or not.
  if (pusten != pritisnut) return;
  // The sound plays for any object released where it was pressed, but only the two names in
  // KlikNa2DObjekat close the dialog.
  ZvukGlavneScene::Interfejs(0);
  KlikNa2DObjekat(pritisnut->name());
}

void RewardDijalogControllerZaShop::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "xDugmeRewardDijalog" || ime == "OKDugme") Zatvori();
}

void RewardDijalogControllerZaShop::Zatvori() {
  auto* protok = kontrolaProtokaZaShop ? kontrolaProtokaZaShop.get() : KontrolaProtokaKrozEkraneZaShop::instance.get();
  if (!protok) {
    // With no navigator to close it, the dialog turns itself off, and the offer flags stay set.
    gameObject().SetActive(false);
    return;
  }
  if (upaliSharePonudePosle) {
    // Clearing both flags first means a follow request is dropped when share was asked for too,
    // and neither offer returns at the next closing.
    upaliSharePonudePosle = upaliFollowPonudePosle = false;
    protok->UpaliSharePonude();
  } else if (upaliFollowPonudePosle) {
    upaliSharePonudePosle = upaliFollowPonudePosle = false;
    protok->UpaliFollowPonude();
  } else {
    protok->UgasiSveDijalogeBezPustanjeAnimcije();
  }
}

ENGINE_CLASS(RewardDijalogControllerZaShop, DijalogSkelet)
    .Field(ENGINE_FIELD(RewardDijalogControllerZaShop, kontrolaProtokaZaShop))
    .Field(ENGINE_FIELD(RewardDijalogControllerZaShop, icoCoin))
    .Field(ENGINE_FIELD(RewardDijalogControllerZaShop, icoDiam))
    .Static("upaliSharePonudePosle", &RewardDijalogControllerZaShop::upaliSharePonudePosle)
    .Static("upaliFollowPonudePosle", &RewardDijalogControllerZaShop::upaliFollowPonudePosle);
