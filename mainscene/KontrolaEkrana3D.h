#pragma once
// The 3D content of the main scene's rooms by room index, and the shared
// root (the cat and what every care room shows), which the four decoration
// views (4-7) hide while they show their room's own content.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaEkrana3D : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> sobe3D;  // entries may be empty
  engine::Ref<engine::GameObject> sve3D;

  void UkljuciSobu(int soba);
  void PromeniSobu(int soba) { UkljuciSobu(soba); }
  void UgasiSveSobe();
  void UgasiSve();
};
