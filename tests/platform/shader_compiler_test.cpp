/*
 * Runs small HLSL sources through ShaderCompiler and checks both the GLSL text and the reflected
 * data: inputs, blocks, textures and their bindings. Compile handles one file with an entry point
 * and profile; CompileProgram handles a vertex and pixel pair and links them by semantic. The
 * fixture writes the sources to a folder that goes away after the test and keeps the translation
 * cache off. The last two tests cover sources and pairs that must be refused.
 */
#include "platform/shader_compiler.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using platform::ShaderCompileStatus;
using platform::ShaderComponentType;
using platform::ShaderStage;

// Small HLSL files written to a private folder for each test.
class ShaderCompilerTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("gearwrack-shaders-" + std::to_string(getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Writing a name again replaces the earlier text, so loops can reuse one file name. The returned
  // path is what the compiler takes, and its file name shows up in error messages.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    std::ofstream(path) << text;
    return path;
  }

  std::filesystem::path folder;
  platform::ShaderCompiler compiler{std::string()};  // translations only, none kept
};

// Chosen to cover special cases: a semantic index other than 0, a semantic in lower case, an
// integer input and two buffers. The outputs are declared as tex, color, normal, an order the
// pixel shader reverses.
const char* const kVertexSource = R"(
cbuffer Shared : register(b0) { matrix world; };
cbuffer Extra : register(b1) { float4 offset; };
struct VertexInput {
  float3 position : POSITION;
  float2 tex : TEXCOORD1;
  float4 color : color;
  int4 joints : JOINTS;
};
struct PixelInput {
  float4 position : SV_POSITION;
  float2 tex : TEXCOORD1;
  float4 color : COLOR;
  float3 normal : NORMAL;
};
PixelInput Main(VertexInput input) {
  PixelInput output;
  output.position = mul(float4(input.position, 1.0), world) + offset;
  output.tex = input.tex;
  output.color = input.color;
  output.normal = float3(input.joints.xyz);
  return output;
}
)";

// Reads the vertex outputs in another order than they were written, shares
// the cbuffer name "Shared" with the vertex stage, and uses registers above
// zero, a second sampler and a texture read only with Load.
const char* const kPixelSource = R"(
cbuffer Shared : register(b2) { float4 tint; };
Texture2D colorMap : register(t0);
Texture2D maskMap : register(t3);
Texture2D depthMap : register(t1);
SamplerState wrapSampler : register(s0);
SamplerState clampSampler : register(s1);
struct PixelInput {
  float4 position : SV_POSITION;
  float3 normal : NORMAL;
  float4 color : COLOR;
  float2 tex : TEXCOORD1;
};
float4 Main(PixelInput input) : SV_TARGET {
  float4 color = colorMap.Sample(wrapSampler, input.tex) * maskMap.Sample(clampSampler, input.tex);
  return color * tint * input.color + depthMap.Load(int3(0, 0, 0)).r + float4(input.normal, 0.0);
}
)";

