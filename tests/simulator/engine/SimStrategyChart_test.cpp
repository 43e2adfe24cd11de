/*
 * Checks the basic strategy charts: which action each rule variant puts in chosen cells, and how
 * pressing a cell's button moves it to the next action. A chart comes either from a preset number
 * or from rule flags, and both ways must agree. Button names and cell() share one index, column
 * times 10 plus row, while the public lists are addressed as [row][column].
 */
#include "simulator/engine/SimStrategyChart.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr ActionCode H = ActionHit, S = ActionStand, Dh = ActionDouble, Ds = ActionDoubleElseStand,
                     P = ActionSplit, Rh = ActionSurrender, Rs = ActionSurrenderElseStand,
                     Rp = ActionSurrenderElseSplit;
}  // namespace

TEST(SimStrategyChartTest, BestCellsOfEachVariant) {
  // Presets 0 to 3 are multi-deck H17 DAS, H17, S17 DAS, S17; 6 to 9 the same for two decks.
  const int presets[] = {0, 1, 2, 3, 6, 7, 8, 9};
  // Rows are the dealer's card, from 2 in row 0 to the ace in row 9. Columns are the player's
  // hand: hard total minus 8, so hard 17 is column 9, and for soft hands the second card minus 2,
  // so A7 is column 5. Pairs do not follow such a formula, since 2,2 is column 0 but 6,6 is column
  // 3. The codes stand in the order of the presets array.
  struct Cell {
    const char* name;
    ChartKind kind;
    int row, column;
    std::array<ActionCode, 8> codes;
  };
  const Cell cells[] = {
      {"hard 9 v 2", ChartKind::Hard, 0, 1, {H, H, H, H, Dh, Dh, Dh, Dh}},
      {"hard 11 v A", ChartKind::Hard, 9, 3, {Dh, Dh, H, H, Dh, Dh, Dh, Dh}},
      {"hard 16 v 9", ChartKind::Hard, 7, 8, {Rh, Rh, Rh, Rh, H, H, H, H}},
      {"hard 17 v A", ChartKind::Hard, 9, 9, {Rs, Rs, S, S, Rs, Rs, S, S}},
      {"hard 16 v T", ChartKind::Hard, 8, 8, {Rh, Rh, Rh, Rh, Rh, Rh, Rh, Rh}},
      {"hard 12 v 2", ChartKind::Hard, 0, 4, {H, H, H, H, H, H, H, H}},
      {"soft A3 v 4", ChartKind::Soft, 2, 1, {H, H, H, H, Dh, Dh, H, H}},
      {"soft A7 v 2", ChartKind::Soft, 0, 5, {Ds, Ds, S, S, Ds, Ds, S, S}},
      {"soft A7 v 9", ChartKind::Soft, 7, 5, {H, H, H, H, H, H, H, H}},
      {"pair 2,2 v 3", ChartKind::Pair, 1, 0, {P, H, P, H, P, H, P, H}},
      {"pair 6,6 v 2", ChartKind::Pair, 0, 3, {P, H, P, H, P, P, P, P}},
      {"pair 7,7 v 8", ChartKind::Pair, 6, 4, {H, H, H, H, P, H, P, H}},
      {"pair 8,8 v A", ChartKind::Pair, 9, 5, {Rp, Rp, P, P, Rp, Rp, P, P}},
      {"pair 9,9 v 7", ChartKind::Pair, 5, 6, {S, S, S, S, S, S, S, S}},
  };
  for (int v = 0; v < 8; ++v) {
    const SimStrategyChart chart = *SimStrategyChart::preset(presets[v]);
    for (const auto& c : cells) {
      EXPECT_EQ(chart.cell(c.kind, c.column * 10 + c.row), c.codes[v]) << c.name << ", preset " << presets[v];
    }
  }
  // The run's best chart: S17Setting true means the dealer hits soft 17.
  EXPECT_EQ(SimStrategyChart::GenerateStrategyLists(true, false, false, false, true).hardBSList,
            SimStrategyChart::preset(7)->hardBSList);
}

