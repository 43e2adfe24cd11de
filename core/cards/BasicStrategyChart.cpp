/*
 * Produces the chart for a rule variant by copying one base chart and overwriting the cells that
 * differ. The differences are rows of data in kChanges, each with the conditions under which it
 * holds; applies() tests them against the variant, and the header's row and column functions turn
 * its hand and up-card into table indexes. The default ChartVariant matches no row and gets the
 * base chart as it is.
 */
#include "core/cards/BasicStrategyChart.h"

namespace {
// Short names keep a chart row on one line. The second letter is the fallback: Dh doubles or else
// hits, Ds doubles or else stands, Rp surrenders or else splits.
constexpr ActionCode H = ActionHit, S = ActionStand, Dh = ActionDouble, Ds = ActionDoubleElseStand,
                     P = ActionSplit, Rh = ActionSurrender, Rs = ActionSurrenderElseStand,
                     Rp = ActionSurrenderElseSplit;

// The multi-deck chart for a dealer who stands on soft 17, with doubling after splits; every other
// variant is this chart with the cells of kChanges.
constexpr StrategyChart kBase{
    .hard = {{
        {H, H, Dh, Dh, H, S, S, S, S, S, S},   // 2
        {H, Dh, Dh, Dh, H, S, S, S, S, S, S},  // 3
        {H, Dh, Dh, Dh, S, S, S, S, S, S, S},  // 4
        {H, Dh, Dh, Dh, S, S, S, S, S, S, S},  // 5
        {H, Dh, Dh, Dh, S, S, S, S, S, S, S},  // 6
        {H, H, Dh, Dh, H, H, H, H, H, S, S},   // 7
        {H, H, Dh, Dh, H, H, H, H, H, S, S},   // 8
        {H, H, Dh, Dh, H, H, H, H, Rh, S, S},  // 9
        {H, H, H, Dh, H, H, H, Rh, Rh, S, S},  // ten
        {H, H, H, H, H, H, H, H, Rh, S, S},    // ace
    }},
    .soft = {{
        {H, H, H, H, H, S, S, S},        // 2
        {H, H, H, H, Dh, Ds, S, S},      // 3
        {H, H, Dh, Dh, Dh, Ds, S, S},    // 4
        {Dh, Dh, Dh, Dh, Dh, Ds, S, S},  // 5
        {Dh, Dh, Dh, Dh, Dh, Ds, S, S},  // 6
        {H, H, H, H, H, S, S, S},        // 7
        {H, H, H, H, H, S, S, S},        // 8
        {H, H, H, H, H, H, S, S},        // 9
        {H, H, H, H, H, H, S, S},        // ten
        {H, H, H, H, H, H, S, S},        // ace
    }},
    .pair = {{
        {P, P, H, P, P, P, P, P},  // 2
        {P, P, H, P, P, P, P, P},  // 3
        {P, P, H, P, P, P, P, P},  // 4
        {P, P, P, P, P, P, P, P},  // 5
        {P, P, P, P, P, P, P, P},  // 6
        {P, P, H, H, P, P, S, P},  // 7
        {H, H, H, H, H, P, P, P},  // 8
        {H, H, H, H, H, P, P, P},  // 9
        {H, H, H, H, H, P, S, P},  // ten
        {H, H, H, H, H, P, S, P},  // ace
    }},
};

// Selects which of the three tables a change writes to, and with it how Change::hand is read.
enum class Kind { Hard, Soft, Pair };
// When a change applies: to which deck class, dealer rule and split rule (an empty field: any).
enum class Decks { Any, Two, Multi };
// There is no value for a dealer who stands, because the base chart already assumes that rule.
enum class Soft17 { Any, Hits };
enum class Split { Any, DAS, NoDAS };

struct Change {
  Decks decks;
  Soft17 soft17;
  Split split;
  Kind kind;
  // For a pair this must be a value pairColumn knows. 5 and 10 give -1, which the cast to an
  // unsigned index would turn into a position far outside the row.
  int hand;  // hard or soft total, or the pair's card value
  int up;
  ActionCode code;
};

// Rows are applied from top to bottom, so if two matching rows name the same cell, the later one
// wins. Hard 11 against an ace is listed twice, but with the same code, so a two-deck game with
// H17 gets Dh either way.
constexpr Change kChanges[] = {
    // Two decks, always.
    {Decks::Two, Soft17::Any, Split::Any, Kind::Hard, 9, 2, Dh},
    {Decks::Two, Soft17::Any, Split::Any, Kind::Hard, 16, 9, H},
    {Decks::Two, Soft17::Any, Split::Any, Kind::Hard, 11, 11, Dh},
    // Two decks with doubling after splits.
    {Decks::Two, Soft17::Any, Split::DAS, Kind::Pair, 6, 7, P},
    {Decks::Two, Soft17::Any, Split::DAS, Kind::Pair, 7, 8, P},
    // A dealer who hits soft 17.
    {Decks::Any, Soft17::Hits, Split::Any, Kind::Hard, 11, 11, Dh},
    {Decks::Any, Soft17::Hits, Split::Any, Kind::Hard, 15, 11, Rh},
    {Decks::Any, Soft17::Hits, Split::Any, Kind::Hard, 17, 11, Rs},
    {Decks::Any, Soft17::Hits, Split::Any, Kind::Soft, 18, 2, Ds},
    {Decks::Any, Soft17::Hits, Split::Any, Kind::Soft, 19, 6, Ds},
    {Decks::Any, Soft17::Hits, Split::Any, Kind::Pair, 8, 11, Rp},
    {Decks::Two, Soft17::Hits, Split::Any, Kind::Soft, 14, 4, Dh},
    // No doubling after splits.
    {Decks::Any, Soft17::Any, Split::NoDAS, Kind::Pair, 2, 2, H},
    {Decks::Any, Soft17::Any, Split::NoDAS, Kind::Pair, 3, 2, H},
    {Decks::Any, Soft17::Any, Split::NoDAS, Kind::Pair, 2, 3, H},
    {Decks::Any, Soft17::Any, Split::NoDAS, Kind::Pair, 3, 3, H},
    {Decks::Any, Soft17::Any, Split::NoDAS, Kind::Pair, 4, 5, H},
    {Decks::Any, Soft17::Any, Split::NoDAS, Kind::Pair, 4, 6, H},
    {Decks::Multi, Soft17::Any, Split::NoDAS, Kind::Pair, 6, 2, H},
};

bool applies(const Change& c, ChartVariant v) {
  // Comparing two booleans covers both named values at once: Decks::Multi makes the left side
  // false, which matches only when twoDeck is false. The split test works the same way, with NoDAS
  // matching DAS == false.
  return (c.decks == Decks::Any || (c.decks == Decks::Two) == v.twoDeck) &&
         (c.soft17 == Soft17::Any || v.H17) && (c.split == Split::Any || (c.split == Split::DAS) == v.DAS);
}
}  // namespace

StrategyChart basicStrategyChart(ChartVariant variant) {
  // A copy, so the shared base stays untouched for the next variant.
  StrategyChart chart = kBase;
  for (const Change& c : kChanges) {
    if (!applies(c, variant)) continue;
    const auto row = static_cast<std::size_t>(upCardRow(c.up));
    switch (c.kind) {
      case Kind::Hard:
        // For example, hard 15 against an ace with H17: row 11 - 2 = 9, column 15 - 8 = 7, where H
        // becomes Rh.
        chart.hard[row][static_cast<std::size_t>(hardColumn(c.hand))] = c.code;
        break;
      case Kind::Soft:
        chart.soft[row][static_cast<std::size_t>(softColumn(c.hand))] = c.code;
        break;
      case Kind::Pair:
        chart.pair[row][static_cast<std::size_t>(pairColumn(c.hand))] = c.code;
        break;
    }
  }
  return chart;
}
