// X window dumps (as Xvfb writes its -fbdir frame buffer) turned into
// pictures, for screenshots of the real screen.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// RGBA rows top first, alpha 255.
struct XwdPicture {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Decodes a dump of 32 bits per pixel; false with error ("not a window
// dump" and the like) for anything else.
bool DecodeXwd(std::span<const uint8_t> bytes, XwdPicture& picture, std::string& error);

// Converts a dump file to a PNG. False with a message on stderr when the
// dump cannot be decoded or the picture cannot be written.
bool ConvertXwdToPng(const std::string& xwdPath, const std::string& pngPath);
