#pragma once
// The tutorial's bedroom: the first tap on the lamp dims the light and she
// lies down, with the sleep dialog over her; after the skip she wakes
// rested, and the second tap turns the light on again and opens the naming
// dialog (or, on a replay that named her before, leaves the scene). Later
// taps on the lamp do nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class KontrolaAnimacijaTut;
class KontrolaEnergijaTut;
class KontrolaProtokaKrozEkraneTut;
class PodesavanjeModela;

class SpavacaSobaTut : public engine::Component {
 public:
  engine::Ref<KontrolaAnimacijaTut> animacije;
  engine::Ref<PodesavanjeModela> podModela;
  engine::Ref<engine::Camera> HudCamera, MainCamera;
  engine::Ref<KontrolaEnergijaTut> energije;
  engine::Ref<KontrolaProtokaKrozEkraneTut> kontrolaProtokaKrozEkrane;
  engine::Ref<engine::GameObject> AktivnoDugmeZaSobu;
  engine::Ref<engine::GameObject> rez2dKamera, rez3dKamera;
  bool OnemoguciKlik = false;
  bool UgasenoSvetlo = false;
  float Sirina = 0;
  // 0 turn the light off, 1 turn it on again.
  std::vector<engine::Ref<engine::GameObject>> bubbles;
  engine::Ref<engine::GameObject> rukaSpavaca;
  int brojacKlikovaNaLampu = 0;
  engine::Ref<engine::GameObject> upaliNameYourPat;
  engine::Ref<engine::GameObject> sleepDijalog;
  engine::Ref<engine::GameObject> zajednickoZaSobe;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void KlikNa2DObjekat(const std::string& imeObjekta);
  void KlikNa3DObjekat(const std::string& imeObjekta);
  void KlikNaLampu();
  void ProbudiAvataraKadaSeNaspava();
  void PodesiModel();
  void PodesiModelIKameru() { PodesiModel(); }

 private:
  void SakrijBubble();
  engine::Routine Zaspi();
  engine::Routine Budjenje();
  engine::Routine NameYourPet();
};
