#pragma once
// The HUD's experience bar: a fill scaled along x, a marker at its end and
// a star that spins for a moment when a flying level star reaches it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ChargeControll : public engine::Component {
 public:
  engine::Ref<engine::GameObject> scaleObj;
  engine::Ref<engine::GameObject> movingObj;
  engine::Ref<engine::GameObject> star;
  float rotateSpeed = 10;  // degrees per frame
  bool rotateStar = false;

  void Update() override;
  void OnDisable() override;

  // `prog` 0..1 of the bar, in the bar's own units: the fill is 212 long,
  // the marker travels 1.03.
  void SetProgress(float prog);
  // Restarts the short star spin.
  void StigaoEfekat();
  void PointsAdded(int) {}

 private:
  engine::Routine Zavrti();
  engine::RoutineHandle spin_;
};
