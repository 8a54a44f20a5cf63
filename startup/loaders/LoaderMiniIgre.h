#pragma once
// The return loader of the mini-game scenes: switched on by their end and
// pause screens, it puts a random splash picture on its child "splash 1"
// and goes back, as the entry loader does, through the in-between scene to
// the main scene.
#include "startup/loaders/LoaderUlaz.h"

class LoaderMiniIgre : public LoaderUlaz {
 public:
  void Start() override;
};
