#include <gtest/gtest.h>

#include "simulator/engine/PlayAShoe.h"
#include "tests/simulator/engine/StackedShoe.h"

namespace {
constexpr ActionCode Hit = ActionHit, Stand = ActionStand, Double = ActionDouble, Split = ActionSplit,
                     Surrender = ActionSurrender;

struct Rules {
  bool surrender = false;
  bool h17 = true;
  bool das = true;
  int doubleAllowed = 0;
  bool indexes = true;
};

ShoeSettings settingsFor(const Rules& r) {
  ShoeSettings s;
  s.surrenderAllowed = r.surrender;
  s.dealerHitsSoft17 = r.h17;
  s.doubleAfterSplit = r.das;
  s.doubleAllowed = r.doubleAllowed;
  s.countIndexes = r.indexes;
  s.chart = SimStrategyChart::GenerateStrategyLists(r.h17, r.das, false, false, false);
  return s;
}

struct Case {
  const char* hand;
  int up, trueCount, numSplits;
  Rules rules;
  ActionCode action;
};

void expectActions(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(PlayAShoe::decide(settingsFor(c.rules), handOf(c.hand), c.up, c.trueCount, c.numSplits),
              c.action)
        << c.hand << " against " << c.up << " at " << c.trueCount << " after " << c.numSplits << " splits";
  }
}
}  // namespace

TEST(PlayAShoeDecisionsTest, IndexPlaysAtTheirThresholds) {
  const Rules ls{.surrender = true};
  const Rules s17{.h17 = false};
  const Rules s17ls{.surrender = true, .h17 = false};
  expectActions({
      {"T 6", 10, -1, 0, {}, Hit},                  // 16 against a ten
      {"T 6", 10, 0, 0, {}, Stand},                 //
      {"T 6", 10, 5, 0, ls, Surrender},             // can surrender: the chart
      {"T 6", 10, 0, 1, ls, Stand},                 // after a split the play applies again
      {"T 4 2", 10, 0, 0, ls, Stand},               // three cards
      {"T 4 2", 10, -1, 0, {}, Hit},                //
      {"8 8", 10, 10, 0, {}, Split},                // a pair never takes a not-a-pair play
      {"9 7", 9, 4, 0, {}, Hit},                    // 16 against a 9
      {"9 7", 9, 5, 0, {}, Stand},                  //
      {"T 5", 10, -1, 0, ls, Hit},                  // 15 against a ten with surrender
      {"T 5", 10, 0, 0, ls, Surrender},             //
      {"T 5", 10, 5, 0, ls, Surrender},             // never the stand play
      {"T 5", 10, 3, 0, {}, Hit},                   // without surrender
      {"T 5", 10, 4, 0, {}, Stand},                 //
      {"T T", 6, 3, 0, {}, Stand},                  // tens against a 6
      {"K Q", 6, 4, 0, {}, Split},                  //
      {"T T", 5, 4, 0, {}, Stand},                  // against a 5
      {"T J", 5, 5, 0, {}, Split},                  //
      {"T T", 6, 10, 3, {}, Stand},                 // split limit reached: hard 20
      {"6 4", 10, 3, 0, {}, Hit},                   // 10 against a ten
      {"5 5", 10, 4, 0, {}, Double},                // 5,5 is a 10 there
      {"7 3", 11, 4, 0, {}, Double},                // 10 against an ace
      {"5 4", 2, 0, 0, {}, Hit},                    // 9 against a 2
      {"5 4", 2, 1, 0, {}, Double},                 //
      {"5 4", 2, 1, 0, {.doubleAllowed = 2}, Hit},  // may not double 9
      {"5 4", 2, 1, 1, {.das = false}, Hit},        // after a split without double after split
      {"5 4", 7, 2, 0, {}, Hit},                    // 9 against a 7
      {"5 4", 7, 3, 0, {}, Double},                 //
      {"6 5", 11, -5, 0, {}, Double},               // 11 against an ace with H17: the chart
      {"6 5", 11, 0, 0, s17, Hit},                  //
      {"6 5", 11, 1, 0, s17, Double},               //
      {"T 5", 11, -5, 0, ls, Surrender},            // 15 against an ace with H17: the chart
      {"T 5", 11, 0, 0, s17ls, Hit},                //
      {"T 5", 11, 1, 0, s17ls, Surrender},          //
      {"T 5", 9, 1, 0, ls, Hit},                    // 15 against a 9
      {"T 5", 9, 2, 0, ls, Surrender},              //
      {"T 4", 10, 2, 0, ls, Hit},                   // 14 against a ten
      {"T 4", 10, 3, 0, ls, Surrender},             //
      {"7 7", 10, 9, 0, ls, Hit},                   // 7,7 is no 14 there: the pair chart
      {"T 2", 3, 1, 0, {}, Hit},                    // 12 against 3
      {"T 2", 3, 2, 0, {}, Stand},                  //
      {"T 2", 2, 2, 0, {}, Hit},                    // 12 against 2
      {"T 2", 2, 3, 0, {}, Stand},                  //
      {"T 2", 4, -1, 0, {}, Hit},                   // 12 against 4
      {"T 2", 4, 0, 0, {}, Stand},                  //
      {"T 2", 5, -3, 0, {}, Hit},                   // 12 against 5
      {"T 2", 5, -2, 0, {}, Stand},                 //
      {"T 2", 6, -2, 0, {}, Hit},                   // 12 against 6
      {"T 2", 6, -1, 0, {}, Stand},                 //
      {"T 3", 2, -2, 0, {}, Hit},                   // 13 against 2
      {"T 3", 2, -1, 0, {}, Stand},                 //
      {"T 3", 3, -3, 0, {}, Hit},                   // 13 against 3
      {"T 3", 3, -2, 0, {}, Stand},                 //
      {"6 6", 4, -5, 0, {}, Split},                 // the pair chart
      {"A 2", 2, 10, 0, {}, Hit},                   // soft 13: the chart
      {"A 5", 2, 10, 0, {}, Hit},                   // soft 16 is no hard 16
  });
}

