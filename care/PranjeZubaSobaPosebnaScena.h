#pragma once
// The teeth-brushing scene's buttons and taps on the cat: the close button
// (and the back key) return to the bathroom, the photo button takes a
// picture, taps on her eyes, head and mouth make her react.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Camera.h"

class KontrolaAnimacija;
class KontrolaZvuka;

class PranjeZubaSobaPosebnaScena : public engine::Component {
 public:
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<KontrolaAnimacija> animacijePranjeZuba;
  engine::Ref<KontrolaZvuka> kojiZvuk;
  std::vector<engine::Ref<engine::GameObject>> stvariZaSlikanje;
  // Switched on to load the main scene.
  engine::Ref<engine::GameObject> Loader;

  void OnEnable() override;
  void Update() override;
  void VratiSeUKupatilo();

 private:
  engine::GameObject* Zrak() const;
  void Dugme(const std::string& ime);
  void Macka(const std::string& ime);
  engine::GameObject* rez2dKamera_ = nullptr;
};
