#pragma once
// Marks the object that would start crash reporting; crash reports are not
// collected, so it has no behaviour.
#include "engine/core/Component.h"

class CrashlyticsInit : public engine::Component {};
