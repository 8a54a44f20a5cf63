/*
 * Sets up one field of the wheel: PodesiStanjePolja stores the reward, switches on the look that
 * matches its type and writes the amount on it. The getters in the header hand the stored values
 * back.
 */
#include "progression/PodesavanjePoljaNaTocku.h"

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
// An index past the last child is ignored.
void Dete(engine::Transform& t, int i, bool on) {
  if (i < t.childCount()) t.GetChild(i)->gameObject().SetActive(on);
}
}  // namespace

void PodesavanjePoljaNaTocku::PodesiStanjePolja(TipPoljaNagrade tip, int kolicina) {
  dobitak = kolicina;
  engine::Transform& t = transform();
  // Koini with 50 shows child 0, hides child 1 and writes "+50".
  if (tip == TipPoljaNagrade::Koini) {
    Dete(t, 0, true);
    Dete(t, 1, false);
    if (nagradeKoini) nagradeKoini->text = "+" + std::to_string(kolicina);
  } else if (tip == TipPoljaNagrade::Dijamanti) {
    Dete(t, 0, false);
    Dete(t, 1, true);
    if (nagradeDijamanti) nagradeDijamanti->text = "+" + std::to_string(kolicina);
  } else {
    return;
  }
  trenutniTip = tip;
}

ENGINE_CLASS(PodesavanjePoljaNaTocku, engine::Component)
    .Field(ENGINE_FIELD(PodesavanjePoljaNaTocku, nagradeKoini))
    .Field(ENGINE_FIELD(PodesavanjePoljaNaTocku, nagradeDijamanti))
    .Field(ENGINE_FIELD(PodesavanjePoljaNaTocku, trenutniTip))
    .Field(ENGINE_FIELD(PodesavanjePoljaNaTocku, dobitak));
