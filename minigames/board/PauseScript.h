#pragma once
// The pause screen of tap-the-colour and the jumping game: resume, restart,
// exit to the main scene, the how-to page and the sound switch. Hiding it in
// tap-the-colour lets the game's countdown run again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class PauseScript : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> KlikZvuk;
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<engine::GameObject> HUD, sveMaster, sveMasterTut, loader;
  engine::Ref<engine::AudioSource> mraz;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  virtual void KlikNa2DObjekat(const std::string& ime);

 private:
  void Klik() const;
  void Nastavi();
};
