// Empty inventories until the model and asset parts list their files.
#include "inventory.h"

std::span<const ContentItem> ModelInventory() { return {}; }
std::span<const ContentItem> AssetInventory() { return {}; }
