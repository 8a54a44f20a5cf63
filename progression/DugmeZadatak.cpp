/*
 * Turns a day's state into the one child picture that shows it; a state it does not know changes
 * neither the picture nor the stored state.
 */
#include "progression/DugmeZadatak.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void DugmeZadatak::SetujAktivnoStanje(int novoStanje) {
  int prikazan;
  switch (novoStanje) {
    case kUzeto: prikazan = 3; break;
    case kDanas: prikazan = 0; break;
    case kDrugiDan: prikazan = 1; break;
    default: return;
  }
  stanje = novoStanje;
  // Child 2 is left as it is.
  for (int i : {0, 1, 3})
    if (i < transform().childCount()) transform().GetChild(i)->gameObject().SetActive(i == prikazan);
}

ENGINE_CLASS(DugmeZadatak, engine::Component)
    .Field(ENGINE_FIELD(DugmeZadatak, stanje))
    .Method(ENGINE_METHOD(DugmeZadatak, SetujAktivnoStanje));
