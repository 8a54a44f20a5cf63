/*
 * Supplies the bedroom's answers to the shared decoration screen: the button for each category,
 * the starting category, the shop flag and the mission. Unlike the kitchen screen it overrides
 * Navigator and returns true from MisijaPoKategoriji.
 */
#pragma once
// The bedroom's decoration screen: lamps, beds, walls, bedding and
// pictures. It reaches the navigator through its instance and moves no
// room objects.
#include <utility>
#include <vector>

#include "decor/DecorInterfejs.h"
#include "decor/DecorSpavaca.h"
#include "progression/MisijeGlavnaKontrola.h"

class DecorSpavacaInterfejs : public DecorInterfejs<DecorSpavaca> {
 public:
  engine::Ref<engine::GameObject> btn_Lampe_Dugme, btn_Kreveti_Dugme, btn_Zid_Dugme, btn_Posteljine_Dugme,
      btn_Slike_Dugme;

 protected:
  // The indices follow kTipovi, with lamps 0 and beds 1, the reverse of their Type values.
  std::vector<std::pair<engine::GameObject*, int>> Kategorije() const override {
    return {{btn_Lampe_Dugme.get(), 0}, {btn_Kreveti_Dugme.get(), 1}, {btn_Zid_Dugme.get(), 2},
            {btn_Posteljine_Dugme.get(), 3}, {btn_Slike_Dugme.get(), 4}};
  }
  // Beds come first here although they are category 1, so do not use positions as indices.
  std::vector<engine::GameObject*> Ikonice() const override {
    return {btn_Kreveti_Dugme.get(), btn_Lampe_Dugme.get(), btn_Slike_Dugme.get()};
  }
  int PocetnaKategorija() const override { return DecorSobaSpavaca::kZidovi; }
  KontrolaProtokaKrozEkrane* Navigator() const override;
  void OtvoriSobu(KontrolaProtokaKrozEkrane& n) override;
  // Returns the flag by reference, so a caller can write it as well as read it.
  bool& ShopIzSobe() override { return Konstante::shopIzSpavace; }
  int Misija() const override { return MisijeGlavnaKontrola::Mission73_Change_all_the_furniture_in_the_bedroom_at_least_once; }
  bool MisijaPoKategoriji() const override { return true; }
  const char* Greska() const override { return ""; }
};