TEST_F(ShaderCompilerTest, VertexInputsCarryTheirSemanticsLocationsAndTypes) {
  const auto result = compiler.Compile(Write("a.vs", kVertexSource), "Main", "vs_5_0");
  ASSERT_EQ(result.status, ShaderCompileStatus::Success) << result.message;
  const auto& shader = result.shader;
  EXPECT_EQ(shader.stage, ShaderStage::Vertex);
  ASSERT_EQ(shader.inputs.size(), 4u);

  struct Expected {
    const char* name;
    int index;
    ShaderComponentType type;
    int count;
  };
  // Looked up by semantic, so the order in the list does not matter. Names come back in capitals,
  // since HLSL semantics ignore case.
  const Expected expected[] = {{"POSITION", 0, ShaderComponentType::Float, 3},
                               {"TEXCOORD", 1, ShaderComponentType::Float, 2},
                               {"COLOR", 0, ShaderComponentType::Float, 4},  // written "color"
                               {"JOINTS", 0, ShaderComponentType::Int, 4}};
  std::vector<int> locations;
  for (const Expected& e : expected) {
    const platform::ShaderVarying* input = shader.FindInput(e.name, e.index);
    ASSERT_NE(input, nullptr) << e.name << e.index;
    EXPECT_EQ(input->componentType, e.type) << e.name;
    EXPECT_EQ(input->componentCount, e.count) << e.name;
    // The reported location must also appear in the GLSL, because the program reads the text while
    // the caller binds vertex data by the number.
    EXPECT_NE(shader.glsl.find("layout(location = " + std::to_string(input->location) + ") in"), std::string::npos);
    locations.push_back(input->location);
  }
  std::sort(locations.begin(), locations.end());
  // Equal values stand side by side after sorting, so finding no such pair means that no two
  // inputs share a location.
  EXPECT_EQ(std::adjacent_find(locations.begin(), locations.end()), locations.end()) << "locations must differ";
  // The shader has TEXCOORD1, so index 0 must not be answered with it.
  EXPECT_EQ(shader.FindInput("TEXCOORD", 0), nullptr);
  EXPECT_EQ(shader.outputs.size(), 3u) << "SV_POSITION is gl_Position, not an output";
}

TEST_F(ShaderCompilerTest, ProgramLinksPixelInputsToVertexOutputsBySemantic) {
  const auto result = compiler.CompileProgram(Write("a.vs", kVertexSource), "Main", Write("a.ps", kPixelSource), "Main");
  ASSERT_EQ(result.status, ShaderCompileStatus::Success) << result.message;
  const auto& vertex = result.program.vertex;
  const auto& pixel = result.program.pixel;
  // Three and not four: SV_POSITION is not counted among the inputs.
  ASSERT_EQ(pixel.inputs.size(), 3u);
  for (const auto& input : pixel.inputs) {
    const auto output = std::find_if(vertex.outputs.begin(), vertex.outputs.end(), [&](const auto& o) {
      return o.semanticName == input.semanticName && o.semanticIndex == input.semanticIndex;
    });
    ASSERT_NE(output, vertex.outputs.end()) << input.semanticName;
    // GL joins the stages by location. Numbered by declaration, tex would be 0 in the vertex
    // shader and 2 in the pixel shader, and the pixel shader would read the normal as its texture
    // coordinate.
    EXPECT_EQ(input.location, output->location) << input.semanticName;
    EXPECT_NE(pixel.glsl.find("layout(location = " + std::to_string(input.location) + ") in"), std::string::npos);
  }
}

