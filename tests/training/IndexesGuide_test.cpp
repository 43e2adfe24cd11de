// The Indexes guide says what the program plays: each index it quotes is the table's Top 22 cell
// for a dealer who hits soft 17 and, where the guide gives one, for one who stands; what it says
// of the simulator's own set is what the simulator decides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "simulator/engine/PlayAShoe.h"
#include "table/IndexPlays.h"
#include "tests/simulator/engine/StackedShoe.h"
#include "training/TrainingMenuFixture.h"

namespace {
// Up cards as numbers, the ace as 11 and any ten-value card as 10.
constexpr int A = 11, T = 10;
// Marks an open end of a range: -kAny as the low end means no lower limit, kAny as the high end no
// upper limit.
constexpr int kAny = kAnyCount;

class IndexesGuideTest : public testing_support::TrainingMenuFixture {
 protected:
  /// Every text of the guide's pages, one after the other.
  std::string guideText() {
    openTrainingMenu("cardcounting");
    std::string all;
    // Walks the object tree with a list of its own instead of recursion. The last child is taken
    // first, so the texts do not come in page order; that is enough for searching. The line break
    // after each text keeps a quote from matching across two of them.
    std::vector<const engine::Object*> open{menu().IndexesTexts.get()};
    while (!open.empty()) {
      const engine::Object* o = open.back();
      open.pop_back();
      if (const auto* t = o->get<engine::Text>()) all += t->text + "\n";
      for (const engine::Object* c : o->children()) open.push_back(c);
    }
    return all;
  }
};

std::string partsOf(const IndexCell* cell) {
  // A missing cell becomes a text of its own, so a comparison fails with a readable message
  // instead of following a null pointer.
  if (!cell) return "no cell";
  std::string out;
  // Only the first count parts are in use. A cell that hits up to -1 and surrenders from 0 gives
  // two pieces, "from any to -1; " and "from 0 to any; ", each after the number of its action.
  for (int i = 0; i < cell->count; ++i) {
    const IndexRange& r = cell->parts[static_cast<std::size_t>(i)];
    out += std::to_string(r.action) + " from " + (r.low == -kAny ? "any" : std::to_string(r.low)) + " to " +
           (r.high == kAny ? "any" : std::to_string(r.high)) + "; ";
  }
  return out;
}
// Puts the expected ranges through the same formatting as the table's cell, so the two texts can
// be compared directly. The list must not be longer than a cell has parts, as the index is not
// checked.
std::string parts(std::vector<IndexRange> ranges) {
  IndexCell cell;
  for (const IndexRange& r : ranges) cell.parts[static_cast<std::size_t>(cell.count++)] = r;
  return partsOf(&cell);
}

TEST_F(IndexesGuideTest, EachIndexItQuotesIsTheTop22CellOfBothRules) {
  using enum IndexTable;
  const IndexHand hard9{IndexRowKind::Hard, 9}, hard10{IndexRowKind::Hard, 10},
      hard11{IndexRowKind::Hard, 11}, hard12{IndexRowKind::Hard, 12}, hard13{IndexRowKind::Hard, 13},
      hard14{IndexRowKind::Hard, 14}, hard15{IndexRowKind::Hard, 15}, hard16{IndexRowKind::Hard, 16},
      tens{IndexRowKind::Pair, 10};
  // These carry only an action; from and upTo take it from them and set the limits themselves. So
  // from(S, 4) is stand from 4 with no upper end, and upTo(H, -1) is hit at -1 and below.
  const IndexRange H = {ActionHit}, S = {ActionStand}, D = {ActionDouble}, P = {ActionSplit},
                   R = {ActionSurrender};
  const auto from = [](IndexRange r, int t) { return IndexRange{r.action, t, kAny}; };
  const auto upTo = [](IndexRange r, int t) { return IndexRange{r.action, -kAny, t}; };
  // A quote that gives no S17 index expects the same cell under both rules. Where it gives one the
  // lists differ: 12 vs 6 hits up to -4 at H17 but up to -2 at S17.
  const struct {
    const char* says;
    IndexTable table;
    IndexHand hand;
    int up;
    std::vector<IndexRange> h17, s17;
  } quotes[] = {
      {"16 vs T: stand at 0.", Stands, hard16, T, {from(S, 0)}, {from(S, 0)}},
      {"15 vs T: stand at +4.", Stands, hard15, T, {from(S, 4)}, {from(S, 4)}},
      {"10 vs T: double at +4.", Doubles, hard10, T, {from(D, 4)}, {from(D, 4)}},
      {"10 vs A: double at +3 (S17: +4).", Doubles, hard10, A, {from(D, 3)}, {from(D, 4)}},
      {"12 vs 3: stand at +2.", Stands, hard12, 3, {from(S, 2)}, {from(S, 2)}},
      {"12 vs 2: stand at +3.", Stands, hard12, 2, {from(S, 3)}, {from(S, 3)}},
      {"11 vs A: double at 0 (S17: +1).", Doubles, hard11, A, {from(D, 0)}, {from(D, 1)}},
      {"9 vs 2: double at +1.", Doubles, hard9, 2, {from(D, 1)}, {from(D, 1)}},
      {"T,T vs 5: split at +5.", Splits, tens, 5, {from(P, 5)}, {from(P, 5)}},
      {"T,T vs 6: split at +4.", Splits, tens, 6, {from(P, 4)}, {from(P, 4)}},
      {"12 vs 4: hit at -1 or lower.", Stands, hard12, 4, {upTo(H, -1)}, {upTo(H, -1)}},
      {"12 vs 5: hit at -3.", Stands, hard12, 5, {upTo(H, -3)}, {upTo(H, -3)}},
      {"12 vs 6: hit at -4 (S17: -2).", Stands, hard12, 6, {upTo(H, -4)}, {upTo(H, -2)}},
      {"13 vs 2: hit at -1.", Stands, hard13, 2, {upTo(H, -1)}, {upTo(H, -1)}},
      {"13 vs 3: hit at -3.", Stands, hard13, 3, {upTo(H, -3)}, {upTo(H, -3)}},
      {"15 vs T: surrender at 0 or higher (hit below).",
       Surrenders,
       hard15,
       T,
       {upTo(H, -1), from(R, 0)},
       {upTo(H, -1), from(R, 0)}},
      {"15 vs 9: surrender at +2.", Surrenders, hard15, 9, {from(R, 2)}, {from(R, 2)}},
      {"14 vs T: surrender at +3.", Surrenders, hard14, T, {from(R, 3)}, {from(R, 3)}},
      {"15 vs A: surrender at -1 or higher (S17: +1).", Surrenders, hard15, A, {from(R, -1)}, {from(R, 1)}},
  };
  const std::string guide = guideText();
  for (const auto& q : quotes) {
    SCOPED_TRACE(q.says);
    EXPECT_NE(guide.find(q.says), std::string::npos) << "the guide says it";
    // The whole cell is compared, not just the quoted number, so an extra part, another action or
    // a closed end fails as well.
    EXPECT_EQ(partsOf(indexCell(IndexSetTop22, q.table, q.hand, q.up)), parts(q.h17)) << "H17";
    EXPECT_EQ(partsOf(indexCell(IndexSetTop22S17, q.table, q.hand, q.up)), parts(q.s17)) << "S17";
  }
}

TEST_F(IndexesGuideTest, WhatItSaysOfTheSimulatorsSetIsWhatTheSimulatorPlays) {
  const auto settingsFor = [](bool h17, bool surrender) {
    ShoeSettings s;
    s.dealerHitsSoft17 = h17;
    s.surrenderAllowed = surrender;
    s.countIndexes = true;
    // The chart is made for the same soft 17 rule as the settings, so the plays without an index
    // fit the game being tested.
    s.chart = SimStrategyChart::GenerateStrategyLists(h17, true, false, false, false);
    return s;
  };
  // An index is tried on both sides of its edge: 16 vs 9 hits at 4 and stands at 5. For 10 vs A at
  // H17, a hit at 3 tells the sets apart, as the Top 22 cell for H17 already doubles there. Plays
  // said to ignore the count are tried far from zero, at -10 or at both -10 and 10.
  const struct {
    const char* says;
    const char* hand;
    int up;
    bool h17, surrender;
    int trueCount;
    ActionCode action;
  } plays[] = {
      {"16 vs 9 (stand at +5)", "T 6", 9, true, false, 4, ActionHit},
      {"16 vs 9 (stand at +5)", "T 6", 9, true, false, 5, ActionStand},
      {"13 vs 2 (hit at -2)", "T 3", 2, true, false, -1, ActionStand},
      {"13 vs 2 (hit at -2)", "T 3", 2, true, false, -2, ActionHit},
      {"at H17 it takes the S17 values for 10 vs A and 12 vs 6", "6 4", A, true, false, 3, ActionHit},
      {"at H17 it takes the S17 values for 10 vs A and 12 vs 6", "6 4", A, true, false, 4, ActionDouble},
      {"at H17 it takes the S17 values for 10 vs A and 12 vs 6", "T 2", 6, true, false, -1, ActionStand},
      {"at H17 it takes the S17 values for 10 vs A and 12 vs 6", "T 2", 6, true, false, -2, ActionHit},
      {"always doubles 11 vs A", "6 5", A, true, false, -10, ActionDouble},
      {"surrenders 15 vs A", "T 5", A, true, true, -10, ActionSurrender},
      {"surrenders 15 vs A", "T 5", A, true, true, 10, ActionSurrender},
  };
  const std::string guide = guideText();
  for (const auto& p : plays) {
    // Several rows share one quote, so the count is added to tell which of them failed.
    SCOPED_TRACE(std::string(p.says) + " at " + std::to_string(p.trueCount));
    // These are fragments of the guide's sentences, so they must match its wording and punctuation
    // exactly and lie within a single text.
    EXPECT_NE(guide.find(p.says), std::string::npos) << "the guide says it";
    EXPECT_EQ(PlayAShoe::decide(settingsFor(p.h17, p.surrender), handOf(p.hand), p.up, p.trueCount, 0),
              p.action);
  }
}

}  // namespace
