// Test hook of the GPU layer: make creation calls fail on purpose, to prove
// that a renderer survives a device that stops cooperating half-way.
#pragma once

namespace gpu::testing {

// After `successes` more successful creations (device, texture, view, state
// or adapter query), every creation fails until this is called with -1.
void FailCreationsAfter(int successes);

}  // namespace gpu::testing
