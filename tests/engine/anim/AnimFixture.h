#pragma once
// Shared pieces of the animation tests: a folder of assets written by the
// test, a component that records the methods called on it, and a state
// behaviour that records its callbacks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/base/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace animtest {

inline std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}

// Receives animation events and completion messages by name.
class Listener : public engine::Component {
 public:
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void Hit(engine::Value v) { calls.push_back("Hit " + v.Describe()); }
};

class AssetFolder : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("purrnova-anim-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::AssetsFolder::Set(dir);
    Trace().clear();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel) << text;
  }
  static void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(dt);
  }
};

}  // namespace animtest
