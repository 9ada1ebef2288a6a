// Models from mesh files onto the GPU.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/gpu_test_device.h"
#include "common/regression_files.h"
#include "content_bytes.h"
#include "gfx/model.h"
#include "platform/missing_files.h"

namespace {

using ModelTest = GpuTestDevice;

TEST_F(ModelTest, GeneratedMeshGetsBuffersAndItsTexture) {
  Model model;
  ASSERT_TRUE(model.Load("Assets/Tree.mesh", device.get()));
  EXPECT_TRUE(model.HasBuffers());
  EXPECT_GT(model.GetIndexCount(), 0u);
  EXPECT_EQ(model.GetIndexCount() % 3, 0u);
  EXPECT_NE(model.GetTexture(0), nullptr);
  model.Bind(context.get());
  model.Release();
  EXPECT_FALSE(model.HasBuffers());
  EXPECT_EQ(model.GetTexture(0), nullptr);
  EXPECT_FALSE(model.Vertices().empty()) << "CPU copies stay with the model";
}

// A mesh with a "Far" sibling carries it, drawable and smaller; one without
// carries none and reports no missing file for the sibling it lacks.
TEST_F(ModelTest, AMeshWithAFarSiblingCarriesItsLessDetailedVersion) {
  platform::ForgetMissingFiles();
  Model robot, tree;
  ASSERT_TRUE(robot.Load("Assets/RobotAttack.mesh", device.get()));
  ASSERT_NE(robot.FarDetail(), nullptr);
  EXPECT_TRUE(robot.FarDetail()->HasBuffers());
  EXPECT_LT(robot.FarDetail()->GetIndexCount(), robot.GetIndexCount());
  EXPECT_EQ(robot.FarDetail()->FarDetail(), nullptr);
  ASSERT_TRUE(tree.Load("Assets/Tree.mesh", device.get()));
  EXPECT_EQ(tree.FarDetail(), nullptr);
  EXPECT_TRUE(platform::MissingFiles().empty());
  robot.Release();
  EXPECT_EQ(robot.FarDetail(), nullptr);
}

TEST_F(ModelTest, MissingOrEmptyMeshHasNoBuffers) {
  ContentBytes bytes;
  bytes.PutAll<std::uint32_t>({0, 0, 0, 0});  // no vertices, indices, names or materials
  for (const std::string& path : {std::string("Assets/no-such.mesh"), bytes.WriteFile("empty.mesh")}) {
    Model model;
    EXPECT_FALSE(model.Load(path, device.get())) << path;
    EXPECT_FALSE(model.HasBuffers());
    EXPECT_EQ(model.GetIndexCount(), 0u);
  }
}

// A mesh file that exists but cannot be used is reported like a missing one,
// with the reason, at every load: a failed file is not kept in the cache.
TEST_F(ModelTest, UnreadableMeshesAreReportedWithTheReason) {
  const struct {
    std::string path;
    std::string entry;
  } cases[] = {
      {"Assets/no-such.mesh", "Assets/no-such.mesh"},
      {RegressionFile("mesh/empty.mesh"), " (file ends before the vertex count)"},
      {RegressionFile("mesh/truncated.mesh"), " (index count 3 claims more records than the file holds)"},
      {RegressionFile("mesh/no-triangles.mesh"), " (the mesh has no triangles)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    platform::ForgetMissingFiles();
    Model first, second;
    EXPECT_FALSE(first.Load(c.path, device.get()));
    EXPECT_FALSE(second.Load(c.path, device.get()));
    EXPECT_FALSE(second.HasBuffers());
    const std::string expected = c.entry.front() == ' ' ? c.path + c.entry : c.entry;
    EXPECT_EQ(platform::MissingFiles(), (std::vector<std::string>{expected, expected}));
  }
  platform::ForgetMissingFiles();
}

// Every model of one file shares one copy of its arrays, buffers and
// textures; a file rewritten on disk is read again, never served stale.
TEST_F(ModelTest, ModelsOfOneFileShareOneCopyUntilTheFileChanges) {
  const std::string path = AgedCopy("Assets/Tree.mesh", "shared.mesh");
  Model first, second;
  ASSERT_TRUE(first.Load(path, device.get()));
  ASSERT_TRUE(second.Load(path, device.get()));
  EXPECT_EQ(&first.Vertices(), &second.Vertices());
  EXPECT_EQ(first.GetTexture(0), second.GetTexture(0));
  second.Release();
  EXPECT_TRUE(first.HasBuffers()) << "one model's release leaves the others drawing";

  AgedCopy("Assets/Sphere.mesh", "shared.mesh");
  Model sphere, original;
  ASSERT_TRUE(sphere.Load(path, device.get()));
  ASSERT_TRUE(original.Load("Assets/Sphere.mesh", device.get()));
  EXPECT_NE(&sphere.Vertices(), &first.Vertices()) << "the rewritten file is read again";
  EXPECT_EQ(sphere.GetIndexCount(), original.GetIndexCount());
}

// A file written within the last second may be rewritten again within its
// timestamp's granularity, keeping its size and time: it is read at every
// load until it is older.
TEST_F(ModelTest, AFileJustWrittenIsReadAtEveryLoad) {
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "-fresh.mesh";
  std::filesystem::copy_file("Assets/Tree.mesh", path, std::filesystem::copy_options::overwrite_existing);
  Model first, second;
  ASSERT_TRUE(first.Load(path, device.get()));
  ASSERT_TRUE(second.Load(path, device.get()));
  EXPECT_NE(&first.Vertices(), &second.Vertices());
  EXPECT_EQ(first.GetIndexCount(), second.GetIndexCount());
}

}  // namespace