TEST(PlayAShoeDecisionsTest, ChartCodesAsTheRulesAllow) {
  // Custom cells, as editing makes them; indexes off.
  ShoeSettings s;
  s.chart = SimStrategyChart::GenerateStrategyLists(false, false, true, false, false);
  s.chart.hardBSList[8][9] = ActionDoubleElseStand;  // 17 against a ten
  s.chart.hardBSList[8][8] = ActionDouble;           // 16 against a ten
  s.chart.hardBSList[8][7] = ActionSurrender;        // 15 against a ten
  s.chart.hardBSList[8][6] = ActionSurrenderElseStand;
  s.chart.hardBSList[8][5] = ActionSurrenderElseSplit;  // 13
  s.chart.pairBSList[8][5] = ActionSurrenderElseSplit;  // 8,8
  s.chart.pairBSList[8][0] = ActionSplitIfDASElseHit;   // 2,2
  s.chart.softBSList[8][4] = 0;                         // A6: a code without meaning
  s.doubleAfterSplit = false;
  struct Case {
    const char* hand;
    int numSplits;
    bool surrender;
    ActionCode action;
  };
  const Case cases[] = {
      {"T 4 3", 0, false, Stand},   // code 4 on three cards
      {"T 7", 0, false, Double},    //
      {"T 4 2", 0, false, Hit},     // code 3 on three cards
      {"T 5", 1, true, Hit},        // code 7 on a split hand
      {"T 5", 0, true, Surrender},  //
      {"T 4", 0, false, Stand},     // code 8 without surrender
      {"8 8", 0, false, Split},     // code 9 on a pair that can split
      {"8 8", 0, true, Surrender},  //
      {"T 3", 0, false, Stand},     // code 9 on a hand that can neither surrender nor split
      {"2 2", 0, false, Hit},       // code 6 without double after split
      {"A 6", 0, false, Stand},     // any other code stands
  };
  for (const auto& c : cases) {
    ShoeSettings rules = s;
    rules.surrenderAllowed = c.surrender;
    EXPECT_EQ(PlayAShoe::decide(rules, handOf(c.hand), 10, 0, c.numSplits), c.action) << c.hand;
  }
}

