// The translation cache with real files: kept entries are used unchanged,
// and anything short of an intact entry for the same input (a truncated or
// damaged file, another key, lengths past the end, a folder that cannot be
// written, fields the GPU layer cannot use behind intact checksums) costs a
// translation and never the shader.
#include "platform/shader_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/shader_translation_key.h"

namespace {

namespace fs = std::filesystem;
using platform::ShaderCacheUse;
using platform::ShaderStage;

// Declares one buffer of 64 bytes and two inputs, which the forged entries further down rely on
// when they change element 0 of those lists. Main and Other have the same signature, so a key can
// differ by entry point alone.
const char* const kVertexSource = R"(
cbuffer Matrices : register(b0) { matrix world; };
struct VertexInput { float3 position : POSITION; float2 tex : TEXCOORD0; };
struct PixelInput { float4 position : SV_POSITION; float2 tex : TEXCOORD0; };
PixelInput Main(VertexInput input) {
  PixelInput output;
  output.position = mul(float4(input.position, 1.0), world);
  output.tex = input.tex;
  return output;
}
PixelInput Other(VertexInput input) {
  PixelInput output;
  output.position = float4(input.position, 1.0);
  output.tex = input.tex;
  return output;
}
)";

// Its single texture and sampler pair gives the forged entries a textures[0] to change.
const char* const kPixelSource = R"(
Texture2D colorMap : register(t0);
SamplerState linearSampler : register(s0);
struct PixelInput { float4 position : SV_POSITION; float2 tex : TEXCOORD0; };
float4 Main(PixelInput input) : SV_TARGET { return colorMap.Sample(linearSampler, input.tex); }
)";

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A missing or unreadable file gives an empty string, so callers that need real contents check for
// that first.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteText(const fs::path& path, const std::string& text) {
  // Truncation matters when a shorter text replaces a longer entry; the stream closes within the
  // statement, so the next reader sees the whole text.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Every field of a translation, compared at once through the entry format.
std::string Fields(const platform::CompiledShader& shader) {
  // The same blank key goes into both sides of a comparison, so a difference can come from the
  // shader alone. Since Compile compares cached shaders with fresh ones this way, the entry format
  // must not record fromCache.
  return platform::EncodeShaderCacheEntry({}, shader);
}

// Gives each test its own folder with two source files, a cache folder that does not exist yet,
// and a reference translation made without a cache. Tests then call Compile repeatedly and look at
// fromCache, the entry files and the counters.
class ShaderCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run at the same time out of each
    // other's folders.
    base = fs::temp_directory_path() / ("gearwrack-shader-cache-" + std::to_string(getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(base);
    // The paths are part of the translation key, so the fixture keeps them and uses the same
    // strings for compiling and for working out keys.
    vertexPath = (base / "a.vs").string();
    pixelPath = (base / "a.ps").string();
    WriteText(vertexPath, kVertexSource);
    WriteText(pixelPath, kPixelSource);
    cacheFolder = (base / "cache").string();
    // An empty folder name turns the cache off, so the reference cannot come from an entry under
    // test.
    platform::ShaderCompiler uncached{std::string()};
    fresh = uncached.CompileProgram(vertexPath, "Main", pixelPath, "Main").program;
  }
  void TearDown() override {
    std::error_code ignored;
    // A folder without write permission could not be emptied, so its rights come back before the
    // removal. Most tests never create it; the error code overload lets this pass without an
    // exception.
    fs::permissions(base / "read-only", fs::perms::owner_all, ignored);
    fs::remove_all(base, ignored);
  }

  // Plays one start of the program: a new compiler each time, so what carries over between calls
  // is the folder on disk. Whatever state that folder is in, the compile must succeed and both
  // stages must equal the fresh translation, so tests that call this check the shader's contents
  // without saying so.
  platform::ProgramCompileResult Compile(const std::string& folder,
                                         ShaderCacheUse use = ShaderCacheUse::ReadAndWrite) {
    platform::ShaderCompiler compiler(folder);
    platform::ProgramCompileResult result = compiler.CompileProgram(vertexPath, "Main", pixelPath, "Main", use);
    EXPECT_EQ(result.status, platform::ShaderCompileStatus::Success) << result.message;
    EXPECT_EQ(Fields(result.program.vertex), Fields(fresh.vertex));
    EXPECT_EQ(Fields(result.program.pixel), Fields(fresh.pixel));
    return result;
  }

  // Must name exactly the inputs that CompileProgram uses for the vertex stage, or VertexEntry
  // would point at a file that is never read. The null is for the outputs of an earlier stage,
  // which a vertex shader does not have.
  platform::Sha256Digest VertexKey() const {
    return platform::ShaderTranslationKey(Bytes(kVertexSource), vertexPath, "Main", ShaderStage::Vertex, nullptr);
  }
  fs::path VertexEntry() const { return platform::ShaderCache(cacheFolder).EntryPath(VertexKey()); }

  std::vector<std::string> FolderFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(cacheFolder)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified, and the lists are compared whole.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path base;
  std::string vertexPath, pixelPath, cacheFolder;
  platform::CompiledProgram fresh;
};

