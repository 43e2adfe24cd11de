#pragma once
// Basic strategy, one table of data for the whole app: the table's advice and bots, the
// simulator's best charts and the chart pictures all read it, so a chart shown and a chart
// played never disagree. A chart is three tables of ActionCodes, one row per dealer up-card
// (2 to 9, any ten, the ace) and one column per hand: hard totals (8 or less, 9 to 17, 18 or
// more), soft totals A2 to A9, and the pairs 2,2 3,3 4,4 6,6 7,7 8,8 9,9 A,A (5,5 and tens play
// as hard 10 and hard 20). Surrender cells stand whatever the surrender rule; whoever reads a
// cell resolves it against the hand's real options.

#include <array>
#include <cstddef>

#include "core/cards/ActionCode.h"

/// The rules a basic-strategy chart is made for.
struct ChartVariant {
  /// The two-deck charts; otherwise the multi-deck charts.
  bool twoDeck = false;
  /// The dealer hits soft 17 (otherwise stands).
  bool H17 = false;
  /// Doubling after a split is allowed.
  bool DAS = true;
  friend bool operator==(const ChartVariant&, const ChartVariant&) = default;
};

struct StrategyChart {
  static constexpr std::size_t kRows = 10;
  static constexpr std::size_t kHardColumns = 11;
  static constexpr std::size_t kSoftColumns = 8;
  static constexpr std::size_t kPairColumns = 8;
  template <std::size_t Columns>
  using Table = std::array<std::array<ActionCode, Columns>, kRows>;

  Table<kHardColumns> hard{};
  Table<kSoftColumns> soft{};
  Table<kPairColumns> pair{};
  friend bool operator==(const StrategyChart&, const StrategyChart&) = default;
};

/// The published basic strategy for a rule variant, built anew.
[[nodiscard]] StrategyChart basicStrategyChart(ChartVariant variant);

/// Row of a dealer up-card of value 2 to 11 (any ten 10, the ace 11).
[[nodiscard]] constexpr int upCardRow(int up) noexcept { return up - 2; }
/// Column of a hard total: 0 for 8 or less, total - 8 for 9 to 17, 10 for 18 or more.
[[nodiscard]] constexpr int hardColumn(int total) noexcept {
  return total <= 8 ? 0 : (total >= 18 ? 10 : total - 8);
}
/// Column of a soft total 13 (A2) to 20 (A9).
[[nodiscard]] constexpr int softColumn(int total) noexcept { return total - 13; }
/// Column of a pair by its cards' value (2, 3, 4, 6 to 9, the ace 11); -1 for 5,5 and tens, which
/// play by their hard total.
[[nodiscard]] constexpr int pairColumn(int value) noexcept {
  if (value == 11) return 7;
  if (value >= 2 && value <= 4) return value - 2;
  if (value >= 6 && value <= 9) return value - 3;
  return -1;
}
