#pragma once
// Tap-the-colour's double-coins offer, both screens: the first asks for a
// video that doubles the run's coins; refusing it with more than 100 coins
// (or "XBonusDugme" with any) shows the second screen with the bonus about
// to be missed; refusing that one ends the run with the single coins.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"

namespace engine {
class Camera;
}
class TapTheColorKontroler;

class ReviveEkranTapTheColor : public engine::Component {
 public:
  static constexpr int kPragDrugogEkrana = 100;
  static inline int brojOsvojenihnovcica = 0;

  bool prviEkran = true;
  engine::Ref<engine::GameObject> missingBonus;
  engine::Ref<engine::TextMesh> brojKoinaBonus;
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<TapTheColorKontroler> kontrola;

  void OnEnable() override;
  void Update() override;
  engine::GameObject* RaycastFunct2DCamera(engine::Vector3 tacka) const;
  void KlikNa2DObjekat(const std::string& ime);

 private:
  void Odbij();
  void DrugiEkran();
};
