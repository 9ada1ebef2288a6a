#include "platform/image_png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>

#include "platform/file_bytes.h"

bool ReadPngFile(const std::string& path, PngImage& image, std::string& error) {
  image = PngImage{};
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  if (bytes.size() > INT_MAX) {
    error = path + ": file is too large";
    return false;
  }
  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels)) {
    error = path + ": " + stbi_failure_reason();
    return false;
  }
  if (width <= 0 || height <= 0 || width > int(kPngMaxDimension) || height > int(kPngMaxDimension)) {
    error = path + ": image size " + std::to_string(width) + " x " + std::to_string(height) + " is not supported";
    return false;
  }
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4);
  if (!pixels) {
    error = path + ": " + stbi_failure_reason();
    return false;
  }
  image.width = static_cast<std::uint32_t>(width);
  image.height = static_cast<std::uint32_t>(height);
  image.pixels.assign(pixels, pixels + std::size_t{image.width} * image.height * 4);
  stbi_image_free(pixels);
  return true;
}

bool WritePngFile(const std::string& path, std::uint32_t width, std::uint32_t height,
                  const std::vector<std::uint8_t>& rgba) {
  if (width == 0 || height == 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
  return stbi_write_png(path.c_str(), static_cast<int>(width), static_cast<int>(height), 4, rgba.data(),
                        static_cast<int>(width * 4)) != 0;
}
