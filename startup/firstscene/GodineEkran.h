#pragma once
// The birth-year and sex screen after the maker's logo: the year list, a
// two-way toggle for the sex (a tap flips it, a drag lets it go to the
// nearer end), and OK, the close button or the back key, which store the
// year, pass year and sex to the hub and switch the next step on. Once a
// year is stored the screen passes straight on; it hides itself when the
// next step has handed over to the comic.
#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Camera.h"
#include "startup/firstscene/SnapujSlider.h"

class GodineEkran : public engine::Component {
 public:
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<engine::GameObject> rez2dKamera;
  engine::Vector3 pocetnaPozicijaMis;
  float vremeKlika = 0;
  engine::Ref<engine::AudioSource> dugme;
  engine::Ref<engine::GameObject> loaderGame;
  engine::Ref<SnapujSlider> slider;
  bool dragSlider = false;
  bool returnSlider = false;
  bool goToLeft = false;
  engine::Ref<engine::GameObject> aktivanNeutralniPol, aktivanMuskiPolGame, aktivanZenskiPolGame;
  engine::Ref<engine::GameObject> toggleGame;
  int trenutniPol = 2;

  void Start() override;
  void Update() override;

  void PodesiGodineIPol();
  void ScrollMuskiPol();
  void ScrollZenskiPol();
  void KlikNaToggle() {}
  void OsveziDugmiceZaPol() {}

 private:
  void Klik();
  void Dugme(const std::string& ime);
  void Pusti(bool muski);
  void Klizi();
  bool poslato_ = false;
};
