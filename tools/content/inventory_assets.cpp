// Textures, fonts, sounds and text files the game opens (empty until the asset part lists them).
#include "inventory.h"

std::span<const ContentItem> AssetInventory() { return {}; }
