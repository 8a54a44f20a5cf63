/*
 * Queues pointer, touch and key events and checks what a game reads from Input frame by frame.
 * Events enter by direct calls or by text commands, wait in a queue, and become readable when a
 * frame is stepped, so the tests feed first, step, then read. The queue spreads a press, a move
 * and a release of one finger over separate frames, so that a quick tap is not lost. The last test
 * covers the screen size, which Input does not take part in here.
 */
#include <gtest/gtest.h>

#include "engine/base/Commands.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

using engine::Input;
using engine::TouchPhase;

namespace {
// Stepping is what moves queued events into the readable state; without it the getters still show
// the previous frame.
void Frame() { engine::Runtime::Step(1.0 / 60); }

struct PointerFrame {
  bool down, held, up;
};
PointerFrame Pointer() { return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)}; }

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::RegisterCommands(); }
};
}  // namespace

TEST_F(InputTest, PressAndReleaseBeforeOneFrameStillGiveTwoFrames) {
  Input::PointerDown(10, 20);
  Input::PointerUp(12, 20);
  EXPECT_EQ(Input::pendingEvents(), 2u);

  Frame();
  PointerFrame f = Pointer();
  EXPECT_TRUE(f.down && f.held && !f.up);
  EXPECT_EQ(Input::mousePosition().x, 10);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  Frame();
  f = Pointer();
  EXPECT_TRUE(!f.down && !f.held && f.up);
  EXPECT_EQ(Input::mousePosition().x, 12);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  Frame();
  f = Pointer();
  EXPECT_TRUE(!f.down && !f.held && !f.up);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition().x, 12);  // the pointer stays where it left
  EXPECT_EQ(Input::pendingEvents(), 0u);

  // Two taps fed at once are two taps.
  Input::PointerDown(1, 1);
  Input::PointerUp(1, 1);
  Input::PointerDown(2, 2);
  Input::PointerUp(2, 2);
  // The four events need a frame each, because a press and a release never show together. Six
  // frames leave two spare to catch a press or release that is counted twice.
  int downs = 0, ups = 0;
  for (int i = 0; i < 6; ++i) {
    Frame();
    downs += Input::GetMouseButtonDown(0);
    ups += Input::GetMouseButtonUp(0);
    EXPECT_FALSE(Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0));
  }
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
}

TEST_F(InputTest, DriverCommandsGiveTouchPhasesAndSecondFinger) {
  ASSERT_TRUE(engine::Commands::Run("down 100 200")["ok"]);
  ASSERT_TRUE(engine::Commands::Run("move 130 240")["ok"]);
  // The third number is the finger id; the commands without it act on finger 0.
  ASSERT_TRUE(engine::Commands::Run("down 300 300 1")["ok"]);
  ASSERT_TRUE(engine::Commands::Run("up 130 240")["ok"]);

  Frame();  // both fingers down; finger 0's move waits for the next frame
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  Frame();
  engine::Touch first = Input::GetTouch(0);
  EXPECT_EQ(first.phase, TouchPhase::Moved);
  // From (100, 200) to (130, 240) is a step of (30, 40).
  EXPECT_EQ(first.deltaPosition, (engine::Vector2{30, 40}));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::mousePosition().y, 240);

  Frame();  // the release gets a frame of its own after the move
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_FALSE(Input::GetMouseButton(0));  // finger 1 is not the primary pointer
  // An index past the current touches gives a touch with finger id -1 instead of failing.
  EXPECT_EQ(Input::GetTouch(5).fingerId, -1);

  // Refused are missing, surplus and non-numeric arguments, a finger id of 99, values that are not
  // finite, 1e39 because it exceeds the range of a float, and a missing or unknown key name.
  for (const char* bad :
       {"down 1", "down a b", "move 1 2 3 4", "up 1 2 99", "down nan 2", "down 1e39 2", "key", "key nosuchkey"})
    EXPECT_FALSE(engine::Commands::Run(bad)["ok"]) << bad;
}

TEST_F(InputTest, DeveloperKeysReadOnlyWhenSwitchedOn) {
  EXPECT_FALSE(Input::devKeys());
  // The answer holds the name in lower case and tells whether the game will read the key.
  auto r = engine::Commands::Run("key W");
  EXPECT_EQ(r["key"], "w");
  EXPECT_EQ(r["reads"], false);
  engine::Commands::Run("key back");
  Frame();
  EXPECT_FALSE(Input::GetKeyDown("w"));
  EXPECT_FALSE(Input::GetKey("w"));
  EXPECT_TRUE(Input::GetBackDown());  // the back key is no developer key
  Frame();
  EXPECT_FALSE(Input::GetKeyUp("w"));
  EXPECT_TRUE(Input::GetBackUp());
  // The back key also answers to the name "escape", even with developer keys off.
  EXPECT_TRUE(Input::GetKeyUp("escape"));

  Input::SetDevKeys(true);
  // Key names match in any letter case, so these two calls press and release the same key. Like a
  // pointer tap, the pair takes two frames.
  Input::Key("Space", true);
  Input::Key("space", false);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetKey("SPACE"));
  Frame();
  EXPECT_FALSE(Input::GetKey("space"));
  EXPECT_TRUE(Input::GetKeyUp("space"));
}

TEST_F(InputTest, ScreenDefaultsToUprightPhoneAndRefusesBadSizes) {
  EXPECT_EQ(engine::Screen::width(), 540);
  EXPECT_EQ(engine::Screen::height(), 960);
  engine::Screen::Set(0, 100);
  EXPECT_EQ(engine::Screen::width(), 540);
  engine::Screen::Set(1080, 1920);
  EXPECT_EQ(engine::Screen::height(), 1920);
}
