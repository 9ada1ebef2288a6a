/*
 * Builds a GPU program from the shader pair its Source() describes, and runs the steps of a draw
 * with it. Initialize compiles the pair and creates the program, input layout, constant buffers
 * and samplers, in the order of the Source() tables. For a draw, constants are mapped, written,
 * unmapped and bound, then the pipeline is bound and the draw issued. Buffer indices are positions
 * in the table, not shader slots.
 */
#include "gfx/shader_program.h"

#include <filesystem>
#include <fstream>

#include "gfx/shader_constants.h"
#include "platform/system.h"
#include "platform/user_folders.h"

namespace {

gpu::Format ToFormat(VertexAttributeFormat format) {
  switch (format) {
    case VertexAttributeFormat::Float2: return gpu::Format::R32G32_FLOAT;
    case VertexAttributeFormat::Float3: return gpu::Format::R32G32B32_FLOAT;
    case VertexAttributeFormat::Float4: return gpu::Format::R32G32B32A32_FLOAT;
    case VertexAttributeFormat::Int4: return gpu::Format::R32G32B32A32_SINT;
  }
  // Reached only by a value outside the four listed.
  return gpu::Format::Unknown;
}

// Offsets are copied from the table, not computed, so they must match the vertex struct in the
// bound buffer.
std::vector<gpu::InputElementDesc> ToElements(std::span<const InputElement> layout) {
  std::vector<gpu::InputElementDesc> elements;
  // The table's semantics are string literals, so data() is NUL-terminated.
  for (const InputElement& element : layout)
    elements.push_back({element.semantic.data(), 0, ToFormat(element.format), 0, element.offset});
  return elements;
}

gpu::SamplerDesc ToSamplerDesc(SamplerKind kind) {
  gpu::SamplerDesc desc;
  // Every kind but LinearClamp wraps, so coordinates outside 0..1 repeat the texture.
  const gpu::TextureAddressMode address =
      kind == SamplerKind::LinearClamp ? gpu::TextureAddressMode::Clamp : gpu::TextureAddressMode::Wrap;
  desc.addressU = desc.addressV = desc.addressW = address;
  desc.filter = kind == SamplerKind::Anisotropic ? gpu::Filter::Anisotropic : gpu::Filter::MinMagMipLinear;
  desc.comparisonFunc = kind == SamplerKind::Anisotropic ? gpu::ComparisonFunc::Never : gpu::ComparisonFunc::Always;
  desc.maxAnisotropy = 1;
  return desc;
}

// No separator is added, so kShaderDirectory has to end with one.
std::string InShaderDirectory(std::string_view file) { return std::string(kShaderDirectory) + std::string(file); }

// The file that failed and the compiler's first line, for the error box.
std::string ShaderFailureText(const platform::ProgramCompileResult& compiled) {
  if (compiled.status == platform::ShaderCompileStatus::MissingFile)
    return "cannot read the shader source " + compiled.failedPath;
  // Without a newline, find gives npos and substr keeps the whole message.
  const std::string firstLine = compiled.message.substr(0, compiled.message.find('\n'));
  return "cannot compile the shader " + compiled.failedPath + ": " + firstLine;
}

}  // namespace

// Each call replaces the file's earlier text. Binary mode keeps the compiler's line ends as they
// are. A file that cannot be opened is passed over silently, since the stream does not throw by
// default.
void WriteShaderErrorFile(std::string_view path, const std::string& message) {
  std::ofstream file{std::filesystem::path(platform::WritableFolder()) / path, std::ios::binary | std::ios::trunc};
  file.write(message.data(), static_cast<std::streamsize>(message.size()));
}

// Can be called again, as it drops the old objects first. A compile failure on the first attempt
// is written to the error file, if there is a message, and shown in a box. A translation from the
// cache gets one second chance if the driver rejects it.
bool ShaderProgram::Initialize(gpu::Device* device, platform::ShaderCompiler& compiler) {
  Shutdown();
  const ShaderProgramSource& source = Source();
  const auto compile = [&](platform::ShaderCacheUse cacheUse) {
    return compiler.CompileProgram(InShaderDirectory(source.vertexFile), std::string(source.vertexEntry),
                                   InShaderDirectory(source.pixelFile), std::string(source.pixelEntry), cacheUse);
  };
  platform::ProgramCompileResult compiled = compile(platform::ShaderCacheUse::ReadAndWrite);
  if (compiled.status != platform::ShaderCompileStatus::Success) {
    if (!compiled.message.empty()) WriteShaderErrorFile(source.errorFile, compiled.message);
    platform::MessageBox("Error: " + ShaderFailureText(compiled), "Error");
    return false;
  }
  std::string driverLog;
  if (CreateObjects(device, compiled.program, &driverLog)) return true;
  // A retry makes sense only when the driver logged a complaint about a cached translation; a
  // fresh one would come out the same, and an empty log points to some other failure.
  if (driverLog.empty() || !compiled.program.FromCache()) return false;
  // A kept translation the driver refuses was not made by this translator
  // from these sources: make it again.
  Shutdown();
  // The Shutdown before this matters: CreateObjects appends to the vectors, so leftovers of the
  // first attempt would shift every buffer and sampler index.
  compiled = compile(platform::ShaderCacheUse::Refresh);
  // The null log marks the last attempt, so at most two compiles happen.
  return compiled.status == platform::ShaderCompileStatus::Success && CreateObjects(device, compiled.program, nullptr);
}

