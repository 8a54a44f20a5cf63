#pragma once
// On the cat's model in the scenes other than the dress-up room: at start
// shows the hat or hair of the costume she wears, or else her own hat or
// hairstyle, and gives the few that need it their texture. Indexes the
// scene's arrays do not reach are logged and skipped.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PodesiKapeKoseDrugeScene : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> kapeKoseKostimi;  // by costume index
  std::vector<engine::Ref<engine::GameObject>> kapeKoseRegular;  // by hat or hairstyle index
  std::string pathToResourcesHair = "Avatar/Kose/Default/";

  void Start() override;
};

// The empty glasses component of other scenes.
class PodesiNaocareDrugaScena : public engine::Component {};
