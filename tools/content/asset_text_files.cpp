// The small text files: the scrolling credits and the fire billboard's
// vertices.
#include <string>

#include "generator.h"

namespace {

// Each line is a left part, a tab and a right part; the game shows them with
// seven spaces between, so a line with empty parts is a spacer.
constexpr const char* kCredits =
    "GEARWRACK\t\n"
    "\t\n"
    "Game design\tThe Gearwrack team\n"
    "Programming\tThe Gearwrack team\n"
    "Procedural art and models\tThe Gearwrack team\n"
    "Music and sound design\tThe Gearwrack team\n"
    "Testing\tThe Gearwrack team\n"
    "\t\n"
    "Voices\teSpeak NG speech synthesiser\n"
    "\t\n"
    "Fonts\t\n"
    "League Spartan\tThe League of Moveable Type\n"
    "Bebas Neue\tRyoichi Tsunekawa\n"
    "Comic Neue\tCraig Rozynski\n"
    "Liberation Sans\tRed Hat\n"
    "\t\n"
    "Libraries and tools\t\n"
    "Windowing and input\tSDL 2\n"
    "Graphics\tOpenGL, Mesa, libepoxy\n"
    "Shaders\tshaderc, glslang, SPIRV-Cross\n"
    "Audio\tOpenAL Soft\n"
    "Mathematics\tGLM\n"
    "Font rendering\tFreeType\n"
    "Images\tstb\n"
    "Testing\tGoogleTest, Google Benchmark\n"
    "Build\tCMake, Ninja, GCC\n"
    "Platform\tDebian GNU/Linux\n"
    "\t\n"
    "Thank you for playing!\t\n";

// The fire billboard: a quad of two triangles, one unit either side of its
// centre, facing -z, texture v = 0 at the top. Per vertex: position x y z,
// texture u v, normal x y z.
constexpr const char* kFireQuad =
    "Vertex Count: 6\n"
    "\n"
    "Data:\n"
    "\n"
    "-1.0 1.0 0.0 0.0 0.0 0.0 0.0 -1.0\n"
    "1.0 1.0 0.0 1.0 0.0 0.0 0.0 -1.0\n"
    "-1.0 -1.0 0.0 0.0 1.0 0.0 0.0 -1.0\n"
    "-1.0 -1.0 0.0 0.0 1.0 0.0 0.0 -1.0\n"
    "1.0 1.0 0.0 1.0 0.0 0.0 0.0 -1.0\n"
    "1.0 -1.0 0.0 1.0 1.0 0.0 0.0 -1.0\n";

bool WriteText(const std::filesystem::path& gameDir, const char* path, const std::string& text) {
  return WriteContentFile(gameDir, path, text.data(), text.size());
}

bool WriteTextFiles(const std::filesystem::path& gameDir) {
  const bool credits = WriteText(gameDir, "Credits.txt", kCredits);
  return WriteText(gameDir, "Assets/square.txt", kFireQuad) && credits;
}

const ContentPart part("assets-text", WriteTextFiles);

}  // namespace
