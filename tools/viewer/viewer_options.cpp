/*
 * Turns the command line into ViewerOptions in one pass from left to right. An option that takes a
 * value consumes the next argument, and the arguments that are not options are the mesh and the
 * output, in that order. Whatever depends on several options is settled after the loop, so their
 * order does not matter, and a repeated option replaces the earlier value. On failure the options
 * may be partly filled in.
 */
#include "viewer_options.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

const char* const kViewerUsage =
    "Usage: gearwrack-view [options] MESH OUTPUT.png\n"
    "\n"
    "Renders a .mesh file to a PNG picture without a display, with a camera\n"
    "that frames the whole mesh.\n"
    "\n"
    "Options:\n"
    "  --anim FILE        pose the mesh with this .anim clip (default: bind pose)\n"
    "  --time SECONDS     time in the clip (default 0)\n"
    "  --program NAME     static, cel or hologram (default: cel with --anim,\n"
    "                     static without)\n"
    "  --size WxH         picture size in pixels, 16 to 4096 (default 512x512)\n"
    "  --yaw RADIANS      turn the camera about the mesh (default 0.5; 0 looks\n"
    "                     along +Z)\n"
    "  --pitch RADIANS    look down by this angle, -1.5 to 1.5 (default 0.3)\n"
    "  --game-dir DIR     directory with shaders/ and Assets/ (default: ../game\n"
    "                     beside the tool when it has shaders/, else the\n"
    "                     current directory)\n"
    "  --help             show this text\n"
    "\n"
    "Exit status: 0 when the picture was written, 1 for a bad command line,\n"
    "2 for a mesh or clip that cannot be used, 3 when drawing or writing fails.\n";

namespace {

// The whole text has to be consumed: "12px", an empty text, a leading space or a leading plus sign
// is refused. The value may still have been changed, as "12px" stores 12 before the end check
// fails.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  auto [stop, problem] = std::from_chars(text.data(), end, value);
  return problem == std::errc() && stop == end;
}

// Splits at the first x, so "640x480x2" fails on its second half. The lower limit also rules out
// zero and negative sizes, which matters because the camera divides by the height.
bool ParseSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  if (!ParseNumber(text.substr(0, x), width) || !ParseNumber(text.substr(x + 1), height)) return false;
  return width >= 16 && height >= 16 && width <= 4096 && height <= 4096;
}

bool ParseProgram(std::string_view text, ViewerProgram& program) {
  if (text == "static") program = ViewerProgram::Static;
  else if (text == "cel") program = ViewerProgram::Cel;
  else if (text == "hologram") program = ViewerProgram::Hologram;
  else return false;
  return true;
}

bool ParseAngle(std::string_view text, float limit, float& angle) {
  return ParseNumber(text, angle) && std::isfinite(angle) && std::fabs(angle) <= limit;
}

// Applies one option that takes a value; false when the value is bad.
bool ApplyValue(std::string_view name, std::string_view value, ViewerOptions& options) {
  // An empty value is refused here because an empty clipPath means that no clip was given.
  if (name == "--anim") return !(options.clipPath = value).empty();
  // from_chars accepts "inf" and "nan", so the finite check is what keeps them out of the clip's
  // evaluation.
  if (name == "--time") return ParseNumber(value, options.clipTime) && std::isfinite(options.clipTime);
  if (name == "--program") return options.programGiven = ParseProgram(value, options.program);
  if (name == "--size") return ParseSize(value, options.width, options.height);
  if (name == "--yaw") return ParseAngle(value, 1000.0f, options.yaw);
  // 1.5 stays just short of a quarter turn (about 1.571), where the view would run parallel to the
  // camera's up vector and leave it no sideways axis.
  if (name == "--pitch") return ParseAngle(value, 1.5f, options.pitch);
  if (name == "--game-dir") return !(options.gameDirectory = value).empty();
  return false;
}

// Keep this list in step with ApplyValue: a name only there is reported as unknown, and a name
// only here as having a bad value.
bool TakesValue(std::string_view name) {
  for (const char* known : {"--anim", "--time", "--program", "--size", "--yaw", "--pitch", "--game-dir"})
    if (name == known) return true;
  return false;
}

}  // namespace

bool ParseViewerOptions(int argc, const char* const* argv, ViewerOptions& options, std::string& error) {
  std::string files[2];
  int fileCount = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      // Returns at once, with the file paths still empty, so callers must test showHelp before
      // using them.
      options.showHelp = true;
      return true;
    }
    if (TakesValue(argument)) {
      if (i + 1 >= argc) return error = std::string(argument) + " needs a value", false;
      // The next argument is taken even when it starts with a dash, which lets "--yaw -0.5" work.
      // i has moved on by then, so the message quotes the value.
      if (!ApplyValue(argument, argv[++i], options))
        return error = "bad value for " + std::string(argument) + ": '" + argv[i] + "'", false;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      return error = "unknown option " + std::string(argument), false;
    } else if (fileCount < 2) {
      files[fileCount++] = argument;
    } else {
      return error = "too many file arguments ('" + std::string(argument) + "')", false;
    }
  }
  if (fileCount < 2) return error = "expected a mesh file and an output .png file", false;
  options.meshPath = files[0];
  options.outputPath = files[1];
  if (!options.programGiven) options.program = options.clipPath.empty() ? ViewerProgram::Static : ViewerProgram::Cel;
  // Only an explicit --program static can get here with a clip, since the default above picks cel.
  if (options.program == ViewerProgram::Static && !options.clipPath.empty())
    return error = "--anim poses skinned draws only: use --program cel or hologram", false;
  return true;
}
