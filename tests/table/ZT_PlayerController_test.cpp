/*
 * Puts a seat or the dealer into a known state, asks the controller a question or makes a move,
 * and reads back the answer, the fields or the label on the table. Totals are checked through
 * static calls on bare hands; the rest runs on an opened table, with rules set in main() and
 * stakes in chips(). Seat 0 is the dealer, hand 0 a seat's main hand, and hand n from 1 on is its
 * split hand at n - 1. State carries over between the checks of a test, so their order matters.
 */
#include "table/ZT_PlayerController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "support/TableFixture.h"

namespace {
using testing_support::cards;
using testing_support::TableFixture;

struct HandCase {
  std::string ranks;
  int total;
  // Narrower than "holds an ace counted as 11": a lone ace (11) and the rows totalling 21 come out
  // as not soft.
  bool soft;
};

class HandTotals : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandTotals, TotalAndSoftness) {
  const HandCase& c = GetParam();
  EXPECT_EQ(ZT_PlayerController::handTotal(cards(c.ranks)), c.total) << c.ranks;
  EXPECT_EQ(ZT_PlayerController::handIsSoft(cards(c.ranks)), c.soft) << c.ranks;
}

// At most one ace counts 11, the others 1: seven aces make 11 + 6 = 17, still soft. In 2345A the
// ace drops to 1, as 14 + 11 = 25 would bust, which leaves a hard 15.
INSTANTIATE_TEST_SUITE_P(Hands, HandTotals,
                         ::testing::Values(HandCase{"", 0, false}, HandCase{"A", 11, false},
                                           HandCase{"KQ", 20, false}, HandCase{"T6", 16, false},
                                           HandCase{"A6", 17, true}, HandCase{"A6T", 17, false},
                                           HandCase{"AA", 12, true}, HandCase{"AA9", 21, false},
                                           HandCase{"AT", 21, false}, HandCase{"A55", 21, false},
                                           HandCase{"A9", 20, true}, HandCase{"AAAAAAA", 17, true},
                                           HandCase{"AAAAAAAA", 18, false}, HandCase{"AAAAAAAAA", 19, false},
                                           HandCase{"A2222", 19, true}, HandCase{"2345A", 15, false},
                                           HandCase{"234AA", 21, false}, HandCase{"T9K", 29, false}));

class ZT_PlayerControllerTest : public TableFixture {
 protected:
  ZT_PlayerControllerTest() { openQuietTable(); }
  std::string labelText(const std::string& label) {
    return named(label)->getInChildren<engine::Text>()->text;
  }
  engine::Color labelColor(const std::string& label) {
    return named(label)->getInChildren<engine::Text>()->color;
  }
};

TEST_F(ZT_PlayerControllerTest, SeatLabelsShowTotalsWithTheSoftPrefixAndBustsInRed) {
  for (CardId c : cards("A6")) player().pushCard(c, 2, 0, 0);
  EXPECT_EQ(labelText("HT_Pos2Main"), "S17");
  EXPECT_EQ(labelColor("HT_Pos2Main"), (engine::Color{1, 1, 1, 1}));
  player().pushCard(testing_support::card('T', 3), 2, 0, 0);
  EXPECT_EQ(labelText("HT_Pos2Main"), "17");
  player().pushCard(testing_support::card('7', 3), 2, 0, 0);
  EXPECT_EQ(labelText("HT_Pos2Main"), "24");
  EXPECT_EQ(labelColor("HT_Pos2Main"), (engine::Color{1, 0, 0, 1}));

  menu().ShowHandTotals = false;
  player().updateHandTotal(2, 0);
  EXPECT_FALSE(named("HT_Pos2Main"));
  player().Pos1MainHand = cards("AT");
  menu().ShowHandTotals = true;
  player().showAllHandTotals();
  EXPECT_EQ(labelText("HT_Pos1Main"), "21");
  EXPECT_TRUE(named("HT_Pos2Main"));
  EXPECT_FALSE(named("HT_Pos3Main"));  // an empty hand hides its label
  player().hideAllHandTotals();
  EXPECT_FALSE(named("HT_Pos1Main"));
}

