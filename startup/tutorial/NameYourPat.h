#pragma once
// The tutorial's last step: a dialog with a text field where the player
// names her. Confirming stores the name ("Nela" for an empty field, blanks
// kept as typed), lets the main scene run its level-up step after the
// tutorial and leaves for the main scene; the back key leaves without a name.
#include <string>

#include "core/PrefsKljuc.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class InputField;
}  // namespace engine

class NameYourPat : public engine::Component {
 public:
  static inline const std::string kPodrazumevanoIme = Kljuc::imeAvatara.Podrazumevano();

  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::GameObject> rez2dKamera;
  std::string imeSlona = kPodrazumevanoIme;
  engine::Ref<engine::GameObject> loader;

  void OnEnable() override;
  void Update() override;

  void IskljuciSkipDugme();
  void UpaliTastaturu();
  void KlikNa2DObjekat(const std::string& imeObjekta);

 private:
  engine::Routine Fokusiraj();
  engine::Routine SacekajZbogZvukaDugmeta(std::string imeObjekta);
};
