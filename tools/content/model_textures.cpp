#include "model_textures.h"

#include <algorithm>

#include <glm/common.hpp>

namespace {

constexpr std::uint32_t kGrey = 0x808080;

constexpr std::array<std::uint32_t, kSwatchCount> Palette(std::initializer_list<std::uint32_t> colours) {
  std::array<std::uint32_t, kSwatchCount> swatches{};
  swatches.fill(kGrey);
  std::size_t i = 0;
  for (std::uint32_t c : colours) swatches[i++] = c;
  return swatches;
}

constexpr std::array<std::uint32_t, kSwatchCount> Uniform(std::uint32_t colour) {
  std::array<std::uint32_t, kSwatchCount> swatches{};
  swatches.fill(colour);
  return swatches;
}

// Swatch numbers are the indices the model writers pass to SetSwatch; the
// comments name what each colour is for.
const ModelTexture kTextures[] = {
    // armour, blue plates, dark joints, cyan glow, metal, orange visor, face, red trim
    {"Cyborg.dds", Palette({0xC8D2DC, 0x3A6EA5, 0x2B2F36, 0x38E8FF, 0x8C939C, 0xFF9A2E, 0xD9A07A, 0xB03030})},
    // black metal, gunmetal, olive polymer, tan, steel, red sight, brass, blue trim
    {"Guns.dds", Palette({0x2A2C30, 0x5C6470, 0x4E5A3A, 0x9C7A4E, 0xA8AEB6, 0xFF3030, 0xC9A13A, 0x3A6EA5})},
    // rust orange, dark steel, black, red eye, steel, yellow stripe
    {"MeleeRobot.dds", Palette({0xC06A2B, 0x3A3D42, 0x1E1F22, 0xFF2A1A, 0x9098A0, 0xE8C030})},
    // bomb black, red band, dark, spark, steel, yellow, fuse cord
    {"BombRobot.dds", Palette({0x26282C, 0xC8302A, 0x18191B, 0xFFD040, 0x9098A0, 0xE8C030, 0x8A6A40})},
    // laser white, gun olive, rocket red, dark, steel, laser glow, engine glow, yellow
    {"Drones.dds", Palette({0xE0E4E8, 0x5E6B3A, 0xA83232, 0x24262A, 0x9098A0, 0xFF3040, 0x40D0FF, 0xE8C030})},
    // purple armour, steel, black, red eyes, venom green, gold
    {"SpiderBoss.dds", Palette({0x3B2F4A, 0x8A909A, 0x1A1A1E, 0xFF2020, 0x6CE040, 0xC9A13A})},
    // grass over the whole texture: the ground repeats it
    {"Ground.dds", Uniform(0x5E7F3A)},
    // wall concrete, wall dark, hills, far mountains, pod white, pod orange, pod window, dark, rock
    {"Arena.dds",
     Palette({0x8A8580, 0x5A5652, 0x4A6A34, 0x6A7A8A, 0xDDE2E6, 0xE07A2A, 0x40C0FF, 0x2A2C30, 0x7A6E60})},
    // bark, leaves, light leaves, dark leaves
    {"Tree.dds", Palette({0x6B4A2E, 0x3E7A2E, 0x5E9A3A, 0x2E5A22})},
    // explosive red, freeze blue, steel, hazard yellow, frost white, dark
    {"Barrels.dds", Palette({0xB02A20, 0x4AA8E0, 0x8A909A, 0xE8C030, 0xE8F6FF, 0x2A2C30})},
    // mud, wet mud, bubble
    {"MudPit.dds", Palette({0x5A3E26, 0x3E2A1A, 0x7A5A3A})},
    // health green, white, damage orange, unlimited blue, ammo magenta, brass, dark
    {"Pickups.dds", Palette({0x30D050, 0xF0F0F0, 0xFFA620, 0x3050FF, 0xE040E0, 0xC9A13A, 0x2A2C30})},
    // bullet glow, web white, poison purple, poison light
    {"Projectiles.dds", Palette({0xFFE060, 0xF2F2F2, 0x9400D3, 0xC070F0})},
};

const auto kNames = [] {
  std::array<const char*, std::size(kTextures)> names{};
  std::transform(std::begin(kTextures), std::end(kTextures), names.begin(),
                 [](const ModelTexture& t) { return t.name; });
  return names;
}();

}  // namespace

std::span<const ModelTexture> ModelTextures() { return kTextures; }

std::span<const char* const> ModelTextureNames() { return kNames; }

glm::vec2 SwatchCoordinate(int swatch, glm::vec2 partUv) {
  const float cell = 1.0f / kSwatchGrid;
  const glm::vec2 corner(static_cast<float>(swatch % kSwatchGrid) * cell,
                         static_cast<float>(swatch / kSwatchGrid) * cell);
  return corner + cell * (0.1f + 0.8f * glm::clamp(partUv, 0.0f, 1.0f));
}
