#pragma once
// Match-3's pause screen: opening it pauses the level, resume plays on,
// restart begins the run again from level 1.
#include "minigames/board/PauseScript.h"

class PauseScriptConnect : public PauseScript {
 public:
  void OnEnable() override;
  void KlikNa2DObjekat(const std::string& ime) override;
};
