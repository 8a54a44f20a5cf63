/*
 * Checks that an asynchronous resize filters, names and delivers its result properly, and how
 * sizes that cannot be met are answered. WaitIdle must come before RunPending: the first lets the
 * resize finish, the second runs the callback that hands over the texture.
 */
#include <gtest/gtest.h>

#include "engine/base/MainThread.h"
#include "engine/picture/TextureScale.h"

using namespace engine;

TEST(TextureScale, AsyncResizeArrivesOnTheMainThreadSmooth) {
  // A horizontal ramp with a vertical one in green.
  Texture2D src(256, 128, TextureFormat::RGB24);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 256; ++x) src.SetPixel32(x, y, {uint8_t(x), uint8_t(y * 2), 0, 255});
  src.setName("Page");
  std::shared_ptr<Texture2D> got;
  int calls = 0;
  TextureScale::BilinearAsync(src, 64, 32, [&](std::shared_ptr<Texture2D> t) {
    got = std::move(t);
    ++calls;
  });
  src.SetPixel32(0, 0, {255, 255, 255, 255});  // the source was copied at the call
  TextureScale::WaitIdle();
  EXPECT_EQ(calls, 0);  // only the main thread's next step delivers
  MainThread::RunPending();
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->width(), 64);
  EXPECT_EQ(got->height(), 32);
  EXPECT_EQ(got->format(), TextureFormat::RGB24);
  EXPECT_EQ(got->name(), "Page");
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      Color32 c = got->GetPixel32(x, y);
      // Centre of destination pixel x sits over source x*4 + 1.5.
      ASSERT_NEAR(c.r, x * 4 + 1.5, 1.0) << x << "," << y;
      // Green climbs by 2 per source row, so the expected value and the tolerance both double: row
      // 31 expects (124 + 1.5) * 2 = 251.
      ASSERT_NEAR(c.g, (y * 4 + 1.5) * 2, 2.0) << x << "," << y;
      ASSERT_EQ(c.a, 255);
    }
}

TEST(TextureScale, BadSizesAnswerNothing) {
  Texture2D src(4, 4);
  EXPECT_EQ(TextureScale::Bilinear(src, 0, 4), nullptr);
  int calls = 0;
  // Starts non-null, so the null check below proves that the callback really ran with null.
  std::shared_ptr<Texture2D> got = Texture2D::Create(1, 1);
  TextureScale::BilinearAsync(src, 4, -1, [&](std::shared_ptr<Texture2D> t) {
    got = std::move(t);
    ++calls;
  });
  TextureScale::WaitIdle();
  MainThread::RunPending();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
  // One axis grows from 4 to 9 while the other shrinks from 4 to 3.
  auto up = TextureScale::Bilinear(src, 9, 3);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->width(), 9);
}
