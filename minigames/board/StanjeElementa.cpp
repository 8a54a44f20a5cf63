/*
 * Recolours and animates one frog through its first child, the figure, whose numbered children
 * carry the mesh renderers. Colour changes go through Oboji, which looks a part up by name and
 * leaves a missing part alone. The delayed idle and the delayed body colour run as named routines,
 * so a tap or a newer colour can stop the one still waiting.
 */
#include "minigames/board/StanjeElementa.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/MeshRenderer.h"

namespace {
// Parts are looked up by name, so their order under the figure does not matter. The result is null
// without a figure, a part of that name or a renderer on it.
engine::MeshRenderer* Deo(const engine::Transform& t, int deo) {
  if (t.childCount() == 0) return nullptr;
  engine::Transform* d = t.GetChild(0)->Find(std::to_string(deo));
  return d ? d->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
}
}  // namespace

void StanjeElementa::OnEnable() {
  aktivanElement = true;
  // The random delay makes frogs enabled in the same frame start their idles at different moments.
  StartCoroutine("PustiAnim", PustiAnim(engine::Random::Range(0.1f, 0.4f)));
}

engine::Animator* StanjeElementa::Figura() const {
  return transform().childCount() ? transform().GetChild(0)->gameObject().GetComponent<engine::Animator>() : nullptr;
}

void StanjeElementa::PustiIdle() {
  if (auto* a = Figura()) a->Play(kIdle, -1, 0);
}

void StanjeElementa::PustiKlik() {
  // A tap before the idle has started: the idle must not cut the tap short.
  StopCoroutine("PustiAnim");
  if (auto* a = Figura()) a->Play(kKlik, -1, 0);
}

engine::Routine StanjeElementa::PustiAnim(float sekunde) {
  co_await engine::WaitForSeconds{sekunde};
  PustiIdle();
}

void StanjeElementa::PodesiStanje(const std::string& stanje) {
  // After the first call exactly one of the two flags is set; before it both are false.
  plavoStanje = stanje == "plavo";
  crvenoStanje = !plavoStanje;
}

void StanjeElementa::Oboji(int deo, engine::Color boja) {
  if (auto* r = Deo(transform(), deo))
    if (auto m = r->material()) m->setColor(boja);
}

engine::Color StanjeElementa::Boja(int deo) const {
  auto* r = Deo(transform(), deo);
  auto m = r ? r->sharedMaterial() : nullptr;
  // A missing part or material reads as a default colour, not as an error.
  return m ? m->color() : engine::Color{};
}

void StanjeElementa::PodesiBojuElemntaNaPocetku(engine::Color boja) {
  for (int d = 0; d <= 6; ++d) Oboji(d, boja);
}

void StanjeElementa::PodesiBojuMasne(engine::Color boja) { Oboji(11, boja); }

void StanjeElementa::PodesiBojuElemnta(engine::Color telo, engine::Color tufne) {
  for (int d = 0; d <= 2; ++d) Oboji(d, telo);
  for (int d = 3; d <= 6; ++d) Oboji(d, tufne);
}

void StanjeElementa::PromeniTeloSaKasnjenjem(engine::Color boja) {
  StopCoroutine("PromeniBojeSaKasnjenjem");
  StartCoroutine("PromeniBojeSaKasnjenjem", PromeniBojeSaKasnjenjem(boja));
}

engine::Routine StanjeElementa::PromeniBojeSaKasnjenjem(engine::Color boja) {
  co_await engine::WaitForSeconds{0.2f};
  for (int d = 0; d <= 2; ++d) Oboji(d, boja);
}

ENGINE_CLASS(StanjeElementa, engine::Component)
    .Field(ENGINE_FIELD(StanjeElementa, aktivanElement))
    .Field(ENGINE_FIELD(StanjeElementa, plavoStanje))
    .Field(ENGINE_FIELD(StanjeElementa, crvenoStanje));
