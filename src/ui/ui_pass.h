// The UI pass: the pointer image, then the element list, in one sprite batch
// drawn into whatever target and depth view are bound.
//
// Its states: sprites blend by straight alpha with alpha-to-coverage, test
// "less" and write depth, and nothing is culled, so the first sprite drawn
// at a pixel stays in front. The caller creates the states from these
// descriptions once and keeps them, with the batch, for as long as it draws.
#pragma once

#include "platform/gpu.h"

class SpriteBatch;
class UIManager;

gpu::RasterizerDesc UIPassRasterizerDesc();
gpu::BlendDesc UIPassBlendDesc();
gpu::DepthStencilDesc UIPassDepthDesc();

void DrawUIPass(UIManager& manager, SpriteBatch& batch, gpu::DeviceContext& context, const gpu::BlendState* blend,
                const gpu::DepthStencilState* depth, const gpu::RasterizerState* rasterizer);
