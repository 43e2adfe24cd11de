#include "simulator/engine/PlayAShoe.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/cards/ShuffleList.h"
#include "tests/simulator/engine/StackedShoe.h"

namespace {
ShoeSettings flatTens() {
  ShoeSettings s;
  s.betUnit = 10;
  s.tableMin = 5;
  return s;
}
}  // namespace

TEST(SimHandTest, BestTotalAndSoftness) {
  struct Case {
    const char* ranks;
    int total;
    bool soft;
  };
  const Case cases[] = {
      {"5 6", 11, false},              // no ace: no 10 added, so no natural
      {"2 3", 5, false},               //
      {"A K", 21, false},              // a soft 21 is not soft
      {"A 6", 17, true},               //
      {"A A", 12, true},               //
      {"A A T", 12, false},            //
      {"T 6 A", 17, false},            //
      {"A 9 A", 21, false},            //
      {"A A A A A A 4", 20, true},     // six aces and a 4
      {"A A A A A A A A", 18, false},  // eight aces are never soft
      {"A A A A A A A 3", 20, true},   // seven still can be
  };
  for (const auto& c : cases) {
    const SimHand hand = handOf(c.ranks);
    EXPECT_EQ(hand.value(), c.total) << c.ranks;
    EXPECT_EQ(hand.isSoft(), c.soft) << c.ranks;
  }
  SimHand pair = handOf("A A");
  EXPECT_EQ(pair.popFront(), 11);
  EXPECT_EQ(pair.size(), 1);
  EXPECT_EQ(pair.value(), 11);
}

TEST(PlayAShoeTest, CutPointInSinglePrecision) {
  ShoeSettings s;
  const int cases[][3] = {{6, 75, 78}, {2, 65, 36}, {8, 90, 41}, {4, 0, 208}};
  for (const auto& c : cases) {
    s.setRules(c[0], true, 3, true, false, 5, 5, c[1], 0, 1.5f, false, false, 2, 1);
    EXPECT_EQ(PlayAShoe::cutPoint(s.numDecksToUse, s.deckPenetration), c[2]) << c[0] << " decks " << c[1];
    EXPECT_EQ(PlayAShoe(s, 1, 1).cardsLeftBeforeShuffle(), c[2]);
  }
}

TEST(PlayAShoeTest, ProgressStepsPerFourPercentOfShoesStarted) {
  const auto steps = [](int totalShoes) {
    int count = 0;
    for (int remaining = totalShoes - 1; remaining >= 0; --remaining) {
      count += PlayAShoe::progressStepDue(totalShoes, remaining);
    }
    return count;
  };
  EXPECT_EQ(steps(1), 1);
  EXPECT_EQ(steps(2500), 24);  // 60 % comes out as 60.000004
  EXPECT_EQ(steps(2501), 1);   // only the last shoe lands on a whole step

  std::atomic<int> progress{0};
  PlayAShoe engine(ShoeSettings{}, 1, 7, &progress);
  engine.startShoe();
  EXPECT_EQ(progress.load(), 1);
}

TEST(PlayAShoeTest, DecksLeftAndTrueCountRoundings) {
  struct Decks {
    int cards, method;
    float decks;
  };
  const Decks decks[] = {
      {130, 3, 2.0f}, {182, 3, 4.0f}, {26, 3, 1.0f},  // 2.5 and 3.5 go to even; 0 becomes the step
      {27, 3, 1.0f},  {13, 2, 0.5f},  {78, 2, 1.5f}, {6, 1, 0.25f}, {65, 1, 1.25f},
  };
  for (const auto& d : decks) EXPECT_EQ(PlayAShoe::decksLeft(d.cards, d.method), d.decks) << d.cards;

  struct Count {
    int runningCount;
    float decks;
    int rounded, floored, truncated;
  };
  const Count counts[] = {
      {-1, 2.0f, 0, -1, 0},   {5, 2.0f, 2, 2, 2}, {7, 2.0f, 4, 3, 3},
      {-7, 2.0f, -4, -4, -3}, {3, 1.5f, 2, 2, 2},
  };
  for (const auto& c : counts) {
    EXPECT_EQ(PlayAShoe::trueCountOf(c.runningCount, c.decks, 0), c.rounded) << c.runningCount;
    EXPECT_EQ(PlayAShoe::trueCountOf(c.runningCount, c.decks, 1), c.floored) << c.runningCount;
    EXPECT_EQ(PlayAShoe::trueCountOf(c.runningCount, c.decks, 2), c.truncated) << c.runningCount;
  }
}

