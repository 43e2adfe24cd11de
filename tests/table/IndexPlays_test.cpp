// The index sets' plays at and either side of their thresholds, the conditions that gate them
// (doubling, splitting, surrender) and the order the four tables are read in.
#include "table/IndexPlays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Compares index plays with the expected action at chosen counts, mostly one step either side of
// the point where the answer changes. A list of cases feeds indexAction, which takes the set, the
// hand's facts, the up-card, the count and the chart's answer to fall back on. The remaining tests
// read the tables directly through indexCell and indexRows, checking range bounds, row order and
// the number of plays. The tests share only constant data, so they can run in any order.
constexpr ActionCode H = ActionHit, S = ActionStand, D = ActionDouble, P = ActionSplit, R = ActionSurrender;
// What the chart answered, so a result equal to it means "no index play".
constexpr ActionCode kChart = 42;

// The name only labels a failure message; facts is the part handed to indexAction.
struct Hand {
  const char* name;
  IndexHandFacts facts;
};
// Two-card hands as the table passes them: a total, the pair's value, and what the hand may do.
Hand hard(int total, bool dbl, bool surr) { return {"hard", {total, 0, false, dbl, false, surr}}; }
// The fixed fields say that a soft hand made here is no pair, cannot split and cannot surrender.
// For example soft(18, true) becomes {18, 0, true, true, false, false}.
Hand soft(int total, bool dbl) { return {"soft", {total, 0, true, dbl, false, false}}; }
// Aces are the one pair whose total is not twice the card value, because one of them has to count
// as 1: pair(11) totals 12 and is soft, while pair(8) totals 16 and is hard. Splitting is allowed
// for every pair made here, so a pair that may not split has to be built by hand.
Hand pair(int value, bool dbl, bool surr) {
  const int total = value == 11 ? 12 : 2 * value;
  return {"pair", {total, value, value == 11, dbl, true, surr}};
}

// One set, hand and up-card with several counts to try. Each entry in countsAndActions is a count
// and the action expected at exactly that count, with kChart where the set should leave the
// decision alone.
struct Case {
  int set;
  Hand hand;
  int up;
  std::vector<std::pair<int, ActionCode>> countsAndActions;
};

// Up-cards use the same values as the tables' columns, with the ace as 11, so a loop from 2 to 11
// visits each up-card once.
const int A = 11, T = 10;

