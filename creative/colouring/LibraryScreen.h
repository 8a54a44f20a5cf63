#pragma once
// The colouring scene's first screen: the ten picture boxes "PaintsBoxes" + i,
// each showing the kept progress of its picture or the picture itself; a tap
// opens the picture, the back button (and the back key) leaves the scene.
//
// STAND-IN, until the picture library lands: every picture is free, the
// boxes do not scroll and show no prices or levels.
#include <string>
#include <vector>

#include "creative/colouring/EkranBojanke.h"
#include "engine/gfx/MeshRenderer.h"

class CommunicationColoringPages;
class ScreensControl;
class SoundControl;

class LibraryScreen : public EkranBojanke {
 public:
  // The picture of box i is drawn by boxElement[i].
  std::vector<engine::Ref<engine::MeshRenderer>> boxElement;
  engine::Ref<ScreensControl> screenControl;
  engine::Ref<CommunicationColoringPages> com;
  engine::Ref<SoundControl> soundCtrl;

  void OnEnable() override;

 protected:
  bool CitaDodire() const override;
  void NazadPusten() override;
  void Klik(const std::string& ime, const engine::RaycastHit& hit) override;
};
