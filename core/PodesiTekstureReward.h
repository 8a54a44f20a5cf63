#pragma once
// A reward picture that shows one of its icons: entry `ikonica` of
// `ikonice` when switched on, every other one hidden.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"

class PodesiTekstureReward : public engine::Component {
 public:
  std::shared_ptr<engine::Material> mat11;  // kept for the scenes; not read
  std::vector<engine::Ref<engine::GameObject>> ikonice;
  int ikonica = 0;

  void OnEnable() override;
};