// The list is built on the first call and handed out by reference afterwards. Read a row by where
// its answer changes: {-4, H}, {-3, kChart} means the set hits at -4 and leaves -3 to the chart,
// while {0, kChart}, {1, D} means the double starts at 1. A row with kChart at each count pins the
// absence of a play there, so a new play needs both sides of its threshold listed.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      // Top 22.
      {IndexSetTop22, hard(16, true, false), T, {{-1, kChart}, {0, S}, {5, S}}},
      {IndexSetTop22, hard(16, true, true), T, {{-5, kChart}, {0, kChart}, {5, kChart}}},
      {IndexSetTop22, hard(16, false, false), 9, {{3, kChart}, {4, S}}},
      {IndexSetTop22, hard(11, true, false), A, {{-1, kChart}, {0, D}}},
      {IndexSetTop22S17, hard(11, true, false), A, {{0, kChart}, {1, D}}},
      {IndexSetTop22, hard(11, false, false), A, {{5, kChart}}},
      {IndexSetTop22, hard(10, true, false), A, {{2, kChart}, {3, D}}},
      {IndexSetTop22S17, hard(10, true, false), A, {{3, kChart}, {4, D}}},
      {IndexSetTop22, pair(5, true, false), T, {{3, kChart}, {4, D}}},
      {IndexSetTop22, hard(9, true, false), 2, {{0, kChart}, {1, D}}},
      {IndexSetTop22, hard(12, true, false), 3, {{1, kChart}, {2, S}}},
      {IndexSetTop22, hard(12, true, false), 6, {{-4, H}, {-3, kChart}}},
      {IndexSetTop22S17, hard(12, true, false), 6, {{-2, H}, {-1, kChart}}},
      {IndexSetTop22, pair(6, true, false), 2, {{5, kChart}}},  // 6,6 is no hard 12
      {IndexSetTop22, hard(13, true, false), 2, {{-1, H}, {0, kChart}}},
      {IndexSetTop22, soft(13, true), 2, {{-5, kChart}, {5, kChart}}},
      {IndexSetTop22, pair(10, true, false), 5, {{4, kChart}, {5, P}}},
      {IndexSetTop22, hard(20, true, false), 5, {{9, kChart}}},  // ten-valued cards not splittable
      {IndexSetTop22, hard(14, true, true), T, {{2, kChart}, {3, R}}},
      {IndexSetTop22, pair(7, true, true), T, {{3, kChart}}},
      {IndexSetTop22, hard(15, true, true), T, {{-1, H}, {0, R}}},
      {IndexSetTop22, hard(15, false, false), T, {{3, kChart}, {4, S}}},
      {IndexSetTop22, hard(15, true, true), 9, {{1, kChart}, {2, R}}},
      {IndexSetTop22, hard(15, true, true), A, {{-2, kChart}, {-1, R}}},
      {IndexSetTop22S17, hard(15, true, true), A, {{0, kChart}, {1, R}}},
      // Full: surrenders, read first while surrender is possible.
      {IndexSetFull, hard(15, true, true), A, {{-2, H}, {-1, R}, {14, R}, {15, S}}},
      {IndexSetFullS17, hard(15, true, true), A, {{0, H}, {1, R}}},
      {IndexSetFull, hard(15, true, true), 8, {{4, H}, {5, S}, {6, S}, {7, R}}},
      {IndexSetFull, hard(14, true, true), A, {{3, H}, {4, R}, {14, R}, {15, S}}},
      {IndexSetFull, hard(14, true, false), A, {{9, kChart}, {10, S}}},
      {IndexSetFull, hard(13, true, true), T, {{7, H}, {8, R}}},
      {IndexSetFull, hard(16, true, true), 8, {{3, kChart}, {4, R}, {8, R}}},  // S >= 7 needs no surrender
      {IndexSetFull, hard(16, true, false), 8, {{6, kChart}, {7, S}}},
      {IndexSetFull, hard(15, true, true), 7, {{9, kChart}, {10, S}}},  // stands with or without
      {IndexSetFull, hard(17, true, true), A, {{1, R}, {2, S}}},
      {IndexSetFullS17, hard(17, true, true), A, {{1, kChart}, {12, kChart}}},
      {IndexSetFull, hard(17, true, true), T, {{11, S}, {12, R}}},
      {IndexSetFull, pair(7, true, true), 9, {{-10, kChart}, {10, kChart}}},  // no cell at all
      {IndexSetFull, pair(7, true, true), A, {{1, H}, {2, R}, {12, R}, {13, S}}},
      {IndexSetFullS17NoDAS, pair(7, true, true), A, {{4, H}, {5, R}}},
      {IndexSetFull, pair(8, true, true), T, {{0, P}, {1, R}, {6, R}}},
      {IndexSetFull, pair(8, true, false), T, {{5, kChart}, {6, S}}},
      {IndexSetFull, pair(8, true, true), A, {{-6, H}, {-5, R}, {3, R}, {4, P}}},
      {IndexSetFull, pair(8, true, false), A, {{-2, H}, {-1, kChart}}},
      {IndexSetFullS17, pair(8, true, true), A, {{-2, H}, {-1, kChart}}},  // the split table's cell
      {IndexSetFullNoDAS, pair(8, true, true), 9, {{6, P}, {7, R}}},
      // Full: splits.
      {IndexSetFull, pair(2, true, false), 8, {{4, kChart}, {5, P}}},
      {IndexSetFullNoDAS, pair(2, true, false), 8, {{10, kChart}}},  // a No DAS row's blank cell
      {IndexSetFullNoDAS, pair(2, true, false), 2, {{6, kChart}, {7, P}}},
      {IndexSetFull, pair(3, true, false), 3, {{-4, H}, {-3, kChart}}},
      {IndexSetFullS17NoDAS, pair(3, true, false), 2, {{7, kChart}, {8, P}}},
      {IndexSetFull, pair(6, true, false), 2, {{-3, H}, {-2, kChart}}},
      {IndexSetFullNoDAS, pair(6, true, false), 2, {{0, kChart}, {1, P}}},
      {IndexSetFull, pair(7, true, false), 8, {{4, kChart}, {5, P}}},
      {IndexSetFullNoDAS, pair(7, true, false), 8, {{10, kChart}}},  // no split play without DAS
      {IndexSetFull, pair(9, true, false), 7, {{2, kChart}, {3, P}}},
      {IndexSetFullNoDAS, pair(9, true, false), 7, {{5, kChart}, {6, P}}},
      {IndexSetFull, pair(9, true, false), 9, {{-10, S}, {-9, kChart}}},
      {IndexSetFull, pair(10, true, false), 7, {{12, kChart}, {13, P}}},
      {IndexSetFull, pair(11, true, true), 6, {{-20, kChart}, {20, kChart}}},
      // 4,4: a split play with DAS, a hard 8's double without.
      {IndexSetFull, pair(4, true, false), 6, {{-6, H}, {-5, kChart}, {5, kChart}}},
      {IndexSetFullNoDAS, pair(4, true, false), 6, {{1, kChart}, {2, D}}},
      {IndexSetFullNoDAS, pair(4, false, false), 6, {{5, kChart}}},
      // Full: doubles, only while doubling is possible.
      {IndexSetFull, hard(9, true, false), 3, {{-1, H}, {0, kChart}}},
      {IndexSetFull, hard(9, false, false), 3, {{-5, kChart}}},
      {IndexSetFull, hard(9, true, false), 8, {{7, kChart}, {8, D}}},
      {IndexSetFull, hard(11, true, false), A, {{-1, H}, {0, kChart}}},
      {IndexSetFullS17, hard(11, true, false), A, {{0, kChart}, {1, D}}},
      {IndexSetFull, hard(10, true, false), A, {{2, kChart}, {3, D}}},
      {IndexSetFullS17NoDAS, hard(10, true, false), A, {{3, kChart}, {4, D}}},
      {IndexSetFull, pair(5, true, false), 2, {{-9, H}, {-8, kChart}}},
      {IndexSetFull, hard(8, true, false), 6, {{1, kChart}, {2, D}}},
      {IndexSetFull, hard(6, true, false), 5, {{10, kChart}, {11, D}}},
      {IndexSetFull, soft(18, true), 2, {{-1, S}, {0, kChart}}},
      {IndexSetFull, soft(19, true), 6, {{-1, S}, {0, kChart}}},
      {IndexSetFullS17, soft(19, true), 6, {{0, kChart}, {1, D}}},
      {IndexSetFull, soft(19, false), 6, {{-5, kChart}}},
      {IndexSetFull, soft(13, true), 4, {{2, kChart}, {3, D}}},
      {IndexSetFull, soft(20, true), 6, {{3, kChart}, {4, D}}},
      // Full: stands.
      {IndexSetFull, hard(12, true, false), 6, {{-4, H}, {-3, kChart}}},
      {IndexSetFullS17, hard(12, true, false), 6, {{-2, H}, {-1, kChart}}},
      {IndexSetFull, hard(13, true, false), 6, {{-8, H}, {-7, kChart}}},
      {IndexSetFullS17, hard(13, true, false), 6, {{-5, H}, {-4, kChart}}},
      {IndexSetFull, hard(16, false, false), 3, {{-11, H}, {-10, kChart}}},
      {IndexSetFull, hard(16, false, false), A, {{2, kChart}, {3, S}}},
      {IndexSetFullS17, hard(16, false, false), A, {{7, kChart}, {8, S}}},
      {IndexSetFull, hard(15, false, false), A, {{4, kChart}, {5, S}}},
      {IndexSetFullS17, hard(15, false, false), A, {{9, kChart}, {10, S}}},
  };
  return all;
}

