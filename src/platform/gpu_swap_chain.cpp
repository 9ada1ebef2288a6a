// The swap chain: an off-screen back buffer copied to the window at Present.
#include "platform/gpu_internal.h"

namespace gpu {

SwapChain::SwapChain(std::shared_ptr<Device> owner, std::shared_ptr<Texture2D> buffer)
    : device(std::move(owner)), backBuffer(std::move(buffer)) {
  glCreateFramebuffers(1, &readFramebuffer);
  glNamedFramebufferTexture(readFramebuffer, GL_COLOR_ATTACHMENT0, backBuffer->GlName(), 0);
  glNamedFramebufferReadBuffer(readFramebuffer, GL_COLOR_ATTACHMENT0);
}

SwapChain::~SwapChain() { glDeleteFramebuffers(1, &readFramebuffer); }

std::shared_ptr<Texture2D> SwapChain::GetBuffer(uint32_t index) { return index == 0 ? backBuffer : nullptr; }

bool SwapChain::SetFullscreenState(bool fullscreen) { return !fullscreen; }

void SwapChain::SetPresentListener(std::function<void(SwapChain&)> listener) { presentListener = std::move(listener); }

std::vector<uint8_t> SwapChain::ReadBackBuffer() {
  const Texture2DDesc& desc = backBuffer->GetDesc();
  std::vector<uint8_t> pixels(static_cast<size_t>(desc.width) * desc.height * 4);
  glGetTextureImage(backBuffer->GlName(), 0, GL_RGBA, GL_UNSIGNED_BYTE, static_cast<GLsizei>(pixels.size()),
                    pixels.data());
  return pixels;
}

bool SwapChain::Present(uint32_t syncInterval, uint32_t) {
  if (presentListener) presentListener(*this);
  SDL_Window* window = device->Context().window;
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
  const Texture2DDesc& desc = backBuffer->GetDesc();
  // The back buffer holds its top row first; the window's first row is its
  // bottom one, so the copy turns the picture over.
  glBlitNamedFramebuffer(readFramebuffer, 0, 0, 0, static_cast<GLint>(desc.width), static_cast<GLint>(desc.height),
                         0, drawableHeight, drawableWidth, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  if (currentSyncInterval != static_cast<int>(syncInterval)) {
    SDL_GL_SetSwapInterval(static_cast<int>(syncInterval));  // refused by some drivers: then it just runs free
    currentSyncInterval = static_cast<int>(syncInterval);
  }
  SDL_GL_SwapWindow(window);
  return true;
}

}  // namespace gpu
