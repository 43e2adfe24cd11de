/*
 * Stacks the content's active children from top to bottom and slides the content within the view.
 * contentHeight sums the list, and layout uses that sum for the content's size and its offset.
 * scrollBy turns a distance into a change of position_, which is clamped and laid out at once.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {

void ScrollView::awake() {
  if (!content)
    if (Object* c = object().findChild("Content")) content = c->ref();
  layout();
}

float ScrollView::contentHeight() const {
  if (!content) return 0;
  float h = padding * 2;
  bool first = true;
  for (Object* child : content->children()) {
    if (!child->activeSelf()) continue;
    if (!first) h += spacing;
    h += child->size.y * child->localScale.y;
    first = false;
  }
  return h;
}

void ScrollView::setVerticalNormalizedPosition(float value) {
  position_ = std::clamp(value, 0.0f, 1.0f);
  layout();
}

void ScrollView::scrollBy(float units) {
  const float overflow = contentHeight() - object().size.y;
  if (overflow <= 0) return;
  // With 500 units of overflow, scrolling by 100 lowers the position by 0.2.
  setVerticalNormalizedPosition(position_ - units / overflow);
}

void ScrollView::layout() {
  if (!content) return;
  const float height = contentHeight();
  Object& c = *content;
  c.anchor = {0.5f, 1.0f};
  c.size = {object().size.x, height};
  // Position 1 shows the top of the list, 0 its bottom.
  const float overflow = std::max(0.0f, height - object().size.y);
  // With a height of 800 in a view of 300, overflow is 500: y is -400 at position 1 and 100 at
  // position 0.
  c.localPosition = {0, -height / 2 + overflow * (1 - position_), 0};
  float y = height / 2 - padding;
  for (Object* child : c.children()) {
    if (!child->activeSelf()) continue;
    const float h = child->size.y * child->localScale.y;
    child->anchor = {0.5f, 0.5f};
    child->localPosition = {child->localPosition.x, y - h / 2, 0};
    y -= h + spacing;
  }
}

}  // namespace engine
