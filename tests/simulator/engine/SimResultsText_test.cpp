/*
 * Checks how numbers and simulation results turn into display text, down to the last comma and
 * line break. The first tests give single values to the number formatters. The later ones pass a
 * hand-made set of results, the run settings and a betting ramp to displayStats and compare whole
 * panels. The panels show the same rounding and grouping, so changing those rules means new
 * expected text in both groups.
 */
#include "simulator/engine/SimResultsText.h"

#include <gtest/gtest.h>

#include "simulator/engine/SimNumberText.h"

TEST(SimNumberTextTest, CountsGroupedByThousands) {
  // Zeros inside a group are kept: 1005 gives 1,005. Negative ints get no separators, unlike the
  // doubles below, where -1234.5 gives -1,234.5.
  const std::pair<int, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1005, "1,005"},
      {12345, "12,345"},
      {1002003, "1,002,003"},
      {1234567890, "1234,567,890"},  // millions not grouped further
      {-1234, "-1234"},
      {-5, "-5"},
  };
  for (auto [num, text] : cases) EXPECT_EQ(intToString(num), text) << num;
}

TEST(SimNumberTextTest, MoneyAmounts) {
  // Amounts keep at most three decimals and lose trailing zeros. 0.0625 is exact in binary and so
  // a true tie: 62.5 thousandths go to the even 62. Rounding must come before the sign is chosen,
  // or -0.0001 would keep its minus.
  const std::pair<double, const char*> doubles[] = {
      {0, "0"},
      {0.5, "0.5"},
      {-0.125, "-0.125"},
      {1234, "1,234"},
      {-1234.5, "-1,234.5"},
      {1234.0004, "1,234"},  // the fraction rounds to 0
      {12.5678, "12.568"},
      {0.0625, "0.062"},    // halves go to even
      {999.9996, "1,000"},  // a fraction that rounds to 1 carries before grouping
      {-0.9996, "-1"},      //
      {-0.0001, "0"},       // no sign on a zero
      {1002003.25, "1,002,003.25"},
      {1000000000, "1,000,000,000"},  // four groups
      {2147483647000.0, "2147,483,647,000"},
  };
  for (auto [num, text] : doubles) EXPECT_EQ(doubleToString(num), text) << num;

  // Floats are grouped only up to the millions, where doubles go on to billions. The last digits
  // of 1234,567,936 differ from the literal because that is the nearest float.
  const std::pair<float, const char*> floats[] = {
      {-350.0f, "-350"},    {0.0f, "0"},
      {-0.0f, "0"},         {12.5f, "12.5"},
      {1234.5f, "1,234.5"}, {0.1f, "0.1"},
      {1e-5f, "0"},         {99.9996f, "100"},
      {-87.25f, "-87.25"},  {1234567890.0f, "1234,567,936"},
  };
  for (auto [num, text] : floats) EXPECT_EQ(floatToString(num), text) << num;
}

TEST(SimNumberTextTest, GeneralFormsWithoutExponent) {
  const std::pair<float, const char*> floats[] = {
      {12.5f, "12.5"},         {3.0f, "3"},  {-0.125f, "-0.125"}, {0.1f, "0.1"},
      {1234567.8f, "1234568"}, {-0.0f, "0"}, {1e-5f, "0.00001"},  {98.5f, "98.5"},
      {1.2e8f, "120000000"},
  };
  for (auto [value, text] : floats) EXPECT_EQ(floatForm(value), text) << value;
  // Fifteen significant digits are enough to show the float's own error after widening, yet they
  // hide the error of 0.1 + 0.2, which sits in the seventeenth digit.
  EXPECT_EQ(doubleForm(static_cast<double>(12.345f)), "12.3450002670288");
  EXPECT_EQ(doubleForm(0.1 + 0.2), "0.3");
}

