#pragma once
// Shared pieces of the animation tests: a component that records the
// methods called on it, a trace the state behaviours write, and the
// assets folder of the engine-core tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "tests/engine/core/CoreFixture.h"

namespace animtest {

// Cleared before each test by the folder fixture.
using coretest::Trace;

// Receives animation events and completion messages by name.
class Listener : public engine::Component {
 public:
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void Hit(engine::Value v) { calls.push_back("Hit " + v.Describe()); }
};

// A folder of assets written by the test, and frames stepped by it.
using AssetFolder = coretest::SceneFolder;

}  // namespace animtest
