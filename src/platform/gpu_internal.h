// Platform-internal pieces of the GPU layer shared by its source files.
#pragma once

#include <SDL.h>
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/gpu.h"

namespace gpu {

// The GL context of the game window; created by the first GPU call that
// needs it and destroyed when the last object holding it goes.
struct GlContext {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  GLuint emptyVertexArray = 0;  // bound for draws without an input layout
  ~GlContext();
};

std::shared_ptr<GlContext> AcquireGlContext(SDL_Window* window);

// The window a swap chain's back buffer stands for. While drawnStraight its
// views bind framebuffer 0; depthStale says the window's depth buffer has
// not been cleared since the last swap left it undefined.
struct WindowSurface {
  int width = 0, height = 0;  // the back buffer's size in pixels
  bool drawnStraight = false;
  bool depthStale = true;
};

// The window, when binding this view draws straight into it; else null.
WindowSurface* WindowDrawnBy(const View* view);

// glClearNamedFramebufferfv that also clears the window's framebuffer (0).
void ClearFramebuffer(GLuint framebuffer, GLenum buffer, GLint drawBuffer, const float* value);

// Clears a framebuffer's depth to value whatever the scissor test and the
// depth write mask, which are left as they were.
void ClearFramebufferDepth(GLuint framebuffer, float value);

// Framebuffer objects for each combination of views bound together,
// dropped when any view in them is destroyed.
class FramebufferCache {
 public:
  explicit FramebufferCache(std::shared_ptr<GlContext> glContext) : context(std::move(glContext)) {}
  ~FramebufferCache();
  GLuint Get(const std::vector<const RenderTargetView*>& targets, const DepthStencilView* depth);
  void Forget(uint64_t viewSerial);

 private:
  struct Entry {
    std::vector<uint64_t> serials;  // colour views, then the depth view (0 if none)
    GLuint framebuffer;
  };
  std::shared_ptr<GlContext> context;
  std::vector<Entry> entries;
};

struct FormatInfo {
  GLenum internalFormat = 0;
  GLenum uploadFormat = 0;  // 0 for compressed formats
  GLenum uploadType = 0;
  uint32_t bytesPerPixel = 0;  // bytes per 4x4 block for compressed formats
  bool compressed = false;
};

// The GL form of a format; internalFormat 0 when the layer has none. A
// typeless depth-bindable texture is stored as depth.
FormatInfo LookUpFormat(Format format, bool depthStorage);

// Counts a creation against the failure hook; false means "fail this one".
bool AllowCreation();

// Prints a message for a request the layer does not implement.
void Unsupported(const char* what);

}  // namespace gpu
