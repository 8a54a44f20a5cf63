#pragma once
// A bought food's copy flying from its shelf into the fridge's basket along
// a curve, faster from the lower shelves; it is gone once it lands.
#include "engine/core/Component.h"

class PadajHrano : public engine::Component {
 public:
  float BezierTime = 0;
  float ControllX = 0, ControllY = 0;
  float CurveX = 0, CurveY = 0;
  float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
  float zPozicija = 0;
  bool skace = false;
  float normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace = 1;
  engine::Vector3 krajnja_pozicija;

  void Start() override;
  void Update() override;
  // The speed factor of a copy by its name.
  static float Koeficijent(const std::string& ime);
};
