#pragma once
// The basic-strategy charts a practice player may be advised by, whatever the table's own rules
// (the bots always play the table's chart): chart option 0 to 7, with its label on the options
// page and the rules it is built for.

#include <array>

#include "core/cards/BasicStrategyChart.h"

struct ChartOption {
  const char* label;
  /// 2 builds the two-deck chart, 6 the multi-deck one.
  int numDecks;
  bool H17;
  bool DAS;
};

inline constexpr std::array<ChartOption, 8> kChartOptions{{
    {"H17/DAS", 6, true, true},
    {"H17/NoDAS", 6, true, false},
    {"S17/DAS", 6, false, true},
    {"S17/NoDAS", 6, false, false},
    {"DD H17/DAS", 2, true, true},
    {"DD H17/NoDAS", 2, true, false},
    {"DD S17/DAS", 2, false, true},
    {"DD S17/NoDAS", 2, false, false},
}};

/// The table's deck classes: below 4 decks the two-deck chart, else the multi-deck chart.
[[nodiscard]] constexpr ChartVariant tableChartVariant(int numDecks, bool H17, bool DAS) noexcept {
  return {numDecks < 4, H17, DAS};
}

/// The chart variant of an option's rules.
[[nodiscard]] constexpr ChartVariant chartVariantOf(const ChartOption& option) noexcept {
  return tableChartVariant(option.numDecks, option.H17, option.DAS);
}
