/*
 * Shows a food button as locked, priced or without a price, depending on the lock and the kind
 * given.
 */
#include "care/PodesiDugmeHrana.h"

#include "engine/core/ClassRegistry.h"

namespace {
void Prikazi(engine::GameObject* o, bool da) {
  if (o) o->SetActive(da);
}
}  // namespace

// Finds the level text by its place under the lock icon, so reordering those children breaks the
// lookup; a missing step gives null.
engine::TextMesh* PodesiDugmeHrana::TekstNivoa() const {
  if (icons.size() < 4 || !icons[3]) return nullptr;
  engine::Transform& katanac = icons[3]->transform();
  if (katanac.childCount() == 0) return nullptr;
  engine::Transform* prvi = katanac.GetChild(0);
  if (prvi->childCount() == 0) return nullptr;
  engine::Transform* poslednji = prvi->GetChild(prvi->childCount() - 1);
  if (poslednji->childCount() == 0) return nullptr;
  return poslednji->GetChild(0)->gameObject().GetComponent<engine::TextMesh>();
}

void PodesiDugmeHrana::PodesiDugme(int tip, int cenaHrane, bool zakljucana, int nivo) {
  engine::GameObject* plocica = cena && cena->transform().parent() ? &cena->transform().parent()->gameObject() : nullptr;
  // Entry 3 is the lock and replaces the others; unlocked, tip 1 shows entry 1 alone.
  for (size_t i = 0; i < icons.size() && i < 4; ++i)
    Prikazi(icons[i], zakljucana ? i == 3 : static_cast<int>(i) == tip);
  if (zakljucana) {
    Prikazi(plocica, false);
    if (auto* t = TekstNivoa()) t->text = std::to_string(nivo);
    return;
  }
  // Kind 2 shows no price, so the text's parent goes off with it.
  if (tip == 2) {
    Prikazi(plocica, false);
    return;
  }
  Prikazi(plocica, true);
  if (cena) cena->text = std::to_string(cenaHrane);
}

ENGINE_CLASS(PodesiDugmeHrana, engine::Component)
    .Field(ENGINE_FIELD(PodesiDugmeHrana, icons))
    .Field(ENGINE_FIELD(PodesiDugmeHrana, cena));
