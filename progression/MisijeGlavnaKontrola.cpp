#include "progression/MisijeGlavnaKontrola.h"

#include "engine/core/ClassRegistry.h"

void MisijeGlavnaKontrola::Awake() { kontrolaMisija = this; }

void MisijeGlavnaKontrola::OnDestroy() { kontrolaMisija.Clear(this); }

void MisijeGlavnaKontrola::IspunjenZadatak(int kojaMisija2, int kolicina, int kojiZad) {
  izvestaji.push_back({kojaMisija2, kolicina, kojiZad});
}

ENGINE_CLASS(MisijeGlavnaKontrola, engine::Component);
