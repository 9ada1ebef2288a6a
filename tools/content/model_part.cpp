// The model part of the content generator: every mesh and clip the game
// opens. It refuses to write a set that differs from the model inventory, so
// the inventory the tests walk and the files on disk cannot drift apart.
#include <cstdio>
#include <set>
#include <string>

#include "generator.h"
#include "inventory.h"
#include "model_output.h"

namespace {

bool MatchesInventory(const ModelOutput& out) {
  std::set<std::string> listed;
  for (const ContentItem& item : ModelInventory()) listed.insert(item.path);
  std::set<std::string> written;
  for (const auto& [path, bytes] : out.Files()) {
    if (!written.insert(path).second) std::fprintf(stderr, "gearwrack-content: %s written twice\n", path.c_str());
  }
  for (const std::string& path : listed) {
    if (!written.count(path)) std::fprintf(stderr, "gearwrack-content: no model writes %s\n", path.c_str());
  }
  for (const std::string& path : written) {
    if (!listed.count(path)) std::fprintf(stderr, "gearwrack-content: %s is not in the inventory\n", path.c_str());
  }
  return listed == written && written.size() == out.Files().size();
}

bool WriteModels(const std::filesystem::path& gameDir) {
  ModelOutput out;
  WriteCyborgModels(out);
  WriteGunModels(out);
  WriteRobotModels(out);
  WriteDroneModels(out);
  WriteSpiderModels(out);
  WriteArenaModels(out);
  WritePropModels(out);
  if (!MatchesInventory(out)) return false;
  bool ok = true;
  for (const auto& [path, bytes] : out.Files()) ok = WriteContentFile(gameDir, path, bytes.data(), bytes.size()) && ok;
  return ok;
}

const ContentPart part("models", WriteModels);

}  // namespace
