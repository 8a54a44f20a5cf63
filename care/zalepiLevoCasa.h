#pragma once
// The teeth-brushing scene's left glass: the brush.
#include "care/CasaZaAlat.h"

class zalepiLevoCasa : public CasaZaAlat<zalepiLevoCasa, 0> {};
