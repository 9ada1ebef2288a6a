// Models from mesh files onto the GPU.
#include <gtest/gtest.h>

#include "content_bytes.h"
#include "platform/window.h"
#include "render/model.h"

namespace {

// Loads mesh files through Model on a real device and checks the buffers, index count and texture
// that result, for a good mesh and for ones with nothing to draw. The suite shares one window,
// swap chain, device and context in static fields, while each test makes its own Model. If the
// window or device could not be created, SetUp fails before the test body runs.
class ModelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = platform::Window::Create("Gearwrack", 64, 64).release();
    gpu::SwapChainDesc desc;
    desc.width = desc.height = 64;
    if (window) gpu::CreateDeviceAndSwapChain(*window, desc, swapChain, device, context);
  }
  static void TearDownTestSuite() {
    // The window goes last because the swap chain was created on it.
    context.reset();
    swapChain.reset();
    device.reset();
    delete window;
  }
  void SetUp() override { ASSERT_NE(device, nullptr); }

  static platform::Window* window;
  static std::shared_ptr<gpu::SwapChain> swapChain;
  static std::shared_ptr<gpu::Device> device;
  static std::shared_ptr<gpu::DeviceContext> context;
};
platform::Window* ModelTest::window = nullptr;
std::shared_ptr<gpu::SwapChain> ModelTest::swapChain;
std::shared_ptr<gpu::Device> ModelTest::device;
std::shared_ptr<gpu::DeviceContext> ModelTest::context;

TEST_F(ModelTest, GeneratedMeshGetsBuffersAndItsTexture) {
  Model model;
  ASSERT_TRUE(model.Load("Assets/Tree.mesh", device.get()));
  EXPECT_TRUE(model.HasBuffers());
  EXPECT_GT(model.GetIndexCount(), 0u);
  // Three indices make a triangle, so a remainder would mean an incomplete one.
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
  // The second file does exist but holds just four zero counts, so Load must return false for it
  // too.
  for (const std::string& path : {std::string("Assets/no-such.mesh"), bytes.WriteFile("empty.mesh")}) {
    Model model;
    EXPECT_FALSE(model.Load(path, device.get())) << path;
    EXPECT_FALSE(model.HasBuffers());
    EXPECT_EQ(model.GetIndexCount(), 0u);
  }
}

}  // namespace
