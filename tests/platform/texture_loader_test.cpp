// Texture files from the game directory onto the GPU, and files that must
// not get there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/gpu.h"
#include "platform/texture_loader.h"
#include "common/gpu_test_device.h"

namespace {

using TextureLoader = GpuTestDevice;

TEST_F(TextureLoader, GeneratedTexturesLoad) {
  struct Case {
    const char* path;
    bool cube;
    bool png;
  };
  const Case cases[] = {{"NewSkyBox.dds", true, false},
                        {"Assets/Cyborg.dds", false, false},
                        {"DrawingStuff/Crosshair.dds", false, false},
                        {"DrawingStuff/SliderImages/SliderKnob.png", false, true}};
  for (const Case& c : cases) {
    std::shared_ptr<gpu::ShaderResourceView> view;
    std::string error;
    // The row's flag picks the loader; the extension in the path is not looked at here.
    const bool loaded = c.png ? gpu::CreatePNGTextureFromFile(*device, c.path, view, &error)
                              : gpu::CreateDDSTextureFromFile(*device, c.path, view, &error);
    // Ends the test at the first failed load, because the checks below dereference view.
    ASSERT_TRUE(loaded) << c.path << ": " << error;
    EXPECT_EQ(view->GetTexture().GetDesc().textureCube, c.cube) << c.path;
    EXPECT_GT(view->GetTexture().GetDesc().width, 0u);
  }
}

TEST_F(TextureLoader, BadFilesLeaveNoTexture) {
  // The process id keeps test processes that run at the same time from writing the same file.
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "-bad.dds";
  // The text opens with the four magic bytes of a real DDS file, so the loader has to look past
  // them to refuse it. The unnamed stream closes at the end of this statement, so the bytes are
  // written before the loop opens the file.
  std::ofstream(path, std::ios::binary) << "DDS |not really";
  for (const std::string& file : {path, std::string("Assets/no-such-texture.dds")}) {
    std::shared_ptr<gpu::ShaderResourceView> view;
    std::string error;
    EXPECT_FALSE(gpu::CreateDDSTextureFromFile(*device, file, view, &error));
    EXPECT_EQ(view, nullptr);
    EXPECT_FALSE(error.empty());
  }
  std::shared_ptr<gpu::ShaderResourceView> view;
  EXPECT_FALSE(gpu::CreatePNGTextureFromFile(*device, path, view));  // a DDS is no PNG
}

}  // namespace
