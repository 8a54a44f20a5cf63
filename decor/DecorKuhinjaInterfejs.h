/*
 * Gives the shared decoration screen its kitchen answers through overrides: the button for each
 * category, the starting category, the room to open, and the shop flag and mission that go with
 * it.
 */
#pragma once
// The kitchen's decoration screen: units, fridges, windows, walls and
// tablecloths; closing puts the room back where the view found it.
#include <utility>
#include <vector>

#include "decor/DecorInterfejs.h"
#include "decor/DecorKuhinja.h"
#include "progression/MisijeGlavnaKontrola.h"

class DecorKuhinjaInterfejs : public DecorInterfejs<DecorKuhinja> {
 public:
  engine::Ref<engine::GameObject> btn_KuhElementi_Dugme, btn_Frizideri_Dugme, btn_Prozor_Dugme, btn_Zid_Dugme,
      btn_Stolnjak_Dugme;
  engine::Ref<engine::GameObject> kuhinjaSoba3D;

  void ReturnObjects() override;

 protected:
  // The numbers are category indices in the order of DecorSobaKuhinja::kTipovi, not Type values:
  // walls are 3 here while Type::Zid is 2.
  std::vector<std::pair<engine::GameObject*, int>> Kategorije() const override {
    return {{btn_KuhElementi_Dugme.get(), 0}, {btn_Frizideri_Dugme.get(), 1}, {btn_Prozor_Dugme.get(), 2},
            {btn_Zid_Dugme.get(), 3}, {btn_Stolnjak_Dugme.get(), 4}};
  }
  // Leaves out walls and tablecloths, and starts with fridges, so a position here is not a
  // category index.
  std::vector<engine::GameObject*> Ikonice() const override {
    return {btn_Frizideri_Dugme.get(), btn_KuhElementi_Dugme.get(), btn_Prozor_Dugme.get()};
  }
  int PocetnaKategorija() const override { return DecorSobaKuhinja::kZidovi; }
  void OtvoriSobu(KontrolaProtokaKrozEkrane& n) override;
  bool& ShopIzSobe() override { return Konstante::shopIzKuhinje; }
  int Misija() const override { return MisijeGlavnaKontrola::Mission67_Change_the_way_your_kitchen_looks_at_least_once; }
};
