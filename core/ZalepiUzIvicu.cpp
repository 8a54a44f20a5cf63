/*
 * Turns the edge pixel named by a subclass into a world x through that subclass's camera and moves
 * the object there, at the start and after each resume.
 */
#include "core/ZalepiUzIvicu.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

void ZalepiUzIvicu::OnApplicationPause(bool pauza) {
  if (pauza || !gameObject().activeInHierarchy()) return;
  // Dropping a wait still pending keeps two quick resumes from running the coroutine twice.
  StopCoroutine("PosleNastavka");
  StartCoroutine("PosleNastavka", PosleNastavka());
}

engine::Routine ZalepiUzIvicu::PosleNastavka() {
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForEndOfFrame{};
  Zalepi();
}

void ZalepiUzIvicu::Zalepi() {
  engine::Camera* kamera = Kamera();
  // Without a camera both the object and xPoz stay as they are.
  if (!kamera) return;
  xPoz = kamera->ScreenToWorldPoint({IvicaX(), 0, 0}).x;
  auto& t = transform();
  t.setPosition({xPoz, t.position().y, t.position().z});
}

float zalepiDesno::IvicaX() const { return static_cast<float>(engine::Screen::width()); }

ENGINE_CLASS(ZalepiUzIvicu, engine::Component).Field(ENGINE_FIELD(ZalepiUzIvicu, xPoz));
ENGINE_CLASS(zalepiDesno, ZalepiUzIvicu).Field(ENGINE_FIELD(zalepiDesno, GlavnaKameran));
ENGINE_CLASS(zalepiLevo, ZalepiUzIvicu).Field(ENGINE_FIELD(zalepiLevo, GlavnaKamera));
