#pragma once
// The return loader of the mini-game scenes: switched on by their end and
// pause screens, it goes back through the in-between scene to the main scene.
#include "startup/loaders/NapustajuciLoader.h"

class LoaderMiniIgre : public NapustajuciLoader {
};