TEST(PlayAShoeDecisionsTest, TwoCardHandsDecidedByTheChartAreTallied) {
  ShoeSettings s;
  struct Case {
    const char* hand;
    bool indexes;
    int numSplits;
    int hard, soft, pair;  // the entries expected to rise, -1 for none
  };
  const Case cases[] = {
      {"T 2", false, 0, 7, -1, -1},   // 12 against 4
      {"T 2", true, 0, -1, -1, -1},   // decided by the index play
      {"5 5", false, 0, 5, -1, 4},    // as 5,5 and as hard 10
      {"T T", false, 0, -1, -1, 9},   // hard 20 is past the hard tallies
      {"A A", false, 0, -1, -1, 0},   //
      {"8 8", false, 3, 11, -1, -1},  // a pair that can no longer split is a hard total
      {"A 7", false, 0, -1, 5, -1},   //
      {"T 4 2", false, 0, -1, -1, -1},
  };
  for (const auto& c : cases) {
    s.countIndexes = c.indexes;
    PlayAShoe::HandsDealt tally;
    (void)PlayAShoe::decide(s, handOf(c.hand), 4, 0, c.numSplits, &tally);
    PlayAShoe::HandsDealt expected;
    if (c.hard >= 0) expected.hardsDealt[c.hard] = 1;
    if (c.soft >= 0) expected.softsDealt[c.soft] = 1;
    if (c.pair >= 0) expected.pairsDealt[c.pair] = 1;
    EXPECT_EQ(tally.hardsDealt, expected.hardsDealt) << c.hand;
    EXPECT_EQ(tally.softsDealt, expected.softsDealt) << c.hand;
    EXPECT_EQ(tally.pairsDealt, expected.pairsDealt) << c.hand;
  }
}

TEST(PlayAShoeDecisionsTest, TheEngineDecidesFromItsTableAsTheRulesDo) {
  // Every hand a decision meets (two cards, or three and four cards up to 20), every up-card,
  // split count and a spread of true counts, under rule sets that reach every index play and
  // every chart code, an edited chart among them.
  SimStrategyChart edited = SimStrategyChart::GenerateStrategyLists(false, false, false, false, true);
  const ActionCode codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
  int next = 0;
  for (auto& row : edited.hardBSList) {
    for (auto& cell : row) cell = codes[next++ % 11];
  }
  for (auto& row : edited.pairBSList) {
    for (auto& cell : row) cell = codes[next++ % 11];
  }
  for (auto& row : edited.softBSList) {
    for (auto& cell : row) cell = codes[next++ % 11];
  }
  std::vector<ShoeSettings> ruleSets;
  for (const Rules& r :
       {Rules{}, Rules{.surrender = true}, Rules{.surrender = true, .h17 = false},
        Rules{.das = false, .doubleAllowed = 1}, Rules{.doubleAllowed = 2, .indexes = false}}) {
    ruleSets.push_back(settingsFor(r));
  }
  ruleSets[3].numSplitsAllowed = 1;
  ShoeSettings custom = settingsFor({.surrender = true, .das = false});
  custom.chart = edited;
  custom.numSplitsAllowed = 2;
  ruleSets.push_back(custom);

  std::vector<SimHand> hands;
  for (int a = 2; a <= 11; ++a) {
    for (int b = 2; b <= 11; ++b) {
      SimHand two;
      two.push(a);
      two.push(b);
      hands.push_back(two);
      for (int c = 2; c <= 11; ++c) {
        SimHand three = two;
        three.push(c);
        if (three.value() <= 20) hands.push_back(three);
        for (int d = 2; d <= 11; d += 3) {
          SimHand four = three;
          four.push(d);
          if (three.value() <= 20 && four.value() <= 20) hands.push_back(four);
        }
      }
    }
  }
  for (const ShoeSettings& s : ruleSets) {
    PlayAShoe engine(s, 1, 1);
    PlayAShoe::HandsDealt expected;
    int mismatches = 0;
    for (const SimHand& hand : hands) {
      for (int up = 2; up <= 11; ++up) {
        for (int numSplits = 0; numSplits <= 3; ++numSplits) {
          for (int trueCount = -4; trueCount <= 6; trueCount += (trueCount >= -3 && trueCount < 5) ? 1 : 2) {
            const ActionCode rules = PlayAShoe::decide(s, hand, up, trueCount, numSplits, &expected);
            const ActionCode table = engine.tableDecision(hand, up, trueCount, numSplits);
            if (rules != table && ++mismatches <= 5) {
              ADD_FAILURE() << "hand of " << hand.size() << " cards, " << hand.value() << " against " << up
                            << " at " << trueCount << " after " << numSplits << " splits: " << table
                            << " for " << rules;
            }
          }
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
    const PlayAShoe::HandsDealt tallied = engine.getHandsDealt();
    EXPECT_EQ(tallied.hardsDealt, expected.hardsDealt);
    EXPECT_EQ(tallied.softsDealt, expected.softsDealt);
    EXPECT_EQ(tallied.pairsDealt, expected.pairsDealt);
  }
}
