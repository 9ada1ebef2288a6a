// A check box: the shared box texture (or its hover form) with the check
// mark drawn over it when checked. It toggles when the left button is
// released inside it, or on the pad's A with the pointer inside (in a
// FocusRing, the pad's A presses the focused element instead); a disabled
// box is grey and does not toggle. The textures belong to the UIManager.
#pragma once

#include <functional>

#include "ui/base_ui_element.h"

class BetterCheckBoxElement : public BaseUIElement {
 public:
  void Update(const platform::GamePad::State& padState, const platform::GamePadButtonStateTracker& padTracker) override;
  void Draw(SpriteBatch& batch) override;
  bool TakesFocus() const override { return visible && enabled; }
  UIRect FocusRect() const override { return rect; }
  // Toggles the box and runs onToggle.
  void Press() override;

  void SetChecked(bool checked) { isChecked = checked; }
  bool IsChecked() const { return isChecked; }
  void SetEnabled(bool enable) { enabled = enable; }
  bool IsEnabled() const { return enabled; }

  std::function<void()> onToggle;
  bool isChecked = false;
  bool enabled = true;
  bool hovered = false;
  const gpu::ShaderResourceView* boxTexture = nullptr;
  const gpu::ShaderResourceView* boxHoverTexture = nullptr;
  const gpu::ShaderResourceView* checkTexture = nullptr;
  gpu::Device* device = nullptr;
  const InputState* input = nullptr;
  UIRect rect;
  platform::MouseButtonStateTracker mouseTracker;
};
