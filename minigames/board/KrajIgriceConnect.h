#pragma once
// Match-3's end screen: the run's coins (already paid during play), its
// score and the best run under Kljuc::ConnectHighScore, published to the
// match-3 leaderboard. Leaving or restarting starts the run score anew.
#include "engine/gfx/TextMesh.h"
#include "minigames/board/KrajIgrice.h"

class KrajIgriceConnect : public KrajIgrice {
 public:
  engine::Ref<engine::TextMesh> brojKoina, score, highScore;

  void OnEnable() override;
  void OnDisable() override;
  void KlikNa2DObjekat(const std::string& ime) override;
};
