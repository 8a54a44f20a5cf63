/*
 * Fills the exchange dialog with the missing coins and the diamond price when it is enabled, then
 * turns clicks into a purchase or a plain close. Both numbers are read from Konstante, so they
 * must be set before the dialog is enabled. The purchase itself is left to the BuyItem of
 * whichever screen is active.
 */
#include "beauty/wardrobe/MenjacnicaDijalog.h"

#include "beauty/wardrobe/DressUpSoba.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/xmlParserKojiVracaTekst.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

using K = Konstante;

std::string MenjacnicaDijalog::Zameni(std::string tekst, const std::string& placeholder, const std::string& arapski,
                                      int broj) {
  const std::string& trazi = Kljuc::jezik.Get() == "Arapski" ? arapski : placeholder;
  const std::string zamena = std::to_string(broj);
  // The search resumes after the inserted digits, so they are never scanned again. With 70,
  // "{number} coins" becomes "70 coins" and the next search starts at index 2. Text without the
  // placeholder comes back unchanged.
  for (size_t i = tekst.find(trazi); i != std::string::npos; i = tekst.find(trazi, i + zamena.size()))
    tekst.replace(i, trazi.size(), zamena);
  return tekst;
}

void MenjacnicaDijalog::OnEnable() {
  DijalogSkelet::OnEnable();
  engine::Log::Debug("Broj koina koji fale do cene: " + std::to_string(K::brojKoinaKojiFaleDoCene));
  if (tradeText && xmlParser)
    tradeText->text = Zameni(xmlParser->VratiMiTekstInterfejs(305), "{number}", "number", K::brojKoinaKojiFaleDoCene);
  if (diamondsText) diamondsText->text = std::to_string(K::brojDijamantaZaTrade);
}

// Leaves without buying: no screen receives BuyItem on this path.
void MenjacnicaDijalog::Nazad() {
  K::shopIzFrizidera = false;
  if (auto* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
    n->UgasiSveDijalogeBezPustanjeAnimcije();
}

void MenjacnicaDijalog::KlikNa2DObjekat(const std::string& ime) {
  // Clicks on other objects end here, before the sound and the closing below.
  if (ime != "xDugmeMenjacnica" && ime != "BuyDugme") return;
  ZvukGlavneScene::Interfejs(0);
  if (ime == "BuyDugme") {
    if (dressUpSoba && dressUpSoba->activeInHierarchy()) {
      if (auto* d = dressUpSoba->GetComponent<DressUpSoba>()) d->BuyItem();
    } else {
      // Reached only when the dress-up room is unset or inactive. The order of the list decides
      // between several active rooms, and the break keeps one click to one purchase.
      for (const auto* o : {&dnevnaSoba, &kuhinjaSoba, &kupatiloSoba, &spavacaSoba})
        if (*o && (*o)->activeInHierarchy()) {
          (*o)->SendMessage("BuyItem");
          break;
        }
    }
  }
  if (auto* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get())
    n->UgasiSveDijalogeBezPustanjeAnimcije();
}

ENGINE_CLASS(MenjacnicaDijalog, DijalogSkelet)
    .Field(ENGINE_FIELD(MenjacnicaDijalog, tradeText))
    .Field(ENGINE_FIELD(MenjacnicaDijalog, diamondsText))
    .Field(ENGINE_FIELD(MenjacnicaDijalog, dressUpSoba))
    .Field(ENGINE_FIELD(MenjacnicaDijalog, dnevnaSoba))
    .Field(ENGINE_FIELD(MenjacnicaDijalog, kuhinjaSoba))
    .Field(ENGINE_FIELD(MenjacnicaDijalog, kupatiloSoba))
    .Field(ENGINE_FIELD(MenjacnicaDijalog, spavacaSoba))
    .Field(ENGINE_FIELD(MenjacnicaDijalog, xmlParser));
