#pragma once
// The doctor's check's step bar: it fills while an instrument works, at
// 0.2 x the place's speed factor per second (full after 5 / factor s), can
// be paused and resumed, or is driven directly (the gel rubbing). Either an
// interface bar of two images (tip1) or an object scaled along x (tip2).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

class WaitLoaderPregled : public engine::Component {
 public:
  enum class Type { tip1 = 0, tip2 = 1 };
  enum class Place { pritisak = 0, temperatura, metar, slusalice, gel, ultrazvuk, tablete, x };

  Type tipLoadera = Type::tip1;
  engine::Ref<engine::GameObject> loader1;
  engine::Ref<engine::Image> loaderBar;
  engine::Ref<engine::Image> loaderBarLazni;
  float procenat = 0;
  int i_test = 1;
  float procenat_lazni = 0;
  float levo = 360;
  float koef = 264;
  engine::Ref<engine::GameObject> loader2;
  engine::Ref<engine::GameObject> loader2bar;
  float vremepocetka = 0;
  float koeficijentZaMesto = 1;
  static inline engine::InstanceSlot<WaitLoaderPregled> instance;
  float procenat_temp = 0;
  float completed = 0;
  bool krajLoader = false;
  bool activeLoader = false;

  // Seconds the bar needs to fill at a place's factor (places that keep
  // the factor answer for factor 1).
  static float Faktor(Place place);

  void Awake() override { instance = this; }
  void OnDestroy() override { instance.Clear(this); }
  void OnEnable() override { ResetLoader(); }
  void Update() override;

  void ActivateLoader(bool activate, Place place);
  void SetLoaderPercentage(float perc);
  void PauseLoader();
  void ResumeLoader();
  void ResetLoader();

 private:
  engine::GameObject* Bar() const { return tipLoadera == Type::tip1 ? loader1.get() : loader2.get(); }
  void Popuni(float p);
  engine::Routine IskljuciLoader();
};
