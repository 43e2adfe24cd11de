// The drill's own chart of the hands it asks, the action each cell asks for under the chosen
// rules, and the cards that show a hand. The drill keeps its own coding of basic strategy, so it
// is checked cell by cell against the chart the table and the simulator play by.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/cards/BasicStrategyChart.h"
#include "core/cards/CardId.h"
#include "engine/Random.h"
#include "training/BSStandardDrillController.h"

namespace {
enum Kind { Hard, Soft, Pair };

struct Rules {
  bool multiDeck, H17, DAS, LS;
};

std::string describe(const Rules& r) {
  return std::string(r.multiDeck ? "multi-deck" : "two decks") + (r.H17 ? " H17" : " S17") +
         (r.DAS ? " DAS" : " no DAS") + (r.LS ? " LS" : " no LS");
}

std::vector<Rules> allRules() {
  std::vector<Rules> out;
  for (bool multi : {true, false})
    for (bool h17 : {true, false})
      for (bool das : {true, false})
        for (bool ls : {true, false}) out.push_back({multi, h17, das, ls});
  return out;
}

class DrillTables : public ::testing::Test {
 protected:
  ~DrillTables() override { engine::random::clearScript(); }

  void build(const Rules& r) {
    drill.MultiDeck = r.multiDeck;
    drill.H17 = r.H17;
    drill.DAS = r.DAS;
    drill.LS = r.LS;
    drill.StrategyLists();
  }
  /// The action asked for a hand (hard or soft total, or the pair's card value) against an up-card.
  int bestAction(Kind kind, int hand, int up) {
    const auto row = static_cast<std::size_t>(up - 2);
    const auto& table = kind == Hard ? drill.hardBSList : kind == Soft ? drill.softBSList : drill.pairBSList;
    const int column = kind == Hard ? hand - 8 : kind == Soft ? hand - 13 : hand - 2;
    drill.currBestAction = table.at(row).at(static_cast<std::size_t>(column));
    drill.setBestAction();
    return drill.currBestAction;
  }

  BSStandardDrillController drill;
};

// The chart of the table and the simulator, read for a two-card hand: 5,5 and tens play by their
// total; a cell the player can always act on (doubling is open on two cards) resolved by surrender.
int chartAction(const StrategyChart& chart, Kind kind, int hand, int up, bool LS) {
  const auto row = static_cast<std::size_t>(upCardRow(up));
  int code = 0;
  if (kind == Soft)
    code = chart.soft[row][static_cast<std::size_t>(softColumn(hand))];
  else if (kind == Pair && pairColumn(hand) >= 0)
    code = chart.pair[row][static_cast<std::size_t>(pairColumn(hand))];
  else
    code = chart.hard[row][static_cast<std::size_t>(hardColumn(kind == Pair ? 2 * hand : hand))];
  switch (code) {
    case ActionDoubleElseStand:
      return ActionDouble;
    case ActionSurrender:
      return LS ? ActionSurrender : ActionHit;
    case ActionSurrenderElseStand:
      return LS ? ActionSurrender : ActionStand;
    case ActionSurrenderElseSplit:
      return LS ? ActionSurrender : ActionSplit;
    default:
      return code;
  }
}
}  // namespace

TEST_F(DrillTables, EveryCellOfEveryRuleSetAsksWhatTheTablesChartPlays) {
  // Where the two codings may differ by rule, name the rule here. None is known: the drill's
  // charts and the table's agree on every two-card hand of all sixteen rule sets.
  for (const Rules& r : allRules()) {
    SCOPED_TRACE(describe(r));
    build(r);
    const StrategyChart chart = basicStrategyChart({!r.multiDeck, r.H17, r.DAS});
    for (int up = 2; up <= 11; ++up) {
      for (int total = 8; total <= 17; ++total)
        EXPECT_EQ(bestAction(Hard, total, up), chartAction(chart, Hard, total, up, r.LS))
            << "hard " << total << " v " << up;
      for (int total = 13; total <= 19; ++total)
        EXPECT_EQ(bestAction(Soft, total, up), chartAction(chart, Soft, total, up, r.LS))
            << "soft " << total << " v " << up;
      for (int value = 2; value <= 11; ++value)
        EXPECT_EQ(bestAction(Pair, value, up), chartAction(chart, Pair, value, up, r.LS))
            << "pair of " << value << " v " << up;
    }
  }
}

