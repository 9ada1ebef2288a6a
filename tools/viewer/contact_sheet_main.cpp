// gearwrack-contact-sheet: every mesh of the content inventory in its idle
// pose, one labelled cell each, in one PNG picture.
//
// Usage: gearwrack-contact-sheet [--game-dir DIR] OUTPUT.png
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "inventory.h"
#include "viewer_game_directory.h"
#include "viewer_renderer.h"

namespace {

constexpr int kCell = 320;         // picture pixels per model, square
constexpr int kLabelHeight = 30;   // strip under each model
constexpr int kColumns = 6;
constexpr int kLabelScale = 2;
constexpr float kFacingPlusZ = 2.64f;  // a three-quarter view of a model whose front is +Z
constexpr float kSideView = 1.17f;

// The clip that gives a skinned mesh its idle pose (at time 0) and the
// camera turn that shows the model's front; meshes not listed are static
// and seen from the default three-quarter angle.
struct SheetEntry {
  const char* mesh;
  const char* idleClip;  // null: drawn static
  float yaw;
};
constexpr SheetEntry kEntries[] = {
    {"Assets/Pistol_Idle.mesh", "Assets/Pistol_Idle.anim", 0.5f},
    {"Assets/PistolIdle.mesh", "Assets/PistolIdle.anim", kSideView},
    {"Assets/SubMGunIdle.mesh", "Assets/SubMGunIdle.anim", kSideView},
    {"Assets/MachineGunIdle.mesh", "Assets/MachineGunIdle.anim", kSideView},
    {"Assets/RobotAttack.mesh", "Assets/RobotMove.anim", kFacingPlusZ},
    {"Assets/BombEnemy.mesh", "Assets/BombEnemy.anim", kFacingPlusZ},
    {"Assets/LazerFlyingEnemy.mesh", "Assets/LazerFlyingEnemy.anim", kFacingPlusZ},
    {"Assets/GunFlyingEnemy.mesh", "Assets/GunFlyingEnemy.anim", kFacingPlusZ},
    {"Assets/RocketFlyingEnemy.mesh", "Assets/RocketFlyingEnemy.anim", kFacingPlusZ},
    {"Assets/SpiderWalking.mesh", "Assets/SpiderWalking.anim", kFacingPlusZ},
    {"Assets/MeleeEnemyHead.mesh", nullptr, kFacingPlusZ},
    {"Assets/BombEnemyHead.mesh", nullptr, kFacingPlusZ},
    {"Assets/Glock-18.mesh", nullptr, kSideView},
    {"Assets/M4.mesh", nullptr, kSideView},
    {"Assets/MP5.mesh", nullptr, kSideView},
};

SheetEntry EntryFor(const char* mesh) {
  for (const SheetEntry& entry : kEntries)
    if (std::strcmp(entry.mesh, mesh) == 0) return entry;
  return {mesh, nullptr, 0.5f};
}

void Warn(const std::string& message) { std::fprintf(stderr, "gearwrack-contact-sheet: %s\n", message.c_str()); }

std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Draws one cell; a mesh that cannot be drawn gets its reason as the label.
void DrawCell(ViewerRenderer& renderer, const SheetEntry& entry, ViewerImage& sheet, int x, int y) {
  const std::string clip = entry.idleClip ? entry.idleClip : "";
  const ViewerShot shot{clip.empty() ? ViewerProgram::Static : ViewerProgram::Cel, entry.yaw, 0.3f, 0.0f};
  ViewerScene scene;
  ViewerImage picture;
  std::string error;
  const uint8_t white[3] = {235, 235, 235}, red[3] = {255, 90, 80};
  if (LoadViewerScene(entry.mesh, clip, 0.0, !clip.empty(), scene, error) &&
      renderer.Render(scene, shot, picture, error)) {
    sheet.Paste(picture, x, y);
  } else {
    Warn(error);
    DrawLabel(sheet, x + 8, y + kCell / 2, error, 1, red);
  }
  const std::string label = FileName(entry.mesh);
  DrawLabel(sheet, x + (kCell - LabelWidth(label, kLabelScale)) / 2, y + kCell + 8, label, kLabelScale, white);
}

// [--game-dir DIR] OUTPUT.png; false for anything else.
bool ParseArguments(int argc, char** argv, std::string& gameDirectory, std::string& output) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--game-dir") == 0 && i + 1 < argc) gameDirectory = argv[++i];
    else if (output.empty() && argv[i][0] != '-') output = argv[i];
    else return false;
  }
  return !output.empty();
}

}  // namespace

int main(int argc, char** argv) {
  std::string gameDirectory, output;
  if (!ParseArguments(argc, argv, gameDirectory, output)) {
    std::fprintf(stderr, "Usage: gearwrack-contact-sheet [--game-dir DIR] OUTPUT.png\n");
    return 1;
  }
  std::string error;
  if (!EnterGameDirectory(gameDirectory, {&output}, error)) {
    Warn(error);
    return 1;
  }
  std::vector<SheetEntry> entries;
  for (const ContentItem& item : ModelInventory())
    if (item.kind == ContentKind::Mesh) entries.push_back(EntryFor(item.path));

  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ViewerRenderer renderer;
  if (!renderer.Initialize(kCell, kCell, error)) {
    Warn(error);
    return 3;
  }
  const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
  ViewerImage sheet(kColumns * kCell, rows * (kCell + kLabelHeight), 20, 21, 25);
  for (size_t i = 0; i < entries.size(); ++i) {
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    DrawCell(renderer, entries[i], sheet, column * kCell, row * (kCell + kLabelHeight));
  }
  if (!WritePng(sheet, output, error)) {
    Warn(error);
    return 3;
  }
  std::printf("%zu meshes in %s\n", entries.size(), output.c_str());
  return 0;
}
