#pragma once
// Match-3's second double-coins screen: the bonus about to be missed, one
// more chance at the video; refusing ends the run on the end screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"

namespace engine {
class AudioSource;
}

class DoubleCoins2Connect : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> brojKoinaBonus;
  engine::Ref<engine::AudioSource> KlikZvuk;
  engine::Ref<engine::GameObject> rez2dKamera, krajEkran;

  void OnEnable() override;
  void Update() override;
  void KlikNa2DObjekat(const std::string& ime);

 private:
  bool prikazan_ = false;
};
