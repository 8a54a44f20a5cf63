#pragma once
// Photos of the cat, taken into the photo folder for the galleries.
// STAND-IN, until photos land: the camera clicks (the caller plays its
// sound) and the thought bubbles step aside, but no picture is kept, so
// the gallery is always empty.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class KontrolaProtokaKrozEkrane;

class ScreenShotKontroler : public engine::Component {
 public:
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;

  void Slikaj();
  // The newest photo on the share screen, or the empty-gallery notice.
  void Galerija();

 private:
  KontrolaProtokaKrozEkrane* Navigator() const;
};
