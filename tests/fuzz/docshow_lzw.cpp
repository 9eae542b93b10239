// docshow's decoders on the input: as a compressed page record (expanded length, then the LZW
// code stream), and as a packed line of an uncompressed document.
#include <cstdint>
#include <string>

#include "docformat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string record(reinterpret_cast<const char *>(data), size);
  std::string out;
  LzwExpand(record, out);
  UnpackLine(record);
  return 0;
}
