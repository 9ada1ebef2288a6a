// The immediate context: binds targets and applies state objects as GL state.
#include <algorithm>

#include "platform/gpu_internal.h"

namespace gpu {
namespace {

// The enumerator's value is the index, so this table must keep the order of ComparisonFunc. The
// same holds for the stencil, blend factor and blend operation tables below.
GLenum ToGl(ComparisonFunc func) {
  constexpr GLenum table[] = {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  return table[static_cast<int>(func)];
}

// Plain increments wrap around; the saturating ones clamp.
GLenum ToGl(StencilOp op) {
  constexpr GLenum table[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
  return table[static_cast<int>(op)];
}

GLenum ToGl(Blend blend) {
  constexpr GLenum table[] = {GL_ZERO,           GL_ONE,           GL_SRC_COLOR,           GL_ONE_MINUS_SRC_COLOR,
                              GL_SRC_ALPHA,      GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA,   GL_ONE_MINUS_DST_ALPHA,
                              GL_DST_COLOR,      GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA_SATURATE, GL_CONSTANT_COLOR,
                              GL_ONE_MINUS_CONSTANT_COLOR};
  return table[static_cast<int>(blend)];
}

GLenum ToGl(BlendOp op) {
  constexpr GLenum table[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};
  return table[static_cast<int>(op)];
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

// GL applies the read mask to both the reference and the stored value before comparing them, while
// the write mask limits which bits the operations may change.
void ApplyStencilFace(GLenum face, const DepthStencilOpDesc& op, const DepthStencilDesc& desc, uint32_t ref) {
  glStencilFuncSeparate(face, ToGl(op.func), static_cast<GLint>(ref), desc.stencilReadMask);
  glStencilOpSeparate(face, ToGl(op.failOp), ToGl(op.depthFailOp), ToGl(op.passOp));
  glStencilMaskSeparate(face, desc.stencilWriteMask);
}

}  // namespace

DeviceContext::DeviceContext(std::shared_ptr<Device> owner) : device(std::move(owner)) {}

void DeviceContext::OMSetRenderTargets(std::vector<const RenderTargetView*> targets, const DepthStencilView* depth) {
  // Only a lone target can draw straight into the window; with several targets window stays null.
  WindowSurface* const window = targets.size() == 1 ? WindowDrawnBy(targets[0]) : nullptr;
  // Nothing to bind selects framebuffer 0, which clears also use for the window's own buffers.
  boundFramebuffer = targets.empty() && !depth ? 0 : device->Framebuffers()->Get(targets, depth);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, boundFramebuffer);
  boundTargets.clear();
  // A null target is recorded as 0 instead of being skipped, so a view's position in the list
  // stays equal to its draw buffer number. ClearRenderTargetView depends on that.
  for (const RenderTargetView* target : targets) boundTargets.push_back(target ? target->Serial() : 0);
  boundDepth = depth ? depth->Serial() : 0;
  // The window's first row is its bottom one: the lower-left origin puts
  // the picture's top there, and GL keeps the fronts' winding with it.
  glClipControl(window ? GL_LOWER_LEFT : GL_UPPER_LEFT, GL_ZERO_TO_ONE);
  // Must be set before ApplyViewport and ApplyDepthStencil, which both read it.
  boundWindow = window;
  ApplyViewport();
  // The clear happens at the first binding with a depth view after the buffer went stale. Dropping
  // the flag lets later bindings in the same frame keep the depth drawn so far.
  if (window && depth && window->depthStale) {
    ClearFramebufferDepth(0, 1.0f);
    window->depthStale = false;
  }
  ApplyDepthStencil();
}

void DeviceContext::OMSetDepthStencilState(const DepthStencilState* state, uint32_t ref) {
  // The description is copied, so it can be applied again after a change of target without the
  // state object. Null selects the default description.
  depthStencil = state ? state->desc : DepthStencilDesc{};
  stencilRef = ref;
  ApplyDepthStencil();
}

void DeviceContext::ApplyDepthStencil() {
  DepthStencilDesc desc = depthStencil;
  // Without a depth view the window's own depth buffer would still be tested. Only the local copy
  // is changed, so the requested state returns with the next suitable target.
  if (boundWindow && !boundDepth) desc.depthEnable = desc.stencilEnable = false;
  SetEnabled(GL_DEPTH_TEST, desc.depthEnable);
  glDepthMask(desc.depthWriteMask == DepthWriteMask::All ? GL_TRUE : GL_FALSE);
  glDepthFunc(ToGl(desc.depthFunc));
  SetEnabled(GL_STENCIL_TEST, desc.stencilEnable);
  ApplyStencilFace(GL_FRONT, desc.frontFace, desc, stencilRef);
  ApplyStencilFace(GL_BACK, desc.backFace, desc, stencilRef);
}

void DeviceContext::OMSetBlendState(const BlendState* state, const float blendFactor[4], uint32_t sampleMask) {
  const BlendDesc desc = state ? state->desc : BlendDesc{};
  SetEnabled(GL_SAMPLE_ALPHA_TO_COVERAGE, desc.alphaToCoverageEnable);
  const float noFactor[4] = {1, 1, 1, 1};
  // The factor is used only by the constant-colour blend modes; null means all ones.
  const float* factor = blendFactor ? blendFactor : noFactor;
  glBlendColor(factor[0], factor[1], factor[2], factor[3]);
  SetEnabled(GL_SAMPLE_MASK, sampleMask != 0xFFFFFFFFu);
  glSampleMaski(0, sampleMask);
  for (GLuint i = 0; i < 8; ++i) {
    // Without independent blending, the first target's settings go to all eight draw buffers.
    const RenderTargetBlendDesc& target = desc.independentBlendEnable ? desc.renderTarget[i] : desc.renderTarget[0];
    target.blendEnable ? glEnablei(GL_BLEND, i) : glDisablei(GL_BLEND, i);
    glBlendFuncSeparatei(i, ToGl(target.srcBlend), ToGl(target.destBlend), ToGl(target.srcBlendAlpha),
                         ToGl(target.destBlendAlpha));
    glBlendEquationSeparatei(i, ToGl(target.blendOp), ToGl(target.blendOpAlpha));
    const uint8_t mask = target.renderTargetWriteMask;
    // Bits 0 to 3 stand for red, green, blue and alpha: a mask of 7 writes the colour and keeps
    // the stored alpha.
    glColorMaski(i, mask & 1, (mask >> 1) & 1, (mask >> 2) & 1, (mask >> 3) & 1);
  }
}

void DeviceContext::RSSetState(const RasterizerState* state) {
  const RasterizerDesc desc = state ? state->desc : RasterizerDesc{};
  glPolygonMode(GL_FRONT_AND_BACK, desc.fillMode == FillMode::Solid ? GL_FILL : GL_LINE);
  SetEnabled(GL_CULL_FACE, desc.cullMode != CullMode::None);
  // With CullMode::None this picks the back faces, but has no effect because culling is disabled
  // above.
  glCullFace(desc.cullMode == CullMode::Front ? GL_FRONT : GL_BACK);
  glFrontFace(desc.frontCounterClockwise ? GL_CCW : GL_CW);
  const bool biased = desc.depthBias != 0 || desc.slopeScaledDepthBias != 0.0f;
  SetEnabled(GL_POLYGON_OFFSET_FILL, biased);
  // GL takes the slope factor first and the constant bias second.
  glPolygonOffset(desc.slopeScaledDepthBias, static_cast<float>(desc.depthBias));
  // Inverted because depth clamping in GL turns off clipping at the near and far planes.
  SetEnabled(GL_DEPTH_CLAMP, !desc.depthClipEnable);
  SetEnabled(GL_SCISSOR_TEST, desc.scissorEnable);
  SetEnabled(GL_MULTISAMPLE, desc.multisampleEnable);
  SetEnabled(GL_LINE_SMOOTH, desc.antialiasedLineEnable);
}

void DeviceContext::RSSetViewports(const Viewport& rect) {
  // Kept in top-left terms, so OMSetRenderTargets can convert it again when the target changes to
  // or from the window.
  viewport = rect;
  ApplyViewport();
}

void DeviceContext::ApplyViewport() {
  // The window measures from its bottom edge: in a window 720 high, a viewport at top 100 with
  // height 200 starts at 720 - 100 - 200 = 420.
  const float top = boundWindow ? static_cast<float>(boundWindow->height) - viewport.topLeftY - viewport.height
                                : viewport.topLeftY;
  glViewportIndexedf(0, viewport.topLeftX, top, viewport.width, viewport.height);
  glDepthRangeIndexed(0, viewport.minDepth, viewport.maxDepth);
}

// Clears go through a framebuffer, as llvmpipe clears those in its
// rasterizer threads (a texture clear is a copy on the calling thread): the
// bound one when it holds the view, else one holding the view alone (the
// window's for its back buffer). Like D3D's clears they ignore the scissor
// rectangle and the write masks.
void DeviceContext::ClearRenderTargetView(const RenderTargetView& target, const float color[4]) {
  const auto bound = std::find(boundTargets.begin(), boundTargets.end(), target.Serial());
  // Framebuffer 0 does not take this shortcut; the cache supplies the framebuffer instead.
  const bool inBound = bound != boundTargets.end() && boundFramebuffer != 0;
  const GLuint framebuffer = inBound ? boundFramebuffer : device->Framebuffers()->Get({&target}, nullptr);
  const GLint drawBuffer = inBound ? static_cast<GLint>(bound - boundTargets.begin()) : 0;
  GLboolean mask[4] = {};
  // GL clears obey the colour mask and the scissor test, so both are saved, opened for the clear
  // and put back. Otherwise a draw state that masks alpha would leave the old alpha in place.
  glGetBooleani_v(GL_COLOR_WRITEMASK, static_cast<GLuint>(drawBuffer), mask);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glColorMaski(static_cast<GLuint>(drawBuffer), GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  ClearFramebuffer(framebuffer, GL_COLOR, drawBuffer, color);
  glColorMaski(static_cast<GLuint>(drawBuffer), mask[0], mask[1], mask[2], mask[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

// A depth view bound with the window is cleared together with the window's
// depth buffer that stands in for it.
void DeviceContext::ClearDepthStencilView(const DepthStencilView& depth, uint32_t clearFlags, float depthValue,
                                          uint8_t) {
  // Depth formats here carry no stencil bits, so only depth is cleared.
  if (!(clearFlags & ClearDepth)) return;
  // While the window is bound, the depth view is not attached to the bound framebuffer, so its
  // texture is cleared through a framebuffer of its own.
  const bool inBound = depth.Serial() == boundDepth && !boundWindow;
  ClearFramebufferDepth(inBound ? boundFramebuffer : device->Framebuffers()->Get({}, &depth), depthValue);
  if (depth.Serial() == boundDepth && boundWindow) {
    ClearFramebufferDepth(0, depthValue);
    // The buffer now holds the value asked for. Left stale, the next OMSetRenderTargets with a
    // depth view would overwrite it with 1.0.
    boundWindow->depthStale = false;
  }
}

}  // namespace gpu
