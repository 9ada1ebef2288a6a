// The keyboard and pad focus of one page: which of its buttons, check boxes
// and sliders the arrows, Tab, Return and the pad's d-pad and A act on.
//
// The ring holds plain pointers to elements the UIManager owns and marks
// them as ring members for good (they then show the hover face only while
// focused); it touches them only in its own calls. A focused element that
// is hidden or disabled loses the focus at the next Update. The reading order is worked out at every move
// from the members that take the focus at that moment (visible and, for
// buttons and check boxes, enabled): rows top to bottom, where an element
// whose centre lies within the vertical span of a row's topmost element
// joins that row, each row left to right.
//
// Up/Down and Next/Previous (Tab, Shift+Tab) step through that order,
// wrapping; Left/Right nudge a focused slider, or step along the focused
// element's row, wrapping within it; Press presses the focused element (or,
// with none focused, focuses the first). The pointer entering a member
// focuses it; leaving it for no member clears a focus the pointer gave,
// but not one the keys gave.
#pragma once

#include <vector>

#include "ui/base_ui_element.h"

enum class FocusCommand : uint8_t { None, Up, Down, Left, Right, Next, Previous, Press };

class FocusRing {
 public:
  FocusRing() = default;
  explicit FocusRing(std::vector<BaseUIElement*> members);
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

  void Add(BaseUIElement* member);
  // When the page opens: by keys or pad the first element is focused; by the
  // mouse the one under the pointer, if any.
  void Open(bool byKeys, UIPoint pointer);
  // The pointer first (see above), then the command.
  void Update(FocusCommand command, UIPoint pointer);
  void Apply(FocusCommand command);

  // Null when nothing is focused or the focused element no longer takes it.
  BaseUIElement* Focused() const;
  std::vector<BaseUIElement*> ReadingOrder() const;

 private:
  std::vector<std::vector<BaseUIElement*>> Rows() const;
  BaseUIElement* MemberUnder(UIPoint pointer) const;
  void Focus(BaseUIElement* element, bool byPointer);
  void Step(int direction);
  void StepAlongRow(int direction);
  void FollowPointer(UIPoint pointer);

  std::vector<BaseUIElement*> members;
  BaseUIElement* focused = nullptr;
  BaseUIElement* lastUnderPointer = nullptr;
  bool focusFromPointer = false;
};
