/*
 * Moves one focus among registered UI elements in answer to commands and pointer motion. Update
 * drops a stale focus, lets FollowPointer react to the pointer, then passes the command to Apply,
 * which steps or presses. Changes of focus go through Focus, which keeps the focused pointer, the
 * element's own flag and the record of whether the pointer gave it in agreement.
 */
#include "ui/focus_ring.h"

#include <algorithm>

namespace {

int CentreY(const UIRect& rect) { return (rect.top + rect.bottom) / 2; }

// index + direction, wrapping over count (> 0) elements.
size_t Wrapped(size_t index, int direction, size_t count) {
  const auto signedCount = static_cast<long long>(count);
  // In C++ the remainder of a negative number is not positive, so count is added before the second
  // remainder: index 0, direction -1, count 3 gives -1, then 2.
  return static_cast<size_t>(((static_cast<long long>(index) + direction) % signedCount + signedCount) % signedCount);
}

}  // namespace

FocusRing::FocusRing(std::vector<BaseUIElement*> elements) {
  for (BaseUIElement* element : elements) Add(element);
}

void FocusRing::Add(BaseUIElement* member) {
  member->inFocusRing = true;
  members.push_back(member);
}

std::vector<std::vector<BaseUIElement*>> FocusRing::Rows() const {
  std::vector<BaseUIElement*> open;
  for (BaseUIElement* member : members)
    if (member->TakesFocus()) open.push_back(member);
  std::stable_sort(open.begin(), open.end(), [](const BaseUIElement* a, const BaseUIElement* b) {
    return a->FocusRect().top < b->FocusRect().top;
  });
  std::vector<std::vector<BaseUIElement*>> rows;
  for (BaseUIElement* element : open) {
    // Only the row's first element is compared, so a tall later member cannot stretch the row.
    // With a front spanning 100 to 140, a centre at 130 joins and one at 140 starts a new row.
    const bool joins = !rows.empty() && CentreY(element->FocusRect()) < rows.back().front()->FocusRect().bottom;
    if (!joins) rows.emplace_back();
    rows.back().push_back(element);
  }
  for (auto& row : rows)
    std::stable_sort(row.begin(), row.end(), [](const BaseUIElement* a, const BaseUIElement* b) {
      return a->FocusRect().left < b->FocusRect().left;
    });
  return rows;
}

std::vector<BaseUIElement*> FocusRing::ReadingOrder() const {
  std::vector<BaseUIElement*> order;
  for (const auto& row : Rows()) order.insert(order.end(), row.begin(), row.end());
  return order;
}

BaseUIElement* FocusRing::Focused() const { return focused && focused->TakesFocus() ? focused : nullptr; }

BaseUIElement* FocusRing::MemberUnder(UIPoint pointer) const {
  for (BaseUIElement* member : members)
    if (member->TakesFocus() && PointInRect(member->FocusRect(), pointer)) return member;
  return nullptr;
}

void FocusRing::Focus(BaseUIElement* element, bool byPointer) {
  // Clearing the old flag before setting the new one keeps an element focused when it is focused
  // again.
  if (focused) focused->focused = false;
  focused = element;
  focusFromPointer = byPointer && element;
  if (focused) focused->focused = true;
}

void FocusRing::Open(bool byKeys, UIPoint pointer) {
  // Recorded even when opening by keys, so a pointer already resting on a member does not take the
  // focus at the first Update.
  lastUnderPointer = MemberUnder(pointer);
  if (byKeys) {
    const std::vector<BaseUIElement*> order = ReadingOrder();
    Focus(order.empty() ? nullptr : order.front(), false);
  } else {
    Focus(lastUnderPointer, true);
  }
}

void FocusRing::FollowPointer(UIPoint pointer) {
  BaseUIElement* under = MemberUnder(pointer);
  // Only a change of member counts: a resting pointer leaves alone a focus that the keys have
  // moved elsewhere.
  if (under == lastUnderPointer) return;
  lastUnderPointer = under;
  if (under)
    Focus(under, true);
  else if (focusFromPointer)
    Focus(nullptr, false);
}

void FocusRing::Update(FocusCommand command, UIPoint pointer) {
  if (focused && !focused->TakesFocus()) Focus(nullptr, false);
  FollowPointer(pointer);
  Apply(command);
}

void FocusRing::Step(int direction) {
  const std::vector<BaseUIElement*> order = ReadingOrder();
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), Focused());
  // With nothing focused the search is for null, which is not in the list, so forward starts at
  // the first element and backward at the last.
  if (at == order.end()) {
    Focus(direction > 0 ? order.front() : order.back(), false);
    return;
  }
  Focus(order[Wrapped(static_cast<size_t>(at - order.begin()), direction, order.size())], false);
}

void FocusRing::StepAlongRow(int direction) {
  BaseUIElement* current = Focused();
  if (!current) {
    Step(+1);
    return;
  }
  // An element that uses the direction itself, as a slider does, ends the move here.
  if (current->Nudge(direction)) return;
  for (const auto& row : Rows()) {
    const auto at = std::find(row.begin(), row.end(), current);
    if (at != row.end()) Focus(row[Wrapped(static_cast<size_t>(at - row.begin()), direction, row.size())], false);
  }
}

void FocusRing::Apply(FocusCommand command) {
  switch (command) {
    case FocusCommand::Down:
    case FocusCommand::Next: Step(+1); break;
    case FocusCommand::Up:
    case FocusCommand::Previous: Step(-1); break;
    case FocusCommand::Left: StepAlongRow(-1); break;
    case FocusCommand::Right: StepAlongRow(+1); break;
    case FocusCommand::Press:
      if (BaseUIElement* current = Focused())
        current->Press();
      else
        Step(+1);
      break;
    case FocusCommand::None: break;
  }
}
