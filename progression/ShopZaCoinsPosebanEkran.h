#pragma once
// The coin shop's twin in the scenes without the main navigator (sticker
// album, make-up, nail salon): the same packs, chests and video entry, on
// the special-shop flow. A chest bought here is only marked; its items
// unlock when the main scene next starts.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/ShopZaCoinsEkran.h"

class KontrolaProtokaKrozEkraneZaShop;

class ShopZaCoinsPosebanEkran : public ShopZaCoinsEkran {
 public:
  // Which scene the shop closes back into.
  enum class EventZatvaranjeShopa { StikeriScena = 0, Manikir = 1, Sminkanje = 2, TrudnaSoba = 3 };

  engine::Ref<KontrolaProtokaKrozEkraneZaShop> kontrolaProtokaZaShop;
  // Shown when the shop closes.
  engine::Ref<engine::GameObject> objekatNaQuit;
  EventZatvaranjeShopa tipZatvaranja = EventZatvaranjeShopa::StikeriScena;

  void Nazad() override { ZatvoriShop(); }
  void Zatvori() override { ZatvoriShop(); }
  void ZatvoriShop();

 protected:
  bool GlavniShop() const override { return false; }
  void IzaberiTab() override;
  int PrviKovcegZaDijamante() const override { return 1; }
  bool PosebanKlik(const std::string& ime) override;
  void KupljenKovceg(int) override {}

 private:
  KontrolaProtokaKrozEkraneZaShop* Protok() const;
};
