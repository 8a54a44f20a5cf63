#pragma once
// The sorting layers of 2D drawing, back to front. A renderer on a later
// layer draws over one on an earlier layer whatever their orders; within a
// layer the higher sorting order draws over the lower. A layer's id is its
// place in this table ("Default" is 0).
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static const std::vector<std::string>& Names();
  // -1 when there is no such layer.
  static int IdOf(const std::string& name);
  // "Default" for an unknown id.
  static const std::string& NameOf(int id);
};

}  // namespace engine
