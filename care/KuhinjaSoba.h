#pragma once
// The kitchen (room 1): the foods in stock stand on the plates, and the
// player drags one to her mouth; she eats it unless she is full or needs
// the toilet (the three potions she always takes). Eating fills her and
// gives experience through the need meters, and costs toilet, teeth and
// cleanliness. A meal that fills her up may bring an offer of a video.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class DecorKuhinja;

namespace engine {
class Animator;
class Camera;
}  // namespace engine
class DugmeSoba;
class FrizideriSvi;
class KontrolaEnergija;
class KontrolaHraneNova;
class PodesavanjeModela;

class KuhinjaSoba : public engine::Component {
 public:
  engine::Ref<DecorKuhinja> logicKuhinja;  // shows the stored kitchen theme at start
  static constexpr float kDometUsta = 0.95f;

  engine::Ref<PodesavanjeModela> podModela;
  engine::Ref<DugmeSoba> stanjeDugmeta;
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::GameObject> efekatHrana;
  engine::Ref<KontrolaEnergija> energije;
  engine::Ref<KontrolaHraneNova> kontrolaHrane;
  engine::Ref<FrizideriSvi> frizideri;
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<engine::GameObject> rez3dKamera;
  bool PoceoGlava = false;
  engine::Vector3 PozicijaMisPocetna, PozicijaMisKrajnja;
  float Sirina = 540;
  bool poceoHrana = false;
  engine::Vector3 pocetnaPozHrana;
  float razdaljinaOdUsta = 100;
  engine::Ref<engine::GameObject> hranaJedna;
  std::vector<float> vrednostiPozicijeUsta{1, 1, 1, 1, 1, 1};
  engine::Ref<engine::GameObject> pozicijaUsta;
  engine::Ref<engine::Animator> avatarAnim;
  engine::Ref<engine::GameObject> friziderDugme;
  float PozicijaPogledaHranaTanjir = 0;
  bool lerpujPogled = false;
  engine::Ref<engine::GameObject> rukaZaHranu;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PodesiModel();
  void PodesiPozicijuUsta();
  void PaliGasiTutorijal(bool da);
  engine::GameObject* RaycastFunct2DCamera(engine::Vector3 tacka) const;
  engine::GameObject* RaycastFunct3DCamera(engine::Vector3 tacka) const;
  void PoceoJeHranu();
  void ZavrshioJeHranu();
  bool ProveriDaLiHoceiMozeDaJede() const;
  void PojeoHranuSaImenom(const std::string& ime);
  void SmanjiModelNaBaby();
  void PovecajModelnaAdult();
  engine::Routine CheckAndActivateZdranjeDijalog();
  bool OdobrenVideo();
  void KlikNa2DObjekat(const std::string& ime);
  void Glava();
  void KlikNa3DObjekat(const std::string&) {}
  void PomeriLevo();
  void PomeriDesno();

  // The counter of full-meal videos started today.
  static std::string KljucZdranjaDanas();

 private:
  bool JeNapitak() const;
  void VratiHranu();
};
