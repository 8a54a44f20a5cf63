#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace {
// Every test starts from a fresh process as far as the game can tell.
class FreshProcess : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    engine::ProcessState::ResetAll();
    engine::Log::Clear();
  }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetEcho(false);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
  return RUN_ALL_TESTS();
}
