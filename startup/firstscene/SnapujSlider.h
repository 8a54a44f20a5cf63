#pragma once
// The birth-year screen's year list: it snaps to whole rows after a drag,
// steps a row per arrow and tells the chosen year. Position i puts the
// content at height 75 i and shows the year 2019 - i in the centre.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class SnapujSlider : public engine::Component {
 public:
  int brojPozicija = 81;
  float velicinaJednog = 75;
  std::vector<float> pozicijeSlidera;
  engine::Ref<engine::ScrollRect> scrollRect;  // empty: the one on this object
  engine::Ref<engine::RectTransform> content;
  bool pomerajSeKaPoziciji = false;
  int indexNajblizeg = 21;

  void Start() override;
  void Update() override;

  void PoceoDrag();
  void ZavrshioDrag();
  void KlikStrelicaDole();
  void KlikStrelicaGore();
  int VratiTrenutnoGodishte();
  // The position nearest the content's height (never the last one).
  void NadjiNajblizi();

 private:
  engine::ScrollRect* Lista();
  void ZaustaviAkoSeKrece();
  engine::Routine Snapuj();
};
