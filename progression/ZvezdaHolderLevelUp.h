#pragma once
// The holder of the level-up's big star. Its animation moves it between
// the middle of the screen and the dialog (the clips' events call SetState)
// and writes the level into it; each showing starts from where it first
// stood.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

class ZvezdaHolderLevelUp : public engine::Component {
 public:
  int starState = 0;
  engine::Ref<engine::GameObject> centerPosition;
  engine::Ref<engine::GameObject> dialogPosition;
  engine::Ref<engine::GameObject> dialogPosition2;
  engine::Vector3 scaleCenter{1, 1, 1};
  engine::Vector3 scaleDialog{1, 1, 1};
  engine::Ref<engine::TextMesh> levelText;
  engine::Ref<engine::TextMesh> levelNumberText;
  engine::Vector3 startPosition{};
  bool prviPut = true;
  float speed = 45;

  void OnEnable() override;
  // 0: under the screen's middle; 3: under the dialog; other states keep it.
  void SetState(int state);
  void SetTextsAndAnimate(const std::string& level, const std::string& broj);
};