namespace {
SimResults knownResults() {
  SimResults r;
  // The counts are read by position and agree with each other. Wins 430, losses 480, standoffs 85
  // and surrenders 5 make the 1000 hands at index 7. One-time, two-time and three-time splits of
  // 20, 2 and 1 make 20 + 4 + 3 = 27 splits and 40 + 6 + 4 = 50 split hands. The 970 initial hands
  // at index 16 are also the sum of trueCountOccs.
  r.statsTotal = {45, 47, 430, 480, 160, 230, 85, 1000, 20, 2, 1,  5,  100,
                  4,  0,  0,   970, 27,  3,   9,  55,   38, 7, 23, 21, 3};
  // The third amount is the first minus the second. It is divided by 6100, the total wager, for
  // the expected value, but by 4850, the initial wager, for the house edge.
  r.statsdTotal = {4350.5, 4500, -149.5, 6100, 4850};
  r.simTime = "1.23 seconds";
  r.avgBet = 6.1f;
  r.largestBet = 40;
  r.bestShoeWonLost = 87.5f;
  r.worstShoeWonLost = -1350.25f;
  r.trueCountOccs = {10, 0, 0, 0, 0, 0, 60, 200, 500, 150, 40, 0, 0, 0, 0, 0, 10};
  r.trueCountEVs[8] = -1.5f;
  r.trueCountEVs[9] = 2.25f;
  r.dealerShowingOcc.fill(97);
  r.dealerShowingBust.fill(35.5f);
  r.dealerShowingBust[9] = 11.875f;
  r.dealerShowingPWin.fill(42.25f);
  r.dealerShowingPWin[8] = 104.5f;  // split hands can win more often than rounds are dealt
  return r;
}

SimSettings twentyFiveShoes() {
  SimSettings s;
  s.numShoes = 25;
  return s;
}
}  // namespace

TEST(SimResultsTextTest, PanelValues) {
  const SimResultsText t = SimResultsText::displayStats(knownResults(), twentyFiveShoes(), BettingRamp());
  EXPECT_EQ(t.BasicResultsText,
            "1.23 seconds\n\n25\n1,000\n970\n\n48% (480)\n43% (430)\n8.5% (85)\n0.5% (5)");
  // The base changes within the panel: busts are shares of the 1000 hands, split wins of the 50
  // split hands (23 / 50 = 46%), insurance wins of the 9 taken.
  EXPECT_EQ(t.HandResultsText,
            "4.7% (47)\n4.5% (45)\n23% (230)\n16% (160)\n10% (100)\n55% (55)\n38% (38)\n7% (7)\n2.7% (27)\n"
            "2% (20)\n0.2% (2)\n0.1% (1)\n50\n46% (23)\n42% (21)\n6% (3)\n9\n33.333% (3)");
  // An hour counts as 100 hands, so 1000 hands are 10 hours and -149.5 / 10 = -14.95. The house
  // edge flips the sign: a loss reads as a positive percentage.
  EXPECT_EQ(t.BetResultsText, "5\n$6.1\n$40\n$6,100\n$4,850\n$-149.5\n$-14.95\n-2.451%\n3.082%");
  EXPECT_EQ(t.ShoeResultsText, "$-5.98\n$87.5\n$1,350.25\n40");
  EXPECT_EQ(t.TCResultsFreq1Text,
            "1.031\n0\n0\n0\n0\n0\n6.186\n20.619\n51.546\n15.464\n4.124\n0\n0\n0\n0\n0\n1.031\n");
  // Each line is 100 plus the EV, so -1.5 reads 98.5.
  EXPECT_EQ(t.TCResultsEV1Text,
            "100\n100\n100\n100\n100\n100\n100\n100\n98.5\n102.25\n100\n100\n100\n100\n100\n100\n100\n");
  EXPECT_EQ(t.dealerShowingOccText, "97\n97\n97\n97\n97\n97\n97\n97\n97\n97\n");
  EXPECT_EQ(t.dealerShowingBustText, "35.5\n35.5\n35.5\n35.5\n35.5\n35.5\n35.5\n35.5\n35.5\n11.875\n");
  EXPECT_EQ(t.dealerShowingPWinText,
            "42.25\n42.25\n42.25\n42.25\n42.25\n42.25\n42.25\n42.25\n104.5\n42.25\n");
}

