#pragma once
// How every chart and legend shows a strategy action: one letter and one colour per action, and
// the words a legend gives it. The basic-strategy and index chart pictures, the scenes' legends
// and the simulator's chart editor all take them from here, so an action looks the same
// wherever it is shown. It lives in core so that every scene's code may use it.

#include <array>

#include "core/cards/ActionCode.h"
#include "engine/Math.h"

struct ChartActionStyle {
  const char* letter;
  const char* meaning;
  engine::Color colour;
};

/// The legend's entries, in the order a legend lists them: H, S, D, Ds, P, Rh, Rs, Rp. A chart
/// without surrender needs only the first five.
inline constexpr std::array<ChartActionStyle, 8> kChartActionStyles{{
    {"H", "Hit", {0.47f, 0.78f, 0.42f, 1}},
    {"S", "Stand", {0.93f, 0.36f, 0.33f, 1}},
    {"D", "Double, else hit", {0.33f, 0.58f, 0.93f, 1}},
    {"Ds", "Double, else stand", {0.60f, 0.84f, 0.98f, 1}},
    {"P", "Split", {0.98f, 0.84f, 0.28f, 1}},
    {"Rh", "Surrender, else hit", {0.72f, 0.55f, 0.92f, 1}},
    {"Rs", "Surrender, else stand", {0.90f, 0.58f, 0.82f, 1}},
    {"Rp", "Surrender, else split", {0.98f, 0.62f, 0.30f, 1}},
}};

/// Insurance, the index play that is no action of a hand: the index charts show it as "I" in a
/// colour of its own.
inline constexpr ChartActionStyle kInsuranceStyle{"I", "Take insurance", {0.36f, 0.78f, 0.74f, 1}};

/// The letters' ink on every action colour.
inline constexpr engine::Color kChartActionInk{0.08f, 0.08f, 0.10f, 1};

/// A chart cell's code as a chart for that surrender rule shows it: without surrender the
/// surrender codes read as what the hand does instead (7 hit, 8 stand, 9 split).
[[nodiscard]] constexpr const ChartActionStyle& chartCellStyle(ActionCode code, bool surrender) {
  switch (code) {
    case ActionStand:
      return kChartActionStyles[1];
    case ActionDouble:
      return kChartActionStyles[2];
    case ActionDoubleElseStand:
      return kChartActionStyles[3];
    case ActionSplit:
      return kChartActionStyles[4];
    case ActionSurrender:
      return kChartActionStyles[surrender ? 5 : 0];
    case ActionSurrenderElseStand:
      return kChartActionStyles[surrender ? 6 : 1];
    case ActionSurrenderElseSplit:
      return kChartActionStyles[surrender ? 7 : 4];
    default:
      return kChartActionStyles[0];
  }
}

/// An index play's action (a decision: hit, stand, double, split or surrender) as the index
/// charts show it; surrender is "R" in the surrender colour.
[[nodiscard]] constexpr ChartActionStyle indexActionStyle(ActionCode decision) {
  if (decision == ActionSurrender) return {"R", "Surrender", kChartActionStyles[5].colour};
  const ChartActionStyle& s = chartCellStyle(decision, false);
  return {s.letter, decision == ActionDouble ? "Double" : s.meaning, s.colour};
}
