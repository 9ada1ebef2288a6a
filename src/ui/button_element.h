// A clickable button: a face texture per state (0 normal, 1 hovered,
// 2 hovered with the left button down) and a caption centred on it.
//
// A click counts when the left button is released inside rect (where it
// went down does not matter), or when the pad's A is pressed while the
// pointer is inside (in a FocusRing, the pad's A presses the focused
// element instead). A disabled button turns grey and never fires. The
// caption is owned by the button; the callbacks are set by the page that
// made it and run inside the UIManager's update.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/text_element.h"

class BetterButtonElement : public BaseUIElement {
 public:
  void Update(const platform::GamePad::State& padState, const platform::GamePadButtonStateTracker& padTracker) override;
  // Moves the caption and rect; the button's own position stays.
  void SetPosition(UIPoint point) override;
  void Move(UIPoint delta) override;
  void Draw(SpriteBatch& batch) override;
  bool TakesFocus() const override { return visible && enabled; }
  UIRect FocusRect() const override { return rect; }
  void Press() override;

  void SetSize(UIPoint size) { rect = RectAt(position, size.x, size.y); }
  // Loads textures[index] and sizes rect to it. A file that does not load
  // is reported and leaves that state without a texture.
  void SetStateTexture(int index, const std::string& path);
  void SetEnabled(bool enable) { enabled = enable; }

  std::function<void()> onClick, onHover, onLeave;
  std::unique_ptr<BetterTextElement> label;
  UIRect rect;
  std::shared_ptr<gpu::ShaderResourceView> textures[3];
  gpu::Device* device = nullptr;
  const InputState* input = nullptr;
  platform::MouseButtonStateTracker mouseTracker;
  bool enabled = true;
  bool hovered = false, highlighted = false;

 private:
  const gpu::ShaderResourceView* FaceTexture(bool leftDown) const;
  void DrawLabel(SpriteBatch& batch) const;
};
