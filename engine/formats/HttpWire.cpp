/*
 * Packs an Answer into one byte frame and unpacks it again. Encode and Decode share the fixed
 * offsets 0, 4, 8, 9 and 13, so a layout change must be made in both.
 */
#include "engine/formats/HttpWire.h"

#include <algorithm>
#include <cstring>

namespace engine::httpwire {
namespace {
constexpr char kMagic[4] = {'P', 'N', 'F', '1'};

void Put(uint8_t* at, uint64_t value, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Does no bounds check: the caller makes sure that at + bytes lies within the span. Bytes 2C 01
// read as 300.
uint64_t Get(std::span<const uint8_t> in, size_t at, size_t bytes) {
  uint64_t v = 0;
  for (size_t i = 0; i < bytes; ++i) v |= uint64_t(in[at + i]) << (8 * i);
  return v;
}
}  // namespace

size_t MaxFrameBytes(size_t maxBody) {
  const size_t fixed = kHeaderBytes + kMaxErrorBytes;
  // Compared by subtraction because maxBody + fixed could wrap. With fixed at 21 + 4096 = 4117, a
  // limit of 1000 gives 5117.
  return maxBody > SIZE_MAX - fixed ? SIZE_MAX : maxBody + fixed;
}

std::vector<uint8_t> Encode(const Answer& answer) {
  const size_t errorBytes = std::min(answer.error.size(), kMaxErrorBytes);
  std::vector<uint8_t> out(kHeaderBytes + errorBytes + answer.body.size());
  uint8_t* at = out.data();
  std::memcpy(at, kMagic, 4);
  Put(at + 4, static_cast<uint32_t>(answer.status), 4);
  Put(at + 8, static_cast<uint8_t>(answer.failure), 1);
  Put(at + 9, errorBytes, 4);
  Put(at + 13, answer.body.size(), 8);
  if (errorBytes) std::memcpy(at + kHeaderBytes, answer.error.data(), errorBytes);
  if (!answer.body.empty()) std::memcpy(at + kHeaderBytes + errorBytes, answer.body.data(), answer.body.size());
  return out;
}

std::optional<Answer> Decode(std::span<const uint8_t> frame, size_t maxBody) {
  if (frame.size() < kHeaderBytes || std::memcmp(frame.data(), kMagic, 4) != 0) return std::nullopt;
  const uint64_t failure = Get(frame, 8, 1);
  const uint64_t errorBytes = Get(frame, 9, 4);
  const uint64_t bodyBytes = Get(frame, 13, 8);
  if (failure > static_cast<uint64_t>(HttpFailure::Cancelled) || errorBytes > kMaxErrorBytes || bodyBytes > maxBody)
    return std::nullopt;
  // An error of 5 bytes and a body of 10 need exactly 36 bytes. The first check keeps this
  // subtraction from wrapping.
  if (frame.size() - kHeaderBytes != errorBytes + bodyBytes) return std::nullopt;
  Answer a;
  // Going through int32_t restores the sign: FF FF FF FF reads as -1.
  a.status = static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(Get(frame, 4, 4))));
  a.failure = static_cast<HttpFailure>(failure);
  const auto* text = frame.data() + kHeaderBytes;
  a.error.assign(text, text + errorBytes);
  a.body.assign(text + errorBytes, frame.data() + frame.size());
  return a;
}

}  // namespace engine::httpwire
