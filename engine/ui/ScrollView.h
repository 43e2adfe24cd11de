#pragma once
// A vertical scroll view: its content child is laid out as a list, top to bottom, and moved by
// the vertical position, 0 at the bottom and 1 at the top. A drag or the wheel scrolls it.

#include "engine/Component.h"

namespace engine {

class ScrollView : public Clonable<ScrollView> {
 public:
  /// The child that holds the list (found by name "Content" when not set).
  Ref<Object> content;
  float spacing = 0;
  float padding = 0;

  [[nodiscard]] float verticalNormalizedPosition() const { return position_; }
  void setVerticalNormalizedPosition(float value);
  /// Scrolls by a distance in layout units (positive shows what lies further down).
  void scrollBy(float units);
  /// Lays the content's children out as a list and places the content by the position.
  void layout();

  void awake() override;
  void update() override { layout(); }
  std::string typeName() const override { return "ScrollView"; }

 private:
  [[nodiscard]] float contentHeight() const;
  float position_ = 1;
};

}  // namespace engine