TEST(SimStrategyChartTest, AllHitAndAllStand) {
  const auto everyCell = [](const SimStrategyChart& chart, ActionCode code) {
    for (const ChartKind kind : {ChartKind::Hard, ChartKind::Soft, ChartKind::Pair}) {
      for (int i = 0; i < SimStrategyChart::cellCount(kind); ++i) {
        if (chart.cell(kind, i) != code) return false;
      }
    }
    return true;
  };
  // The third and fourth flags are both set here, and the result is all hit.
  EXPECT_TRUE(everyCell(SimStrategyChart::GenerateStrategyLists(false, false, true, true, false), H));
  EXPECT_TRUE(everyCell(*SimStrategyChart::preset(4), H));
  EXPECT_TRUE(everyCell(*SimStrategyChart::preset(5), S));
  // Presets run from 0 to 9, so 10 and -1 are the nearest numbers that give no chart.
  EXPECT_FALSE(SimStrategyChart::preset(10));
  EXPECT_FALSE(SimStrategyChart::preset(-1));
  EXPECT_EQ(SimStrategyChart::cellCount(ChartKind::Hard), 110);
  EXPECT_EQ(SimStrategyChart::cellCount(ChartKind::Pair), 80);
}

TEST(SimStrategyChartTest, CellCycleFollowsTheLabel) {
  SimStrategyChart chart = *SimStrategyChart::preset(0);
  const auto cycle = [&chart](const char* button, std::string label, int presses) {
    std::string seen = label;
    for (int i = 0; i < presses; ++i) {
      // The next action follows from the label passed in, not from the stored cell, so each
      // returned label has to be fed back to walk the whole cycle.
      label = std::string(*chart.BSButtonPress(button, label));
      seen += " " + label;
    }
    return seen;
  };
  EXPECT_EQ(cycle("P0", "H", 8), "H S Dh Ds P Rh Rs Rp H");
  EXPECT_EQ(cycle("S0", "H", 5), "H S Dh Ds Rh H");
  EXPECT_EQ(cycle("H0", "H", 5), "H S Dh Ds Rh H");

  // Hard 17 against an ace (button 99: row 9, column 9) shows Rs as built.
  EXPECT_EQ(std::string(SimStrategyChart::labelOf(chart.cell(ChartKind::Hard, 99))), "Rs");
  // Rs is not part of the normal cycle for hard cells, but a built chart can hold it. Pressing
  // then goes through Rp and back to H, after which the cell follows the shorter cycle.
  EXPECT_EQ(*chart.BSButtonPress("H99", "Rs"), "Rp");
  EXPECT_EQ(chart.hardBSList[9][9], Rp);
  EXPECT_EQ(*chart.BSButtonPress("H99", "Rp"), "H");
  EXPECT_EQ(chart.hardBSList[9][9], H);

  EXPECT_EQ(*chart.BSButtonPress("P15", "Rh"), "Rs");  // a pair cell: Rh goes on to Rs
  EXPECT_EQ(chart.pairBSList[5][1], Rs);
  EXPECT_EQ(*chart.BSButtonPress("S15", "Rh"), "H");
  EXPECT_EQ(*chart.BSButtonPress("S15", "??"), "H");  // an unknown label starts again at H
  EXPECT_EQ(*chart.BSButtonPress("H109", "H"), "S");
  EXPECT_EQ(chart.hardBSList[9][10], S);

  // In turn: one past the last hard cell, one past the last soft cell, an unknown letter, no
  // number, trailing text, a negative number and an empty name.
  for (const char* name : {"H110", "S80", "X5", "S", "P1x", "H-1", ""}) {
    EXPECT_FALSE(chart.BSButtonPress(name, "H")) << name;
  }
}

TEST(SimStrategyChartTest, LabelsOfCodes) {
  // 6, 9 and 0 all read Rp, so a label does not always lead back to a single code.
  const std::pair<ActionCode, const char*> labels[] = {{1, "H"},  {2, "S"},  {3, "Dh"}, {4, "Ds"}, {5, "P"},
                                                       {6, "Rp"}, {7, "Rh"}, {8, "Rs"}, {9, "Rp"}, {0, "Rp"}};
  for (auto [code, label] : labels) EXPECT_EQ(std::string(SimStrategyChart::labelOf(code)), label) << code;
}
