#pragma once
// A little star that flies along a curve, in half a second, from where it
// was made to the level star of the rooms' bar ("zvezdaTarget"), spinning
// as it goes; on arrival the bar's star spins and this one goes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ZvezdicaLevelEfekat : public engine::Component {
 public:
  bool move = false;
  engine::Ref<engine::GameObject> targetTrans;
  engine::Vector3 startPosition{};
  engine::Vector3 c1{97.94992f, 1.841097f, 0};  // the curve's control point
  float BezierTime = 0;                         // 0 to 1 along the curve

  void Start() override;
  void Update() override;

  static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                   engine::Vector3 p2, engine::Vector3 p3);

 private:
  void Stigao();
};
