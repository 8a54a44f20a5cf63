/*
 * Places the bar's fill and marker from one progress value and runs the star's spin. StigaoEfekat
 * starts Zavrti, which holds rotateStar on for 0.2 seconds, and Update turns the star while that
 * flag is set.
 */
#include "core/ChargeControll.h"

#include "engine/core/ClassRegistry.h"

void ChargeControll::SetProgress(float prog) {
  // At 0.5 the fill is scaled to 106 and the marker stands at 0.515.
  if (scaleObj) scaleObj->transform().setLocalScale({prog * 212, 1, 1});
  if (movingObj) movingObj->transform().setLocalPosition({prog * 1.03f, 0, 0});
}

void ChargeControll::StigaoEfekat() {
  // Without this, a star arriving 0.15 seconds after another would have its spin cut short by the
  // first routine's end.
  StopCoroutine(spin_);
  spin_ = StartCoroutine(Zavrti());
}

engine::Routine ChargeControll::Zavrti() {
  rotateStar = true;
  co_await engine::WaitForSeconds{0.2f};
  rotateStar = false;
}

void ChargeControll::Update() {
  if (rotateStar && star) star->transform().Rotate({0, 0, rotateSpeed});
}

void ChargeControll::OnDisable() {
  StopCoroutine(spin_);
  // The stopped routine never reaches its own reset, so the star would still be spinning when the
  // object comes back.
  rotateStar = false;
}

ENGINE_CLASS(ChargeControll, engine::Component)
    .Field(ENGINE_FIELD(ChargeControll, scaleObj))
    .Field(ENGINE_FIELD(ChargeControll, movingObj))
    .Field(ENGINE_FIELD(ChargeControll, star))
    .Field(ENGINE_FIELD(ChargeControll, rotateSpeed))
    .Field(ENGINE_FIELD(ChargeControll, rotateStar))
    .Method(ENGINE_METHOD(ChargeControll, SetProgress))
    .Method(ENGINE_METHOD(ChargeControll, StigaoEfekat))
    .Method(ENGINE_METHOD(ChargeControll, PointsAdded));
