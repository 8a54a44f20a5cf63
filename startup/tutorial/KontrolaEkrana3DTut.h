#pragma once
// The tutorial's 3D rooms: one root per room index (0 living room, 1
// kitchen, 2 bathroom, 3 bedroom, 4 toilet; an entry may be empty) and the
// root they all share (the cat).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KontrolaEkrana3DTut : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> sobe3D;
  engine::Ref<engine::GameObject> sve3D;

  void UkljuciSobu(int soba);
  void PromeniSobu(int soba) { UkljuciSobu(soba); }
  void UgasiSveSobe();
  void UgasiSve();
};
