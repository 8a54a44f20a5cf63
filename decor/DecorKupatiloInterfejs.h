#pragma once
// The bathroom's decoration screen: sinks, tubs, floor tiles, rugs and
// walls; closing puts the room, its tubs and sinks and what stands behind
// the tub back where the room keeps them.
#include <utility>
#include <vector>

#include "decor/DecorInterfejs.h"
#include "decor/DecorKupatilo.h"
#include "progression/MisijeGlavnaKontrola.h"

class DecorKupatiloInterfejs : public DecorInterfejs<DecorKupatilo> {
 public:
  engine::Ref<engine::GameObject> btn_Lavaboi_Dugme, btn_Kade_Dugme, btn_Pod_Dugme, btn_Tepih_Dugme, btn_Zid_Dugme;
  engine::Ref<engine::GameObject> kupatiloSoba3D, kadeHolder, lavaboiHolder;
  engine::Ref<engine::GameObject> izaKade1, izaKade2, izaKade3, izaKade4, izaKade5, izaKade6;

  void ReturnObjects() override;

 protected:
  std::vector<std::pair<engine::GameObject*, int>> Kategorije() const override {
    return {{btn_Lavaboi_Dugme.get(), 0}, {btn_Kade_Dugme.get(), 1}, {btn_Pod_Dugme.get(), 2},
            {btn_Tepih_Dugme.get(), 3}, {btn_Zid_Dugme.get(), 4}};
  }
  std::vector<engine::GameObject*> Ikonice() const override { return {btn_Kade_Dugme.get(), btn_Lavaboi_Dugme.get()}; }
  int PocetnaKategorija() const override { return DecorSobaKupatilo::kZidovi; }
  void OtvoriSobu(KontrolaProtokaKrozEkrane& n) override;
  bool& ShopIzSobe() override { return Konstante::shopIzKupatila; }
  int Misija() const override { return MisijeGlavnaKontrola::Mission78_Change_the_way_your_bathroom_looks_at_least_once; }
  const char* Greska() const override { return ""; }
};