TEST(PlayAShoeTest, BetSizingFromTheRampAndCamouflage) {
  const std::pair<int, int> entries[] = {{-3, 0}, {-10, 0}, {-2, 1}, {0, 3}, {19, 22}, {20, 24}, {40, 24}};
  for (auto [trueCount, entry] : entries) EXPECT_EQ(PlayAShoe::rampEntry(trueCount), entry) << trueCount;

  ShoeSettings s;
  s.betUnit = 25;
  s.tableMin = 10;
  s.bettingRamp.fill(0);
  s.bettingRamp[3] = 3;
  EXPECT_EQ(PlayAShoe::rampBet(s, 0), 75.0f);
  EXPECT_EQ(PlayAShoe::rampBet(s, -5), 10.0f);  // entry 0: the table minimum

  EXPECT_EQ(PlayAShoe::camouflagedBet(2, 50, 25), 50.0f);   // after a win, the larger
  EXPECT_EQ(PlayAShoe::camouflagedBet(1, 50, 100), 50.0f);  // after a loss, the smaller
  EXPECT_EQ(PlayAShoe::camouflagedBet(3, 50, 100), 50.0f);  // after a push, the same
  EXPECT_EQ(PlayAShoe::camouflagedBet(0, 0, 25), 25.0f);    // no round yet: the ramp bet, not 0

  s = flatTens();
  s.camoflaugeMode = true;
  PlayAShoe engine(s, 1, 1);
  engine.stackShoe(cards("T 9 7 T"));
  engine.startHand();
  EXPECT_EQ(engine.getStatsd()[4], 10.0);
}

TEST(PlayAShoeTest, ShoeIsTheSharedShuffleOfTheDecksInOrder) {
  ShoeSettings s;
  s.numDecksToUse = 2;
  PlayAShoe engine(s, 1, 12345);
  engine.createShoe();

  std::vector<CardId> ids;
  for (int d = 0; d < 2; ++d) {
    for (int i = 0; i < 52; ++i) ids.push_back(d * 100 + i);
  }
  EngineRandom random(12345);
  shuffleList(ids, [&random](int n) { return random.below(n); });
  std::vector<int> values;
  for (const CardId id : ids) values.push_back(cardValue(id));
  EXPECT_EQ(engine.shoeValues(), values);
}

TEST(EngineRandomTest, BelowIsUniform) {
  // Chi-square over 13 cells; the critical values are for 12 degrees of freedom.
  const auto chiSquare = [](std::uint64_t seed) {
    EngineRandom random(seed);
    constexpr int kDraws = 130000;
    std::array<int, 13> cells{};
    for (int i = 0; i < kDraws; ++i) cells[random.below(13)] += 1;
    double sum = 0;
    for (const int observed : cells)
      sum += (observed - kDraws / 13.0) * (observed - kDraws / 13.0) / (kDraws / 13.0);
    return sum;
  };
  if (chiSquare(2024) < 26.22) return;  // p = 0.01
  EXPECT_LT(chiSquare(4049), 32.91);    // p = 0.001 on a second sample
}

