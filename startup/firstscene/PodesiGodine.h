#pragma once
// Writes the years on the year list's labels: child k of the content shows
// 2020 - k on its first child's text; child 0 is the list's top spacer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class PodesiGodine : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> content;  // empty: this object

  void Start() override;
};
