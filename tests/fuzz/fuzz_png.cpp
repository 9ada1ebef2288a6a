// PNG reader: only PNG is accepted, within the size limit, with exactly
// width x height RGBA pixels.
#include <cstring>

#include "fuzz_support.h"
#include "platform/image_png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PngImage image;
  std::string error;
  if (DecodePng({data, size}, image, error)) {
    FUZZ_CHECK(size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0);
    FUZZ_CHECK(image.width >= 1 && image.width <= kPngMaxDimension);
    FUZZ_CHECK(image.height >= 1 && image.height <= kPngMaxDimension);
    FUZZ_CHECK(image.pixels.size() == std::size_t{image.width} * image.height * 4);
  } else {
    FUZZ_CHECK(!error.empty() && image.pixels.empty());
  }
  return 0;
}