TEST(SimResultsTextTest, ShareReport) {
  const SimResultsText t = SimResultsText::displayStats(knownResults(), twentyFiveShoes(), BettingRamp());
  EXPECT_EQ(
      t.shareResultsString,
      "Shoes Played: 25\nTotal Hands Played: 1,000\nInitital Hands Played: 970\nDealer Win: 48%\n"
      "Player Win: 43%\nStandoffs: 8.5%\nSurrender: 0.5%\nDealer BJ: 4.7%\nPlayer BJ: 4.5%\n"
      "Dealer Bust: 23%\nPlayer Bust: 16%\nPlayer Doubles: 10%\nDoubles Won: 55%\nDoubles Lost: 38%\n"
      "Doubles Standoff: 7%\nPlayer Splits: 2.7%\nPlayer Split Once: 2%\nPlayer Split Twice: 0.2%\n"
      "Player Split 3 Times: 0.1%\nTotal Split Hands: 50\nSplit Hands Won: 46%\nSplit Hands Lost: 42%\n"
      "Split Hands Standoff: 6%\nInsurance Taken: 9\nInsurance Won: 33.333%\nBet Unit: 5\nTable Min: 5\n"
      "Avg Bet: $6.1\nTotal Wager: $6,100\nTotal Initial Wager: $4,850\nAmount Won/Lost: $-149.5\n"
      "Won/Lost per Hours: $-14.95\nExpected Value: -2.451%\nHouse Edge: 3.082%\n"
      "Won/Lost per Shoe: $-5.98\nHands played per Shoe: 40\nSimulation Rules: Dealer Hit Soft 17: Yes\n"
      "Splits Allowed: 3\nDouble After Split: Yes\nLate Surrender: No\nDouble On: Any\n"
      "Blackjack Pays: 3:2\nDeck Penetration: 75%\nDecks To Use: 6\nIndexes Used: No\nCamouflage: No\n"
      "Betting Ramp: <=-1: 1, 0: 1, +1: 1, +2: 1, +3: 1, +4: 1, +5: 1, +6: 1, >=+7: 1\n"
      "Basic Strategy Chart Used: Best\n\n***Simulation Results from Blackjack Trelvana***");
  EXPECT_EQ(t.SimRulesText.back(), 't');  // the summary's last line has no line break
}

TEST(SimResultsTextTest, EmptyBasesAndSmallRuns) {
  SimResults r;
  // 99 hands make no full hour, so the hourly amount is $0 despite the loss of 10. Doubles, splits
  // and insurance stay at zero, and a share of nothing must read 0%. Per-shoe figures still divide
  // by 25: 99 / 25 = 3.96.
  r.statsTotal[7] = 99;  // fewer than 100 hands
  r.statsTotal[16] = 90;
  r.statsdTotal = {0, 10, -10, 90, 90};
  r.worstShoeWonLost = 0;
  r.trueCountOccs[8] = 90;
  const SimResultsText t = SimResultsText::displayStats(r, twentyFiveShoes(), BettingRamp());
  EXPECT_NE(t.shareResultsString.find("\nInsurance Taken: 0\nInsurance Won: 0%\n"), std::string::npos);
  EXPECT_NE(t.shareResultsString.find("\nDoubles Won: 0%\nDoubles Lost: 0%\nDoubles Standoff: 0%\n"),
            std::string::npos);
  EXPECT_NE(t.shareResultsString.find("\nTotal Split Hands: 0\nSplit Hands Won: 0%\n"), std::string::npos);
  EXPECT_NE(t.shareResultsString.find("\nWon/Lost per Hours: $0\n"), std::string::npos);
  EXPECT_EQ(t.ShoeResultsText, "$-0.4\n$0\n$0\n3.96");
}

TEST(SimResultsTextTest, RulesSummaryVariants) {
  SimSettings s;
  s.dealerSoft17 = false;
  s.numSplitsAllowed = 1;
  s.doubleAfterSplit = false;
  s.surrenderAllowed = true;
  s.doubleAllowed = 1;
  s.blackjackPayout = 1.2f;
  s.deckPenetration = 65;
  s.decksToUse = 2;
  s.useIndexes = true;
  s.camouflageMode = true;
  s.BasicStrategyType = false;
  EXPECT_EQ(
      SimResultsText::rulesSummary(s, BettingRamp::preset(2)),
      "Dealer Hit Soft 17: No\nSplits Allowed: 1\nDouble After Split: No\nLate Surrender: Yes\n"
      "Double On: 9-11\nBlackjack Pays: 6:5\nDeck Penetration: 65%\nDecks To Use: 2\nIndexes Used: Yes\n"
      "Camouflage: Yes\nBetting Ramp: <=-1: 0, 0: 0, +1: 1, +2: 4, +3: 7, +4: 12, +5: 15, +6: 18, >=+7: 20\n"
      "Basic Strategy Chart Used: Custom");
  s.doubleAllowed = 2;
  s.blackjackPayout = 2.0f;
  EXPECT_NE(SimResultsText::rulesSummary(s, BettingRamp()).find("Double On: 10,11\nBlackjack Pays: 2:1\n"),
            std::string::npos);
  s.doubleAllowed = 5;  // no line for an unknown rule
  // The surrender and blackjack lines must touch here, which shows that the double line is absent
  // and not just blank.
  EXPECT_NE(SimResultsText::rulesSummary(s, BettingRamp()).find("Late Surrender: Yes\nBlackjack Pays: 2:1\n"),
            std::string::npos);
}
