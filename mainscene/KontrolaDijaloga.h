#pragma once
// The main scene's dialogs by dialog index; one is shown at a time except
// for those shown on top with PrikaziDijalogBezGasenjaOstalih.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaAnimacija;

class KontrolaDijaloga : public engine::Component {
 public:
  engine::Ref<KontrolaAnimacija> animacije;
  std::vector<engine::Ref<engine::GameObject>> dijaloziSvi;  // entries may be empty
  engine::Ref<engine::GameObject> sve3D;

  // Shows `dijalog` with the interface sound and hides every other one; an
  // index the list lacks hides them all.
  void PrikaziDijalog(int dijalog);
  void PrikaziDijalogBezGasenjaOstalih(int dijalog);
  // Hides all, time runs again, and the cat idles when her rooms show and
  // she is awake.
  void UgasiDijaloge();
  void UgasiDijalogeIzKrpelja();
  bool isAnyDijalogOn() const;
};
