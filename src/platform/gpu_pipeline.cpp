// Buffers, programs, input layouts and samplers, and the draw calls that
// bring them together.
#include <cstdio>
#include <cstring>

#include "platform/gpu_internal.h"

namespace gpu {
namespace {

// How GL reads one attribute. With integer set the shader receives whole numbers; otherwise the
// values arrive as floats.
struct VertexFormat {
  GLint components;
  GLenum type;
  bool integer;
};

// Zero components: not a vertex format.
VertexFormat LookUpVertexFormat(Format format) {
  switch (format) {
    case Format::R32_FLOAT: return {1, GL_FLOAT, false};
    case Format::R32G32_FLOAT: return {2, GL_FLOAT, false};
    case Format::R32G32B32_FLOAT: return {3, GL_FLOAT, false};
    case Format::R32G32B32A32_FLOAT: return {4, GL_FLOAT, false};
    case Format::R32G32B32A32_SINT: return {4, GL_INT, true};
    // CreateInputLayout normalizes this type, so a byte of 255 reaches the shader as 1.0.
    case Format::R8G8B8A8_UNORM: return {4, GL_UNSIGNED_BYTE, false};
    default: return {0, 0, false};
  }
}

GLenum ToGl(PrimitiveTopology topology) {
  // Indexed by the enum's value, so the entries must stay in the order of PrimitiveTopology.
  constexpr GLenum table[] = {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_LINES, GL_LINE_STRIP, GL_POINTS};
  return table[static_cast<int>(topology)];
}

GLenum ToGl(TextureAddressMode mode) {
  // Same rule as above: the order follows TextureAddressMode.
  constexpr GLenum table[] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_BORDER};
  return table[static_cast<int>(mode)];
}

// Returns the shader even when compilation fails, with the reason appended to log. CreateProgram
// relies on the link failing afterwards, so both stages get to report their errors before anything
// is given up. The caller must delete the shader.
GLuint CompileStage(GLenum type, const std::string& source, std::string& log) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[4096] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log += message;
  }
  return shader;
}

}  // namespace

// Takes over glName, which the destructor deletes. The context member is released only after the
// destructor's body, so the GL context still exists at that point; the other wrappers here work
// the same way.
Buffer::Buffer(std::shared_ptr<GlContext> glContext, uint32_t glName, const BufferDesc& bufferDesc)
    : context(std::move(glContext)), name(glName), desc(bufferDesc) {}
Buffer::~Buffer() { glDeleteBuffers(1, &name); }

Program::Program(std::shared_ptr<GlContext> glContext, uint32_t glName, const platform::CompiledProgram& compiled)
    : context(std::move(glContext)), name(glName) {
  // GL binds samplers to texture units, while callers set them by register. These pairs let
  // PrepareDraw translate one to the other; a texture with a negative register gets no pair and so
  // no sampler.
  for (const platform::CompiledShader* stage : {&compiled.vertex, &compiled.pixel})
    for (const platform::ShaderTexture& texture : stage->textures)
      if (texture.samplerRegister >= 0) sampledTextures.push_back({texture.unit, texture.samplerRegister});
}
Program::~Program() { glDeleteProgram(name); }

InputLayout::InputLayout(std::shared_ptr<GlContext> glContext, uint32_t glVertexArray)
    : context(std::move(glContext)), vertexArray(glVertexArray) {}
InputLayout::~InputLayout() { glDeleteVertexArrays(1, &vertexArray); }

SamplerState::SamplerState(std::shared_ptr<GlContext> glContext, uint32_t glName)
    : context(std::move(glContext)), name(glName) {}
SamplerState::~SamplerState() { glDeleteSamplers(1, &name); }

