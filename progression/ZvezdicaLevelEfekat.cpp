/*
 * Moves the object along a cubic Bezier curve and reports to its parent at the end. Start records
 * the start point and the target and sets `move`, without which Update does nothing. Each Update
 * then advances BezierTime, places and turns the object, and calls Stigao once the time reaches 1
 * or the target is within 0.01.
 */
#include "progression/ZvezdicaLevelEfekat.h"

#include "core/ChargeControll.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ZvezdicaLevelEfekat::Start() {
  startPosition = transform().position();
  if (engine::GameObject* t = engine::GameObject::Find("zvezdaTarget")) targetTrans = t;
  move = true;
}

engine::Vector3 ZvezdicaLevelEfekat::CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                               engine::Vector3 p2, engine::Vector3 p3) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void ZvezdicaLevelEfekat::Update() {
  if (!move) return;
  BezierTime += 2 * engine::Time::deltaTime();
  if (BezierTime < 1) {
    // The end point is read again in each frame, so the flight follows a target that moves. With
    // no target found, the curve leads back to its own start.
    const engine::Vector3 cilj = targetTrans ? targetTrans->transform().position() : startPosition;
    // c1 serves as both middle points and is a position, not an offset from the start. At t = 0.5
    // the weights are 0.125, 0.375, 0.375 and 0.125, so c1 counts for three quarters.
    transform().setPosition(CalculateCubicBezierPoint(BezierTime, startPosition, c1, c1, cilj));
    transform().Rotate({0, 0, -30});
    if ((transform().position() - cilj).magnitude() >= 0.01f) return;
  }
  Stigao();
}

void ZvezdicaLevelEfekat::Stigao() {
  // Looks at the direct parent alone; without a ChargeControll there, the star just goes.
  if (engine::Transform* roditelj = transform().parent())
    if (auto* bar = roditelj->gameObject().GetComponent<ChargeControll>()) bar->StigaoEfekat();
  move = false;
  engine::Destroy(gameObject());
}

ENGINE_CLASS(ZvezdicaLevelEfekat, engine::Component)
    .Field(ENGINE_FIELD(ZvezdicaLevelEfekat, move))
    .Field(ENGINE_FIELD(ZvezdicaLevelEfekat, targetTrans))
    .Field(ENGINE_FIELD(ZvezdicaLevelEfekat, startPosition))
    .Field(ENGINE_FIELD(ZvezdicaLevelEfekat, c1))
    .Field(ENGINE_FIELD(ZvezdicaLevelEfekat, BezierTime));
