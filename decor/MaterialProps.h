/*
 * Holds a texture's tiling, 1 by 1 unless set, with a resource path, and lists all three in
 * kFields, where a new field needs its own entry.
 */
#pragma once
// An element texture's tiling and resource.
#include <string>
#include <tuple>

#include "engine/core/MemberField.h"

struct MaterialProps {
  float xTiling = 1;
  float yTiling = 1;
  std::string pathToResource;
  static constexpr auto kFields = std::make_tuple(ENGINE_FIELD(MaterialProps, xTiling),
                                                  ENGINE_FIELD(MaterialProps, yTiling),
                                                  ENGINE_FIELD(MaterialProps, pathToResource));
};
