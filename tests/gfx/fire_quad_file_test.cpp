// The fire billboard's geometry file: the game's own file, a small fixture,
// and hostile files that must fail with a reason instead of reading past
// the end, allocating what the count claims or drawing garbage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "../common/gpu_test_device.h"
#include "gfx/fire_quad_file.h"
#include "gfx/fire_visual.h"

namespace {

FireQuadData Parse(const std::string& text) {
  return ParseFireQuad({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Two vertices after the usual header; the second is written with signs
// and exponents.
constexpr const char* kFixture =
    "Vertex Count: 2\n"
    "\n"
    "Data:\n"
    "\n"
    "1 2 3 0.25 0.75 0 0 -1\n"
    "-1.5 2e1 -0.5 1 0 0 0 -1\n";

TEST(FireQuadFile, ReadsPositionsAndTextureCoordinatesOfEveryVertex) {
  const FireQuadData quad = Parse(kFixture);
  ASSERT_TRUE(quad.Ok()) << quad.error;
  ASSERT_EQ(quad.vertices.size(), 2u);
  EXPECT_EQ(quad.vertices[0].position[0], 1.0f);
  EXPECT_EQ(quad.vertices[0].position[2], 3.0f);
  EXPECT_EQ(quad.vertices[0].texCoord[0], 0.25f);
  EXPECT_EQ(quad.vertices[0].texCoord[1], 0.75f);
  EXPECT_EQ(quad.vertices[1].position[0], -1.5f);
  EXPECT_EQ(quad.vertices[1].position[1], 20.0f);
  EXPECT_EQ(quad.vertices[1].texCoord[0], 1.0f);
}

// The two characters after the second ':' are skipped whatever they are,
// as the format says; numbers may then follow any white space.
TEST(FireQuadFile, SkipsTwoCharactersAfterTheSecondColon) {
  const FireQuadData quad = Parse("n:1 d:xx 1 2 3 4 5 6 7 8");
  ASSERT_TRUE(quad.Ok()) << quad.error;
  EXPECT_EQ(quad.vertices[0].position[0], 1.0f);
  EXPECT_EQ(quad.vertices[0].texCoord[1], 5.0f);
}

TEST(FireQuadFile, HostileFilesFailWithAReason) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;  // a part of the message
  };
  const std::string header = "Vertex Count: 2\n\nData:\n\n";
  const Case cases[] = {
      {"empty file", "", "no ':'"},
      {"missing colon", "Vertex Count 2\n", "no ':'"},
      {"no count", "Vertex Count: many\n", "no vertex count"},
      {"zero count", "Vertex Count: 0\nData:\n\n", "outside"},
      {"negative count", "Vertex Count: -6\nData:\n\n", "outside"},
      {"count past the limit", "Vertex Count: 999999999999\nData:\n\n", "outside"},
      {"no second colon", "Vertex Count: 2\nData\n1 2 3", "no ':' before the vertex data"},
      {"ends at the second colon", "Vertex Count: 2\nData:", "ends"},
      {"count beyond the file", "Vertex Count: 60000\nData:\n\n1 2 3 4 5 6 7 8\n", "more than the file"},
      {"short file", header + "1 2 3 4 5 6 7 8\n1 2 3 4", "vertex 2 of 2"},
      {"malformed number", header + "1 2 3 4 5 6 7 8\n1 2 x 4 5 6 7 8\n", "vertex 2 of 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FireQuadData quad = Parse(c.text);
    EXPECT_FALSE(quad.Ok());
    EXPECT_NE(quad.error.find(c.reason), std::string::npos) << quad.error;
    EXPECT_TRUE(quad.vertices.empty());
  }
}

// The game's own file, read from the game directory as the game reads it.
TEST(FireQuadFile, TheGeneratedBillboardIsTwoTriangles) {
  const FireQuadData quad = ReadFireQuadFile(kFireQuadFile);
  ASSERT_TRUE(quad.Ok()) << quad.error;
  EXPECT_EQ(quad.vertices.size(), 6u);
}

TEST(FireQuadFile, AFileThatCannotBeReadIsNamedInTheMessage) {
  const FireQuadData missing = ReadFireQuadFile("Assets/no-such-square.txt");
  EXPECT_FALSE(missing.Ok());
  EXPECT_NE(missing.error.find("Assets/no-such-square.txt"), std::string::npos) << missing.error;
}

class FireVisualOnDevice : public GpuTestDevice {};

TEST_F(FireVisualOnDevice, LoadsTheQuadAndTheThreeTextures) {
  FireVisual visual;
  ASSERT_TRUE(visual.Initialize(device.get()));
  EXPECT_TRUE(visual.IsReady());
  EXPECT_EQ(visual.GetIndexCount(), 6);
  visual.Release();
  EXPECT_FALSE(visual.IsReady());
}

// In a game directory whose square.txt is cut short, the visual fails,
// says so naming the file, and is never ready to draw.
TEST_F(FireVisualOnDevice, AShortFileLeavesAVisualThatIsNotDrawn) {
  const std::filesystem::path gameDir = std::filesystem::current_path();
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / ("gearwrack-fire-visual-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch / "Assets");
  std::ofstream(scratch / "Assets/square.txt") << "Vertex Count: 6\n\nData:\n\n-1.0 1.0 0.0";
  std::filesystem::current_path(scratch);
  FireVisual visual;
  testing::internal::CaptureStderr();
  const bool loaded = visual.Initialize(device.get());
  const std::string message = testing::internal::GetCapturedStderr();
  std::filesystem::current_path(gameDir);
  std::filesystem::remove_all(scratch);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(visual.IsReady());
  EXPECT_NE(message.find("Assets/square.txt"), std::string::npos) << message;
}

}  // namespace
