#pragma once
// The special shop's wheel of fortune, prize side: the main wheel's, except
// that it closes no dialogs, leaves back to the special shop, hides the
// scene's objects of `zaGashenje` while shown and asks the hub whether a
// video is ready after collecting.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/tocakSrece.h"

class KontrolaProtokaKrozEkraneZaShop;

class tocakSrecePosebanShop : public tocakSrece {
 public:
  engine::Ref<KontrolaProtokaKrozEkraneZaShop> kontrolaProtokaZaShop;
  std::vector<engine::Ref<engine::GameObject>> zaGashenje;

  void OnEnable() override;
  void OnDisable() override;
  void ProveriVideoReklame();
  // The answer of the video check: state 3 with a video, else 4.
  void ProverioVideoReklame(bool ima) { PodesiDugmice(ima ? 3 : 4); }

 protected:
  void ZatvoriDijaloge() override {}
  void Izadji() override;
  void StanjePosleSakupljanja() override { ProveriVideoReklame(); }
};
