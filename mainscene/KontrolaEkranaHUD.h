#pragma once
// The interface set of each room, by the same room index as the 3D rooms.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaEkranaHUD : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> sobe2D;

  void UkljuciSobu(int soba);
  void PromeniSobu(int soba) { UkljuciSobu(soba); }
  void UgasiSveSobe();
  void UgasiSve() { UgasiSveSobe(); }
};
