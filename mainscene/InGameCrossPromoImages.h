#pragma once
// A tappable picture frame that shows, every 15 seconds, the picture of one
// of the maker's other apps, preferring those the device does not have, and
// opens that app (or its store page) when tapped. Child k is the picture of
// package k of the settings' crossPromoPackages.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Camera.h"

class InGameCrossPromoImages : public engine::Component {
 public:
  static constexpr int kBrojAplikacija = 6;
  static constexpr float kTrajanjeSlike = 15;

  double time = 0;  // scene clock: when the next picture is due
  engine::Ref<engine::Camera> cam;
  int lastshownIndex = -1;  // the picture on show; -1 before the first

  void OnEnable() override;
  void Update() override;

  void PromeniSliku();
  // The next picture: a random app that is not installed and not on show,
  // else any of the six.
  int IzaberiIndeks() const;
  void OtvoriAplikaciju(int index);
};
