#pragma once
// The bedroom (room 3), active while the room is shown. The lamp ("LampaCol")
// puts her to sleep and wakes her: the room goes dark, she lies down, the
// sleep meter rises a point every 9 s and the countdown dialog shows how long
// until she is rested. Her sleep is kept in Kljuc::OstavljenDaSpava ("da" while
// she sleeps), so she stays asleep while the player is in other rooms or has
// quit, and each opening of the room finds her as the meter left her:
//
//   awake, light on      lamp on,  spavaAvatar false, "ne"
//   awake, light dimmed  lamp off, spavaAvatar false, "ne"  (rested, or needs the toilet)
//   asleep               lamp off, spavaAvatar true,  "da"
//
// While she sleeps only the dialog's and the bubbles' buttons react.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class DecorSpavaca;
class DugmeSoba;
class KontrolaAnimacija;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class KontrolaTajmeraSpavanje;
class PodesavanjeModela;

class SpavacaSoba : public engine::Component {
 public:
  static constexpr engine::Color kTamno{0.5f, 0.5f, 0.5f, 1};
  static constexpr engine::Color kSvetlo{1, 1, 1, 1};

  engine::Ref<PodesavanjeModela> podModel;
  // The room's decoration catalogue: its new-items badge on the decorate button.
  engine::Ref<DecorSpavaca> logicSpavaca;
  engine::Ref<KontrolaAnimacija> animacije;
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  engine::Ref<KontrolaTajmeraSpavanje> kontrolaTajmeraSpavanje;
  engine::Ref<KontrolaEnergija> energije;
  engine::Ref<DugmeSoba> stanjeDugmeta;
  engine::Ref<engine::GameObject> zvezdiceSpavanje;  // the stars over her while she sleeps
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<engine::GameObject> rez3dKamera;
  bool UgasenoSvetlo = false;
  bool OnemoguciKlik = false;
  float Sirina = 0;
  engine::Vector3 PozicijaMisPocetna{};
  engine::Vector3 PozicijaMisKrajnja{};
  engine::Ref<engine::GameObject> kutijaVideoReklame;
  engine::Ref<engine::GameObject> dugmeVideoReklame;
  bool meri5Sekunde = false;
  bool proveravajNativeInterstitial = false;
  float t = 0;
  engine::Ref<engine::GameObject> rukaZaLampu;  // the hand pointing at the lamp
  // The sibling apps' packages, 1 to 5 (configuration).
  std::vector<std::string> paketiSestrinskihIgara;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void ProbudiAvataraKadJeEnergijaPuna() { ProbudiAvataraKadPopijePotion(); }
  void ProbudiAvataraKadPopijePotion();
  void ProbudiAvataraKadMenjasSobu() {}
  void PodesiModel();
  void UgasiBubble();

  void ProveriSpavanje();
  void KlikNaLampu();
  void UpaliBubble();
  // The first sibling app not installed: "nela", "tazo1", "tazo2", "ruffkin", or "nema".
  std::string ProveriBubbleZaEksterneIgre() const;
  void OtvoriExternuIgru(const std::string& paket);
  void AktivirajDugmeKutijuVideoReklame(bool aktiviraj);
  void PaliGasiTutorijal(bool arg);
  void KlikNa2DObjekat(const std::string& imeObjekta);
  void KlikNa3DObjekat(const std::string& imeObjekta);
  engine::GameObject* RaycastFunct2DCamera(engine::Vector3 tacka) const;
  engine::GameObject* RaycastFunct3DCamera(engine::Vector3 tacka) const;

 private:
  KontrolaProtokaKrozEkrane* Navigator() const;
  KontrolaAnimacija* Macka() const;
  float Spavanje() const;
  void Tajmer(bool ukljuci);
  void Zvezdice(bool on);
  engine::Routine Zaspi();
};
