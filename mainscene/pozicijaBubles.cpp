/*
 * Chooses a bubble's local height from its object name and the room that is active, and writes it
 * each time the object is enabled.
 */
#include "mainscene/pozicijaBubles.h"

#include <algorithm>
#include <array>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"

// The kitchen is tested first and wins if both flags are set. "PilvoBubble" gets 0.3 there and
// 0.45 when neither room shows; a name outside the list gets 0.65 and 0.643. Names must match
// exactly.
float pozicijaBubles::Visina(const std::string& ime, bool kuhinja, bool spavaca) const {
  static const std::array<std::string, 5> kReklamni = {"NelaBubble", "PilvoBubble", "Tazo2Bubble", "RuffkinBubble",
                                                       "4.nativeAdFacebook"};
  bool reklamni = std::find(kReklamni.begin(), kReklamni.end(), ime) != kReklamni.end();
  if (kuhinja) return reklamni ? 0.3f : 0.65f;
  if (spavaca) return reklamni ? -0.16f : visinaUSpavacoj;
  return reklamni ? 0.45f : 0.643f;
}

void pozicijaBubles::OnEnable() {
  engine::Transform& t = transform();
  engine::Vector3 p = t.localPosition();
  p.y = Visina(gameObject().name(), Prikazana(kuhinjaSoba), Prikazana(spavacaSoba));
  t.setLocalPosition(p);
}

ENGINE_CLASS(pozicijaBubles, engine::Component)
    .Field(ENGINE_FIELD(pozicijaBubles, kuhinjaSoba))
    .Field(ENGINE_FIELD(pozicijaBubles, spavacaSoba))
    .Field(ENGINE_FIELD(pozicijaBubles, visinaUSpavacoj));
