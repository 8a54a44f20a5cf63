#pragma once
// Marks of the room bar's fidget-spinner and free-diamonds buttons; the
// rooms read the taps on them by the objects' names.
#include "engine/core/Component.h"

class FidgetDugme : public engine::Component {};
class FreeShopDugme : public engine::Component {};
