/*
 * Lifecycle steps append lines such as "A.Awake" to one shared list, so a test can compare the
 * order of steps across objects as a vector of strings. The fixture points the assets folder at a
 * fresh temporary directory and empties the list before each test, then restores the folder and
 * deletes the directory. A test writes its files, sets the build list, loads a scene and steps the
 * frames itself.
 */
#pragma once
// Shared pieces of the engine-core tests: a component that records its
// steps, and a folder of scene files written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/DataFolder.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace coretest {

// A static inside an inline function is one object for the whole program, so every source file
// that includes this header shares the list.
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}

class Recorder : public engine::Component {
 public:
  std::string label;
  int hits = 0;
  engine::Ref<engine::GameObject> friendObject;
  engine::Ref<Recorder> friendRecorder;
  std::vector<int> numbers;

  std::string Who() const { return label.empty() ? gameObject().name() : label; }
  void Awake() override { Trace().push_back(Who() + ".Awake"); }
  void OnEnable() override { Trace().push_back(Who() + ".OnEnable"); }
  void Start() override { Trace().push_back(Who() + ".Start"); }
  void Update() override { Trace().push_back(Who() + ".Update"); }
  void OnDisable() override { Trace().push_back(Who() + ".OnDisable"); }
  void OnDestroy() override { Trace().push_back(Who() + ".OnDestroy"); }
  void Hit() { ++hits; }
  void HitBy(int n) { hits += n; }
};

// A folder of assets for one test, with its own scene build list.
class SceneFolder : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  std::filesystem::path previousAssets;
  void SetUp() override {
    previousAssets = engine::AssetsFolder::Path();
    // The process id and the test name keep test processes running side by side out of each
    // other's files; the directory is still wiped first in case an earlier run left one of the
    // same name.
    dir = std::filesystem::temp_directory_path() /
          ("purrnova-core-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    engine::AssetsFolder::Set(dir);
    Trace().clear();
  }
  void TearDown() override {
    engine::AssetsFolder::Set(previousAssets);
    std::filesystem::remove_all(dir);
  }
  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel) << text;
  }
  void Scenes(std::vector<std::string> names) { engine::SceneManager::SetBuildList(std::move(names)); }
  static void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(dt);
  }
};

}  // namespace coretest
