/*
 * Checks the byte frame that carries an HTTP answer between processes: Encode writes it, and
 * Decode reads it back under a body limit given by the caller. The first test covers round trips,
 * the second frames that Decode must refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/formats/HttpWire.h"

using namespace engine;
using namespace engine::httpwire;

TEST(HttpWire, AnAnswerComesBackAsItWasSent) {
  Answer sent;
  sent.status = 404;
  sent.failure = HttpFailure::TooLarge;
  sent.error = "body larger than 3 bytes";
  // The zero byte and 0xff show that the body is not handled as text. Its 5 bytes exactly meet the
  // limit passed to Decode.
  sent.body = {0, 'c', 'a', 't', 0xff};
  const auto got = Decode(Encode(sent), 5);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, 404);
  EXPECT_EQ(got->failure, HttpFailure::TooLarge);
  EXPECT_EQ(got->error, sent.error);
  EXPECT_EQ(got->body, sent.body);

  Answer empty;
  const auto none = Decode(Encode(empty), 0);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->status, 0);
  EXPECT_TRUE(none->body.empty() && none->error.empty());

  Answer wordy;
  // Ten bytes too many: the text comes back cut to the limit, and the frame is still accepted.
  wordy.error.assign(kMaxErrorBytes + 10, 'e');
  const auto cut = Decode(Encode(wordy), 0);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->error.size(), kMaxErrorBytes);
}

TEST(HttpWire, AFrameThatIsNotWholeOrOverTheLimitsIsRefused) {
  Answer a;
  a.status = 200;
  a.error = "ok";
  a.body = {'h', 'i'};
  const std::vector<uint8_t> good = Encode(a);
  // Changes one byte in a copy, leaving the good frame intact for the other cases.
  auto with = [&](size_t at, uint8_t value) {
    auto f = good;
    f[at] = value;
    return f;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> frame;
    size_t maxBody;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, 16},
      {"cut in the header", {good.begin(), good.begin() + 10}, 16},
      {"cut in the body", {good.begin(), good.end() - 1}, 16},
      {"a byte after it", [&] { auto f = good; f.push_back(0); return f; }(), 16},
      {"another magic", with(0, 'X'), 16},
      {"no such failure", with(8, 6), 16},
      {"error over its limit", with(11, 1), 1 << 20},
      {"body over the request's limit", good, 1},
      {"body length past any size", with(20, 0x80), 16},
  };
  for (const Case& c : cases) EXPECT_FALSE(Decode(c.frame, c.maxBody)) << c.what;
  // The unchanged frame passes with a limit equal to its 2-byte body, so the refusals above come
  // from the changes or the smaller limit.
  EXPECT_TRUE(Decode(good, 2));
}
