#pragma once
// A private data folder with the preferences store open in it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/base/DataFolder.h"
#include "engine/base/ProcessState.h"
#include "engine/store/Store.h"

class StoreFixture : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "purr-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    Reopen();
  }
  void TearDown() override {
    engine::ProcessState::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // A new process over what was saved to disk.
  void Reopen() {
    engine::ProcessState::ResetAll();
    engine::DataFolder::Set(dir);
    engine::Store::Open(engine::Store::DefaultFile());
  }
};
