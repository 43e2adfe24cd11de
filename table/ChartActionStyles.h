#pragma once
// How a strategy chart shows each action of its cells: a short letter code on a colour of its
// own. The chart pictures and the charts' legend read this one table, so they never disagree.

#include <array>

#include "core/cards/ActionCode.h"
#include "engine/Math.h"

struct ChartActionStyle {
  ActionCode action;
  /// The cell's letters: "H", "S", "D", "Ds", "P", "Rh", "Rs", "Rp".
  const char* letters;
  engine::Color colour;
  /// What the player does, as the legend says it.
  const char* meaning;
};

/// The eight actions a basic-strategy chart cell can hold, in legend order.
inline constexpr std::array<ChartActionStyle, 8> kChartActionStyles{{
    {ActionHit, "H", {0.96f, 0.86f, 0.36f, 1}, "Hit"},
    {ActionStand, "S", {0.91f, 0.38f, 0.34f, 1}, "Stand"},
    {ActionDouble, "D", {0.38f, 0.74f, 0.40f, 1}, "Double if allowed, otherwise hit"},
    {ActionDoubleElseStand, "Ds", {0.50f, 0.80f, 0.74f, 1}, "Double if allowed, otherwise stand"},
    {ActionSplit, "P", {0.44f, 0.63f, 0.95f, 1}, "Split"},
    {ActionSurrender, "Rh", {0.86f, 0.86f, 0.86f, 1}, "Surrender if allowed, otherwise hit"},
    {ActionSurrenderElseStand, "Rs", {0.82f, 0.64f, 0.82f, 1}, "Surrender if allowed, otherwise stand"},
    {ActionSurrenderElseSplit, "Rp", {0.72f, 0.78f, 0.93f, 1}, "Surrender if allowed, otherwise split"},
}};

/// The style of `action`, or nullptr for a code no chart cell holds.
[[nodiscard]] constexpr const ChartActionStyle* chartActionStyle(ActionCode action) {
  for (const ChartActionStyle& style : kChartActionStyles)
    if (style.action == action) return &style;
  return nullptr;
}
