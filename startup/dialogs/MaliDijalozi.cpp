/*
 * Handles the taps on the main scene's small dialogs: each one gets the name of the tapped object,
 * compares it with its own button names and ignores other names. Closing goes through the
 * navigator in one of two strengths, and both helpers do nothing when there is no navigator. The
 * dialogs that lead on to a shop, a room or the exit combine such calls, so their order matters.
 */
#include "startup/dialogs/MaliDijalozi.h"

#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaEnergija.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"

using K = Konstante;

namespace {
void ZatvoriSve(KontrolaProtokaKrozEkrane* n) {
  if (n) n->UgasiSveDijaloge();
}
void ZatvoriOdmah(KontrolaProtokaKrozEkrane* n) {
  if (n) n->UgasiSveDijalogeBezPustanjeAnimcije();
}
// An unset room counts as not shown, and so does a room that is active itself but sits under a
// hidden parent.
bool Prikazana(const engine::Ref<engine::GameObject>& soba) { return soba && soba->activeInHierarchy(); }
}  // namespace

void NotEnoughCoinsDijalog::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "xDugmeNotEnough") {
    Nazad();
  } else if (ime == "GoDugme") {
    // The coin shop goes back to the first of these rooms that is shown.
    if (Prikazana(dressUpSoba)) K::shopIzDressUp = true;
    else if (Prikazana(dnevnaSoba)) K::shopIzDnevne = true;
    else if (Prikazana(kuhinjaSoba)) K::shopIzKuhinje = true;
    else if (Prikazana(kupatiloSoba)) K::shopIzKupatila = true;
    else if (Prikazana(spavacaSoba)) K::shopIzSpavace = true;
    auto* n = Navigator();
    if (n) n->UpaliShopZaCoins();
    // The plain hide, not the full close, so that time and the cat's idle are left alone on the
    // way to the shop.
    ZatvoriOdmah(n);
  }
}

void NotEnoughCoinsDijalog::Nazad() {
  // Backing out drops the fridge flag. The way to the shop does not pass through here, so the flag
  // keeps its value there.
  K::shopIzFrizidera = false;
  ZatvoriSve(Navigator());
}

void BuyAdultPotionDialog::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "xxxDugmeAdult") {
    Nazad();
  } else if (ime == "PotionDugme") {
    // Closing comes first, so that it is over before the kitchen and then its fridge are opened.
    Nazad();
    if (auto* n = Navigator()) {
      n->UpaliSobuKuhinju();
      n->UpaliFrizider();
    }
  }
}

void BuyAdultPotionDialog::Nazad() {
  ZatvoriSve(Navigator());
  // Not one of the navigator's numbered dialogs, so closing them leaves it shown.
  gameObject().SetActive(false);
}

void ToTiredDijalog::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "xDugmeToTired") Nazad();
  else if (ime == "PotionDugme" && Navigator()) Navigator()->UpaliSobuSpavacu();
}

void ToTiredDijalog::Nazad() { ZatvoriSve(Navigator()); }

void QuitDijalog::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "YesDugme") {
    ZatvoriSve(Navigator());
    // Without energije, a yes only closes the dialogs and the game goes on.
    if (energije) energije->IzlaziIzIgreSigurno();
  } else if (ime == "NoDugme" || ime == "xDugme") {
    Nazad();
  }
}

void QuitDijalog::Nazad() { ZatvoriSve(Navigator()); }

void VolumeAndoridDijalog::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "OkDugme") Nazad();
}

void VolumeAndoridDijalog::Nazad() { ZatvoriSve(Navigator()); }

void notifPermisijaDijalog::KlikNa2DObjekat(const std::string& ime) {
  if (ime != "xDugme" && ime != "OkDugme") return;
  // Both buttons write the same key. The dialog then hides only itself, without the navigator.
  Kljuc::NotifDijalogPrikazan.Set("sss");
  gameObject().SetActive(false);
}

void ErrorSavingGame::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "xDugme" || ime == "OkDugme") Nazad();
}

// The plain hide leaves time as it was before the notice.
void ErrorSavingGame::Nazad() { ZatvoriOdmah(Navigator()); }

void CheckInternetConncetion::KlikNa2DObjekat(const std::string& ime) {
  // Names are compared exactly: this dialog and SuccsefulSave expect "OKDugme", while the others
  // with such a button expect "OkDugme".
  if (ime == "xDugme" || ime == "OKDugme") ZatvoriOdmah(Navigator());
}

void SuccsefulSave::OnEnable() {
  // The override replaces the skeleton's own OnEnable, so that has to be called explicitly.
  DijalogSkelet::OnEnable();
  if (kontrolaZvuka) kontrolaZvuka->PustiZvuk(kZvukPrikaza);
}

void SuccsefulSave::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "xDugme" || ime == "OKDugme") ZatvoriSve(Navigator());
}

ENGINE_CLASS(NotEnoughCoinsDijalog, DijalogSkelet)
    .Field(ENGINE_FIELD(NotEnoughCoinsDijalog, dressUpSoba))
    .Field(ENGINE_FIELD(NotEnoughCoinsDijalog, dnevnaSoba))
    .Field(ENGINE_FIELD(NotEnoughCoinsDijalog, kuhinjaSoba))
    .Field(ENGINE_FIELD(NotEnoughCoinsDijalog, kupatiloSoba))
    .Field(ENGINE_FIELD(NotEnoughCoinsDijalog, spavacaSoba));
ENGINE_CLASS(BuyAdultPotionDialog, DijalogSkelet);
ENGINE_CLASS(ToTiredDijalog, DijalogSkelet).Field(ENGINE_FIELD(ToTiredDijalog, energije));
ENGINE_CLASS(QuitDijalog, DijalogSkelet).Field(ENGINE_FIELD(QuitDijalog, energije));
ENGINE_CLASS(VolumeAndoridDijalog, DijalogSkelet);
ENGINE_CLASS(notifPermisijaDijalog, DijalogSkelet);
ENGINE_CLASS(ErrorSavingGame, DijalogSkelet);
ENGINE_CLASS(CheckInternetConncetion, DijalogSkelet);
ENGINE_CLASS(SuccsefulSave, DijalogSkelet);
