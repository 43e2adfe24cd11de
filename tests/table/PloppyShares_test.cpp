// The Ploppy bot's play: the shares of its hands, what it does when it cannot double or
// surrender, how a draw picks the action, and the shares over many seeded draws.
#include "table/PloppyShares.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/Random.h"
#include "support/TableFixture.h"

namespace {
using testing_support::TableFixture;

// Checks a bot that plays by weighted chance. ploppyShares gives the percentages of the five
// actions for a hand, ploppyPick turns a number from 1 to 100 into one of them, and the player
// controller's getPloppyAction joins the two with a draw from the engine's generator. The first
// two tests call the plain functions with fixed numbers. The fixture tests go through an open
// table and set the generator's state themselves before they draw.
constexpr int A = 11, T = 10;

// The argument order is the order in which ploppyPick walks the shares. All five are plain ints,
// so the compiler will not notice two swapped.
PloppyShares shares(int hit, int stand, int dbl, int split, int surrender) {
  return {hit, stand, dbl, split, surrender};
}

// Shows where a share goes when its action is not allowed. Hard 11 v 5 moves its 70 for doubling
// to hitting, giving 100, while soft 18 v 2 moves its 50 to standing. Hard 16 v T has its own row
// without surrender: 70 and 30, not the 60 and 40 that scaling up 30 and 20 would give.
TEST(PloppySharesTest, RowsByHandAndWhatTheHandMayDo) {
  const struct {
    const char* name;
    // card1 is the value of the first card, which identifies the pair when split is true. With
    // split false the hand is read by its total, so 8,8 plays as hard 16 and A,A as hard 12 even
    // though soft is set.
    int total, card1, up;
    bool soft, dbl, split, surr;
    PloppyShares expected;
  } table[] = {
      {"hard 16 v T with surrender", 16, 10, T, false, true, false, true, shares(30, 20, 0, 0, 50)},
      {"hard 16 v T without", 16, 10, T, false, true, false, false, shares(70, 30, 0, 0, 0)},
      {"hard 15 v 7 with surrender", 15, 10, 7, false, true, false, true, shares(80, 10, 0, 0, 10)},
      {"hard 17 v A without surrender", 17, 10, A, false, true, false, false, shares(0, 100, 0, 0, 0)},
      {"hard 11 v 5 doubles", 11, 5, 5, false, true, false, false, shares(30, 0, 70, 0, 0)},
      {"hard 11 v 5 cannot double", 11, 5, 5, false, false, false, false, shares(100, 0, 0, 0, 0)},
      {"hard 9 v A", 9, 5, A, false, true, false, false, shares(95, 0, 5, 0, 0)},
      {"hard 4 v 6", 4, 2, 6, false, true, false, false, shares(100, 0, 0, 0, 0)},
      {"hard 21 v 9", 21, 10, 9, false, false, false, false, shares(0, 100, 0, 0, 0)},
      {"soft 17 v 2 cannot double", 17, 11, 2, true, false, false, false, shares(85, 15, 0, 0, 0)},
      {"soft 18 v 2 doubles", 18, 11, 2, true, true, false, false, shares(0, 50, 50, 0, 0)},
      {"soft 18 v 2 cannot double", 18, 11, 2, true, false, false, false, shares(0, 100, 0, 0, 0)},
      {"soft 19 v 6 cannot double", 19, 11, 6, true, false, false, false, shares(0, 100, 0, 0, 0)},
      {"soft 13 v 5 cannot double", 13, 11, 5, true, false, false, false, shares(100, 0, 0, 0, 0)},
      {"soft 18 v 9", 18, 11, 9, true, true, false, false, shares(50, 50, 0, 0, 0)},
      {"A,A", 12, 11, 6, true, true, true, true, shares(0, 0, 0, 100, 0)},
      {"A,A that can split no more: hard 12", 12, 11, 6, true, false, false, false, shares(40, 60, 0, 0, 0)},
      {"3,3 v 4", 6, 3, 4, false, true, true, false, shares(30, 0, 0, 70, 0)},
      {"4,4 v 5", 8, 4, 5, false, true, true, false, shares(20, 0, 20, 60, 0)},
      {"4,4 v 5 on a split hand without DAS", 8, 4, 5, false, false, true, false, shares(40, 0, 0, 60, 0)},
      {"5,5 v 2 on a split hand without DAS", 10, 5, 2, false, false, true, false, shares(95, 0, 0, 5, 0)},
      {"7,7 v T with surrender", 14, 7, T, false, true, true, true, shares(70, 0, 0, 20, 10)},
      {"7,7 v T without", 14, 7, T, false, true, true, false, shares(80, 0, 0, 20, 0)},
      {"8,8 v A with surrender", 16, 8, A, false, true, true, true, shares(0, 0, 0, 50, 50)},
      {"8,8 v A without", 16, 8, A, false, true, true, false, shares(0, 10, 0, 90, 0)},
      {"8,8 that cannot split: hard 16", 16, 8, 9, false, true, false, false, shares(60, 40, 0, 0, 0)},
      {"T,T v 4", 20, 10, 4, false, true, true, false, shares(0, 90, 0, 10, 0)},
  };
  for (const auto& row : table) {
    EXPECT_EQ(ploppyShares(row.total, row.card1, row.up, row.soft, row.dbl, row.split, row.surr),
              row.expected)
        << row.name;
  }
}

// Each share takes the next block of draws, starting at 1.
TEST(PloppySharesTest, ADrawPicksByTheSharesInOrder) {
  const PloppyShares withSurrender = ploppyShares(16, 10, T, false, true, false, true);
  const PloppyShares without = ploppyShares(16, 10, T, false, true, false, false);
  // Both ends are included, because a wrong comparison in the pick would show at 1, at 100 or at a
  // block's edge.
  for (int r = 1; r <= 100; ++r) {
    // The edges are running sums of 30, 20 and 50: draws 1 to 30 hit, 31 to 50 stand and 51 to 100
    // surrender. The empty double and split shares take no draws.
    EXPECT_EQ(ploppyPick(withSurrender, r), r <= 30   ? ActionHit
                                            : r <= 50 ? ActionStand
                                                      : ActionSurrender)
        << r;
    EXPECT_EQ(ploppyPick(without, r), r <= 70 ? ActionHit : ActionStand) << r;
  }
  // Five equal shares end at 20, 40, 60 and 80, so the pairs below try the last draw of one action
  // and the first draw of the next.
  const PloppyShares all = shares(20, 20, 20, 20, 20);
  const int edges[][2] = {{20, ActionHit},    {21, ActionStand}, {40, ActionStand}, {41, ActionDouble},
                          {60, ActionDouble}, {61, ActionSplit}, {80, ActionSplit}, {81, ActionSurrender}};
  for (const auto& [r, action] : edges) EXPECT_EQ(ploppyPick(all, r), action) << r;
  // Every cell the hand cannot take has no share.
  for (int r = 1; r <= 100; ++r)
    EXPECT_EQ(ploppyPick(ploppyShares(11, 5, 5, false, false, false, false), r), ActionHit);
}

class PloppyDraws : public TableFixture {
 protected:
  // The table opens before the test body runs, so any draws made while opening cannot use up the
  // numbers a test scripts or shift its seeded sequence.
  PloppyDraws() { openQuietTable(); }
  // Passes the facts that the tests vary and holds the controller's other arguments at 0 or false.
  int draw(int total, int card1, int up, bool soft, bool dbl, bool split, bool surr) {
    return player().getPloppyAction(total, 0, card1, 0, up, soft, false, dbl, split, surr);
  }
};

// The third decision proves that the aces used a draw although their result is certain. Had they
// skipped it, the last hand would have read 99 and surrendered instead of reading 1 and hitting.
TEST_F(PloppyDraws, OneDrawOfTheEngineGeneratorPerDecision) {
  engine::random::script({37, 99, 1});
  EXPECT_EQ(draw(16, 10, T, false, true, false, true), ActionStand);
  EXPECT_EQ(draw(12, 11, 6, true, true, true, true), ActionSplit);  // the 99: aces always split
  EXPECT_EQ(draw(16, 10, T, false, true, false, true), ActionHit);
}

TEST_F(PloppyDraws, SharesOverManyDrawsFollowTheTable) {
  // A fixed seed makes each run see the same draws, so the test cannot pass one time and fail the
  // next.
  engine::random::seed(2026);
  const struct {
    const char* name;
    int total, card1, up;
    bool soft, dbl, split, surr;
  } hands[] = {
      {"hard 16 v T", 16, 10, T, false, true, false, true},
      {"4,4 v 6", 8, 4, 6, false, true, true, false},
      {"soft 17 v 3", 17, 11, 3, true, true, false, false},
      {"7,7 v T", 14, 7, T, false, true, true, true},
  };
  // At a share of 50 % the standard deviation over 100000 draws is about 0.16 points, so the limit
  // of 1 point below leaves room for chance yet still catches a misplaced share.
  constexpr int kDraws = 100000;
  for (const auto& h : hands) {
    const PloppyShares expected = ploppyShares(h.total, h.card1, h.up, h.soft, h.dbl, h.split, h.surr);
    // Indexed by action code, so the codes have to stay below 8.
    std::array<int, 8> seen{};
    for (int i = 0; i < kDraws; ++i)
      ++seen[static_cast<std::size_t>(draw(h.total, h.card1, h.up, h.soft, h.dbl, h.split, h.surr))];
    // Actions with a share of 0 are listed too, so one that should not occur is also held to the
    // limit.
    const std::array<std::pair<int, int>, 5> byAction{{{ActionHit, expected.hit},
                                                       {ActionStand, expected.stand},
                                                       {ActionDouble, expected.doubleDown},
                                                       {ActionSplit, expected.split},
                                                       {ActionSurrender, expected.surrender}}};
    for (const auto& [action, percent] : byAction) {
      // The 100.0 keeps the division in floating point; 30120 hits give 30.12 and not 30.
      const double share = 100.0 * seen[static_cast<std::size_t>(action)] / kDraws;
      EXPECT_LT(std::abs(share - percent), 1.0) << h.name << ", action " << action << ": " << share << " %";
    }
  }
}

}  // namespace
