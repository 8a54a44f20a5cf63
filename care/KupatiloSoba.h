#pragma once
// The bathroom's input and hints, active while the room is shown. It poses
// her, points a hand at what she needs most (the toilet sign while she needs
// to go, else the sink while her teeth are dirty, else the tub while she is
// dirty), opens the toilet, the shower and the teeth brushing from their
// objects, plays her body parts' reactions, lets her head follow a finger
// held on empty space, and after a finished shower may offer a bath video.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine
class DecorKupatilo;
class DugmeSoba;
class KontrolaAnimacija;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class PodesavanjeModela;

class KupatiloSoba : public engine::Component {
 public:
  engine::Ref<PodesavanjeModela> podModela;
  // The room's decoration catalogue: its new-items badge on the decorate button.
  engine::Ref<DecorKupatilo> logicKupatilo;
  // The mouth marker's local height for belly sizes 1 to 6.
  std::vector<float> vrednostiPozicijeUsta;
  engine::Ref<engine::GameObject> pozicijaUsta;
  engine::Ref<KontrolaAnimacija> animacije;
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  engine::Ref<KontrolaEnergija> energije;
  engine::Ref<DugmeSoba> stanjeDugmeta;
  engine::Ref<engine::GameObject> Muve;  // flies around a dirty cat
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<engine::GameObject> rez3dKamera;
  bool drziPristisnuto = false;
  bool PoceoStomak = false;
  bool PoceoGlava = false;
  bool pratiGlavom = false;
  engine::Ref<engine::GameObject> kutijaVideoReklame;
  engine::Ref<engine::GameObject> nativeAdButton;
  engine::Ref<engine::GameObject> rukaNaWC;
  engine::Ref<engine::GameObject> rukaNaLavabo;
  engine::Ref<engine::GameObject> rukaNaKadu;
  // The toilet sign; its bool "TrepkajZnak" makes it blink.
  engine::Ref<engine::Animator> animacijaWCZnak;
  bool uvekNekaPisa = false;  // the toilet opens even when she needs nothing

  // Shows the stored bathroom theme.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PodesiModel();
  void PodesiPozicijuUsta();
  void UgasiRuke();
  void PodesiTutorijalWC();
  void ProveriPonovoRuke() { PodesiTutorijalWC(); }
  // The bath offer's rule: not during a level-up, only with a video ready,
  // fewer than two bath videos started today, and every second time.
  bool OdobrenVideo();
  void KlikNa2DObjekat(const std::string& ime);
  void KlikNa3DObjekat(const std::string& ime);
  void ProveriWC();
  engine::GameObject* RaycastFunct2DCamera(engine::Vector3 tacka) const;
  engine::GameObject* RaycastFunct3DCamera(engine::Vector3 tacka) const;

 private:
  KontrolaProtokaKrozEkrane* Navigator() const;
  KontrolaAnimacija* Macka() const;
  KontrolaEnergija* Energije() const;
  void MBDown();
  void MBUp();
  void MBPressed();
  engine::Routine CheckAndActivateKupanjeDijalog();
  engine::Routine ProveriSwipePrazno();
};
