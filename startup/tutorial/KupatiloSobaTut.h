#pragma once
// The tutorial's bathroom: on the first visit the toilet sign blinks and a
// tap on it takes her to the toilet (once); on the second visit, after the
// toilet, the bedroom button leads on.
#include <string>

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

class KupatiloSobaTut : public engine::Component {
 public:
  engine::Ref<KontrolaAnimacijaTut> animacije;
  engine::Ref<PodesavanjeModela> podModela;
  engine::Ref<engine::Camera> HudCamera, MainCamera;
  engine::Ref<KontrolaEnergijaTut> energije;
  engine::Ref<KontrolaProtokaKrozEkraneTut> kontrolaProtokaKrozEkrane;
  engine::Ref<engine::GameObject> AktivnoDugmeZaSobu;
  engine::Ref<engine::GameObject> rez2dKamera, rez3dKamera;
  bool OnemoguciKlik = false;
  bool drziPristisnuto = false;
  float Sirina = 0;
  engine::Ref<engine::Animator> animacijaWCZnak;
  bool trepkaj = false;
  bool jednomPisajUTutorijal = true;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(const std::string& imeObjekta);
  void KlikNa3DObjekat(const std::string& imeObjekta);
  void PodesiModel();
  void PodesiModelIKameru() { PodesiModel(); }
  void PodesiTutorijalWC();
};
