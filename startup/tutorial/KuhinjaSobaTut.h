#pragma once
// The tutorial's kitchen: a food item (an interface object named with
// "Hrana") dragged to her mouth and dropped within reach is eaten, which
// fills her hunger and so brings the bathroom button. Her head follows the
// food while it is dragged; a food dropped too far jumps back.
#include <string>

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

class KuhinjaSobaTut : public engine::Component {
 public:
  // Below this many units from her mouth a dropped food is eaten.
  static constexpr float kDomet = 1.4f;

  engine::Ref<KontrolaAnimacijaTut> animacije;
  engine::Ref<PodesavanjeModela> podModela;
  engine::Ref<engine::Camera> HudCamera, MainCamera;
  engine::Ref<KontrolaEnergijaTut> energije;
  engine::Ref<KontrolaProtokaKrozEkraneTut> kontrolaProtokaKrozEkrane;
  engine::Ref<engine::GameObject> AktivnoDugmeZaSobu;
  engine::Ref<engine::GameObject> buubleKuhinja;
  engine::Ref<engine::GameObject> rez2dKamera, rez3dKamera;
  float Sirina = 0;
  bool poceoHrana = false;
  engine::Vector3 pocetnaPozHrana{};
  float razdaljinaOdUsta = 0;
  engine::Ref<engine::GameObject> hranaJedna;
  engine::Ref<engine::GameObject> pozicijaUsta;
  engine::Ref<engine::Animator> avatarAnim;
  bool neceDaJede = false;
  float brzinaKretanja = 0;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PoceoJeHranu();
  void ZavrshioJeHranu();
  void KlikNa2DObjekat(const std::string& imeObjekta);
  void KlikNa3DObjekat(const std::string& imeObjekta);
  void PodesiModel();
  void PodesiModelIKameru() { PodesiModel(); }

 private:
  void Vuci();
};
