// The GPU device and its fixed pipeline states.
//
// Owns the device, the immediate context, the window's swap chain with its
// back-buffer target, the screen-sized depth buffer (also readable as a
// texture), the depth, rasterizer and blend states the frame switches
// between, and four base matrices (row-vector convention, see xmath.h).
// Created once by the renderer; Shutdown releases whatever Initialize made,
// even when it stopped half-way, and leaves every pointer null.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gpu.h"
#include "platform/xmath.h"

namespace platform {
class Window;
}

class Direct3DContext {
 public:
  // Presents always wait for the refresh and the swap chain is always
  // windowed (the window itself goes full screen).
  bool Initialize(int screenWidth, int screenHeight, platform::Window& window, float screenDepth, float screenNear);
  void Shutdown();

  void BeginScene(float red, float green, float blue, float alpha);
  void EndScene();

  gpu::Device* GetDevice() { return device.get(); }
  gpu::DeviceContext* GetDeviceContext() { return deviceContext.get(); }
  glm::mat4 GetWorldMatrix() const { return worldMatrix; }
  glm::mat4 GetOrthoMatrix() const { return orthoMatrix; }

  void SetBackBufferTarget();
  void EnableDepthTest();
  void DisableDepthTest();
  void SetBlendAlphaIndependent();
  void SetBlendAlpha();

  // The refresh rate chosen for the swap chain (0/0 when no mode matched).
  uint32_t RefreshNumerator() const { return refreshNumerator; }
  uint32_t RefreshDenominator() const { return refreshDenominator; }

  bool vsyncEnabled = false;
  int32_t videoMemoryMB = 0;
  char adapterDescription[128] = {};
  std::shared_ptr<gpu::SwapChain> swapChain;
  std::shared_ptr<gpu::Device> device;
  std::shared_ptr<gpu::DeviceContext> deviceContext;
  std::shared_ptr<gpu::Texture2D> depthBuffer;
  std::shared_ptr<gpu::DepthStencilState> depthEnabledState;
  std::shared_ptr<gpu::DepthStencilState> depthDisabledState;
  std::shared_ptr<gpu::RasterizerState> frontCullRasterizer;
  std::shared_ptr<gpu::BlendState> blendAlphaIndependent;
  std::shared_ptr<gpu::BlendState> blendAlpha;
  glm::mat4 projectionMatrix{1.0f};
  glm::mat4 worldMatrix{1.0f};
  glm::mat4 viewMatrix{1.0f};
  glm::mat4 orthoMatrix{1.0f};
  gpu::Viewport viewport;
  std::shared_ptr<gpu::DepthStencilView> depthStencilView;
  std::shared_ptr<gpu::RenderTargetView> backBufferTarget;
  std::shared_ptr<gpu::ShaderResourceView> depthShaderView;
  std::shared_ptr<gpu::RasterizerState> backCullRasterizer;

 private:
  uint32_t refreshNumerator = 0;
  uint32_t refreshDenominator = 0;
};

// The fixed state descriptions, shared with the tests that read them back.
gpu::DepthStencilDesc DepthEnabledDesc();
gpu::DepthStencilDesc DepthDisabledDesc();
gpu::RasterizerDesc BackCullDesc();
gpu::RasterizerDesc FrontCullDesc();
gpu::BlendDesc AlphaBlendDesc(bool independent);