std::shared_ptr<Buffer> Device::CreateBuffer(const BufferDesc& desc, const void* initialData) {
  // AllowCreation comes first so that a request refused for its arguments still counts as a
  // creation.
  if (!AllowCreation() || desc.byteWidth == 0) return nullptr;
  if (desc.usage == Usage::Immutable && !initialData) return nullptr;
  // The two must agree: dynamic buffers need CPU write access and the other usages must not have
  // it. The comma prints the message, then yields null.
  if (desc.cpuWrite != (desc.usage == Usage::Dynamic)) return Unsupported("CPU writes to a non-dynamic buffer"), nullptr;
  GLuint name = 0;
  glCreateBuffers(1, &name);
  // Dynamic buffers get storage meant for frequent refilling, and null initial data leaves it
  // undefined. The others get storage of fixed size, where GL_DYNAMIC_STORAGE_BIT is what permits
  // glNamedBufferSubData later; an immutable buffer goes without it, so GL rejects such updates.
  if (desc.usage == Usage::Dynamic)
    glNamedBufferData(name, desc.byteWidth, initialData, GL_STREAM_DRAW);
  else
    glNamedBufferStorage(name, desc.byteWidth, initialData, desc.usage == Usage::Default ? GL_DYNAMIC_STORAGE_BIT : 0);
  return std::make_shared<Buffer>(context, name, desc);
}

std::shared_ptr<Program> Device::CreateProgram(const platform::CompiledProgram& compiled, std::string* log) {
  if (!AllowCreation()) return nullptr;
  std::string messages;
  const GLuint vertex = CompileStage(GL_VERTEX_SHADER, compiled.vertex.glsl, messages);
  const GLuint pixel = CompileStage(GL_FRAGMENT_SHADER, compiled.pixel.glsl, messages);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, pixel);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here and goes away with the program, so no
  // handle to it needs keeping.
  glDeleteShader(vertex);
  glDeleteShader(pixel);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A stage that did not compile also ends up here, since the program cannot link. The log then
  // holds the vertex, pixel and link messages in that order; on success the caller's log is not
  // touched.
  if (!linked) {
    char message[4096] = {};
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    messages += message;
    if (log) *log = messages;
    glDeleteProgram(program);
    return nullptr;
  }
  return std::make_shared<Program>(context, program, compiled);
}

std::shared_ptr<InputLayout> Device::CreateInputLayout(const std::vector<InputElementDesc>& elements,
                                                       const platform::CompiledShader& vertexShader) {
  if (!AllowCreation()) return nullptr;
  // An input that no element feeds would read a constant instead of vertex data, so the layout is
  // refused. Checking before the vertex array is created leaves nothing to delete on this return.
  for (const platform::ShaderVarying& input : vertexShader.inputs) {
    bool fed = false;
    for (const InputElementDesc& element : elements)
      fed |= input.semanticName == element.semanticName && input.semanticIndex == static_cast<int>(element.semanticIndex);
    if (!fed) return nullptr;
  }
  GLuint vertexArray = 0;
  glCreateVertexArrays(1, &vertexArray);
  for (const InputElementDesc& element : elements) {
    const VertexFormat format = LookUpVertexFormat(element.format);
    // This is tested before asking whether the shader reads the element, so an unsupported format
    // fails the layout even when it is unused.
    if (format.components == 0 || element.inputSlot != 0) {
      glDeleteVertexArrays(1, &vertexArray);
      Unsupported("this vertex element");
      return nullptr;
    }
    const platform::ShaderVarying* input =
        vertexShader.FindInput(element.semanticName, static_cast<int>(element.semanticIndex));
    if (!input) continue;  // the shader does not read it
    const GLuint location = static_cast<GLuint>(input->location);
    glEnableVertexArrayAttrib(vertexArray, location);
    // The plain format call would convert integers to floats, which a shader input declared as
    // integer cannot read. In the other branch only unsigned bytes are normalized.
    if (format.integer)
      glVertexArrayAttribIFormat(vertexArray, location, format.components, format.type, element.alignedByteOffset);
    else
      glVertexArrayAttribFormat(vertexArray, location, format.components, format.type,
                                format.type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, element.alignedByteOffset);
    // All attributes read from binding point 0, where PrepareDraw attaches the vertex buffer with
    // its stride and offset. The layout itself therefore stays independent of a particular buffer.
    glVertexArrayAttribBinding(vertexArray, location, 0);
  }
  return std::make_shared<InputLayout>(context, vertexArray);
}

