#pragma once
// The simulator screen's own rules, apart from its scene objects: the layout bands picked by the
// width of the layout box, the penetration hint for a typed deck count, the guide's page counter,
// and the looks of its action buttons and panels.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

/// Where hidden panels wait, in world units.
inline constexpr engine::Vec3 kParked{-800, -800, 0};
/// The results panel's pages: summary, hands and rules, true-count and up-card tables.
inline constexpr int kResultsPages = 3;

/// The layout groups that a narrow layout box scales.
enum class LayoutGroup {
  Basics,
  TableRules,
  Betting,
  BasicStrategy,
  Counting,
  Results,
  RunCounter,
  GuideTexts
};

/// One group's change: its local scale becomes (scale, scale, 0) and `shift` is added to its world x.
struct LayoutChange {
  LayoutGroup group;
  float scale;
  float shift = 0;
  bool operator==(const LayoutChange&) const = default;
};

/// The changes for a layout box `width` units wide: none from 825 up, a gentle shrink from 700,
/// a stronger one with shifts below.
[[nodiscard]] std::vector<LayoutChange> layoutBand(float width);

/// The hint beside the penetration input for the decks input's text: the highest penetration the
/// run accepts for 2 to 8 decks ("Min: 0, Max: 85"), else "Invalid Decks to Use".
[[nodiscard]] std::string penetrationHint(std::string_view decksText);

/// "Page 2 of 10".
[[nodiscard]] std::string pageCountText(int page, int pages);

/// A drawing order below 0 draws the object under all its siblings, any other over them.
void setDrawingOrder(engine::Object& object, int order);
