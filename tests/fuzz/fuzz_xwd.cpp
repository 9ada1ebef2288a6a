// Screen-capture converter: an accepted window dump gives an opaque picture
// of exactly width x height RGBA pixels within the size limit.
#include "fuzz_support.h"
#include "xwd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  XwdPicture picture;
  std::string error;
  if (DecodeXwd({data, size}, picture, error)) {
    FUZZ_CHECK(picture.width >= 1 && picture.width <= 16384 && picture.height >= 1 && picture.height <= 16384);
    FUZZ_CHECK(picture.rgba.size() == std::size_t{picture.width} * picture.height * 4);
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) FUZZ_CHECK(picture.rgba[i] == 255);
  } else {
    FUZZ_CHECK(!error.empty() && picture.rgba.empty());
  }
  return 0;
}
