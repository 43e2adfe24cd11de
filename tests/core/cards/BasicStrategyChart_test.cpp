/*
 * Checks the strategy charts built for eight rule sets against one chart written out in full plus
 * a list of exceptions. The base chart is compared whole once; then every cell of every variant is
 * compared with its exception if it has one, or else with the base chart. A wrong exception and an
 * unlisted difference therefore both fail, with the cell named in the message. The last test ties
 * hand totals and dealer cards to the column and row numbers that the tables use.
 */
#include "core/cards/BasicStrategyChart.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {
// The capital letter is the preferred play and the small one the fallback: Ds doubles or else
// stands, Rp surrenders or else splits. Two-letter names at most keep the rows below lined up like
// the card.
constexpr ActionCode H = ActionHit, S = ActionStand, Dh = ActionDouble, Ds = ActionDoubleElseStand,
                     P = ActionSplit, Rh = ActionSurrender, Rs = ActionSurrenderElseStand,
                     Rp = ActionSurrenderElseSplit;

// The published multi-deck chart for a dealer who stands on soft 17, with doubling after splits,
// every cell as a player reads it off the card.
const StrategyChart kMultiDeckS17DAS{
    .hard = {{
        {H, H, Dh, Dh, H, S, S, S, S, S, S},   // 2
        {H, Dh, Dh, Dh, H, S, S, S, S, S, S},  // 3
        {H, Dh, Dh, Dh, S, S, S, S, S, S, S},  // 4
        {H, Dh, Dh, Dh, S, S, S, S, S, S, S},  // 5
        {H, Dh, Dh, Dh, S, S, S, S, S, S, S},  // 6
        {H, H, Dh, Dh, H, H, H, H, H, S, S},   // 7
        {H, H, Dh, Dh, H, H, H, H, H, S, S},   // 8
        {H, H, Dh, Dh, H, H, H, H, Rh, S, S},  // 9
        {H, H, H, Dh, H, H, H, Rh, Rh, S, S},  // T
        {H, H, H, H, H, H, H, H, Rh, S, S},    // A
    }},
    .soft = {{
        {H, H, H, H, H, S, S, S},
        {H, H, H, H, Dh, Ds, S, S},
        {H, H, Dh, Dh, Dh, Ds, S, S},
        {Dh, Dh, Dh, Dh, Dh, Ds, S, S},
        {Dh, Dh, Dh, Dh, Dh, Ds, S, S},
        {H, H, H, H, H, S, S, S},
        {H, H, H, H, H, S, S, S},
        {H, H, H, H, H, H, S, S},
        {H, H, H, H, H, H, S, S},
        {H, H, H, H, H, H, S, S},
    }},
    .pair = {{
        {P, P, H, P, P, P, P, P},
        {P, P, H, P, P, P, P, P},
        {P, P, H, P, P, P, P, P},
        {P, P, P, P, P, P, P, P},
        {P, P, P, P, P, P, P, P},
        {P, P, H, H, P, P, S, P},
        {H, H, H, H, H, P, P, P},
        {H, H, H, H, H, P, P, P},
        {H, H, H, H, H, P, S, P},
        {H, H, H, H, H, P, S, P},
    }},
};

// The variants in the order multi-deck H17 DAS, H17 no DAS, S17 DAS, S17 no DAS, then the same
// four for two decks.
constexpr std::array<ChartVariant, 8> kVariants{{{false, true, true},
                                                 {false, true, false},
                                                 {false, false, true},
                                                 {false, false, false},
                                                 {true, true, true},
                                                 {true, true, false},
                                                 {true, false, true},
                                                 {true, false, false}}};

// Selects one of the chart's three grids; hard rows have 11 columns, soft and pair rows have 8.
enum class Table { Hard, Soft, Pair };
// One exception: a cell and its action under each variant. `codes` is indexed like `kVariants`, so
// reordering one means reordering the other. Entry 2 is the base chart's own rule set and has to
// repeat the base cell: "hard 9 v 2" has H there, as does row 0, column 1 of the hard grid.
struct VariantCell {
  const char* name;
  Table table;
  int column, row;
  std::array<ActionCode, 8> codes;
};
// The only cells in which the eight variants differ; every other cell of every variant is the
// chart above.
const VariantCell kVariantCells[] = {
    {"hard 9 v 2", Table::Hard, 1, 0, {H, H, H, H, Dh, Dh, Dh, Dh}},
    {"hard 11 v A", Table::Hard, 3, 9, {Dh, Dh, H, H, Dh, Dh, Dh, Dh}},
    {"hard 15 v A", Table::Hard, 7, 9, {Rh, Rh, H, H, Rh, Rh, H, H}},
    {"hard 16 v 9", Table::Hard, 8, 7, {Rh, Rh, Rh, Rh, H, H, H, H}},
    {"hard 17 v A", Table::Hard, 9, 9, {Rs, Rs, S, S, Rs, Rs, S, S}},
    {"soft A3 v 4", Table::Soft, 1, 2, {H, H, H, H, Dh, Dh, H, H}},
    {"soft A7 v 2", Table::Soft, 5, 0, {Ds, Ds, S, S, Ds, Ds, S, S}},
    {"soft A8 v 6", Table::Soft, 6, 4, {Ds, Ds, S, S, Ds, Ds, S, S}},
    {"2,2 v 2", Table::Pair, 0, 0, {P, H, P, H, P, H, P, H}},
    {"2,2 v 3", Table::Pair, 0, 1, {P, H, P, H, P, H, P, H}},
    {"3,3 v 2", Table::Pair, 1, 0, {P, H, P, H, P, H, P, H}},
    {"3,3 v 3", Table::Pair, 1, 1, {P, H, P, H, P, H, P, H}},
    {"4,4 v 5", Table::Pair, 2, 3, {P, H, P, H, P, H, P, H}},
    {"4,4 v 6", Table::Pair, 2, 4, {P, H, P, H, P, H, P, H}},
    {"6,6 v 2", Table::Pair, 3, 0, {P, H, P, H, P, P, P, P}},
    {"6,6 v 7", Table::Pair, 3, 5, {H, H, H, H, P, H, P, H}},
    {"7,7 v 8", Table::Pair, 4, 6, {H, H, H, H, P, H, P, H}},
    {"8,8 v A", Table::Pair, 5, 9, {Rp, Rp, P, P, Rp, Rp, P, P}},
};

