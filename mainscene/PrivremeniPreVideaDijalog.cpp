/*
 * Adds one button to the panel: "OKDugme" closes it and asks for the video, and other names go to
 * the base handler.
 */
#include "mainscene/PrivremeniPreVideaDijalog.h"

#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/ZvukGlavneScene.h"
#include "services/ads/DugmeZaVideoReklame.h"

void PrivremeniPreVideaDijalog::KlikNa2DObjekat(const std::string& ime) {
  if (ime != "OKDugme") {
    PrivremeniPanel::KlikNa2DObjekat(ime);
    return;
  }
  // The base handler is skipped here, so its click is repeated.
  ZvukGlavneScene::Interfejs(0);
  Zatvori();
  if (Komunikacija::instance) Komunikacija::instance->PustiVideoReklame(DugmeZaVideoReklame::kPlacement);
}

ENGINE_CLASS(PrivremeniPreVideaDijalog, PrivremeniPanel);
