/*
 * Hands out GL framebuffers for sets of render target and depth views, and clears them. A set is
 * identified by its views' serial numbers, so binding the same views again finds the object built
 * the first time. A lone view that draws straight into the window gets framebuffer 0 instead, and
 * the clear helpers carry a separate path for it. Forget must run while a view is going away, so
 * that no cached framebuffer outlives a view it was built from.
 */
#include <algorithm>
#include <cstdio>

#include "platform/gpu_internal.h"

namespace gpu {

FramebufferCache::~FramebufferCache() {
  for (const Entry& entry : entries) glDeleteFramebuffers(1, &entry.framebuffer);
}

WindowSurface* WindowDrawnBy(const View* view) {
  WindowSurface* window = view ? view->GetTexture().Window() : nullptr;
  return window && window->drawnStraight ? window : nullptr;
}

// For framebuffer 0 drawBuffer is ignored, and value needs four floats for GL_COLOR but one for
// depth. The draw binding is put back afterwards, but the GL clear colour or clear depth stays
// changed.
void ClearFramebuffer(GLuint framebuffer, GLenum buffer, GLint drawBuffer, const float* value) {
  if (framebuffer != 0) return glClearNamedFramebufferfv(framebuffer, buffer, drawBuffer, value);
  // llvmpipe drops glClearBuffer* on the window's framebuffer without an
  // error; glClear on it works.
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (buffer == GL_COLOR)
    glClearColor(value[0], value[1], value[2], value[3]);
  else
    glClearDepthf(value[0]);
  glClear(buffer == GL_COLOR ? GL_COLOR_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void ClearFramebufferDepth(GLuint framebuffer, float value) {
  GLboolean writes = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
  // GL clears obey both the scissor rectangle and the depth mask, so either could leave part or
  // all of the old depth behind.
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  ClearFramebuffer(framebuffer, GL_DEPTH, 0, &value);
  glDepthMask(writes);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

// The window's back buffer alone is framebuffer 0, with the window's own
// depth buffer in place of the depth view.
GLuint FramebufferCache::Get(const std::vector<const RenderTargetView*>& targets, const DepthStencilView* depth) {
  if (targets.size() == 1 && WindowDrawnBy(targets[0])) return 0;
  std::vector<uint64_t> serials;
  // Serial 0 marks an empty slot, so position counts: views 5 and null with depth view 7 give {5,
  // 0, 7}, which differs from {0, 5, 7}.
  for (const RenderTargetView* target : targets) serials.push_back(target ? target->Serial() : 0);
  serials.push_back(depth ? depth->Serial() : 0);
  for (const Entry& entry : entries)
    if (entry.serials == serials) return entry.framebuffer;

  GLuint framebuffer = 0;
  glCreateFramebuffers(1, &framebuffer);
  std::vector<GLenum> drawBuffers;
  for (size_t i = 0; i < targets.size(); ++i) {
    const GLenum attachment = GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(i);
    if (targets[i])
      glNamedFramebufferTexture(framebuffer, attachment, targets[i]->GetTexture().GlName(),
                                static_cast<GLint>(targets[i]->Mip()));
    // An empty slot becomes GL_NONE rather than being dropped, so shader output i still reaches
    // target i.
    drawBuffers.push_back(targets[i] ? attachment : GL_NONE);
  }
  if (depth)
    glNamedFramebufferTexture(framebuffer, GL_DEPTH_ATTACHMENT, depth->GetTexture().GlName(),
                              static_cast<GLint>(depth->Mip()));
  glNamedFramebufferDrawBuffers(framebuffer, static_cast<GLsizei>(drawBuffers.size()), drawBuffers.data());
  if (glCheckNamedFramebufferStatus(framebuffer, GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    std::fprintf(stderr, "GPU layer: these render targets cannot be bound together\n");
  // An incomplete combination is stored too, so its message appears when it is built and not on
  // later lookups.
  entries.push_back({std::move(serials), framebuffer});
  return framebuffer;
}

void FramebufferCache::Forget(uint64_t viewSerial) {
  std::erase_if(entries, [viewSerial](const Entry& entry) {
    const bool uses = std::find(entry.serials.begin(), entry.serials.end(), viewSerial) != entry.serials.end();
    if (uses) glDeleteFramebuffers(1, &entry.framebuffer);
    return uses;
  });
}

}  // namespace gpu
