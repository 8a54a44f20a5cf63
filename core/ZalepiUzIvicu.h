#pragma once
// Pins an object to the left or right edge of the screen as a camera sees
// it: its x becomes the world x of that edge, y and z stay. Done when the
// object first starts, and again after a resume (the screen may have
// turned or changed size meanwhile), two ends of frame later.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Camera.h"

class ZalepiUzIvicu : public engine::Component {
 public:
  float xPoz = 0;

  void Start() override { Zalepi(); }
  void OnApplicationPause(bool pauza) override;

 protected:
  virtual engine::Camera* Kamera() const = 0;
  // The screen x of the edge, in pixels.
  virtual float IvicaX() const = 0;

 private:
  void Zalepi();
  engine::Routine PosleNastavka();
};

class zalepiDesno : public ZalepiUzIvicu {
 public:
  engine::Ref<engine::Camera> GlavnaKameran;

 protected:
  engine::Camera* Kamera() const override { return GlavnaKameran.get(); }
  float IvicaX() const override;
};

class zalepiLevo : public ZalepiUzIvicu {
 public:
  engine::Ref<engine::Camera> GlavnaKamera;

 protected:
  engine::Camera* Kamera() const override { return GlavnaKamera.get(); }
  float IvicaX() const override { return 0; }
};
