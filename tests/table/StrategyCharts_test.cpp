// One basic strategy for the table and the simulator: both read the chart data of core/cards,
// each by its own rules of choosing a chart (deck classes, the simulator's soft-17 flag). The
// table's chart for every deck count and rule must be the simulator's for the same rules, cell by
// cell, apart from the differences listed here.
#include <gtest/gtest.h>

#include <string>

#include "simulator/engine/SimStrategyChart.h"
#include "table/ChartOptions.h"
#include "table/ZT_PlayerController.h"

TEST(StrategyChartsTest, TheTablesChartsAreTheSimulatorsForTheSameRules) {
  for (int decks = 1; decks <= 8; ++decks) {
    for (const bool h17 : {true, false}) {
      for (const bool das : {true, false}) {
        SCOPED_TRACE(std::to_string(decks) + " decks" + (h17 ? ", H17" : ", S17") +
                     (das ? ", DAS" : ", no DAS"));
        const StrategyChart table = ZT_PlayerController::getStrategyArray(decks, h17, das);
        // Known difference: the table takes the two-deck chart below 4 decks, the simulator
        // below 3, so at 3 decks the table plays the simulator's two-deck chart. The table deals
        // only 2, 6 or 8 decks.
        const bool simulatorTwoDeck = decks == 3 ? true : decks < 3;
        // The simulator's first flag means the dealer hits soft 17.
        const SimStrategyChart sim =
            SimStrategyChart::GenerateStrategyLists(h17, das, false, false, simulatorTwoDeck);
        for (std::size_t row = 0; row < StrategyChart::kRows; ++row) {
          for (std::size_t c = 0; c < StrategyChart::kHardColumns; ++c)
            EXPECT_EQ(table.hard[row][c], sim.hardBSList[row][c]) << "hard, row " << row << ", column " << c;
          for (std::size_t c = 0; c < StrategyChart::kSoftColumns; ++c)
            EXPECT_EQ(table.soft[row][c], sim.softBSList[row][c]) << "soft, row " << row << ", column " << c;
          for (std::size_t c = 0; c < StrategyChart::kPairColumns; ++c)
            EXPECT_EQ(table.pair[row][c], sim.pairBSList[row][c]) << "pair, row " << row << ", column " << c;
        }
      }
    }
  }
}

TEST(StrategyChartsTest, ChartOptionsNameTheirRules) {
  const struct {
    int option;
    const char* label;
    ChartVariant variant;
  } table[] = {{0, "H17/DAS", {false, true, true}},    {1, "H17/NoDAS", {false, true, false}},
               {2, "S17/DAS", {false, false, true}},   {3, "S17/NoDAS", {false, false, false}},
               {4, "DD H17/DAS", {true, true, true}},  {5, "DD H17/NoDAS", {true, true, false}},
               {6, "DD S17/DAS", {true, false, true}}, {7, "DD S17/NoDAS", {true, false, false}}};
  for (const auto& row : table) {
    const ChartOption& option = kChartOptions[static_cast<std::size_t>(row.option)];
    EXPECT_STREQ(option.label, row.label);
    EXPECT_EQ(chartVariantOf(option), row.variant) << row.label;
  }
  // The table's shoes: 2 decks are the two-deck class, 6 and 8 the multi-deck class.
  EXPECT_TRUE(tableChartVariant(2, true, true).twoDeck);
  EXPECT_FALSE(tableChartVariant(4, true, true).twoDeck);
  EXPECT_FALSE(tableChartVariant(8, true, true).twoDeck);
}
