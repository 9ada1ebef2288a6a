// The base of every 2D element, and what the elements read of the mouse.
//
// Elements are owned by the UIManager and live until its Shutdown; pages
// keep plain pointers to them. position is the top-left corner in layout
// pixels. color and visible are the state every element kind shares;
// elements are created hidden unless their factory says otherwise. name is
// "page.element" (e.g. "mainMenu.start"), given by the page that makes the
// element; elements nobody looks up may stay unnamed.
// Buttons, check boxes and sliders can also take the keyboard and pad focus
// of a FocusRing (focus_ring.h); the ring sets inFocusRing and focused.
#pragma once

#include <string>

#include "input/input_state.h"
#include "platform/input_devices.h"
#include "ui/sprite_batch.h"
#include "ui/ui_types.h"

class BaseUIElement {
 public:
  virtual ~BaseUIElement() = default;

  virtual void Update(const platform::GamePad::State& padState, const platform::GamePadButtonStateTracker& padTracker);
  virtual void SetPosition(UIPoint point) { position = point; }
  virtual void Move(UIPoint delta) { position += delta; }
  // Draws the element if visible, its front-most part first.
  virtual void Draw(SpriteBatch& batch) = 0;

  void SetVisible(bool show) { visible = show; }
  bool IsVisible() const { return visible; }
  void SetColor(UIColor newColor) { color = newColor; }

  // What a FocusRing asks of its members: whether the element can hold the
  // focus now, the rectangle the pointer hovers (which also places it in its
  // page's reading order), what pressing it does, and whether Left/Right
  // change the element itself (true) rather than move the focus along its row.
  virtual bool TakesFocus() const { return false; }
  virtual UIRect FocusRect() const { return {}; }
  virtual void Press() {}
  virtual bool Nudge(int /*direction*/) { return false; }
  // In a ring the focus alone shows the hover face, so the pointer and the
  // keys never light two elements at once; outside one the pointer does.
  bool ShowsHoverFace(bool pointerInside) const { return inFocusRing ? focused : pointerInside; }

  UIPoint position{0, 0};
  UIColor color = kWhite;
  bool visible = false;
  bool inFocusRing = false, focused = false;
  std::string name;
};

// The mouse as the window messages left it: the cursor position and the
// left button's key-table entry (the game never clears that entry).
platform::Mouse::State ReadUIMouse(const InputState& input);
UIPoint CursorPoint(const InputState& input);
