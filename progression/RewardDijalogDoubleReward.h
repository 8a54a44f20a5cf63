#pragma once
// The doubled-reward dialog of the main scene (dialog 32): after the
// level-up's double-reward video, twice the level's coins and diamonds as
// plain numbers. Its buttons lead to the after-outro dialog when that is
// due; the back key only closes.
#include <string>

#include "mainscene/DijalogSkelet.h"

namespace engine {
class TextMesh;
}

class RewardDijalogDoubleReward : public DijalogSkelet {
 public:
  // Set by the item-unlock logic before it opens the dialog.
  static inline int coins = 0;
  static inline int diamonds = 0;

  engine::Ref<engine::TextMesh> coinsReward;
  engine::Ref<engine::TextMesh> diamondsReward;

  RewardDijalogDoubleReward() { imeDijaloga = "RewardDijalogDoubleReward"; }

  void OnEnable() override;
  void OnDisable() override;
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;
  void Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten) override;
};