// Takes the column before the row, though the grids are indexed row first. There is no range
// check, so callers must stay within the width of the chosen grid.
ActionCode at(const StrategyChart& chart, Table table, int column, int row) {
  const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(column);
  return table == Table::Hard ? chart.hard[r][c] : table == Table::Soft ? chart.soft[r][c] : chart.pair[r][c];
}

// Returns the first matching exception, or null when the cell is the same in all variants. The
// pointer refers to the constant table and stays valid.
const VariantCell* variantCell(Table table, int column, int row) {
  for (const auto& v : kVariantCells)
    if (v.table == table && v.column == column && v.row == row) return &v;
  return nullptr;
}
}  // namespace

TEST(BasicStrategyChartTest, TheMultiDeckS17ChartCellByCell) {
  // The flags are two decks, dealer hits soft 17 and double after split, so this asks for the
  // multi-deck game with a standing dealer and doubling allowed.
  EXPECT_EQ(basicStrategyChart({false, false, true}), kMultiDeckS17DAS);
}

TEST(BasicStrategyChartTest, EachVariantIsTheBaseChartWithItsOwnCells) {
  for (std::size_t v = 0; v < kVariants.size(); ++v) {
    const StrategyChart chart = basicStrategyChart(kVariants[v]);
    // Walks ten dealer rows, 2 to ace, over the given number of columns. All three grids together
    // make 10 x (11 + 8 + 8) = 270 cells for each variant.
    const auto check = [&](Table table, int columns) {
      for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < columns; ++column) {
          const VariantCell* own = variantCell(table, column, row);
          // For example, hard 9 against a 2 expects Dh from `codes[4]` in the first two-deck
          // variant, but H from `codes[0]` in the first multi-deck one.
          const ActionCode expected = own ? own->codes[v] : at(kMultiDeckS17DAS, table, column, row);
          EXPECT_EQ(at(chart, table, column, row), expected)
              << "variant " << v << ", " << (own ? own->name : "a shared cell") << " (table "
              << static_cast<int>(table) << ", column " << column << ", row " << row << ")";
        }
      }
    };
    check(Table::Hard, 11);
    check(Table::Soft, 8);
    check(Table::Pair, 8);
  }
}

TEST(BasicStrategyChartTest, ColumnsOfHandsAndRowsOfUpCards) {
  // Totals up to 8 share column 0 and totals from 18 share column 10; in between the column is the
  // total less 8, so 17 gives 9.
  EXPECT_EQ(hardColumn(4), 0);
  EXPECT_EQ(hardColumn(8), 0);
  EXPECT_EQ(hardColumn(9), 1);
  EXPECT_EQ(hardColumn(17), 9);
  EXPECT_EQ(hardColumn(18), 10);
  EXPECT_EQ(hardColumn(21), 10);
  // Soft totals start at 13, an ace with a 2, so the column is the total less 13.
  EXPECT_EQ(softColumn(13), 0);
  EXPECT_EQ(softColumn(20), 7);
  // Fives and tens have no pair column and give -1, which must not be used as an index. The
  // columns close up around them: 4 is column 2, 6 is column 3, and 9 in column 6 is followed by
  // aces, value 11, in column 7.
  const int pairs[][2] = {{2, 0}, {3, 1}, {4, 2}, {5, -1}, {6, 3}, {9, 6}, {10, -1}, {11, 7}};
  for (const auto& [value, column] : pairs) EXPECT_EQ(pairColumn(value), column) << value;
  // The row is the dealer card's value less 2, with the ace counted as 11.
  EXPECT_EQ(upCardRow(2), 0);
  EXPECT_EQ(upCardRow(10), 8);
  EXPECT_EQ(upCardRow(11), 9);
}
