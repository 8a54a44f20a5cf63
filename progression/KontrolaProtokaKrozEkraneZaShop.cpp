/*
 * Switches the shop's objects on and off on request. Two groups are kept apart: the shop screen
 * and the wheel replace each other, while the share, follow and reward dialogs are shown or hidden
 * without touching either screen. No state is held here beyond the objects' own active flags.
 */
#include "progression/KontrolaProtokaKrozEkraneZaShop.h"

#include <string>

#include "engine/core/ClassRegistry.h"

namespace {
// An unset reference is skipped, so a scene may leave out a dialog or screen.
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// Leaves the wheel and the shop screen as they are.
void KontrolaProtokaKrozEkraneZaShop::UgasiSveDijalogeBezPustanjeAnimcije() {
  Prikazi(sharePonudeDijalog, false);
  Prikazi(followPonudeDijalog, false);
  Prikazi(rewardDijalog, false);
}

// The amount is written before the dialog appears: 50 reads "+50".
void KontrolaProtokaKrozEkraneZaShop::PodesiRewardDijalog(int vrednost) {
  if (rewardText) rewardText->text = "+" + std::to_string(vrednost);
  UpaliRewardDijalog();
}

// The reward takes the place of whichever offer led to it.
void KontrolaProtokaKrozEkraneZaShop::UpaliRewardDijalog() {
  Prikazi(rewardDijalog, true);
  Prikazi(sharePonudeDijalog, false);
  Prikazi(followPonudeDijalog, false);
}

// Neither offer hides the other, so both can be active until a reward or the closing call hides
// them.
void KontrolaProtokaKrozEkraneZaShop::UpaliSharePonude() { Prikazi(sharePonudeDijalog, true); }
void KontrolaProtokaKrozEkraneZaShop::UpaliFollowPonude() { Prikazi(followPonudeDijalog, true); }

void KontrolaProtokaKrozEkraneZaShop::UpaliWheelOfFortuneEkran() {
  Prikazi(wheelDijalog, true);
  Prikazi(shopEkran, false);
}

void KontrolaProtokaKrozEkraneZaShop::UpaliShop() {
  Prikazi(shopEkran, true);
  Prikazi(wheelDijalog, false);
}

ENGINE_CLASS(KontrolaProtokaKrozEkraneZaShop, engine::Component)
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneZaShop, sharePonudeDijalog))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneZaShop, followPonudeDijalog))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneZaShop, rewardDijalog))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneZaShop, wheelDijalog))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneZaShop, shopEkran))
    .Field(ENGINE_FIELD(KontrolaProtokaKrozEkraneZaShop, rewardText))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneZaShop, UgasiSveDijalogeBezPustanjeAnimcije))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneZaShop, PodesiRewardDijalog))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneZaShop, UpaliRewardDijalog))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneZaShop, UpaliSharePonude))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneZaShop, UpaliFollowPonude))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneZaShop, UpaliWheelOfFortuneEkran))
    .Method(ENGINE_METHOD(KontrolaProtokaKrozEkraneZaShop, UpaliShop));
