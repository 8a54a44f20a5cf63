/*
 * Answers the dialog's two install buttons by logging an event and opening the store page of the
 * matching package; those buttons and "xDugme" all leave through Nazad. Other names only make the
 * click sound.
 */
#include "minigames/arcade/DijalogZaInstallGame.h"

#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "platform/Settings.h"
#include "platform/WebOpener.h"
#include "services/analytics/EventLogManager.h"

void DijalogZaInstallGame::Nazad() {
  if (kontrolaProtoka) kontrolaProtoka->UgasiSveDijalogeBezPustanjeAnimcije();
}

void DijalogZaInstallGame::KlikNa2DObjekat(const std::string& ime) {
  if (kojiZvuk) kojiZvuk->PustiZvukInterface(0);
  // Buttons count from 1, the package list from 0: "InstallDugme2" gives 1, so it opens paketi[1]
  // and logs "zakljucanElement_2".
  int koja = ime == "InstallDugme1" ? 0 : ime == "InstallDugme2" ? 1 : -1;
  if (koja >= 0) {
    const auto& paketi = Konstante::paketiEksternihIgara;
    // Without an event manager or a package at that index nothing opens, but the dialog still
    // closes.
    if (EventLogManager::instance && static_cast<size_t>(koja) < paketi.size()) {
      // STAND-IN, until the attribution service's cross-promotion lands: the store page opens.
      EventLogManager::instance->LogujAppsFlyer("zakljucanElement_" + std::to_string(koja + 1));
      platform::Web().Open(platform::Settings::Current().storeAppPage + paketi[static_cast<size_t>(koja)]);
    }
    Nazad();
  } else if (ime == "xDugme") {
    Nazad();
  }
}

ENGINE_CLASS(DijalogZaInstallGame, DijalogSkelet).Field(ENGINE_FIELD(DijalogZaInstallGame, kojiZvuk));
