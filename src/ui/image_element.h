// A texture drawn into a rectangle, optionally turned about its centre.
//
// The element owns its texture. SetTexture loads a file (the loader chosen
// by ui_texture.h's extension rule) and gives the element the file's natural
// size at its position. A failed load, or drawing a visible image that has
// no texture, is fatal: the game cannot show a page with a hole in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/base_ui_element.h"

class BetterImageElement : public BaseUIElement {
 public:
  void SetPosition(UIPoint point) override;
  void Move(UIPoint delta) override;
  void Draw(SpriteBatch& batch) override;

  void SetSize(int32_t width, int32_t height) { destRect = RectAt(position, width, height); }
  void SetSize(UIPoint size) { SetSize(size.x, size.y); }
  UIPoint GetSize() const { return {destRect.Width(), destRect.Height()}; }
  void SetAlpha(float alpha) { color.a = alpha; }
  void SetRotation(float angle) { rotation = angle; }
  void SetTexture(const std::string& file);
  // From now on draws only the rectangles of the texture that hold visible
  // texels (the same pixels, fewer of them to fill): for large pictures
  // that are mostly transparent. The picture is read back once, here; a
  // turned image is still drawn whole.
  void DrawOnlyVisibleTexels();

  UIRect sourceRect;
  UIRect destRect;
  std::shared_ptr<gpu::ShaderResourceView> texture;
  gpu::Device* device = nullptr;
  std::string path;
  float rotation = 0.0f;  // radians
  bool rotateAboutCenter = false;

 private:
  void DrawBands(SpriteBatch& batch) const;

  std::vector<UIRect> visibleBands;  // in texels; empty: the whole source
};