// Stops at the first object that cannot be created. The position of each buffer and sampler in its
// vector equals its position in the source's table, which MapBuffer, UnmapAndBind and BindPipeline
// rely on.
bool ShaderProgram::CreateObjects(gpu::Device* device, const platform::CompiledProgram& compiled,
                                  std::string* driverLog) {
  const ShaderProgramSource& source = Source();
  program = device->CreateProgram(compiled, driverLog);
  if (!program) return false;
  // The compiled vertex shader is passed along because the layout is made against its inputs.
  inputLayout = device->CreateInputLayout(ToElements(source.layout), compiled.vertex);
  if (!inputLayout) return false;
  for (const ConstantBufferSlot& slot : source.constantBuffers) {
    constantBuffers.push_back(
        device->CreateBuffer({slot.size, gpu::Usage::Dynamic, gpu::BindConstantBuffer, /*cpuWrite=*/true}));
    if (!constantBuffers.back()) return false;
  }
  for (SamplerKind kind : source.samplers) {
    samplers.push_back(device->CreateSamplerState(ToSamplerDesc(kind)));
    if (!samplers.back()) return false;
  }
  return true;
}

void ShaderProgram::Shutdown() {
  program.reset();
  inputLayout.reset();
  constantBuffers.clear();
  samplers.clear();
}

void* ShaderProgram::MapBuffer(gpu::DeviceContext* context, std::size_t index, std::size_t size) {
  // The size must match exactly, so a struct meant for another buffer gets null instead of writing
  // past the end or leaving a part unset: 192 bytes are refused for a 3392-byte buffer.
  if (!program || index >= constantBuffers.size() || constantBuffers[index]->GetDesc().byteWidth != size)
    return nullptr;
  return context->Map(*constantBuffers[index]);
}

// Call it only with an index for which MapBuffer returned memory, as nothing is checked again
// here. The table supplies the stage and slot: a program's second buffer may well sit in slot 0 of
// the pixel stage.
void ShaderProgram::UnmapAndBind(gpu::DeviceContext* context, std::size_t index) {
  gpu::Buffer& buffer = *constantBuffers[index];
  context->Unmap(buffer);
  const ConstantBufferSlot& slot = Source().constantBuffers[index];
  const auto slotNumber = static_cast<uint32_t>(slot.slot);
  if (slot.stage == platform::ShaderStage::Vertex)
    context->VSSetConstantBuffers(slotNumber, &buffer);
  else
    context->PSSetConstantBuffers(slotNumber, &buffer);
}

// Needs the program's buffer 0 to have the MatrixBuffer layout.
bool ShaderProgram::FillMatrices(gpu::DeviceContext* context, const glm::mat4& world, const glm::mat4& view,
                                 const glm::mat4& projection) {
  return Fill(context, 0, MatrixBuffer{xm::Transpose(world), xm::Transpose(view), xm::Transpose(projection)});
}

// Run for every draw, so programs can alternate freely. It leaves constant buffers, textures and
// vertex buffers alone; the caller binds those. A sampler's place in the table is its pixel slot.
void ShaderProgram::BindPipeline(gpu::DeviceContext* context) {
  context->IASetInputLayout(inputLayout.get());
  context->SetProgram(program.get());
  for (std::size_t slot = 0; slot < samplers.size(); ++slot)
    context->PSSetSamplers(static_cast<uint32_t>(slot), samplers[slot].get());
}

// The vertex and index buffers and the topology must be bound already, as ScreenQuad::Render does.
// Drawing starts at index 0 with no vertex offset.
void ShaderProgram::DrawIndexed(gpu::DeviceContext* context, uint32_t indexCount) {
  BindPipeline(context);
  context->DrawIndexed(indexCount, 0, 0);
}

// Takes vertices in buffer order from the first one, without using an index buffer.
void ShaderProgram::Draw(gpu::DeviceContext* context, uint32_t vertexCount) {
  BindPipeline(context);
  context->Draw(vertexCount, 0);
}
