// The GL context, its debug output and the failure hook for tests.
#include <cstdio>

#include "platform/gpu_internal.h"
#include "platform/gpu_testing.h"

namespace gpu {
namespace {

// Weak, so the context is deleted with its last owner and a later AcquireGlContext creates a new
// one.
std::weak_ptr<GlContext> sharedContext;
// Creations still allowed before one fails; negative means none is made to fail.
int creationsBeforeFailure = -1;

void GLAPIENTRY ReportGlError(GLenum, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar* message,
                              const void*) {
  if (type == GL_DEBUG_TYPE_ERROR || severity == GL_DEBUG_SEVERITY_HIGH)
    std::fprintf(stderr, "OpenGL error: %s\n", message);
}

// Conventions every draw relies on: depth 0..1 with the origin at the top
// left, clockwise front faces, and a vertex array always bound.
void SetConventions(GlContext& context) {
  glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
  glFrontFace(GL_CW);
  glCreateVertexArrays(1, &context.emptyVertexArray);
  glBindVertexArray(context.emptyVertexArray);
  // Rows are tightly packed. GL's default alignment of 4 would expect padding after rows whose
  // byte length is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glEnable(GL_DEBUG_OUTPUT);
  glDebugMessageCallback(ReportGlError, nullptr);
}

}  // namespace

GlContext::~GlContext() {
  if (emptyVertexArray) glDeleteVertexArrays(1, &emptyVertexArray);
  if (gl) SDL_GL_DeleteContext(gl);
}

std::shared_ptr<GlContext> AcquireGlContext(SDL_Window* window) {
  // A living context is returned whatever window is passed, so a null window can only find an
  // existing one.
  if (auto existing = sharedContext.lock()) return existing;
  if (!window) return nullptr;
  auto context = std::make_shared<GlContext>();
  context->window = window;
  context->gl = SDL_GL_CreateContext(window);
  if (!context->gl) {
    std::fprintf(stderr, "Cannot create an OpenGL 4.5 core context: %s\n", SDL_GetError());
    return nullptr;
  }
  // epoxy reports version 4.5 as 45. Returning null here drops the only reference, and the
  // destructor deletes the new GL context.
  if (epoxy_gl_version() < 45) {
    std::fprintf(stderr, "OpenGL 4.5 is required; the driver offers %d.%d\n", epoxy_gl_version() / 10,
                 epoxy_gl_version() % 10);
    return nullptr;
  }
  SetConventions(*context);
  sharedContext = context;
  return context;
}

bool AllowCreation() {
  if (creationsBeforeFailure < 0) return true;
  // Set to 2, the counter lets two creations pass, fails the third and ends at -1, so later ones
  // succeed again.
  return creationsBeforeFailure-- != 0;
}

void Unsupported(const char* what) { std::fprintf(stderr, "GPU layer: %s is not supported\n", what); }

namespace testing {
void FailCreationNumber(int index) { creationsBeforeFailure = index; }
}  // namespace testing

}  // namespace gpu
