#pragma once
// On an interface text or a 3D text that is written in Arabic: shapes it
// for right-to-left display the first time it is enabled, and never again
// (a text changed later stays as it is set).
#include "engine/core/Component.h"

class FixArabUI : public engine::Component {
 public:
  bool sredjen = false;

  void OnEnable() override;
};