TEST_F(ShaderCompilerTest, RegistersMapIntoOneBindingNamespacePerProgram) {
  const auto result = compiler.CompileProgram(Write("a.vs", kVertexSource), "Main", Write("a.ps", kPixelSource), "Main");
  ASSERT_EQ(result.status, ShaderCompileStatus::Success) << result.message;
  const auto& vertex = result.program.vertex;
  const auto& pixel = result.program.pixel;

  // Sizes follow from the sources: a matrix is 64 bytes, a float4 is 16.
  struct Block {
    const platform::CompiledShader* shader;
    int reg;
    int binding;
    std::size_t size;
  };
  // Vertex registers keep their numbers, while pixel b2 lands on 16: registers run from b0 to b13,
  // so the pixel stage starts after 14 bindings and 14 + 2 = 16. Without that shift, the same
  // register in both stages would name one binding.
  for (const Block& b : {Block{&vertex, 0, 0, 64}, Block{&vertex, 1, 1, 16}, Block{&pixel, 2, 16, 16}}) {
    const auto* block = b.shader->FindUniformBlock(b.reg);
    ASSERT_NE(block, nullptr) << "b" << b.reg;
    EXPECT_EQ(block->binding, b.binding);
    EXPECT_EQ(block->size, b.size);
    EXPECT_NE(b.shader->glsl.find("layout(binding = " + std::to_string(b.binding) + ", std140) uniform"),
              std::string::npos);
  }
  // Same cbuffer name in both stages: the block types are renamed per stage,
  // or GL would refuse to link two different definitions.
  EXPECT_EQ(vertex.FindUniformBlock(0)->name, "Shared");
  EXPECT_EQ(pixel.FindUniformBlock(2)->name, "Shared");
  // The reflected name stays as written, so callers can still look for Shared; the suffix shows up
  // in the GLSL.
  EXPECT_NE(vertex.glsl.find("uniform Shared_Vertex"), std::string::npos);
  EXPECT_NE(pixel.glsl.find("uniform Shared_Pixel"), std::string::npos);

  struct Texture {
    int reg;
    int sampler;
  };
  ASSERT_EQ(pixel.textures.size(), 3u);
  // The -1 is for depthMap, which is read with Load and so has no sampler. The register t3 keeps
  // its number although t2 is unused, so units are not packed together.
  for (const Texture& t : {Texture{0, 0}, Texture{3, 1}, Texture{1, -1}}) {
    const auto* texture = pixel.FindTexture(t.reg);
    ASSERT_NE(texture, nullptr) << "t" << t.reg;
    EXPECT_EQ(texture->samplerRegister, t.sampler) << "t" << t.reg;
    EXPECT_EQ(texture->unit, t.reg);
    EXPECT_NE(pixel.glsl.find("layout(binding = " + std::to_string(t.reg) + ") uniform sampler2D " + texture->name),
              std::string::npos)
        << pixel.glsl;
  }
  // Texture units are shifted by stage as well, here the vertex one: 16 + 2 = 18.
  EXPECT_EQ(platform::TextureUnit(ShaderStage::Vertex, 2), 18);
}

TEST_F(ShaderCompilerTest, BlockMembersReportTheirByteOffsets) {
  const auto result = compiler.Compile(Write("a.ps", R"(
cbuffer Light : register(b0) { float4 color; float3 direction; float mode; float4 pair[2]; float2 last; };
float4 Main() : SV_TARGET { return color + float4(direction, mode) + pair[1].x + last.x; }
)"),
                                       "Main", "ps_5_0");
  ASSERT_EQ(result.status, ShaderCompileStatus::Success) << result.message;
  const auto& members = result.shader.FindUniformBlock(0)->members;
  ASSERT_EQ(members.size(), 5u);
  // direction fills 16 to 28 and mode takes the 4 bytes left in that row. The two elements of pair
  // then take 16 bytes each from 32, so last starts at 64.
  const std::size_t offsets[] = {0, 16, 28, 32, 64};
  for (std::size_t i = 0; i < members.size(); ++i) EXPECT_EQ(members[i].offset, offsets[i]) << members[i].name;
}

