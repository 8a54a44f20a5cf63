#pragma once
// The tutorial's toilet: while it is shown she sits on it (on a footstool
// while her belly is small), the door swings shut and open, she pees, is
// relieved, and 8.1 s after it opened the bathroom comes back. The door
// can be dragged round its hinge meanwhile.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine
class KontrolaAnimacijaTut;
class KontrolaEnergijaTut;
class KontrolaProtokaKrozEkraneTut;
class PodesavanjeModela;

class klonjaSobaTut : public engine::Component {
 public:
  // The door's hinge angle at rest, and the angles a drag keeps it within.
  static constexpr float kZatvorena = 270, kNajmanje = 271, kNajvise = 359;

  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<PodesavanjeModela> podModela;
  engine::Ref<KontrolaEnergijaTut> energije;
  engine::Ref<KontrolaProtokaKrozEkraneTut> kontrolaProtoka;
  engine::Ref<KontrolaAnimacijaTut> animacije;
  engine::Ref<engine::GameObject> senkaModela;
  engine::Ref<engine::GameObject> rez3dKamera;
  engine::Vector3 PozicijaMisPocetna{}, PozicijaMisKrajnja{}, PozicijaMisTrenutna{};
  bool uhvatioVrata = false;
  bool blokirajOtvaranjeVrata = false;
  engine::Ref<engine::GameObject> vrataPivot;
  float pocRotVrata = 0;
  engine::Ref<engine::Animator> vrataWCAnimator;
  engine::Ref<engine::GameObject> hoklica;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ResetujPozicjuVrata();
  void PodesiModel(bool malaNuzda);
  void PodesiVidljivostHoklice(bool vidljiva);
  // The hinge angle for a finger `d` pixels from the press, right of it or not.
  static float UgaoVrata(float pocetni, float d, bool desno);

 private:
  engine::Routine Pisanje();
  engine::Routine VrataWcAnimacija();
};
