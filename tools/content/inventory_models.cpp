// Meshes and clips the game opens (empty until the model part lists them).
#include "inventory.h"

std::span<const ContentItem> ModelInventory() { return {}; }