TEST(Sha256, MatchesThePublishedDigests) {
  // The 56-letter text no longer fits one 64-byte block once the padding bit and the 8-byte length
  // are added, so it exercises the extra padding block. The 1000 bytes fill 15 blocks and leave 40
  // over.
  const struct {
    std::string text, digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::HexText(platform::Sha256Of(Bytes(c.text))), c.digest) << c.text.size() << " bytes";
  platform::Sha256 pieces;  // fed in pieces that straddle the 64-byte blocks
  // After the first piece one block is done and 36 bytes wait; the ten pieces make the same 1000
  // letters as cases[3].
  for (int i = 0; i < 10; ++i) pieces.Update(std::string(100, 'a'));
  EXPECT_EQ(platform::HexText(pieces.Finish()), cases[3].digest);
}

TEST_F(ShaderCacheTest, ASecondStartReadsBothStagesBackUnchanged) {
  const auto first = Compile(cacheFolder);
  EXPECT_FALSE(first.program.FromCache());
  // One entry a stage and no temporary left behind.
  const std::vector<std::string> files = FolderFiles();
  ASSERT_EQ(files.size(), 2u);
  for (const std::string& name : files) EXPECT_TRUE(name.ends_with(".shader")) << name;

  const auto second = Compile(cacheFolder);
  EXPECT_TRUE(second.program.vertex.fromCache);
  EXPECT_TRUE(second.program.pixel.fromCache);
  // File names come from the key, so reading entries back must neither add nor rename any.
  EXPECT_EQ(FolderFiles(), files);

  // Refresh translates although the entries are intact, and keeps them valid.
  const auto refreshed = Compile(cacheFolder, ShaderCacheUse::Refresh);
  EXPECT_FALSE(refreshed.program.FromCache());
  // Shows that what Refresh left on disk can still be read.
  EXPECT_TRUE(Compile(cacheFolder).program.vertex.fromCache);
}

TEST_F(ShaderCacheTest, EveryInputThatDecidesTheTranslationChangesTheKey) {
  // Works on keys alone: nothing is compiled, so the paths need not exist and Main may be keyed as
  // a pixel shader too.
  const auto key = [](const std::string& source, const std::string& path, const std::string& entry, ShaderStage stage,
                      const std::vector<platform::ShaderVarying>* outputs) {
    return platform::HexText(platform::ShaderTranslationKey(Bytes(source), path, entry, stage, outputs));
  };
  // The lists differ in one number. Pixel inputs take their locations from the vertex outputs, so
  // a changed list has to lead to another pixel translation.
  const std::vector<platform::ShaderVarying> outputs{{"TEXCOORD", 0, 0}}, movedOutputs{{"TEXCOORD", 0, 1}};
  const std::string reference = key(kVertexSource, "a.vs", "Main", ShaderStage::Vertex, nullptr);
  EXPECT_EQ(key(kVertexSource, "a.vs", "Main", ShaderStage::Vertex, nullptr), reference);
  const std::string changed[] = {
      key(std::string(kVertexSource) + "// a comment\n", "a.vs", "Main", ShaderStage::Vertex, nullptr),
      key(kVertexSource, "b.vs", "Main", ShaderStage::Vertex, nullptr),
      key(kVertexSource, "a.vs", "Other", ShaderStage::Vertex, nullptr),
      key(kVertexSource, "a.vs", "Main", ShaderStage::Pixel, nullptr),
      key(kVertexSource, "a.vs", "Main", ShaderStage::Pixel, &outputs),
      key(kVertexSource, "a.vs", "Main", ShaderStage::Pixel, &movedOutputs),
  };
  for (std::size_t i = 0; i < std::size(changed); ++i) {
    EXPECT_NE(changed[i], reference) << "change " << i;
    // Comparing with the reference is not enough: two changes could still share a key with each
    // other. Six keys make 15 pairs.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(changed[i], changed[j]) << "changes " << i << " and " << j;
  }
}

