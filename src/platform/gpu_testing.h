// Test hook of the GPU layer: make creation calls fail on purpose, to prove
// that a renderer survives a device that stops cooperating half-way.
#pragma once

namespace gpu::testing {

// Creation number `index` from now (0 the next one; device, texture, view,
// state or adapter query) fails, every other succeeds. -1 fails none.
void FailCreationNumber(int index);

}  // namespace gpu::testing
