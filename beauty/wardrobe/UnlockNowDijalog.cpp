/*
 * Offers a locked element for diamonds, reusing the text replacement and the fields of the
 * exchange dialog. On a buy click the balance decides between the diamond shop and the unlock in
 * the dress-up room. kojiLevel and the price must be set before the dialog is enabled, as the
 * texts are filled only then.
 */
#include "beauty/wardrobe/UnlockNowDijalog.h"

#include "beauty/wardrobe/DressUpSoba.h"
#include "core/Konstante.h"
#include "core/xmlParserKojiVracaTekst.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

using K = Konstante;

void UnlockNowDijalog::OnEnable() {
  // Calls the skeleton directly, skipping the exchange dialog's OnEnable, which would fill
  // diamondsText with the trade price.
  DijalogSkelet::OnEnable();
  engine::Log::Debug("Broj koina koji fale do cene: " + std::to_string(K::brojDijamanataZaUnlockNow));
  if (lockedText && xmlParser) lockedText->text = Zameni(xmlParser->VratiMiTekstInterfejs(355), "[X]", "X", kojiLevel);
  if (diamondsText) diamondsText->text = std::to_string(K::brojDijamanataZaUnlockNow);
}

void UnlockNowDijalog::KlikNa2DObjekat(const std::string& ime) {
  if (ime != "xDugmeMenjacnica" && ime != "BuyDugme") return;
  ZvukGlavneScene::Interfejs(0);
  auto* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  if (ime == "BuyDugme") {
    // A balance equal to the price is enough: with a price of 5, 4 diamonds open the shop and 5
    // unlock.
    if (K::brojDijamanata < K::brojDijamanataZaUnlockNow) {
      K::shopIzDressUp = true;
      if (n) n->UpaliShopZaDijamante();
    } else if (dressUpSoba && dressUpSoba->activeInHierarchy()) {
      if (auto* d = dressUpSoba->GetComponent<DressUpSoba>()) d->UnlockNowItem();
    }
  }
  if (n) n->UgasiSveDijalogeBezPustanjeAnimcije();
}

ENGINE_CLASS(UnlockNowDijalog, MenjacnicaDijalog)
    .Field(ENGINE_FIELD(UnlockNowDijalog, lockedText))
    .Static("kojiLevel", &UnlockNowDijalog::kojiLevel);