std::shared_ptr<SamplerState> Device::CreateSamplerState(const SamplerDesc& desc) {
  if (!AllowCreation()) return nullptr;
  GLuint name = 0;
  glCreateSamplers(1, &name);
  // Anything but point filtering blends texels and mip levels. Anisotropic starts from the same
  // linear setup and adds its limit further down.
  const bool point = desc.filter == Filter::MinMagMipPoint;
  glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  glSamplerParameteri(name, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  glSamplerParameteri(name, GL_TEXTURE_WRAP_S, ToGl(desc.addressU));
  glSamplerParameteri(name, GL_TEXTURE_WRAP_T, ToGl(desc.addressV));
  glSamplerParameteri(name, GL_TEXTURE_WRAP_R, ToGl(desc.addressW));
  glSamplerParameterf(name, GL_TEXTURE_LOD_BIAS, desc.mipLODBias);
  glSamplerParameterf(name, GL_TEXTURE_MIN_LOD, desc.minLOD);
  glSamplerParameterf(name, GL_TEXTURE_MAX_LOD, desc.maxLOD);
  glSamplerParameterfv(name, GL_TEXTURE_BORDER_COLOR, desc.borderColor);
  if (desc.filter == Filter::Anisotropic)
    glSamplerParameterf(name, GL_TEXTURE_MAX_ANISOTROPY, static_cast<float>(desc.maxAnisotropy));
  // Comparison applies only to comparison filters, which the layer does not offer.
  return std::make_shared<SamplerState>(context, name);
}

// Only the pointer is kept, as with the vertex and index buffers and the program, so the caller
// must keep the object alive for as long as draws use it. Nothing reaches GL until PrepareDraw.
void DeviceContext::IASetInputLayout(const InputLayout* layout) { inputLayout = layout; }

void DeviceContext::IASetVertexBuffers(uint32_t slot, const Buffer* buffer, uint32_t stride, uint32_t offset) {
  if (slot != 0) return Unsupported("a vertex buffer slot other than 0");
  vertexBuffer = buffer;
  vertexStride = stride;
  vertexOffset = offset;
}

void DeviceContext::IASetIndexBuffer(const Buffer* buffer, Format format, uint32_t offset) {
  // A null buffer passes with whatever format, which lets callers unbind without naming a valid
  // one. A refused format leaves the previous index buffer in place.
  if (buffer && format != Format::R32_UINT && format != Format::R16_UINT) return Unsupported("this index format");
  indexBuffer = buffer;
  // Bytes per index; DrawIndexed uses it both to find the first index and to choose the GL index
  // type.
  indexSize = format == Format::R16_UINT ? 2 : 4;
  indexOffset = offset;
}

void DeviceContext::IASetPrimitiveTopology(PrimitiveTopology primitive) { topology = ToGl(primitive); }

void DeviceContext::SetProgram(const Program* shaders) {
  program = shaders;
  glUseProgram(shaders ? shaders->GlName() : 0);
}

// Vertex and pixel stages share GL's one set of uniform buffer bindings, so UniformBlockBinding
// turns stage and slot into a binding number. Null unbinds the slot.
void DeviceContext::VSSetConstantBuffers(uint32_t slot, const Buffer* buffer) {
  glBindBufferBase(GL_UNIFORM_BUFFER,
                   static_cast<GLuint>(platform::UniformBlockBinding(platform::ShaderStage::Vertex, slot)),
                   buffer ? buffer->GlName() : 0);
}

void DeviceContext::PSSetConstantBuffers(uint32_t slot, const Buffer* buffer) {
  glBindBufferBase(GL_UNIFORM_BUFFER,
                   static_cast<GLuint>(platform::UniformBlockBinding(platform::ShaderStage::Pixel, slot)),
                   buffer ? buffer->GlName() : 0);
}

// Binds the whole texture, not the range a view describes; CreateShaderResourceView accepts only
// views that cover all of it.
void DeviceContext::PSSetShaderResources(uint32_t slot, const ShaderResourceView* view) {
  glBindTextureUnit(static_cast<GLuint>(platform::TextureUnit(platform::ShaderStage::Pixel, slot)),
                    view ? view->GetTexture().GlName() : 0);
}

// Just records the sampler under its register. Which units it belongs on depends on the program,
// so PrepareDraw binds it, possibly to several units when textures share a register.
void DeviceContext::PSSetSamplers(uint32_t slot, const SamplerState* sampler) {
  if (slot >= std::size(samplers)) return Unsupported("a sampler slot above 15");
  samplers[slot] = sampler ? sampler->GlName() : 0;
}

// Returns CPU memory rather than mapped GL memory, so it does not wait for the GPU. Nothing
// written there is seen by draws until Unmap uploads it. The bytes of an earlier Map are still
// present, but WritePrefix does not update them.
void* DeviceContext::Map(Buffer& buffer) {
  if (!buffer.desc.cpuWrite) return nullptr;
  buffer.mapped.resize(buffer.desc.byteWidth);
  return buffer.mapped.data();
}

// Invalidating first tells the driver the old contents are dead, so draws
// still reading them need not be waited for, as with a discard.
void DeviceContext::Unmap(Buffer& buffer) {
  // Empty means Map has not been called on this buffer. The copy is kept after the upload, so
  // later Maps need no new allocation.
  if (buffer.mapped.empty()) return;
  glInvalidateBufferData(buffer.name);
  glNamedBufferSubData(buffer.name, 0, buffer.desc.byteWidth, buffer.mapped.data());
}

// Uploads straight from data without going through the Map copy. The invalidation covers the whole
// buffer, so bytes past the prefix become undefined: writing 64 bytes into a 256-byte buffer
// leaves the last 192 unusable. Zero bytes only discards the contents.
bool DeviceContext::WritePrefix(Buffer& buffer, const void* data, uint32_t bytes) {
  if (!buffer.desc.cpuWrite || bytes > buffer.desc.byteWidth) return false;
  glInvalidateBufferData(buffer.name);
  if (bytes > 0) glNamedBufferSubData(buffer.name, 0, bytes, data);
  return true;
}

// Brings the recorded state to GL just before a draw, so the setters can be called in whatever
// order suits the caller.
void DeviceContext::PrepareDraw() {
  const GLuint vertexArray = inputLayout ? inputLayout->GlVertexArray() : device->Context().emptyVertexArray;
  glBindVertexArray(vertexArray);
  if (inputLayout) {
    // Buffer attachments are stored inside the vertex array, and one layout can serve many
    // buffers. They are set again per draw, or the layout would still point at those of its last
    // use.
    glVertexArrayVertexBuffer(vertexArray, 0, vertexBuffer ? vertexBuffer->GlName() : 0, vertexOffset,
                              static_cast<GLsizei>(vertexStride));
    glVertexArrayElementBuffer(vertexArray, indexBuffer ? indexBuffer->GlName() : 0);
  }
  if (program)
    for (const Program::SampledTexture& texture : program->SampledTextures())
      glBindSampler(static_cast<GLuint>(texture.unit), samplers[texture.samplerRegister]);
}

void DeviceContext::DrawIndexed(uint32_t indexCount, uint32_t startIndex, int32_t baseVertex) {
  if (!indexBuffer || !inputLayout) return Unsupported("an indexed draw without index buffer or layout");
  PrepareDraw();
  // GL takes the start as a byte offset into the index buffer, passed as a pointer. With a buffer
  // offset of 64, 2-byte indices and startIndex 10 it is 64 + 10 * 2 = 84. The cast keeps the
  // product from wrapping at 32 bits on 64-bit builds.
  const uintptr_t start = indexOffset + static_cast<uintptr_t>(startIndex) * indexSize;
  glDrawElementsBaseVertex(topology, static_cast<GLsizei>(indexCount),
                           indexSize == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, reinterpret_cast<void*>(start),
                           baseVertex);
}

// Unlike DrawIndexed this works without a layout, for shaders that derive their vertices from the
// vertex number.
void DeviceContext::Draw(uint32_t vertexCount, uint32_t startVertex) {
  PrepareDraw();
  glDrawArrays(topology, static_cast<GLint>(startVertex), static_cast<GLsizei>(vertexCount));
}

// Blocks until the GPU has completed all commands issued so far.
void DeviceContext::Finish() { glFinish(); }

}  // namespace gpu
