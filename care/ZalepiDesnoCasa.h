#pragma once
// The teeth-brushing scene's right glass: the suction tool.
#include "care/CasaZaAlat.h"

class ZalepiDesnoCasa : public CasaZaAlat<ZalepiDesnoCasa, 1> {};
