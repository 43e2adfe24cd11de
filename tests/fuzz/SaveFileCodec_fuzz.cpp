// Feeds arbitrary bytes to the save-file reader. Besides never crashing, whatever it reads must
// write and read back to the very same bytes.

#include <cstddef>
#include <cstdint>

#include "core/SaveFileCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SaveFileCodec::Decoded read = SaveFileCodec::decode({data, size});
  if (!read) return 0;
  const std::vector<std::uint8_t> bytes = SaveFileCodec::encode(*read.stats);
  const SaveFileCodec::Decoded again = SaveFileCodec::decode(bytes);
  if (!again || SaveFileCodec::encode(*again.stats) != bytes) __builtin_trap();
  return 0;
}
