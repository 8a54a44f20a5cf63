#pragma once
// The second analytics service: configured with its key, it sends nothing.
#include <string>

#include "engine/core/Component.h"

class FlurryStart : public engine::Component {
 public:
  // Twenty upper-case letters and digits, from the platform settings.
  std::string FLURRY_API_KEY;

  void Awake() override;
  static void LogFlurryEvent(const std::string&) {}
};
