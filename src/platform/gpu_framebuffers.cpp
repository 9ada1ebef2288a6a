#include <algorithm>
#include <cstdio>

#include "platform/gpu_internal.h"

namespace gpu {

FramebufferCache::~FramebufferCache() {
  for (const Entry& entry : entries) glDeleteFramebuffers(1, &entry.framebuffer);
}

GLuint FramebufferCache::Get(const std::vector<const RenderTargetView*>& targets, const DepthStencilView* depth) {
  std::vector<uint64_t> serials;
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
    drawBuffers.push_back(targets[i] ? attachment : GL_NONE);
  }
  if (depth)
    glNamedFramebufferTexture(framebuffer, GL_DEPTH_ATTACHMENT, depth->GetTexture().GlName(),
                              static_cast<GLint>(depth->Mip()));
  glNamedFramebufferDrawBuffers(framebuffer, static_cast<GLsizei>(drawBuffers.size()), drawBuffers.data());
  if (glCheckNamedFramebufferStatus(framebuffer, GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    std::fprintf(stderr, "GPU layer: these render targets cannot be bound together\n");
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
