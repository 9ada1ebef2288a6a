// The swap chain: an off-screen back buffer copied to the window at Present.
#include "platform/gpu_internal.h"
#include "platform/window_fit.h"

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
  const int width = static_cast<int>(desc.width), height = static_cast<int>(desc.height);
  const platform::PixelRect picture = platform::FitPicture(width, height, drawableWidth, drawableHeight);
  // The copy to the window ignores the scissor and write mask the frame
  // left set; they are put back for the next frame.
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  GLboolean writeMask[4];
  glGetBooleani_v(GL_COLOR_WRITEMASK, 0, writeMask);
  glDisable(GL_SCISSOR_TEST);
  glColorMaski(0, GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (picture.width != drawableWidth || picture.height != drawableHeight) {
    const float black[4] = {0, 0, 0, 1};
    glClearNamedFramebufferfv(0, GL_COLOR, 0, black);  // the bars beside the picture
  }
  // The back buffer holds its top row first; the window's first row is its
  // bottom one, so the copy turns the picture over.
  const bool scaled = picture.width != width || picture.height != height;
  glBlitNamedFramebuffer(readFramebuffer, 0, 0, 0, width, height, picture.x, drawableHeight - picture.y,
                         picture.x + picture.width, drawableHeight - picture.y - picture.height, GL_COLOR_BUFFER_BIT,
                         scaled ? GL_LINEAR : GL_NEAREST);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  glColorMaski(0, writeMask[0], writeMask[1], writeMask[2], writeMask[3]);
  if (currentSyncInterval != static_cast<int>(syncInterval)) {
    SDL_GL_SetSwapInterval(static_cast<int>(syncInterval));  // refused by some drivers: then it just runs free
    currentSyncInterval = static_cast<int>(syncInterval);
  }
  SDL_GL_SwapWindow(window);
  return true;
}

}  // namespace gpu
