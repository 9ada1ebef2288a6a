// Whole-buffer updates of default-usage buffers, the CPU-to-GPU path for
// buffers that are rewritten now and then but never mapped.
#include "platform/gpu_internal.h"

namespace gpu {

void DeviceContext::UpdateSubresource(Buffer& buffer, const void* data) {
  if (buffer.GetDesc().usage != Usage::Default) return Unsupported("an update of a buffer that is not default-usage");
  glNamedBufferSubData(buffer.GlName(), 0, buffer.GetDesc().byteWidth, data);
}

}  // namespace gpu
