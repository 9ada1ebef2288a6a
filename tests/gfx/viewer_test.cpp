// The gearwrack-view tool run as a user runs it, from the game directory:
// a generated mesh becomes a picture, and bad files or arguments end with a
// message and a non-zero exit status instead of a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "common/tool_run.h"
#include "content_bytes.h"
#include "platform/image_png.h"

namespace {

// Built beside the game directory the tests run in.
constexpr const char* kViewer = "../tools/gearwrack-view";

ToolRun RunViewer(std::vector<std::string> arguments) { return RunTool(kViewer, std::move(arguments)); }

// A unit square in the z = 0 plane (or one of another size), both windings
// so it shows from either side.
ContentBytes SquareMesh(float corner = 0.5f) {
  ContentBytes file;
  file.Put<std::uint32_t>(4);
  const float corners[4][2] = {{-corner, -corner}, {-corner, corner}, {corner, corner}, {corner, -corner}};
  for (const auto& c : corners) {
    file.PutAll<float>({c[0], c[1], 0, 1, 0, 0, -1, 0, 0.5f, 0.5f, 1, 0, 0, 0});
    file.PutAll<std::int32_t>({0, 0, 0, 0}).PutAll<float>({1, 0, 0, 0});
  }
  file.Put<std::uint32_t>(12).PutAll<std::uint32_t>({0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2});
  return file.Put<std::uint32_t>(0).Put<std::uint32_t>(0);
}

class ViewerTool : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kViewer)) << "build gearwrack-view before running these tests";
  }
  const std::string picture = ::testing::TempDir() + std::to_string(getpid()) + "-view.png";
};

TEST_F(ViewerTool, DrawsAGeneratedMeshIntoAPicture) {
  const std::string mesh = SquareMesh().WriteFile("square.mesh");
  std::filesystem::remove(picture);
  const ToolRun run = RunViewer({mesh, picture, "--size", "96x64", "--yaw", "0", "--pitch", "0", "--game-dir", "."});
  ASSERT_EQ(run.status, 0) << run.messages;
  PngImage image;
  std::string error;
  ASSERT_TRUE(ReadPngFile(picture, image, error)) << error;
  EXPECT_EQ(image.width, 96u);
  EXPECT_EQ(image.height, 64u);
  auto pixel = [&](int x, int y) { return &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4]; };
  // The square fills the middle, lit (upright, it takes a quarter of the
  // key light); the corners show the background.
  EXPECT_GT(pixel(48, 32)[0], 100);
  EXPECT_LT(pixel(2, 2)[0], 60);
  EXPECT_EQ(pixel(48, 32)[3], 255);
}

// The camera frames a mesh of any span the reader takes the same way: the
// picture of a square millions of units across is the unit square's.
TEST_F(ViewerTool, HugeMeshesAreFramedLikeSmallOnes) {
  const auto draw = [&](float corner) {
    const std::string mesh = SquareMesh(corner).WriteFile("square.mesh");
    const ToolRun run = RunViewer({mesh, picture, "--size", "96x64", "--yaw", "0.3", "--pitch", "0.2"});
    EXPECT_EQ(run.status, 0) << run.messages;
    PngImage image;
    std::string error;
    EXPECT_TRUE(ReadPngFile(picture, image, error)) << error;
    return image.pixels;
  };
  const std::vector<std::uint8_t> unit = draw(0.5f);
  for (const float corner : {5e6f, 1e8f, 1e17f}) EXPECT_TRUE(draw(corner) == unit) << "half size " << corner;
}

TEST_F(ViewerTool, BadFilesAndArgumentsEndWithAMessageAndAnExitStatus) {
  const std::string good = SquareMesh().WriteFile("good.mesh");
  ContentBytes forged;
  forged.Put<std::uint32_t>(0xFFFFFFFFu).PutZeros(88);
  ContentBytes truncated = SquareMesh();
  truncated.bytes.resize(200);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ContentBytes notFinite = SquareMesh(nan);
  ContentBytes noTriangles;
  noTriangles.PutAll<std::uint32_t>({0, 0, 0, 0});
  ContentBytes badClip;
  badClip.Put<std::uint32_t>(3);

  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"missing mesh", {"no-such.mesh", picture}, 2, "cannot open"},
      {"forged count", {forged.WriteFile("forged.mesh"), picture}, 2, "claims more records"},
      {"truncated", {truncated.WriteFile("truncated.mesh"), picture}, 2, "truncated.mesh"},
      {"not finite", {notFinite.WriteFile("nan.mesh"), picture}, 2, "not at a finite position"},
      {"no triangles", {noTriangles.WriteFile("empty.mesh"), picture}, 2, "no triangles"},
      {"bad clip", {good, picture, "--anim", badClip.WriteFile("bad.anim")}, 2, "bad.anim"},
      {"unknown option", {good, picture, "--colour", "red"}, 1, "unknown option --colour"},
      {"bad size", {good, picture, "--size", "0x0"}, 1, "bad value for --size"},
      {"no output", {good}, 1, "expected a mesh file"},
      {"clip on static", {good, picture, "--anim", "x.anim", "--program", "static"}, 1, "--anim"},
      {"no game directory", {good, picture, "--game-dir", "/nonexistent"}, 1, "no shaders/"},
      {"unwritable output", {good, "/nonexistent/out.png"}, 3, "cannot write"},
      {"full disk", {good, "/dev/full", "--size", "96x64"}, 3, "cannot write /dev/full: No space left on device"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunViewer(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.messages;
    EXPECT_NE(run.messages.find(c.message), std::string::npos) << c.name << ": " << run.messages;
    for (const std::string& argument : c.arguments)  // a file a message is about is named once
      EXPECT_EQ(run.messages.find(argument + ": " + argument), std::string::npos) << c.name << ": " << run.messages;
  }
}

TEST_F(ViewerTool, HelpDescribesTheOptions) {
  const ToolRun run = RunViewer({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--anim", "--time", "--program", "--size", "--game-dir"})
    EXPECT_NE(run.messages.find(option), std::string::npos) << option;
}

}  // namespace
