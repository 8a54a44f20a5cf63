/*
 * Moves the copy along a quadratic Bezier curve: Start picks a random landing spot and a control
 * point, and Update walks the curve until the copy lands, then destroys it.
 */
#include "care/PadajHrano.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

float PadajHrano::Koeficijent(const std::string& ime) {
  if (ime == "Hrana0(Clone)" || ime == "Hrana1(Clone)") return 1.4f;
  if (ime == "Hrana2(Clone)" || ime == "Hrana3(Clone)") return 1.5f;
  if (ime == "Hrana4(Clone)" || ime == "Hrana5(Clone)") return 1.7f;
  if (ime == "Hrana6(Clone)" || ime == "Hrana7(Clone)") return 2.0f;
  return 1;
}

void PadajHrano::Start() {
  // The basket, below the shelves of the fridge screen it flies in.
  engine::Vector3 korpa = transform().parent() ? transform().parent()->position() : engine::Vector3{};
  krajnja_pozicija = {korpa.x + engine::Random::Range(-1.0f, 1.0f),
                      korpa.y - 4 + engine::Random::Range(0.06f, 0.15f), korpa.z};
  BezierTime = 0;
  engine::Vector3 p = transform().position();
  StartX = p.x;
  StartY = p.y;
  EndX = krajnja_pozicija.x;
  EndY = krajnja_pozicija.y;
  // The negative divisor puts the control point sideways between start and end, and ControllY lies
  // above a start that is higher than the end, so the food hops first: StartX 0, EndX 3 and q -1.5
  // give 2; StartY 3 and EndY 0 give 5.
  float q = engine::Random::Range(-1.7f, -1.3f);
  ControllX = StartX + (StartX - EndX) / q;
  ControllY = StartY + (StartY - EndY) / 1.5f;
  zPozicija = p.z;
  normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace = Koeficijent(gameObject().name());
  skace = true;
}

void PadajHrano::Update() {
  if (!skace) return;
  // A factor of 2 reaches the curve's end in half a second.
  BezierTime += normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace * engine::Time::deltaTime();
  float t = BezierTime, u = 1 - t;
  CurveX = u * u * StartX + 2 * t * u * ControllX + t * t * EndX;
  CurveY = u * u * StartY + 2 * t * u * ControllY + t * t * EndY;
  transform().setPosition({CurveX, CurveY, zPozicija});
  bool stigla = std::abs(CurveX - EndX) < 0.15f && std::abs(CurveY - EndY) < 0.15f;
  // The time limit and the height test catch a long frame that steps past the landing spot.
  if (stigla || CurveY < krajnja_pozicija.y - 0.2f || BezierTime > 1.5f) {
    skace = false;
    transform().setPosition(krajnja_pozicija);
    gameObject().SetActive(false);
    engine::Destroy(gameObject());
  }
}

ENGINE_CLASS(PadajHrano, engine::Component);
