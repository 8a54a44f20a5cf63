#pragma once
// The save controller's splash: a random splash picture, as the leaving
// loaders show; the save controller itself records the main scene and
// loads the in-between scene.
#include "startup/loaders/NapustajuciLoader.h"

class LoaderSaveLoad : public NapustajuciLoader {
 public:
  void Start() override { NasumicnaSlika(); }
};
