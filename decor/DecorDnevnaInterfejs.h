#pragma once
// The living room's decoration screen: floors, walls and carpets (the
// consoles have no button here). The view moves the room and its consoles
// and hides the room's shadow; closing puts them back.
#include <utility>
#include <vector>

#include "decor/DecorDnevna.h"
#include "decor/DecorInterfejs.h"
#include "engine/base/Math.h"
#include "progression/MisijeGlavnaKontrola.h"

class DecorDnevnaInterfejs : public DecorInterfejs<DecorDnevna> {
 public:

  engine::Ref<engine::GameObject> btn_Pod_Dugme, btn_Zid_Dugme, btn_Tepih_Dugme;
  engine::Ref<engine::GameObject> dnevnaSoba3D, konzole, senkaDnevna;
  engine::Vector3 pocetna1{}, pocetna3{};

  void SetObjects() override;
  void ReturnObjects() override;

 protected:
  std::vector<std::pair<engine::GameObject*, int>> Kategorije() const override {
    return {{btn_Pod_Dugme.get(), 1}, {btn_Zid_Dugme.get(), 2}, {btn_Tepih_Dugme.get(), 3}};
  }
  int PocetnaKategorija() const override { return DecorSobaDnevna::kZidovi; }
  void OtvoriSobu(KontrolaProtokaKrozEkrane& n) override;
  bool& ShopIzSobe() override { return Konstante::shopIzDnevne; }
  int Misija() const override { return MisijeGlavnaKontrola::Mission34_Change_all_the_furniture_in_the_living_room_once; }
  bool MisijaPoKategoriji() const override { return true; }
};
