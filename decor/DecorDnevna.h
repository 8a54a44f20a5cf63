#pragma once
// The living room's decoration catalogue and its stored state.
#include "decor/DecorKatalog.h"
#include "decor/DecorSobe.h"

class DecorDnevna : public DecorKatalog<DecorSobaDnevna> {};