// Each case is a fault the compile layer must report as a failure, with the
// message a person needs (or none, for a file that is not there).
TEST_F(ShaderCompilerTest, FailuresReportTheCompilersMessage) {
  struct Case {
    const char* label;
    const char* source;  // null: no file is written
    const char* entry;
    const char* profile;
    ShaderCompileStatus status;
    // An empty string means that the message itself must be empty, not that it goes unchecked.
    const char* messagePart;
  };
  const Case cases[] = {
      {"syntax error", "float4 Main() : SV_TARGET\n{\n  float4 c = 1\n  return c;\n}\n", "Main", "ps_5_0",
       ShaderCompileStatus::Failed, "bad.ps:4: error"},
      {"wrong entry point", "float4 Main() : SV_TARGET { return 1; }\n", "main", "ps_5_0",
       ShaderCompileStatus::Failed, "Entry point not found"},
      {"missing file", nullptr, "Main", "ps_5_0", ShaderCompileStatus::MissingFile, ""},
      {"packing std140 cannot hold",
       "cbuffer Noise : register(b0) { float time; float3 speeds; };\n"
       "float4 Main() : SV_TARGET { return time + speeds.x; }\n",
       "Main", "ps_5_0", ShaderCompileStatus::Failed, "bad.ps: "},
      {"array HLSL packs tighter than GL",
       "cbuffer Pairs : register(b0) { float2 pair[2]; float last; };\n"
       "float4 Main() : SV_TARGET { return pair[1].x + last; }\n",
       "Main", "ps_5_0", ShaderCompileStatus::Failed, "array pair has elements smaller than 16 bytes"},
      {"sampler register above s15",
       "Texture2D colorMap : register(t0);\nSamplerState far : register(s20);\n"
       "float4 Main() : SV_TARGET { return colorMap.Sample(far, float2(0.5, 0.5)); }\n",
       "Main", "ps_5_0", ShaderCompileStatus::Failed, "texture colorMap is sampled with a register outside s0 to s15"},
      {"texture register above t15",
       "Texture2D colorMap : register(t16);\nSamplerState near : register(s0);\n"
       "float4 Main() : SV_TARGET { return colorMap.Sample(near, float2(0.5, 0.5)); }\n",
       "Main", "ps_5_0", ShaderCompileStatus::Failed, "texture colorMap uses a register outside t0 to t15"},
      {"buffer register above b13",
       "cbuffer Far : register(b14) { float4 tint; };\nfloat4 Main() : SV_TARGET { return tint; }\n", "Main",
       "ps_5_0", ShaderCompileStatus::Failed, "cbuffer Far uses a register outside b0 to b13"},
      {"unknown profile", "float4 Main() : SV_TARGET { return 1; }\n", "Main", "gs_5_0", ShaderCompileStatus::Failed,
       "unknown profile"},
  };
  for (const Case& c : cases) {
    // A null source leads to a name no case writes; the others overwrite bad.ps in turn.
    const std::string path = c.source ? Write("bad.ps", c.source) : (folder / "absent.ps").string();
    const auto result = compiler.Compile(path, c.entry, c.profile);
    EXPECT_EQ(result.status, c.status) << c.label;
    if (*c.messagePart)
      EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << c.label << ": " << result.message;
    else
      EXPECT_EQ(result.message, "") << c.label;
    // A failure must not hand back a part of the translation.
    EXPECT_TRUE(result.shader.glsl.empty()) << c.label;
  }
}

TEST_F(ShaderCompilerTest, ProgramFailsWhenStagesDisagree) {
  const std::string vertex = Write("a.vs", kVertexSource);
  // A valid pixel shader for the last check, so the missing vertex file is the one thing wrong
  // there.
  const std::string pixelPathUnused = Write("a.ps", kPixelSource);
  struct Case {
    const char* label;
    // A declaration placed in the pixel shader's input struct. It must be called tex and have an x
    // component, as the generated Main returns i.tex.x.
    const char* pixelInput;
    const char* messagePart;
  };
  // The vertex shader writes TEXCOORD1 as a float2 and has no TEXCOORD5. Both pixel shaders are
  // valid HLSL taken alone, so the fault appears when the stages are put together.
  const Case cases[] = {
      {"input never written", "float2 tex : TEXCOORD5", "TEXCOORD5 is not written"},
      {"input of another type", "float3 tex : TEXCOORD1", "TEXCOORD1 does not have the type"},
  };
  for (const Case& c : cases) {
    const std::string pixel = Write("b.ps", std::string("struct In { float4 p : SV_POSITION; ") + c.pixelInput +
                                                "; };\nfloat4 Main(In i) : SV_TARGET { return i.tex.x; }\n");
    const auto result = compiler.CompileProgram(vertex, "Main", pixel, "Main");
    EXPECT_EQ(result.status, ShaderCompileStatus::Failed) << c.label;
    EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << c.label << ": " << result.message;
  }
  const auto result = compiler.CompileProgram((folder / "absent.vs").string(), "Main", pixelPathUnused, "Main");
  EXPECT_EQ(result.status, ShaderCompileStatus::MissingFile);
}

}  // namespace
