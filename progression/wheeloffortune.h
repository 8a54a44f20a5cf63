#pragma once
// The wheel of fortune's spin side, on the turning wheel object: each time
// the object is shown the wheel speeds up by itself (its turning animation's
// playback speed, in the physics step) until Stop, then slows down and
// stops; the prize side pays the field under the pointer. Also the taps of
// the wheel screen.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
}
class tocakSrece;

class wheeloffortune : public engine::Component {
 public:
  static constexpr float kNajbrze = 10;
  static constexpr const char* kBrzinaLampica = "LampiceTocakSeNeOkrece";

  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Ref<engine::Animator> animTocka;
  engine::Ref<tocakSrece> tocak;
  bool okreciTocak = false;
  float vremeZaustavljanja = 3;
  float vreme = 0;
  float resetBrzina = 0;
  float brzina = 10;
  float ubrzanje = 200;
  engine::Ref<engine::GameObject> strelica;
  engine::Ref<engine::Animation> lampiceGore;
  engine::Ref<engine::Animation> lampiceDole;
  bool vrtiTocak = true;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;

  void ResetujStanjeTocka();
  void LampiceAnimacija(int stanje);
  virtual void PodesiVremeZaustavljanja(float v) { vremeZaustavljanja = v; }
  void ZaustaviTocak();
  void OdgledaoJeVideo();
  // The pointer's tick, from the turning clip's events at each field.
  void ZvukZaPokazivac();
  void KlikNa2DObjekat(const std::string& ime);
  engine::GameObject* RaycastFunct2DCamera(engine::Vector3 tacka) const;

 protected:
  // The slowing per physics step after Stop.
  virtual float Usporenje(float dt) const { return ubrzanje * dt * brzina / 5; }
  virtual void Trenutak(float dt) { vreme += dt; }
  // Another spin by video; without the hub a reset at once.
  virtual void PonovoOkreni();

 private:
  engine::Routine PokreniTocak();
  void BrzinaLampica(float v, bool dodaj);
};