TEST_F(ZT_PlayerControllerTest, DealerLabelKeepsTheHoleCardHiddenUntilTheTotalIsRevealed) {
  // The first card pushed to the dealer is the hole card, a 6 that must not show in the label
  // while it is hidden.
  const auto dealt = cards("6AJ");
  player().pushCard(dealt[0], 0, 0, 0);
  EXPECT_FALSE(named("HT_Dealer"));
  player().pushCard(dealt[1], 0, 0, 0);
  EXPECT_EQ(labelText("HT_Dealer"), "11");  // the up card alone
  // This call reveals both cards, 6 + 11 = S17, and a card pushed afterwards is added to the full
  // total: 6 + 1 + 10 = 17.
  player().updateDealerHandTotal();
  EXPECT_EQ(labelText("HT_Dealer"), "S17");
  player().pushCard(dealt[2], 0, 0, 0);
  EXPECT_EQ(labelText("HT_Dealer"), "17");
}

TEST_F(ZT_PlayerControllerTest, SplitDoubleAndSurrenderFollowTheRules) {
  main().bankroll = 100;
  chips().Pos2ChipTotal = 25;
  auto hand = [&](const std::string& ranks) { player().Pos2MainHand = cards(ranks); };
  // Pairs are matched by value, not by rank: K,Q and T,J both split as two tens.
  hand("KQ");
  EXPECT_TRUE(player().canSplit(2, 0));
  hand("TJ");
  EXPECT_TRUE(player().canSplit(2, 0));
  hand("89");
  EXPECT_FALSE(player().canSplit(2, 0));
  hand("882");
  EXPECT_FALSE(player().canSplit(2, 0));
  EXPECT_FALSE(player().canDouble(2, 0));
  EXPECT_FALSE(player().canSurrender(2, 0));
  hand("88");
  main().bankroll = 24;
  EXPECT_FALSE(player().canSplit(2, 0));  // the stake cannot be matched
  EXPECT_FALSE(player().canDouble(2, 0));
  main().bankroll = 25;
  EXPECT_TRUE(player().canSplit(2, 0));
  player().Pos2NumSplits = 3;
  EXPECT_FALSE(player().canSplit(2, 0));

  // After a split no hand of the seat surrenders, and doubling needs DAS.
  player().Pos2NumSplits = 1;
  EXPECT_FALSE(player().canSurrender(2, 0));
  EXPECT_TRUE(player().canDouble(2, 0));
  main().tableConditions.DAS = false;
  EXPECT_FALSE(player().canDouble(2, 0));
  // With no split made, DAS no longer matters and the same two cards may double again.
  player().Pos2NumSplits = 0;
  EXPECT_TRUE(player().canDouble(2, 0));
  EXPECT_TRUE(player().canSurrender(2, 0));
  main().tableConditions.Surrender = false;
  EXPECT_FALSE(player().canSurrender(2, 0));

  // A bot's stake is always matched.
  main().Pos1AutoPlay = true;
  // An empty bankroll would stop the player from matching 50, so a true answer shows that the bot
  // does not draw on it.
  main().bankroll = 0;
  chips().Pos1ChipTotal = 50;
  player().Pos1MainHand = cards("99");
  EXPECT_TRUE(player().canSplit(1, 0));
}

TEST_F(ZT_PlayerControllerTest, DoubleRuleLimitsTheTwoCardTotals) {
  main().bankroll = 100;
  const struct {
    // 0 allows even 8 and soft 19, 1 the totals 9 to 11, 2 the totals 10 and 11. A single ace
    // totals 11 but is refused under 2, as doubling needs two cards.
    int rule;
    std::string ranks;
    bool can;
  } table[] = {{0, "62", true},  {0, "A8", true},  {1, "62", false}, {1, "63", true}, {1, "65", true},
               {1, "66", false}, {2, "63", false}, {2, "64", true},  {2, "A", false}, {2, "65", true}};
  for (const auto& row : table) {
    main().tableConditions.doubleRule = row.rule;
    player().Pos3MainHand = cards(row.ranks);
    EXPECT_EQ(player().canDouble(3, 0), row.can) << row.rule << " " << row.ranks;
  }
}

