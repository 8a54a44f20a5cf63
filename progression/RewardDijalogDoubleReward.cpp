/*
 * Writes two static reward counts into the labels when the dialog is enabled, and turns button
 * releases into navigation. Otpusten passes a valid release to KlikNa2DObjekat, which opens a
 * follow-up dialog or closes all of them. The counts must be set before enabling, because the
 * labels are written only in OnEnable.
 */
#include "progression/RewardDijalogDoubleReward.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/NoviLevelUp.h"

namespace {
// The wired reference wins and the shared instance is the fallback; both can be missing, so
// callers check for null.
KontrolaProtokaKrozEkrane* Nav(const engine::Ref<KontrolaProtokaKrozEkrane>& own) {
  return own ? own.get() : KontrolaProtokaKrozEkrane::instance.get();
}
}  // namespace

void RewardDijalogDoubleReward::OnEnable() {
  DijalogSkelet::OnEnable();
  if (coinsReward) coinsReward->text = std::to_string(coins);
  if (diamondsReward) diamondsReward->text = std::to_string(diamonds);
}

void RewardDijalogDoubleReward::OnDisable() {
  // Time runs at normal speed again however the dialog gets hidden.
  engine::Time::setTimeScale(1);
  DijalogSkelet::OnDisable();
}

void RewardDijalogDoubleReward::Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten) {
  // Sliding off the pressed button before letting go cancels the click.
  if (pusten != pritisnut) return;
  ZvukGlavneScene::Interfejs(0);
  KlikNa2DObjekat(pritisnut->name());
}

void RewardDijalogDoubleReward::KlikNa2DObjekat(const std::string& ime) {
  if (ime != "xDugmeRewardDijalog" && ime != "OKDugme") return;
  auto* nav = Nav(kontrolaProtoka);
  if (!nav) return;
  if (NoviLevelUp::TrebaDijalogPosleOutra()) nav->UpaliDijalogDaCePonovoDaZatrudni();
  else nav->UgasiSveDijalogeBezPustanjeAnimcije();
}

void RewardDijalogDoubleReward::Nazad() {
  if (auto* nav = Nav(kontrolaProtoka)) nav->UgasiSveDijalogeBezPustanjeAnimcije();
}

ENGINE_CLASS(RewardDijalogDoubleReward, DijalogSkelet)
    .Field(ENGINE_FIELD(RewardDijalogDoubleReward, coinsReward))
    .Field(ENGINE_FIELD(RewardDijalogDoubleReward, diamondsReward));