TEST_F(DrillTables, CellsAskTheBestPlayOfTheirRuleSet) {
  const int H = ActionHit, S = ActionStand, D = ActionDouble, P = ActionSplit, R = ActionSurrender;
  struct Case {
    Rules rules;
    Kind kind;
    int hand, up, action;
  };
  const Rules multiH17{true, true, true, false}, multiH17LS{true, true, true, true};
  const Rules multiS17NoDAS{true, false, false, false}, twoH17LS{false, true, true, true};
  const Rules twoS17NoDAS{false, false, false, false}, twoS17DAS{false, false, true, false};
  const Case cases[] = {
      // Surrender cells, with and without late surrender.
      {multiH17, Hard, 16, 10, H},
      {multiH17LS, Hard, 16, 10, R},
      {multiH17, Hard, 17, 11, S},
      {multiH17LS, Hard, 17, 11, R},
      {multiH17, Pair, 8, 11, P},
      {multiH17LS, Pair, 8, 11, R},
      {multiH17LS, Hard, 16, 9, R},
      {multiH17, Hard, 16, 9, H},
      {twoH17LS, Hard, 16, 9, H},
      {multiH17LS, Hard, 15, 11, R},
      {Rules{true, false, true, true}, Hard, 15, 11, H},
      // The rules' own cells.
      {multiH17, Hard, 11, 11, D},
      {multiS17NoDAS, Hard, 11, 11, H},
      {twoS17NoDAS, Hard, 11, 11, D},
      {multiH17, Hard, 9, 2, H},
      {twoS17NoDAS, Hard, 9, 2, D},
      {multiH17, Soft, 18, 2, D},
      {multiS17NoDAS, Soft, 18, 2, S},
      {multiH17, Soft, 19, 6, D},
      {twoS17NoDAS, Soft, 19, 6, S},
      {twoH17LS, Soft, 14, 4, D},
      {twoS17DAS, Soft, 14, 4, H},
      {multiS17NoDAS, Pair, 6, 2, H},
      {twoS17NoDAS, Pair, 6, 2, P},
      {twoS17DAS, Pair, 6, 7, P},
      {multiH17, Pair, 6, 7, H},
      {twoS17DAS, Pair, 7, 8, P},
      {twoS17NoDAS, Pair, 7, 8, H},
      {multiS17NoDAS, Pair, 4, 5, H},
      {multiH17, Pair, 4, 5, P},
      {multiS17NoDAS, Pair, 2, 3, H},
      {multiH17, Pair, 3, 2, P},
      // Everyday cells.
      {multiH17, Hard, 12, 4, S},
      {multiH17, Hard, 12, 3, H},
      {twoS17NoDAS, Hard, 8, 6, H},
      {twoS17NoDAS, Soft, 17, 3, D},
      {multiH17, Pair, 9, 7, S},
      {multiH17, Pair, 9, 8, P},
  };
  for (const Case& c : cases) {
    build(c.rules);
    EXPECT_EQ(bestAction(c.kind, c.hand, c.up), c.action)
        << describe(c.rules) << ", kind " << c.kind << ", hand " << c.hand << " v " << c.up;
  }

  // Cells that ask the same in every rule set.
  for (const Rules& r : allRules()) {
    SCOPED_TRACE(describe(r));
    build(r);
    EXPECT_EQ(bestAction(Soft, 18, 3), D) << "A7 v 3: double, else stand";
    for (int up = 2; up <= 11; ++up) {
      EXPECT_EQ(bestAction(Pair, 5, up), up <= 9 ? D : H) << "5,5 v " << up;
      EXPECT_EQ(bestAction(Pair, 10, up), S) << "T,T v " << up;
      EXPECT_EQ(bestAction(Pair, 11, up), P) << "A,A v " << up;
    }
  }
}

TEST_F(DrillTables, EveryBuildReplacesTheTablesWithThoseOfTheRulesNowSet) {
  build({true, true, true, false});
  ASSERT_EQ(drill.hardBSList.size(), 10u);
  for (std::size_t row = 0; row < 10; ++row) {
    EXPECT_EQ(drill.hardBSList[row].size(), 10u);
    EXPECT_EQ(drill.softBSList[row].size(), 7u);
    EXPECT_EQ(drill.pairBSList[row].size(), 10u);
  }
  EXPECT_EQ(drill.hardBSList[0][1], ActionHit) << "9 v 2, multi-deck";
  build({false, true, true, false});
  EXPECT_EQ(drill.hardBSList.size(), 10u);
  EXPECT_EQ(drill.hardBSList[0][1], ActionDouble) << "9 v 2, two decks";
}

