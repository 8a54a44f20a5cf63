#pragma once
// The tutorial's interface roots, one per room index (0 living room, 1
// kitchen, 2 bathroom, 3 bedroom, 4 toilet): exactly the room's is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaEkranaHUDTut : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> sobe2D;

  void UkljuciSobu(int soba);
  void PromeniSobu(int soba) { UkljuciSobu(soba); }
  void UgasiSveSobe();
  void UgasiSve() { UgasiSveSobe(); }
};
