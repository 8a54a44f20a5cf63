// Any bytes as a slot file or cloud snapshot: the decoder answers a record
// or nothing, never crashes, and a record it accepts encodes back to the
// very same bytes.
#include <cstdlib>
#include <span>

#include "core/PlayerPrefsData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  auto d = PlayerPrefsData::Decode(bytes);
  if (d) {
    auto again = d->Encode();
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
  }
  return 0;
}
