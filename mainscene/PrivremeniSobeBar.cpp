/*
 * Turns taps on the shared interface into navigator calls. Update decides each frame whether the
 * base class may handle taps at all; KlikNa2DObjekat then looks the button's name up in a table
 * and calls the opener found there.
 */
#include "mainscene/PrivremeniSobeBar.h"

#include <map>

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

using K = Konstante;
using Nav = KontrolaProtokaKrozEkrane;

namespace {
// The opener is a member function pointer, so the table can be static and the call made on
// whichever navigator is found at that moment.
struct Otvarac {
  void (Nav::*otvori)();
  int soba;  // the care room it opens, -1 for anything else
};

// Built on the first call and then shared. Two names may lead to the same opener, as
// "MiniGamesDugme" and "MiniGDugme" do.
const std::map<std::string, Otvarac>& Dugmici() {
  static const std::map<std::string, Otvarac> dugmici = {
      {"DnevnaSobaDugme", {&Nav::UpaliSobuDnevnu, 0}},
      {"KuhinjaSobaDugme", {&Nav::UpaliSobuKuhinju, 1}},
      {"KupatiloSobaDugme", {&Nav::UpaliSobuKupatilo, 2}},
      {"SpavacaSobaDugme", {&Nav::UpaliSobuSpavacu, 3}},
      {"PregledSobaDugme", {&Nav::UpaliPregled, -1}},
      {"StikeriSobaDugme", {&Nav::UpaliSobuStikeri, -1}},
      {"MiniGamesDugme", {&Nav::UpaliMiniGames, -1}},
      {"MiniGDugme", {&Nav::UpaliMiniGames, -1}},
      {"CoinsHolderDugme", {&Nav::UpaliShopZaCoins, -1}},
      {"DiamondsHolderDugme", {&Nav::UpaliShopZaDijamante, -1}},
      {"FreeShopDugme", {&Nav::UpaliShopZaDijamante, -1}},
      {"PremiumShopDugme", {&Nav::UpaliShopZaPremium, -1}},
      {"PranjeZubaDugme", {&Nav::PranjeZubaSoba, -1}},
      {"MisijeDugme", {&Nav::UpaliMisijeEkran, -1}},
      {"MisijeNotifikacija", {&Nav::UpaliMisijeEkran, -1}},
  };
  return dugmici;
}
}  // namespace

KontrolaProtokaKrozEkrane* PrivremeniSobeBar::Navigator() const {
  return kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
}

void PrivremeniSobeBar::Update() {
  Nav* n = Navigator();
  // The living room, the bathroom and the bedroom read their own taps.
  bool prima = n && n->ZajednickoZaSobe && n->ZajednickoZaSobe->activeInHierarchy() && K::kojaSoba != 0 &&
               K::kojaSoba != 2 && K::kojaSoba != 3 && !K::levelUpAktivan &&
               !K::dialogActive && !n->IsAnyFullScreenOrDialogOpen();
  if (!prima) {
    // Forgets the held object, so that one from an earlier frame is not still there when taps are
    // accepted again.
    rez2dKamera = nullptr;
    return;
  }
  DijalogSkelet::Update();
  // The rooms' own objects (the kitchen's foods and plates) are theirs to answer.
  if (rez2dKamera && !rez2dKamera->transform().IsChildOf(n->ZajednickoZaSobe->transform())) rez2dKamera = nullptr;
}

// A click ban returns before any sound. ZaustaviSve has to come before Interfejs, or it would cut
// off the click just started. For example, with kojaSoba 1 "KuhinjaSobaDugme" (soba 1) only
// clicks, while "KupatiloSobaDugme" (soba 2) goes on to UpaliSobuKupatilo.
void PrivremeniSobeBar::KlikNa2DObjekat(const std::string& ime) {
  if (K::zabranaKlika) return;
  ZvukGlavneScene::ZaustaviSve();
  ZvukGlavneScene::Interfejs(0);
  auto it = Dugmici().find(ime);
  Nav* n = Navigator();
  // A room's own button leaves it as it is.
  if (it == Dugmici().end() || !n || it->second.soba == K::kojaSoba) return;
  (n->*(it->second.otvori))();
}

ENGINE_CLASS(PrivremeniSobeBar, DijalogSkelet);
