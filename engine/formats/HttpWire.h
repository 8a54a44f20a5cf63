#pragma once
// How a download's outcome comes back from the fetcher process (the
// purrnova-fetch executable, which runs one request and exits): one frame on
// its standard output, read whole once the output closes.
//
//   "PNF1", status (int32), failure (uint8), error length (uint32),
//   body length (uint64), the error's bytes, the body's bytes
//
// Numbers are little-endian. The game trusts nothing in it: a frame cut
// short, with bytes after it, or with lengths over the request's limits is
// refused whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/formats/Http.h"

namespace engine::httpwire {

struct Answer {
  int status = 0;
  HttpFailure failure = HttpFailure::None;
  std::string error;
  std::vector<uint8_t> body;
};

inline constexpr size_t kHeaderBytes = 4 + 4 + 1 + 4 + 8;
inline constexpr size_t kMaxErrorBytes = 4096;

// The most a well-formed frame can take for a body limit of maxBody.
size_t MaxFrameBytes(size_t maxBody);

// An error longer than kMaxErrorBytes is cut to it.
std::vector<uint8_t> Encode(const Answer& answer);
std::optional<Answer> Decode(std::span<const uint8_t> frame, size_t maxBody);

}  // namespace engine::httpwire
