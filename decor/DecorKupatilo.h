#pragma once
// The bathroom's decoration catalogue and its stored state.
#include "decor/DecorKatalog.h"
#include "decor/DecorSobe.h"

class DecorKupatilo : public DecorKatalog<DecorSobaKupatilo> {};
