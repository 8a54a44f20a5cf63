#pragma once
// The pregnancy bar: how far into the 30 levels of a pregnancy she is, and
// the month caption. The caption's text holds the placeholder "[X]" as the
// text loader left it; the month replaces it once per loaded caption.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class PregnancyProgressionChargeControll : public engine::Component {
 public:
  engine::Ref<engine::GameObject> scaleObj;
  engine::Ref<engine::GameObject> movingObj;
  engine::Ref<engine::Text> weekText;

  void OnEnable() override;

  // 0..1 through the current pregnancy: the fill is 630 long, the marker
  // travels 3.08.
  void SetProgress(float p);
  void SrediNedeljuTrudnoce();
  // After a language change reloaded the caption.
  void SrediJezik() { SrediNedeljuTrudnoce(); }

  // Level 30, 60 ... count as a full bar.
  static float Napredak(int level);
  // 1..9; level 31 starts again at 1.
  static int Mesec(int level);

 private:
  engine::Routine PosleFrejma();
};
