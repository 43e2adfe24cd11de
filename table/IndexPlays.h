#pragma once
// The table's index plays: departures from the basic-strategy chart at a true count. The two
// "Top 22" sets coach the player only; the four "Full" sets coach the player and are what the
// counting bots play, in the set that matches the table's rules. A set is four tables tried in
// order (surrenders, splits, doubles, stands) of cells by hand row and dealer up-card; a cell
// says which action to take at which true counts and leaves every other count to the chart.
// Nothing here needs a scene, so the index-chart pictures are drawn from the cells the table
// plays by.

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "core/cards/ActionCode.h"
#include "core/cards/BasicStrategyChart.h"

/// Index set numbers, as the options page and the counting bots choose them.
inline constexpr int IndexSetNone = 0;
/// "Top 22", for a dealer who hits soft 17.
inline constexpr int IndexSetTop22 = 1;
inline constexpr int IndexSetTop22S17 = 2;
/// "Full", for H17 with doubling after splits.
inline constexpr int IndexSetFull = 3;
inline constexpr int IndexSetFullS17 = 4;
inline constexpr int IndexSetFullNoDAS = 5;
inline constexpr int IndexSetFullS17NoDAS = 6;

/// The options page's label of each index set, by number.
inline constexpr std::array<const char*, 7> kIndexSetLabels{
    "Disable", "Top 22", "Top 22 (S17)", "Full", "Full (S17)", "Full (No DAS)", "Full (S17/No DAS)"};

/// Insurance, the index play that belongs to no hand: against the dealer's ace, take it at this
/// true count or higher. The table advises the player by it and the counting bots play it, in
/// every set, and the Top 22 charts show it.
inline constexpr int kInsuranceTrueCount = 3;

/// The tables of a set, in the order a hand is looked up in them. Surrenders are read only while
/// surrender is possible, splits only for a pair that can split, doubles only while doubling is
/// possible; stands always.
enum class IndexTable { Surrenders, Splits, Doubles, Stands };

/// A hand row: a hard total, a soft total, or a pair by its cards' value (the ace 11).
enum class IndexRowKind { Hard, Soft, Pair };
struct IndexHand {
  IndexRowKind kind = IndexRowKind::Hard;
  int value = 0;
  friend bool operator==(const IndexHand&, const IndexHand&) = default;
};

/// No bound on that side of a count range.
inline constexpr int kAnyCount = std::numeric_limits<int>::max();

/// One part of a cell: `action` at true counts from `low` to `high`, both included ("D >= 4" is
/// {Double, 4, kAnyCount}, "H <= -1" {Hit, -kAnyCount, -1}, "R 4..14" {Surrender, 4, 14}).
struct IndexRange {
  ActionCode action = ActionHit;
  int low = -kAnyCount;
  int high = kAnyCount;
  [[nodiscard]] constexpr bool covers(int trueCount) const noexcept {
    return trueCount >= low && trueCount <= high;
  }
};

struct IndexCell {
  std::array<IndexRange, 3> parts{};
  int count = 0;
  /// The cell applies only while surrender is not possible.
  bool onlyWithoutSurrender = false;
  /// The action at a true count; none where the cell leaves the count to the chart.
  [[nodiscard]] std::optional<ActionCode> actionAt(int trueCount) const noexcept;
};

/// The cell of a set's table for a hand row and a dealer up-card (2 to 11); null where the set
/// has no play. A split hand row of the No DAS sets replaces the DAS row whole, blanks included.
[[nodiscard]] const IndexCell* indexCell(int set, IndexTable table, IndexHand hand, int up);

/// The hand rows of a set's table in the order of its printed chart (a picture's rows). In the
/// doubles tables hard 10 also stands for 5,5 in every set, and hard 8 for 4,4 in the No DAS sets.
[[nodiscard]] std::vector<IndexHand> indexRows(int set, IndexTable table);

/// The chart that answers where a set has no play: the multi-deck chart of the set's dealer and
/// split rules (the Top 22 sets name no split rule and take the DAS chart).
[[nodiscard]] ChartVariant indexSetChart(int set);

/// A hand as the index sets read it. `pairValue` names the pair's cards when `splittable`.
struct IndexHandFacts {
  int handtotal = 0;
  int pairValue = 0;
  bool softhand = false;
  bool doubleable = false;
  bool splittable = false;
  bool surrenderable = false;
};

/// The set's action for a hand at a true count: the first table, in order, whose cell applies and
/// covers the count; `bestaction` (the chart's resolved action) where none does. A pair that
/// cannot split is read as its hard (or, for aces, soft) total.
[[nodiscard]] ActionCode indexAction(int set, const IndexHandFacts& hand, int dealerup, int trueCount,
                                     ActionCode bestaction);
