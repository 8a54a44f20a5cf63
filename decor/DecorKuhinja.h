#pragma once
// The kitchen's decoration catalogue and its stored state.
#include "decor/DecorKatalog.h"
#include "decor/DecorSobe.h"

class DecorKuhinja : public DecorKatalog<DecorSobaKuhinja> {};
