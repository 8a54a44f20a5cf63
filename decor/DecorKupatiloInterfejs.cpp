/*
 * Restores the bathroom's objects to fixed local positions, opens the bathroom through the
 * navigator and registers the screen's references. ReturnObjects walks a table pairing each
 * reference with its place, so one loop serves the room, its two holders and the six izaKade
 * objects.
 */
#include "decor/DecorKupatiloInterfejs.h"

#include "decor/DecorInterfejs.inc"
#include "engine/core/ClassRegistry.h"

template class DecorInterfejs<DecorKupatilo>;

void DecorKupatiloInterfejs::ReturnObjects() {
  // Without the room object nothing is moved, not even a holder that is set.
  if (!kupatiloSoba3D) return;
  // The rows point at the members instead of copying them. Each position is relative to the
  // object's own parent, so the order of the rows does not matter; an object that has to be
  // restored needs a row here.
  const std::pair<const engine::Ref<engine::GameObject>*, engine::Vector3> mesta[] = {
      {&kadeHolder, {0.06655059f, 0.1045072f, -0.05639005f}},
      {&lavaboiHolder, {-0.1739023f, 0.1887555f, 0.08025783f}},
      {&kupatiloSoba3D, {0, 0, 0}},
      {&izaKade1, {0.01280605f, 0.03137028f, -0.06600873f}},
      {&izaKade2, {0.00419f, 0.03589f, -0.06880891f}},
      {&izaKade3, {0.0116f, 0.028323f, -0.06523873f}},
      {&izaKade4, {0.01239f, 0.02965f, -0.06421366f}},
      {&izaKade5, {0.01527063f, 0.03459884f, -0.08900493f}},
      {&izaKade6, {0.001958576f, -0.03851067f, 0.0005f}}};
  // An empty reference skips its own row only, and the rest are still placed.
  for (const auto& [o, p] : mesta)
    if (*o) (*o)->transform().setLocalPosition(p);
}

void DecorKupatiloInterfejs::OtvoriSobu(KontrolaProtokaKrozEkrane& n) { n.UpaliSobuKupatilo(); }

static const engine::ClassBuilder<DecorKupatiloInterfejs> kKlasa =
    DecorInterfejsPolja(engine::ClassBuilder<DecorKupatiloInterfejs>("DecorKupatiloInterfejs").Base<engine::Component>())
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, btn_Lavaboi_Dugme))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, btn_Kade_Dugme))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, btn_Pod_Dugme))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, btn_Tepih_Dugme))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, btn_Zid_Dugme))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, kupatiloSoba3D))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, kadeHolder))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, lavaboiHolder))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, izaKade1))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, izaKade2))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, izaKade3))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, izaKade4))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, izaKade5))
        .Field(ENGINE_FIELD(DecorKupatiloInterfejs, izaKade6));
