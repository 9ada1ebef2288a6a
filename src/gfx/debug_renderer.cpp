// The debug renderer's GPU side: its buffer and the once-a-frame draw.
#include "gfx/debug_renderer.h"

#include "gfx/shader_program_unlit.h"

bool DebugRenderer::Initialize(gpu::Device* device) {
  if (vertexBuffer) return true;
  if (!device) return false;
  // The initial contents span the whole buffer, 4096 x 28 = 114688 bytes, so vertices must keep
  // its full length.
  vertexBuffer = device->CreateBuffer(
      {static_cast<uint32_t>(sizeof(DebugVertex) * kMaxVertices), gpu::Usage::Default, gpu::BindVertexBuffer},
      vertices.data());
  return vertexBuffer != nullptr;
}

void DebugRenderer::Shutdown() { vertexBuffer.reset(); }

bool DebugRenderer::Draw(gpu::DeviceContext* context, DebugLineProgram& program, const xm::mat4& world,
                         const xm::mat4& view, const xm::mat4& projection) {
  const int64_t collected = count;
  // Emptied before the early returns, so lines from a failed draw don't fill the array for the
  // next frame.
  count = 0;
  if (!vertexBuffer) return false;
  // The whole array every time: the buffer is never mapped.
  context->UpdateSubresource(*vertexBuffer, vertices.data());
  context->IASetVertexBuffers(0, vertexBuffer.get(), sizeof(DebugVertex), 0);
  context->IASetPrimitiveTopology(gpu::PrimitiveTopology::LineList);
  if (!program.SetParameters(context, world, view, projection)) return false;
  // Entries past the collected count may be left over from earlier frames; they are uploaded too,
  // but this count keeps them from being drawn.
  program.Draw(context, static_cast<uint32_t>(collected));
  return true;
}
