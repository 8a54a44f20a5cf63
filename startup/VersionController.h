#pragma once
// The installed game's version as the host's package manager reports it.
#include <string>

class VersionController {
 public:
  static std::string GetCurrentVersionName();
};
