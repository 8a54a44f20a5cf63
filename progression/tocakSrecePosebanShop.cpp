/*
 * Adapts the prize side of the wheel to the special shop by overriding the steps that the base
 * class leaves open. The base still runs the round; this class wraps showing and hiding with the
 * `zaGashenje` objects and sends the exit to the shop's own flow control.
 */
#include "progression/tocakSrecePosebanShop.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "progression/KontrolaProtokaKrozEkraneZaShop.h"

namespace {
void Prikazi(const std::vector<engine::Ref<engine::GameObject>>& objekti, bool on) {
  for (const auto& o : objekti)
    if (o) o->SetActive(on);
}
}  // namespace

void tocakSrecePosebanShop::OnEnable() {
  // The scene's objects go off before the base reset starts a spin, and OnDisable undoes the two
  // steps in reverse order.
  Prikazi(zaGashenje, false);
  tocakSrece::OnEnable();
}

void tocakSrecePosebanShop::OnDisable() {
  tocakSrece::OnDisable();
  Prikazi(zaGashenje, true);
}

// The answer comes at once from the stored flag, so the buttons have changed by the time
// SakupiNagradu returns.
void tocakSrecePosebanShop::ProveriVideoReklame() { ProverioVideoReklame(Konstante::imaVideoReklame); }

void tocakSrecePosebanShop::Izadji() {
  auto* protok = kontrolaProtokaZaShop ? kontrolaProtokaZaShop.get() : KontrolaProtokaKrozEkraneZaShop::instance.get();
  if (protok) protok->UpaliShop();
}

ENGINE_CLASS(tocakSrecePosebanShop, tocakSrece)
    .Field(ENGINE_FIELD(tocakSrecePosebanShop, kontrolaProtokaZaShop))
    .Field(ENGINE_FIELD(tocakSrecePosebanShop, zaGashenje))
    .Method(ENGINE_METHOD(tocakSrecePosebanShop, ProveriVideoReklame))
    .Method(ENGINE_METHOD(tocakSrecePosebanShop, ProverioVideoReklame));