// The chart's answer where a set has no play, and a set that is none of them.
TEST(IndexPlaysTest, EachPlayAtAndEitherSideOfItsThreshold) {
  // EXPECT lets the loop carry on after a mismatch, so one run reports all the wrong thresholds,
  // and the message gives the set, hand, up-card and count needed to find the row.
  for (const Case& c : cases()) {
    for (const auto& [count, expected] : c.countsAndActions) {
      // kChart goes in as the chart's answer and must come back untouched when no play applies.
      // For the first row, hard 16 v T, a count of -1 returns 42 and a count of 0 returns
      // ActionStand.
      EXPECT_EQ(indexAction(c.set, c.hand.facts, c.up, count, kChart), expected)
          << "set " << c.set << ", " << c.hand.name << " " << c.hand.facts.handtotal << " v " << c.up
          << " at " << count;
    }
  }
  // The same hand at a count of 5 stands in the Top 22 set, so getting kChart back here is due to
  // the set and not to the hand.
  EXPECT_EQ(indexAction(IndexSetNone, hard(16, true, false).facts, T, 5, kChart), kChart);
  EXPECT_EQ(indexAction(9, hard(16, true, false).facts, T, 5, kChart), kChart);
}

// Checks the cell data that a chart picture needs: the bounds of each range, whether the play
// depends on surrender being unavailable, and which rows a table lists.
TEST(IndexPlaysTest, CellsForPicturesNameTheirRangesAndConditions) {
  const IndexCell* c = indexCell(IndexSetFull, IndexTable::Surrenders, {IndexRowKind::Hard, 15}, A);
  // Stops the test on a null cell, since the lines below read through the pointer.
  ASSERT_TRUE(c);
  // The three parts are read by index next, so the count has to be right before going on.
  ASSERT_EQ(c->count, 3);
  EXPECT_EQ(c->parts[0].action, H);
  EXPECT_EQ(c->parts[0].high, -2);
  // A range without a lower limit carries -kAnyCount as its low bound, and one without an upper
  // limit carries kAnyCount as its high bound. The parts run from low counts to high: hit up to
  // -2, surrender from -1 to 14, then stand. These are the same edges as the hard 15 v A row in
  // cases().
  EXPECT_EQ(c->parts[0].low, -kAnyCount);
  EXPECT_EQ(c->parts[1].action, R);
  EXPECT_EQ(c->parts[1].low, -1);
  EXPECT_EQ(c->parts[1].high, 14);
  EXPECT_EQ(c->parts[2].action, S);
  EXPECT_EQ(c->parts[2].high, kAnyCount);
  EXPECT_FALSE(c->onlyWithoutSurrender);

  // Standing on 16 v T gives way to surrender where that is offered, and the flag on the cell is
  // what records it.
  const IndexCell* stand = indexCell(IndexSetFull, IndexTable::Stands, {IndexRowKind::Hard, 16}, T);
  ASSERT_TRUE(stand);
  EXPECT_TRUE(stand->onlyWithoutSurrender);
  // A null result is how a cell without a play is reported. With the dealer standing on soft 17
  // the surrender table has nothing for 8,8 v A, which is why the matching row in cases() gets its
  // hit at -2 from the split table.
  EXPECT_FALSE(indexCell(IndexSetFullS17, IndexTable::Surrenders, {IndexRowKind::Pair, 8}, A));

  // The rows a chart picture lists, in order.
  using K = IndexRowKind;
  // Comparing whole vectors checks the order as well as the contents: hard totals come before
  // pairs, and each group ascends.
  EXPECT_EQ(indexRows(IndexSetFull, IndexTable::Surrenders), (std::vector<IndexHand>{{K::Hard, 13},
                                                                                     {K::Hard, 14},
                                                                                     {K::Hard, 15},
                                                                                     {K::Hard, 16},
                                                                                     {K::Hard, 17},
                                                                                     {K::Pair, 7},
                                                                                     {K::Pair, 8}}));
  // 4,4 and 7,7 are absent because without double after split they have no split play; cases()
  // shows 4,4 v 6 doubling as a hard 8 instead.
  EXPECT_EQ(indexRows(IndexSetFullNoDAS, IndexTable::Splits),
            (std::vector<IndexHand>{
                {K::Pair, 2}, {K::Pair, 3}, {K::Pair, 6}, {K::Pair, 8}, {K::Pair, 9}, {K::Pair, 10}}));
  EXPECT_EQ(indexRows(IndexSetTop22, IndexTable::Splits), (std::vector<IndexHand>{{K::Pair, 10}}));
  EXPECT_EQ(indexRows(IndexSetFull, IndexTable::Doubles).size(), 14u);  // hard 6 to 11, soft 13 to 20

  // Where a set has no play the multi-deck chart of its rules answers.
  EXPECT_EQ(indexSetChart(IndexSetTop22S17), (ChartVariant{false, false, true}));
  // The three flags are two decks, dealer hits soft 17 and double after split, in that order, so
  // this is the multi-deck chart with the dealer hitting and no double after split.
  EXPECT_EQ(indexSetChart(IndexSetFullNoDAS), (ChartVariant{false, true, false}));
  // The label table is indexed by the set constant, so its order has to follow the order of the
  // constants.
  EXPECT_STREQ(kIndexSetLabels[IndexSetFullS17NoDAS], "Full (S17/No DAS)");
}

// The label says 22: twenty-one plays and the insurance advice.
TEST(IndexPlaysTest, TheTop22SetsHoldTwentyOnePlaysEach) {
  // The count starts again for each set, so a surplus in one cannot hide a shortage in the other.
  for (const int set : {IndexSetTop22, IndexSetTop22S17}) {
    int plays = 0;
    for (const IndexTable table :
         {IndexTable::Surrenders, IndexTable::Splits, IndexTable::Doubles, IndexTable::Stands})
      for (const IndexHand& hand : indexRows(set, table))
        for (int up = 2; up <= 11; ++up) plays += indexCell(set, table, hand, up) != nullptr;
    // A play is one filled cell, however many ranges it holds: hard 15 v T in the surrender table
    // has both a hit and a surrender range and adds one. A hand listed in two tables adds one for
    // each.
    EXPECT_EQ(plays, 21) << set;
  }
}

}  // namespace
