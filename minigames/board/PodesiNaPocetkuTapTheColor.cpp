/*
 * Shows the instructions once per cleared flag and swaps to glavniEkran on a tap or, when they
 * were already shown, straight from Start.
 */
#include "minigames/board/PodesiNaPocetkuTapTheColor.h"

#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Input.h"

namespace {
// The flag is static and outlives the scene, so a reset is registered for it.
const bool kReset = engine::ProcessState::Register([] { PodesiNaPocetkuTapTheColor::prikazaoTut = false; });
}  // namespace

void PodesiNaPocetkuTapTheColor::Start() {
  // The flag is set on showing, not on dismissal.
  if (prikazaoTut) Sakrij();
  else prikazaoTut = true;
}

void PodesiNaPocetkuTapTheColor::Update() {
  if (engine::Input::GetMouseButtonUp(0)) Sakrij();
}

void PodesiNaPocetkuTapTheColor::Sakrij() {
  gameObject().SetActive(false);
  if (glavniEkran) glavniEkran->SetActive(true);
}

ENGINE_CLASS(PodesiNaPocetkuTapTheColor, engine::Component)
    .Field(ENGINE_FIELD(PodesiNaPocetkuTapTheColor, glavniEkran))
    .Static("prikazaoTut", &PodesiNaPocetkuTapTheColor::prikazaoTut);