// Eleven rounds with the best H17 chart, late surrender and flat bets of $10, in this order:
// player natural, both naturals, dealer natural, 5,6 doubled against a dealer bust, 8,8 split
// twice (played hand 1, hand 3, hand 2), aces split, a bust, a doubled soft 17 that pushes, a
// plain loss, a loss to a dealer who hits soft 17, and a surrender.
TEST(PlayAShoeTest, StackedRoundsGiveKnownCountersMoneyAndTables) {
  ShoeSettings s = flatTens();
  s.surrenderAllowed = true;
  PlayAShoe engine(s, 1, 1);
  const std::string rounds[] = {
      "A 9 K 7",       "A K Q A",   "9 A 9 T",     "5 T 6 6 9 8", "8 7 8 T 8 3 T 2 7 9",
      "A 9 A 6 T 5 T", "T T 6 7 9", "A 7 6 5 3 8", "T 9 7 T",     "T A 8 6 2",
      "T 7 6 T",
  };
  std::string all;
  for (const auto& r : rounds) all += r + " ";
  engine.stackShoe(cards(all));
  for (int i = 0; i < 11; ++i) engine.startHand();

  EXPECT_EQ(engine.cardsLeft(), 0);
  EXPECT_EQ(engine.runningCount(), -10);
  const std::array<int, 26> stats{2, 2, 5, 4,  1, 2, 4, 14, 1, 1, 0, 1, 3,
                                  1, 0, 0, 11, 3, 0, 0, 2,  0, 1, 3, 0, 2};
  EXPECT_EQ(engine.getStats(), stats);
  const std::array<double, 5> money{75, 45, 30, 165, 110};
  EXPECT_EQ(engine.getStatsd(), money);
  EXPECT_EQ(engine.getLargestBet(), 20.0f);

  const auto& showing = engine.getDealerShowing();
  EXPECT_EQ(showing.dealerShowingOcc, (std::array<int, 10>{0, 0, 0, 1, 3, 2, 0, 0, 4, 1}));
  EXPECT_EQ(showing.dealerShowingBust, (std::array<int, 10>{0, 0, 0, 0, 2, 0, 0, 0, 0, 0}));
  EXPECT_EQ(showing.dealerShowingPWin, (std::array<int, 10>{0, 0, 0, 0, 3, 1, 0, 0, 1, 0}));

  const auto& dealt = engine.getHandsDealt();
  EXPECT_EQ(dealt.hardsDealt, (std::array<int, 15>{0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 2, 2, 1, 0}));
  EXPECT_EQ(dealt.softsDealt, (std::array<int, 8>{0, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(dealt.pairsDealt, (std::array<int, 10>{1, 0, 0, 0, 0, 0, 0, 2, 0, 0}));

  const auto& occ = engine.getCountOcc();
  std::array<int, 41> byRunningCount{};
  byRunningCount[20] = 1;  // running counts before the rounds: 0, -2, -6, -8, -6, -6, -8, -9, -7, -9, -9
  byRunningCount[18] = 1;
  byRunningCount[14] = 3;
  byRunningCount[12] = 2;
  byRunningCount[13] = 1;
  byRunningCount[11] = 3;
  EXPECT_EQ(occ.runningCountOcc, byRunningCount);
  EXPECT_EQ(occ.trueCountOcc[8], 1);  // only the first round starts at a true count of 0
  EXPECT_EQ(std::accumulate(occ.trueCountOcc.begin(), occ.trueCountOcc.end(), 0), 11);

  const auto& lists = engine.getTrueCountLists();
  EXPECT_EQ(lists.trueCountBetTotals[8], 10.0);
  EXPECT_EQ(lists.trueCountBetWinLose[8], 15.0);  // the natural at 3:2
  EXPECT_EQ(std::accumulate(lists.trueCountBetTotals.begin(), lists.trueCountBetTotals.end(), 0.0), 110.0);
  EXPECT_EQ(std::accumulate(lists.trueCountBetWinLose.begin(), lists.trueCountBetWinLose.end(), 0.0), 30.0);
}

TEST(PlayAShoeTest, DealerStandsOnSoft17OnlyWithS17) {
  for (const bool h17 : {true, false}) {
    ShoeSettings s = flatTens();
    s.dealerHitsSoft17 = h17;
    PlayAShoe engine(s, 1, 1);
    engine.stackShoe(cards("T A 8 6 2 7 7 7"));  // player 18; dealer A,6, then 2 for soft 19
    engine.startHand();
    EXPECT_EQ(engine.getStats()[h17 ? 3 : 2], 1) << "H17 " << h17;
    EXPECT_EQ(engine.cardsLeft(), h17 ? 3 : 4);
  }
}

TEST(PlayAShoeTest, InsuranceFromATrueCountOfThree) {
  // Decks left stay 1 through the deal, so the true count after it is the running count.
  for (const int startCount : {4, 5}) {
    ShoeSettings s = flatTens();
    s.countIndexes = true;
    s.bettingRamp.fill(1);
    PlayAShoe engine(s, 1, 1);
    std::string shoe = "T T 7 A";
    for (int i = 0; i < 52; ++i) shoe += " 7";
    engine.stackShoe(cards(shoe), startCount);
    engine.startHand();
    const auto stats = engine.getStats();
    const bool taken = startCount - 2 >= 3;
    EXPECT_EQ(stats[19], taken ? 1 : 0) << startCount;
    EXPECT_EQ(stats[18], taken ? 1 : 0) << startCount;
    EXPECT_EQ(stats[1], 1);
    // A won insurance pays the full bet back into the net, and nothing into the amount won.
    EXPECT_EQ(engine.getStatsd(), (std::array<double, 5>{0, 10, taken ? 0.0 : -10.0, 10, 10})) << startCount;
  }
}

TEST(PlayAShoeTest, IndexPlayFollowsTheTrueCountRounding) {
  // 16 against a ten at a running count of -1 over 2 decks: -0.5 rounds to 0 (stand), floors
  // to -1 (hit) and truncates to 0 (stand). A hit draws the 5 for 21; standing loses to 19.
  struct Case {
    int startCount, method;
    bool hits;
  };
  const Case cases[] = {{0, 0, false}, {0, 1, true}, {0, 2, false}, {1, 1, false}, {-1, 0, true}};
  for (const auto& c : cases) {
    ShoeSettings s = flatTens();
    s.countIndexes = true;
    s.trueCountMethod = c.method;
    PlayAShoe engine(s, 1, 1);
    std::string shoe = "T 9 6 T 5";
    for (int i = 0; i < 102; ++i) shoe += " 7";
    engine.stackShoe(cards(shoe), c.startCount);
    engine.startHand();
    EXPECT_EQ(engine.getStats()[2], c.hits ? 1 : 0) << c.startCount << " method " << c.method;
    EXPECT_EQ(engine.getHandsDealt().hardsDealt[11], 0);  // an index play is not tallied
  }
}

TEST(PlayAShoeTest, AHitToTwentyOneEndsTheHand) {
  ShoeSettings s = flatTens();
  s.chart = *SimStrategyChart::preset(4);  // hit everything
  PlayAShoe engine(s, 1, 1);
  engine.stackShoe(cards("5 9 6 8 T 7 7"));
  engine.startHand();
  EXPECT_EQ(engine.getStats()[2], 1);
  EXPECT_EQ(engine.cardsLeft(), 2);
}

TEST(PlayAShoeTest, AnEmptyShoeMidRoundIsReplacedByAFreshShuffledOne) {
  ShoeSettings s = flatTens();
  s.chart = *SimStrategyChart::preset(4);
  PlayAShoe engine(s, 1, 99);
  engine.stackShoe(cards("2 9 2 7"), 6);
  engine.startHand();

  const auto stats = engine.getStats();
  EXPECT_EQ(stats[16], 1);
  EXPECT_EQ(stats[2] + stats[3] + stats[6], 1);  // the round was settled
  const int drawn = 312 - engine.cardsLeft();
  EXPECT_GT(drawn, 0);
  // The count started again at 0 with the fresh shoe, whose cards a twin engine shows.
  PlayAShoe twin(s, 1, 99);
  twin.createShoe();
  const auto fresh = twin.shoeValues();
  int count = 0;
  for (int i = 0; i < drawn; ++i) count += fresh[i] <= 6 ? 1 : (fresh[i] >= 10 ? -1 : 0);
  EXPECT_EQ(engine.runningCount(), count);  // the old shoe's hole card, a 9, counts 0
}

TEST(PlayAShoeTest, CountBucketsAreClamped) {
  struct Case {
    int runningCount, runningBucket, trueBucket;
  };
  // 52 cards are 1 deck, so the true count is the running count.
  const Case cases[] = {{-25, 0, 0}, {-9, 11, 0}, {20, 40, 16}, {31, 40, 16},
                        {8, 28, 16}, {-8, 12, 0}, {3, 23, 11}};
  for (const auto& c : cases) {
    PlayAShoe engine(flatTens(), 1, 1);
    std::vector<CardId> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    engine.stackShoe(deck, c.runningCount);
    engine.startHand();
    EXPECT_EQ(engine.getCountOcc().runningCountOcc[c.runningBucket], 1) << c.runningCount;
    EXPECT_EQ(engine.getCountOcc().trueCountOcc[c.trueBucket], 1) << c.runningCount;
  }
}

TEST(PlayAShoeTest, BestAndWorstShoeStartAtZero) {
  PlayAShoe engine(ShoeSettings{}, 40, 3);
  engine.startShoe();
  const auto f = engine.getStatsf();
  EXPECT_GE(f[4], 0.0f);
  EXPECT_LE(f[5], 0.0f);
  EXPECT_GT(f[4] - f[5], 0.0f);
  EXPECT_EQ(engine.getStats()[16], std::accumulate(engine.getCountOcc().trueCountOcc.begin(),
                                                   engine.getCountOcc().trueCountOcc.end(), 0));
}