TEST_F(ZT_PlayerControllerTest, SplittingMovesCardsIntoTheNextFreeSplitHand) {
  player().Pos1MainHand = cards("88");
  // The result is the number of the hand that receives the moved card: 2 here, as the main hand
  // becomes hands 1 and 2 and is left empty.
  EXPECT_EQ(player().playerSplit(1, 0), 2);
  EXPECT_TRUE(player().Pos1MainHand.empty());
  EXPECT_FALSE(named("HT_Pos1Main"));
  EXPECT_EQ(player().Pos1SplitHands[0].size(), 1u);
  EXPECT_EQ(player().Pos1SplitHands[1].size(), 1u);
  EXPECT_EQ(labelText("HT_Pos1H1"), "8");  // one card of a split hand
  EXPECT_EQ(shoe().cardsInDiscard, 0);     // a split discards nothing

  // A split leaves one card in the hand, so it needs another 8 before it can split again.
  player().Pos1SplitHands[0].push_back(testing_support::card('8', 2, 1));
  EXPECT_EQ(player().playerSplit(1, 1), 3);
  player().Pos1SplitHands[1].push_back(testing_support::card('8', 3, 1));
  EXPECT_EQ(player().playerSplit(1, 2), 4);
  EXPECT_EQ(player().Pos1NumSplits, 3);
  for (const auto& h : player().Pos1SplitHands) EXPECT_EQ(h.size(), 1u);
  EXPECT_EQ(player().playerSplit(1, 4), 0);

  player().Pos1SplitHands[2].push_back(testing_support::card('5', 0, 2));
  player().Pos1SplitHands[2].push_back(testing_support::card('5', 1, 2));
  // Hand 3 is Pos1SplitHands[2]: the 8 from the split and two fives, so three cards go to the
  // discard count.
  player().clearHand(1, 3);
  EXPECT_EQ(shoe().cardsInDiscard, 3);
  EXPECT_TRUE(player().Pos1SplitHands[2].empty());
}

TEST_F(ZT_PlayerControllerTest, EndOfRoundClearsSeatStateButNotTheHands) {
  player().Pos2Playing = player().Pos2HasActed = player().Pos2Waiting = true;
  player().Pos3NumSplits = 2;
  player().Pos3SplitAces = true;
  player().Pos2MainHand = cards("T9");
  main().PrevHand = 1;
  main().PrevPrevHand = 2;
  chips().PlayerBetPos1 = chips().PlayerBetPos3 = true;
  // The hands are left alone here; clearHand empties them separately and adds their cards to the
  // discard count.
  player().endRound();
  EXPECT_FALSE(player().Pos2Playing || player().Pos2HasActed || player().Pos2Waiting ||
               player().Pos3SplitAces);
  EXPECT_EQ(player().Pos3NumSplits, 0);
  EXPECT_EQ(main().PrevHand + main().PrevPrevHand, 0);
  EXPECT_FALSE(chips().PlayerBetPos1 || chips().PlayerBetPos3);
  EXPECT_EQ(player().Pos2MainHand.size(), 2u);
}

TEST_F(ZT_PlayerControllerTest, BotsTrueCountUsesHalfDecksLeftAndRoundsDown) {
  const struct {
    // The cards left become decks rounded to the nearest half, a tie going to the whole deck: 65
    // cards (1.25) count as 1, 91 (1.75) as 2. Where that would give 0, as at 13 cards or none, a
    // quarter deck is used, so 1 / 0.25 = 4. The quotient is floored, also below zero: -5 over 100
    // cards is -5 / 2 = -2.5, so -3.
    int runningCount, cardsLeft, trueCount;
  } table[] = {{1, 13, 4},  {1, 26, 2},  {1, 39, 1},    {1, 65, 1},    {-1, 52, -1}, {-5, 100, -3},
               {3, 0, 12},  {6, 14, 12}, {6, 38, 12},   {6, 66, 4},    {6, 90, 4},   {6, 91, 3},
               {6, 117, 3}, {6, 143, 2}, {-6, 13, -24}, {-1, 104, -1}, {1, 104, 0},  {-7, 312, -2}};
  for (const auto& row : table) {
    shoe().deck.assign(static_cast<std::size_t>(row.cardsLeft), 5);
    player().runningCount = row.runningCount;
    EXPECT_EQ(player().getTrueCount(), row.trueCount) << row.runningCount << " " << row.cardsLeft;
  }
  player().runningCount = 0;
  // 2 to 6 add 1 each, 7 to 9 nothing, the ten and the ace take 1 off each: 5 - 2 = 3.
  for (CardId c : cards("23456789TA")) player().updateCount(c);
  EXPECT_EQ(player().runningCount, 3);
}

}  // namespace
