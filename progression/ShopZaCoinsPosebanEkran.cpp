/*
 * Adapts the shop to scenes with the special-shop navigator. PosebanKlik sees each tapped name
 * first and keeps closing, offers and chest taps for itself; the rest falls to the base table. The
 * close button and the back key both end in ZatvoriShop, which hides the shop without reading the
 * return flags.
 */
#include "progression/ShopZaCoinsPosebanEkran.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "progression/KontrolaProtokaKrozEkraneZaShop.h"

using K = Konstante;

KontrolaProtokaKrozEkraneZaShop* ShopZaCoinsPosebanEkran::Protok() const {
  return kontrolaProtokaZaShop ? kontrolaProtokaZaShop.get() : KontrolaProtokaKrozEkraneZaShop::instance.get();
}

void ShopZaCoinsPosebanEkran::IzaberiTab() {
  // Both flags set or both clear open the coins here, not the chests.
  if (K::diamondsShop && !K::coinsShop) UpaliShopZaDijamante();
  else UpaliShopZaKoine();
}

bool ShopZaCoinsPosebanEkran::PosebanKlik(const std::string& ime) {
  if (ime == "CloseDuggme") {
    ZatvoriShop();
  } else if (ime == "DugmeShopItemShare") {
    if (auto* p = Protok()) p->UpaliSharePonude();
  } else if (ime == "DugmeShopItemFollow") {
    if (auto* p = Protok()) p->UpaliFollowPonude();
  } else if (ime == "PremiumShopDugme") {
    // Not the way to the chests here: the shop's own chests tab button is.
  } else if (ime == "KovceziShopDugme") {
    UpaliShopZaKovcege();
  } else if (ime == "DugmeKovceg1") {
    // Chest 1 costs diamonds in this shop.
    KupiKovceg(1);
  } else {
    // Packs, the video and the list tabs are left to the base.
    return false;
  }
  return true;
}

void ShopZaCoinsPosebanEkran::ZatvoriShop() {
  // The make-up scene leaves the shop by its own way.
  if (tipZatvaranja == EventZatvaranjeShopa::Sminkanje) return;
  if (objekatNaQuit) objekatNaQuit->SetActive(true);
  // Hiding the parent takes everything beside the shop with it.
  if (engine::Transform* roditelj = transform().parent()) roditelj->gameObject().SetActive(false);
  else gameObject().SetActive(false);
}

ENGINE_CLASS(ShopZaCoinsPosebanEkran, ShopZaCoinsEkran)
    .Field(ENGINE_FIELD(ShopZaCoinsPosebanEkran, kontrolaProtokaZaShop))
    .Field(ENGINE_FIELD(ShopZaCoinsPosebanEkran, objekatNaQuit))
    .Field(ENGINE_FIELD(ShopZaCoinsPosebanEkran, tipZatvaranja))
    .Method(ENGINE_METHOD(ShopZaCoinsPosebanEkran, ZatvoriShop));
