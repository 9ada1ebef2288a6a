// One shader program of the ShaderSet: the linked vertex and pixel stages
// compiled from the game's HLSL files, the input layout of the vertices it
// draws, its constant buffers and its samplers, all made by Initialize from
// the program's row of the table in gfx/shader_programs.h.
//
// A compile error is written to the program's error file in the working
// directory (replacing it); a missing source file writes nothing. Shutdown
// releases every GPU object; a program that was never created, failed half
// way or was shut down draws nothing (its draws return false). The GPU
// objects keep the device alive, so release order does not matter.
//
// The drawing programs derive from this class and add their SetParameters
// and Render operations (shader_program_lit.h, shader_program_unlit.h). The
// caller binds the mesh (vertex buffer, index buffer, topology) first.
#pragma once

#include <memory>
#include <vector>

#include "gfx/shader_programs.h"
#include "platform/gpu.h"
#include "platform/xmath.h"

class ShaderProgram {
 public:
  explicit ShaderProgram(ShaderProgramId programId) : id(programId) {}

  // Compiles, then creates the program, the input layout, the constant
  // buffers and the samplers in that order; false at the first failure.
  bool Initialize(gpu::Device* device, platform::ShaderCompiler& compiler);
  void Shutdown();

  bool IsCreated() const { return program != nullptr; }
  const ShaderProgramSource& Source() const { return GetShaderProgramSource(id); }

 protected:
  // The constant buffer `index` (table order) mapped with discard, or null
  // when it cannot be mapped. Every byte the shader reads must be written.
  template <class Constants>
  Constants* Map(gpu::DeviceContext* context, std::size_t index) {
    return static_cast<Constants*>(MapBuffer(context, index, sizeof(Constants)));
  }
  // Uploads what was written and binds the buffer at its stage and slot.
  void UnmapAndBind(gpu::DeviceContext* context, std::size_t index);
  // Maps, copies `constants`, unmaps and binds; false when the map fails.
  template <class Constants>
  bool Fill(gpu::DeviceContext* context, std::size_t index, const Constants& constants) {
    Constants* mapped = Map<Constants>(context, index);
    if (!mapped) return false;
    *mapped = constants;
    UnmapAndBind(context, index);
    return true;
  }

  // MatrixBuffer in constant buffer 0: world, view and projection, each
  // transposed. False when the map fails.
  bool FillMatrices(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                    const glm::mat4& projection);

  // Input layout, both stages and the samplers from slot 0, then the draw.
  void DrawIndexed(gpu::DeviceContext* context, uint32_t indexCount);
  void Draw(gpu::DeviceContext* context, uint32_t vertexCount);

 private:
  void* MapBuffer(gpu::DeviceContext* context, std::size_t index, std::size_t size);
  void BindPipeline(gpu::DeviceContext* context);
  // driverLog receives the GL compiler's or linker's text when the driver
  // refuses the program.
  bool CreateObjects(gpu::Device* device, const platform::CompiledProgram& compiled, std::string* driverLog);

  ShaderProgramId id;
  std::shared_ptr<gpu::Program> program;
  std::shared_ptr<gpu::InputLayout> inputLayout;
  std::vector<std::shared_ptr<gpu::Buffer>> constantBuffers;
  std::vector<std::shared_ptr<gpu::SamplerState>> samplers;
};

// Replaces `path` with the compiler's message, byte for byte.
// path is relative to the folder the game writes into (or absolute).
void WriteShaderErrorFile(std::string_view path, const std::string& message);
