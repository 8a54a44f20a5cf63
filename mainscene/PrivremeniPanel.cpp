/*
 * Every way out of the panel, the two close buttons and the back action, ends in Zatvori, which
 * picks the matching navigator call. The click sound plays for other names too.
 */
#include "mainscene/PrivremeniPanel.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

void PrivremeniPanel::KlikNa2DObjekat(const std::string& ime) {
  ZvukGlavneScene::Interfejs(0);
  if (ime == "xDugme" || ime == "NazadDugme") Zatvori();
}

void PrivremeniPanel::Zatvori() {
  // The scene's own reference wins; the shared instance is the fallback.
  auto* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance;
  if (!n) return;
  if (dijalog) {
    n->UgasiSveDijaloge();
  } else if (Konstante::shopIzDressUp) {
    // A shop opened from the dress-up room goes back there.
    Konstante::shopIzDressUp = false;
    // With the flag already cleared, the next full screen closed takes the ordinary way back.
    n->UpaliDressUpSobu();
  } else {
    n->UpaliPrethodnuSobu();
  }
}

ENGINE_CLASS(PrivremeniPanel, DijalogSkelet)
    .Field(ENGINE_FIELD(PrivremeniPanel, dijalog))
    .Method(ENGINE_METHOD(PrivremeniPanel, Zatvori));
