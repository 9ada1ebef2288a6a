// The fixed depth, rasterizer and blend states of the frame.
#include "gfx/direct3d_context.h"

using namespace gpu;

DepthStencilDesc DepthEnabledDesc() {
  DepthStencilDesc desc;
  desc.depthEnable = true;
  desc.depthWriteMask = DepthWriteMask::All;
  desc.depthFunc = ComparisonFunc::Less;
  // The depth format has no stencil bits, so these settings never act.
  desc.stencilEnable = true;
  desc.stencilReadMask = 0xFF;
  desc.stencilWriteMask = 0xFF;
  desc.frontFace = {StencilOp::Keep, StencilOp::Incr, StencilOp::Keep, ComparisonFunc::Always};
  desc.backFace = {StencilOp::Keep, StencilOp::Decr, StencilOp::Keep, ComparisonFunc::Always};
  return desc;
}

DepthStencilDesc DepthDisabledDesc() {
  DepthStencilDesc desc = DepthEnabledDesc();
  desc.depthEnable = false;
  return desc;
}

RasterizerDesc BackCullDesc() {
  RasterizerDesc desc;
  desc.fillMode = FillMode::Solid;
  desc.cullMode = CullMode::Back;
  desc.frontCounterClockwise = false;
  desc.depthBias = 0;
  desc.depthBiasClamp = 1.0f;
  desc.slopeScaledDepthBias = 0.0f;
  desc.depthClipEnable = true;  // clip by depth like every other state
  desc.scissorEnable = false;
  desc.multisampleEnable = false;
  desc.antialiasedLineEnable = false;
  return desc;
}

// The sky is seen from inside, so its front faces are culled; it is drawn
// without depth clipping so the far plane never cuts it.
RasterizerDesc FrontCullDesc() {
  RasterizerDesc desc = BackCullDesc();
  desc.cullMode = CullMode::Front;
  desc.depthBiasClamp = 0.0f;
  desc.depthClipEnable = false;
  return desc;
}

BlendDesc AlphaBlendDesc(bool independent) {
  BlendDesc desc;
  desc.alphaToCoverageEnable = true;
  desc.independentBlendEnable = independent;
  RenderTargetBlendDesc& target = desc.renderTarget[0];
  target.blendEnable = true;
  target.srcBlend = Blend::SrcAlpha;
  target.destBlend = Blend::InvSrcAlpha;
  target.blendOp = BlendOp::Add;
  target.srcBlendAlpha = Blend::One;
  target.destBlendAlpha = Blend::Zero;
  target.blendOpAlpha = BlendOp::Add;
  target.renderTargetWriteMask = 0xF;
  for (int i = 1; i < 8; ++i) desc.renderTarget[i] = RenderTargetBlendDesc{false, Blend::Zero, Blend::Zero,
                                                                            BlendOp::Add, Blend::Zero, Blend::Zero,
                                                                            BlendOp::Add, 0};
  return desc;
}
