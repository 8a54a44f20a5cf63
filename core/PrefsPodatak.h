#pragma once
// One entry of the preferences' key registry: a key and the type it was
// first written as.
#include <string>

struct PrefsPodatak {
  static constexpr int kFloat = 1;
  static constexpr int kInt = 2;
  static constexpr int kString = 3;

  std::string key;
  int tip = 0;
};
