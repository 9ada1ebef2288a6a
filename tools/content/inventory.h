// The content inventory: every file the game opens, as data.
//
// Paths are relative to the game directory. The generator writes each item;
// tests walk the same lists to check that each one exists and loads through
// the game's own readers. Models and clips are listed by the model part of
// the generator, everything else by the asset part.
#pragma once

#include <span>

enum class ContentKind { Mesh, Clip, Texture, Font, Sound, Text };

struct ContentItem {
  const char* path;
  ContentKind kind;
};

std::span<const ContentItem> ModelInventory();
std::span<const ContentItem> AssetInventory();
