#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/DataFolder.h"
#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"
#include "platform/Services.h"

// Each test gets its own private data folder and drives frames by hand.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "purr-platform-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    ASSERT_NE(made, nullptr);
    dir_ = made;
    engine::DataFolder::Set(dir_);
  }
  void TearDown() override {
    // Services hold threads and open files in the folder; drop them first.
    engine::ProcessState::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // One frame: the platform's tick, then what was posted to the main thread.
  static void Frame(double dt = 0.02) {
    platform::Services::Update(dt);
    engine::MainThread::RunPending();
  }
  static void Frames(double seconds, double dt = 0.1) {
    for (double t = 0; t < seconds; t += dt) Frame(dt);
  }
  std::filesystem::path dir_;
};
