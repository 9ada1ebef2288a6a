// DDS reader: an accepted texture has a size within the limits, a mip chain
// the size allows, and every level's bytes inside the file.
#include <vector>

#include "fuzz_support.h"
#include "platform/image_dds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DdsImage image;
  std::string error;
  if (ParseDds(std::vector<std::uint8_t>(data, data + size), image, error)) {
    FUZZ_CHECK(image.width >= 1 && image.width <= kDdsMaxDimension);
    FUZZ_CHECK(image.height >= 1 && image.height <= kDdsMaxDimension);
    FUZZ_CHECK(image.mipCount >= 1 && (image.mipCount == 1 || (1u << (image.mipCount - 1)) <=
                                                                  std::max(image.width, image.height)));
    FUZZ_CHECK(image.layerCount >= 1 && image.layerCount <= kDdsMaxLayers);
    FUZZ_CHECK(!image.cube || (image.width == image.height && image.layerCount % 6 == 0));
    FUZZ_CHECK(image.levels.size() == std::size_t{image.layerCount} * image.mipCount);
    for (const DdsLevel& level : image.levels) {
      FUZZ_CHECK(level.width >= 1 && level.height >= 1 && level.size > 0);
      FUZZ_CHECK(level.offset <= image.bytes.size() && level.size <= image.bytes.size() - level.offset);
    }
  } else {
    FUZZ_CHECK(!error.empty() && image.levels.empty() && image.bytes.empty());
  }
  return 0;
}
