// The swap chain: the window itself while its drawable is the back buffer's
// size, else an off-screen back buffer copied to the window at Present.
#include <algorithm>

#include "platform/gpu_internal.h"
#include "platform/window_fit.h"

namespace gpu {

SwapChain::SwapChain(std::shared_ptr<Device> owner, std::shared_ptr<Texture2D> buffer)
    : device(std::move(owner)), backBuffer(std::move(buffer)), surface(std::make_shared<WindowSurface>()) {
  surface->width = static_cast<int>(backBuffer->GetDesc().width);
  surface->height = static_cast<int>(backBuffer->GetDesc().height);
  backBuffer->window = surface;
  glCreateFramebuffers(1, &readFramebuffer);
  glNamedFramebufferTexture(readFramebuffer, GL_COLOR_ATTACHMENT0, backBuffer->GlName(), 0);
  glNamedFramebufferReadBuffer(readFramebuffer, GL_COLOR_ATTACHMENT0);
  FollowWindowSize();
}

SwapChain::~SwapChain() { glDeleteFramebuffers(1, &readFramebuffer); }

std::shared_ptr<Texture2D> SwapChain::GetBuffer(uint32_t index) { return index == 0 ? backBuffer : nullptr; }

bool SwapChain::SetFullscreenState(bool fullscreen) { return !fullscreen; }

void SwapChain::SetPresentListener(std::function<void(SwapChain&)> listener) { presentListener = std::move(listener); }

bool SwapChain::DrawsStraightIntoWindow() const { return surface->drawnStraight; }

std::vector<uint8_t> SwapChain::ReadBackBuffer() {
  const size_t rowBytes = static_cast<size_t>(surface->width) * 4;
  std::vector<uint8_t> pixels(rowBytes * surface->height);
  if (!surface->drawnStraight) {
    glGetTextureImage(backBuffer->GlName(), 0, GL_RGBA, GL_UNSIGNED_BYTE, static_cast<GLsizei>(pixels.size()),
                      pixels.data());
    return pixels;
  }
  // From the back buffer the frame is drawn into (the window's reads start
  // at the front one); its rows come bottom first.
  glNamedFramebufferReadBuffer(0, GL_BACK);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadnPixels(0, 0, surface->width, surface->height, GL_RGBA, GL_UNSIGNED_BYTE,
                static_cast<GLsizei>(pixels.size()), pixels.data());
  for (size_t top = 0, bottom = surface->height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(pixels.begin() + top * rowBytes, pixels.begin() + (top + 1) * rowBytes,
                     pixels.begin() + bottom * rowBytes);
  return pixels;
}

void SwapChain::FollowWindowSize() {
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(device->Context().window, &drawableWidth, &drawableHeight);
  surface->drawnStraight = drawableWidth == surface->width && drawableHeight == surface->height;
  surface->depthStale = true;
}

void SwapChain::CopyToWindow() {
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(device->Context().window, &drawableWidth, &drawableHeight);
  const int width = surface->width, height = surface->height;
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
    ClearFramebuffer(0, GL_COLOR, 0, black);  // the bars beside the picture
  }
  // The back buffer holds its top row first; the window's first row is its
  // bottom one, so the copy turns the picture over.
  const bool scaled = picture.width != width || picture.height != height;
  glBlitNamedFramebuffer(readFramebuffer, 0, 0, 0, width, height, picture.x, drawableHeight - picture.y,
                         picture.x + picture.width, drawableHeight - picture.y - picture.height, GL_COLOR_BUFFER_BIT,
                         scaled ? GL_LINEAR : GL_NEAREST);
  if (scissor) glEnable(GL_SCISSOR_TEST);
  glColorMaski(0, writeMask[0], writeMask[1], writeMask[2], writeMask[3]);
}

bool SwapChain::Present(uint32_t syncInterval, uint32_t) {
  if (presentListener) presentListener(*this);
  if (!surface->drawnStraight) CopyToWindow();
  if (currentSyncInterval != static_cast<int>(syncInterval)) {
    SDL_GL_SetSwapInterval(static_cast<int>(syncInterval));  // refused by some drivers: then it just runs free
    currentSyncInterval = static_cast<int>(syncInterval);
  }
  SDL_GL_SwapWindow(device->Context().window);
  FollowWindowSize();
  return true;
}

}  // namespace gpu
