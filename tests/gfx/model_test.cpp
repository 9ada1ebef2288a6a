// Models from mesh files onto the GPU.
#include <gtest/gtest.h>

#include "common/gpu_test_device.h"
#include "content_bytes.h"
#include "gfx/model.h"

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

}  // namespace