TEST(DrillTexts, ActionsAndCardValues) {
  const std::pair<int, const char*> actions[] = {{1, "Hit"},       {2, "Stand"},     {3, "Double"},
                                                 {4, "Surrender"}, {5, "Split"},     {6, "Surrender"},
                                                 {7, "Surrender"}, {9, "Surrender"}, {0, "Surrender"}};
  for (const auto& [action, text] : actions)
    EXPECT_EQ(BSStandardDrillController::actionToString(action), text);
  const std::pair<int, const char*> values[] = {{2, "2"}, {5, "5"}, {9, "9"}, {10, "T"}, {11, "A"}};
  for (const auto& [value, text] : values) EXPECT_EQ(BSStandardDrillController::cardValToString(value), text);
}

TEST_F(DrillTables, CardPicturesDrawFromTheGeneratorInTheirOrder) {
  // Picture index = suit x 13 + rank index (0..7 for 2..9, 8..11 for T, J, Q, K, 12 the ace).
  engine::random::script({0, 2, 1, 3, 1});  // 10+2; the ten a queen; suits 1 and 3; shown second first
  EXPECT_EQ(drill.hardHandToIndexes(12), (std::array<int, 2>{3 * 13 + 0, 1 * 13 + 10}));
  engine::random::script({1, 0, 2, 0});  // 2+6; suits 0 and 2; in order
  EXPECT_EQ(drill.hardHandToIndexes(8), (std::array<int, 2>{0 * 13 + 0, 2 * 13 + 4}));
  engine::random::script({2, 1, 0});  // the ace's suit, the other card's, the ace first
  EXPECT_EQ(drill.softHandToIndexes(17), (std::array<int, 2>{2 * 13 + 12, 1 * 13 + 4}));
  engine::random::script({3, 0, 1});
  EXPECT_EQ(drill.softHandToIndexes(13), (std::array<int, 2>{0 * 13 + 0, 3 * 13 + 12}));
  engine::random::script({1, 3, 0, 2, 1});  // tens: a jack and a king; suits 0 and 2; swapped
  EXPECT_EQ(drill.pairHandToIndexes(10), (std::array<int, 2>{2 * 13 + 11, 0 * 13 + 9}));
  engine::random::script({3, 3, 0});  // aces draw no rank
  EXPECT_EQ(drill.pairHandToIndexes(11), (std::array<int, 2>{3 * 13 + 12, 3 * 13 + 12}));
  engine::random::script({2, 3});  // a queen of the fourth suit
  drill.currDCard = 10;
  EXPECT_EQ(drill.dealerCardToIndex(), 3 * 13 + 10);
  engine::random::script({1});
  drill.currDCard = 7;
  EXPECT_EQ(drill.dealerCardToIndex(), 1 * 13 + 5);
}

TEST_F(DrillTables, CardPicturesAlwaysShowTheHandAsked) {
  engine::random::seed(15);
  const auto value = [](int sprite) { return rankValue(rankIndex(sprite)); };
  for (int total = 8; total <= 17; ++total) {
    std::set<std::set<int>> shown;
    for (int i = 0; i < 400; ++i) {
      const auto [a, b] = drill.hardHandToIndexes(total);
      ASSERT_GE(std::min(a, b), 0);
      ASSERT_LT(std::max(a, b), 52);
      ASSERT_EQ(value(a) + value(b), total);
      ASSERT_NE(value(a), 11) << "a hard hand shows no ace";
      ASSERT_NE(value(b), 11);
      ASSERT_NE(value(a), value(b)) << "a hard hand is never a pair";
      shown.insert({value(a), value(b)});
    }
    const std::size_t choices[] = {2, 3, 3, 4, 4, 4, 3, 3, 2, 2};
    EXPECT_EQ(shown.size(), choices[total - 8]) << "every way of showing hard " << total << " comes up";
  }
  for (int total = 13; total <= 19; ++total) {
    for (int i = 0; i < 200; ++i) {
      const auto [a, b] = drill.softHandToIndexes(total);
      ASSERT_TRUE((value(a) == 11) != (value(b) == 11)) << "one ace in soft " << total;
      ASSERT_EQ(value(a) + value(b), total);
    }
  }
  bool mixedTens = false, samePicture = false;
  for (int v = 2; v <= 11; ++v) {
    for (int i = 0; i < 200; ++i) {
      const auto [a, b] = drill.pairHandToIndexes(v);
      ASSERT_EQ(value(a), v);
      ASSERT_EQ(value(b), v);
      mixedTens |= v == 10 && rankIndex(a) != rankIndex(b);
      samePicture |= a == b;
    }
  }
  EXPECT_TRUE(mixedTens) << "a pair of tens may be a jack and a queen";
  EXPECT_TRUE(samePicture) << "a pair may show one picture twice";
  for (int up = 2; up <= 11; ++up) {
    drill.currDCard = up;
    for (int i = 0; i < 50; ++i) ASSERT_EQ(value(drill.dealerCardToIndex()), up);
  }
}