// An entry whose checksums hold but whose GLSL length runs past its end.
std::string LengthPastTheEnd(const std::string& entry) {
  // The payload's hash starts at 48 and the payload itself at 80.
  constexpr std::size_t kPayloadHashAt = 8 + 4 + 32 + 4, kPayloadAt = kPayloadHashAt + 32;
  std::string hostile = entry;
  // Close enough to the 32-bit limit that adding a position can wrap: 0xFFFFFFF0 + 0x20 is 0x10,
  // which would look like a place inside the entry.
  const std::uint32_t length = 0xFFFFFFF0u;
  std::memcpy(hostile.data() + kPayloadAt + 1, &length, sizeof length);  // after the stage byte
  const std::string payload = hostile.substr(kPayloadAt);
  // Hashed after the length is changed; with the old hash the entry would be refused for its
  // checksum and the length would never be looked at.
  const platform::Sha256Digest hash = platform::Sha256Of(Bytes(payload));
  std::memcpy(hostile.data() + kPayloadHashAt, hash.data(), hash.size());
  return hostile;
}

TEST_F(ShaderCacheTest, ADamagedOrForeignEntryIsTranslatedAgainAndReplaced) {
  Compile(cacheFolder);
  const std::string intact = ReadText(VertexEntry());
  // The pixel key needs the vertex outputs as well, because the pixel stage is translated against
  // them.
  const fs::path pixelEntry = platform::ShaderCache(cacheFolder)
                                  .EntryPath(platform::ShaderTranslationKey(Bytes(kPixelSource), pixelPath, "Main",
                                                                            ShaderStage::Pixel, &fresh.vertex.outputs));
  const std::string otherKey = ReadText(pixelEntry);
  // Without these two checks an absent entry would read as empty and the cases below would prove
  // nothing.
  ASSERT_FALSE(intact.empty());
  ASSERT_FALSE(otherKey.empty());
  std::string flippedByte = intact;
  // An exclusive or with a nonzero value is sure to change the byte, whatever it was.
  flippedByte[flippedByte.size() / 2] ^= 0x20;
  std::string otherVersion = intact;
  // The version number starts at byte 8; this changes its lowest bit.
  otherVersion[8] ^= 1;

  const struct {
    const char* name;
    std::string contents;
  } cases[] = {
      {"truncated to half", intact.substr(0, intact.size() / 2)},
      {"truncated inside the header", intact.substr(0, 20)},
      {"empty", ""},
      {"one byte flipped", flippedByte},
      {"another format version", otherVersion},
      {"the entry of another key", otherKey},
      {"a length past the end", LengthPastTheEnd(intact)},
      {"not an entry at all, and larger than any", std::string(5 << 20, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(VertexEntry(), c.contents);
    // The first start finds the bad entry, translates and writes it anew; the second, two lines
    // on, must read that new entry. The comparison between them needs the encoding to be the same
    // from run to run.
    EXPECT_FALSE(Compile(cacheFolder).program.vertex.fromCache);
    EXPECT_EQ(ReadText(VertexEntry()), intact) << "the entry is written anew";
    EXPECT_TRUE(Compile(cacheFolder).program.vertex.fromCache);
  }

  // A folder where the entry should be can be neither read nor replaced.
  fs::remove(VertexEntry());
  fs::create_directory(VertexEntry());
  // The counters outlive a single cache object, so the test looks at the difference and not at the
  // total.
  const int failedWrites = platform::ShaderCache::Counts().failedWrites;
  EXPECT_FALSE(Compile(cacheFolder).program.vertex.fromCache);
  // One more and not two: the pixel entry is intact and is read back, so the vertex stage alone
  // tries to write.
  EXPECT_EQ(platform::ShaderCache::Counts().failedWrites, failedWrites + 1);
}

// An entry with intact checksums whose fields the GPU layer cannot use: each
// is refused, translated again and replaced.
TEST_F(ShaderCacheTest, AForgedEntryOutsideTheDevicesRangesIsTranslatedAgainAndReplaced) {
  Compile(cacheFolder);
  using Shader = platform::CompiledShader;
  const struct {
    const char* name;
    ShaderStage stage;
    // Changes one field of a copy of the fresh shader. Several values sit right at a limit: t16
    // follows the last register t15, b14 follows b13, and a member offset of 64 is the first byte
    // past a 64-byte block.
    std::function<void(Shader&)> forge;
  } cases[] = {
      {"sampler register s20", ShaderStage::Pixel, [](Shader& s) { s.textures[0].samplerRegister = 20; }},
      {"sampler register below -1", ShaderStage::Pixel, [](Shader& s) { s.textures[0].samplerRegister = -2; }},
      {"texture register t16", ShaderStage::Pixel, [](Shader& s) { s.textures[0].textureRegister = 16; }},
      {"texture unit of another register", ShaderStage::Pixel, [](Shader& s) { s.textures[0].unit = 40000; }},
      {"texture name holding NUL", ShaderStage::Pixel, [](Shader& s) { s.textures[0].name += '\0'; }},
      {"buffer register b14", ShaderStage::Vertex, [](Shader& s) { s.uniformBlocks[0].bufferRegister = 14; }},
      {"negative buffer register", ShaderStage::Vertex, [](Shader& s) { s.uniformBlocks[0].bufferRegister = -1; }},
      {"binding not the block's", ShaderStage::Vertex, [](Shader& s) { s.uniformBlocks[0].binding = 15; }},
      {"member offset past the block", ShaderStage::Vertex, [](Shader& s) { s.uniformBlocks[0].members[0].offset = 64; }},
      {"no components", ShaderStage::Vertex, [](Shader& s) { s.inputs[0].componentCount = 0; }},
      {"five components", ShaderStage::Pixel, [](Shader& s) { s.outputs[0].componentCount = 5; }},
      {"negative input location", ShaderStage::Vertex, [](Shader& s) { s.inputs[0].location = -1; }},
      {"negative output location", ShaderStage::Vertex, [](Shader& s) { s.outputs[0].location = -7; }},
      {"negative semantic index", ShaderStage::Pixel, [](Shader& s) { s.inputs[0].semanticIndex = -1; }},
      {"GLSL holding NUL", ShaderStage::Vertex, [](Shader& s) { s.glsl.insert(10, 1, '\0'); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool vertex = c.stage == ShaderStage::Vertex;
    // The key must be the one the compiler will ask for, or the forged entry would simply be
    // overlooked and the test would pass for the wrong reason.
    const platform::Sha256Digest key =
        vertex ? VertexKey()
               : platform::ShaderTranslationKey(Bytes(kPixelSource), pixelPath, "Main", ShaderStage::Pixel,
                                                &fresh.vertex.outputs);
    const fs::path entry = platform::ShaderCache(cacheFolder).EntryPath(key);
    // Read again in each round, which relies on the round before having put a good entry back.
    const std::string intact = ReadText(entry);
    Shader forged = vertex ? fresh.vertex : fresh.pixel;
    c.forge(forged);
    // Encoding the forged shader gives it matching checksums and the right key, so the field
    // itself is what has to be refused.
    WriteText(entry, platform::EncodeShaderCacheEntry(key, forged));
    const auto again = Compile(cacheFolder);
    EXPECT_FALSE((vertex ? again.program.vertex : again.program.pixel).fromCache);
    EXPECT_EQ(ReadText(entry), intact) << "the entry is written anew";
  }
}

TEST_F(ShaderCacheTest, AFolderThatCannotBeWrittenOnlyCostsTheTranslation) {
  // A plain file stands where a parent folder would be needed, so the cache folder cannot be
  // created.
  WriteText(base / "a-file", "not a folder");
  const fs::path readOnly = base / "read-only";
  fs::create_directories(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  // Root writes through permission bits; no one can add files to procfs.
  const std::string unwritable = geteuid() == 0 ? "/proc/self/fdinfo" : readOnly.string();
  for (const std::string& folder : {(base / "a-file" / "cache").string(), unwritable}) {
    SCOPED_TRACE(folder);
    const int failedWrites = platform::ShaderCache::Counts().failedWrites;
    // Two starts of two stages make four attempts to write, hence failedWrites + 4: a failure does
    // not stop later attempts.
    for (int start = 0; start < 2; ++start) EXPECT_FALSE(Compile(folder).program.FromCache());
    EXPECT_EQ(platform::ShaderCache::Counts().failedWrites, failedWrites + 4);
  }
  EXPECT_TRUE(fs::is_empty(readOnly));
}

TEST_F(ShaderCacheTest, NoFolderKeepsNothing) {
  const int writes = platform::ShaderCache::Counts().writes;
  for (int start = 0; start < 2; ++start) EXPECT_FALSE(Compile(std::string()).program.FromCache());
  // Compared with the count before, as other tests in the same process may have written entries.
  EXPECT_EQ(platform::ShaderCache::Counts().writes, writes);
}

}  // namespace
