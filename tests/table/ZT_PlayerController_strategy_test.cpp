// The best action of a hand at the table: the chart's cell, resolved against what the hand may
// do, the text of the hand, the split-aces rule, the practice chart options, and the index plays
// at the player's and the bots' true counts.
#include <gtest/gtest.h>

#include <string>

#include "core/cards/ActionCode.h"
#include "support/TableFixture.h"
#include "table/IndexPlays.h"

namespace {
using testing_support::cards;
using testing_support::TableFixture;

struct Rules {
  int decks = 6;
  bool h17 = true, das = true, surrender = true;
};

class BestAction : public TableFixture {
 protected:
  BestAction() { openQuietTable(); }

  /// Rules for the table, its charts rebuilt.
  void rules(Rules r) {
    main().tableConditions.shoeSize = r.decks;
    main().tableConditions.H17 = r.h17;
    main().tableConditions.DAS = r.das;
    main().tableConditions.Surrender = r.surrender;
    player().setUpEverything();
  }
  /// Seat `pos` holds `ranks` against the dealer's `up` (a hole card under it).
  void deal(int pos, const std::string& ranks, char up) {
    player().getHandList(pos, 0) = cards(ranks);
    player().DealerHand = cards(std::string("9") + up);
  }
};

TEST_F(BestAction, TheChartCellResolvedAgainstWhatTheHandMayDo) {
  const struct {
    const char* name;
    Rules rules;
    const char* hand;
    char up;
    int splits;      // splits already made at the seat
    float bankroll;  // the stake is $25
    int action;
    const char* handString;
  } table[] = {
      {"16 v T, surrender", {}, "T6", 'T', 0, 1000, ActionSurrender, " 16vT"},
      {"16 v T, no surrender at the table", {6, true, true, false}, "T6", 'T', 0, 1000, ActionHit, " 16vT"},
      {"16 v T, three cards", {}, "T42", 'T', 0, 1000, ActionHit, " 16vT"},
      {"9 v 2, six decks", {}, "54", '2', 0, 1000, ActionHit, "  9v2"},
      {"9 v 2, two decks", {2, true, true, true}, "54", '2', 0, 1000, ActionDouble, "  9v2"},
      {"9 v 2, two decks, three cards", {2, true, true, true}, "432", '2', 0, 1000, ActionHit, "  9v2"},
      {"A,7 v 6 doubles", {}, "A7", '6', 0, 1000, ActionDouble, "S18v6"},
      {"A,7 v 6 cannot double", {}, "A7", '6', 0, 10, ActionStand, "S18v6"},
      {"2,2,A v 4: soft 15 hits", {}, "22A", '4', 0, 1000, ActionHit, "S15v4"},
      {"8,8 v A, H17, surrender", {}, "88", 'A', 0, 1000, ActionSurrender, "8,8vA"},
      {"8,8 v A, H17, no surrender", {6, true, true, false}, "88", 'A', 0, 1000, ActionSplit, "8,8vA"},
      {"8,8 v A, S17", {6, false, true, true}, "88", 'A', 0, 1000, ActionSplit, "8,8vA"},
      {"A,A splits", {}, "AA", '6', 0, 1000, ActionSplit, "A,Av6"},
      {"A,A at the split limit is hard 12", {}, "AA", '6', 3, 1000, ActionStand, "A,Av6"},
      {"A,A not covered is hard 12", {}, "AA", '6', 0, 10, ActionStand, "A,Av6"},
      {"5,5 v 9 is hard 10", {}, "55", '9', 0, 1000, ActionDouble, "5,5v9"},
      {"K,Q v 6 is hard 20", {}, "KQ", '6', 0, 1000, ActionStand, "T,Tv6"},
      {"8,8 at the split limit is hard 16", {6, true, true, false}, "88", 'T', 3, 1000, ActionHit, "8,8vT"},
      {"4,3 v 5", {}, "43", '5', 0, 1000, ActionHit, "  7v5"},
      {"17 v A, H17, surrender", {}, "T7", 'A', 0, 1000, ActionSurrender, " 17vA"},
      {"17 v A, H17, three cards", {}, "T43", 'A', 0, 1000, ActionStand, " 17vA"},
      {"17 v A, S17", {6, false, true, true}, "T7", 'A', 0, 1000, ActionStand, " 17vA"},
      {"2,2 v 3 without DAS", {6, true, false, true}, "22", '3', 0, 1000, ActionHit, "2,2v3"},
      {"12 v 4", {}, "T2", '4', 0, 1000, ActionStand, " 12v4"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    rules(row.rules);
    deal(2, row.hand, row.up);
    player().Pos2NumSplits = row.splits;
    main().bankroll = row.bankroll;
    chips().Pos2ChipTotal = 25;
    EXPECT_EQ(player().getBestAction(2, 0), row.action);
    EXPECT_EQ(player().HandString, row.handString);
  }
}

TEST_F(BestAction, SplitAcesOnlySplitAgainOrStandForEverySeat) {
  rules({});
  main().bankroll = 1000;
  for (const int skill : {BotSkillPloppy, BotSkillBasicStrategy, BotSkillCardCounter, -1}) {
    SCOPED_TRACE(skill);
    main().Pos1AutoPlay = skill >= 0;
    main().Pos1BotSkill = skill;
    player().Pos1SplitAces = true;
    player().Pos1NumSplits = 1;
    player().Pos1SplitHands[1] = cards("AA");
    player().DealerHand = cards("96");
    EXPECT_EQ(player().getBestAction(1, 2), ActionSplit);
    EXPECT_EQ(player().HandString, "A,Av6");
    player().Pos1SplitHands[1] = cards("A5");  // soft 16 would hit or double
    EXPECT_EQ(player().getBestAction(1, 2), ActionStand);
    EXPECT_EQ(player().HandString, "S16v6");
  }
}

TEST_F(BestAction, APracticeChartOptionChangesOnlyThePlayersChart) {
  rules({6, true, true, true});
  player().setNewStrategyArray(5);                          // two decks, H17, no DAS
  EXPECT_EQ(player().handlePairHands[5][3], ActionHit);     // 6,6 v 7
  EXPECT_EQ(player().handleSoftHands[2][1], ActionDouble);  // A3 v 4
  EXPECT_EQ(player().bestSoftHands[2][1], ActionHit);       // the bots keep six decks

  // Hard 9 against a 2: the two-deck option doubles; a basic-strategy bot at seat 1 plays the
  // table's six-deck chart; seat 2 is always the player's.
  main().bankroll = 1000;
  main().Pos1AutoPlay = true;
  main().Pos1BotSkill = BotSkillBasicStrategy;
  deal(1, "54", '2');
  deal(2, "63", '2');
  EXPECT_EQ(player().getBestAction(1, 0), ActionHit);
  EXPECT_EQ(player().getBestAction(2, 0), ActionDouble);
  main().Pos1AutoPlay = false;
  EXPECT_EQ(player().getBestAction(1, 0), ActionDouble);

  // A set-up rebuilds both from the table's rules; options outside 0 to 7 change nothing.
  player().setUpEverything();
  EXPECT_EQ(player().getBestAction(2, 0), ActionHit);
  player().setNewStrategyArray(8);
  player().setNewStrategyArray(-1);
  EXPECT_EQ(player().getBestAction(2, 0), ActionHit);
}

TEST_F(BestAction, BasicStrategyPracticeStartsAFreshDecisionClock) {
  EXPECT_FALSE(player().decisionTimer);  // normal play keeps none
  player().totalDecisions = 4;
  player().setUpEverything();
  EXPECT_FALSE(player().decisionTimer);
  EXPECT_EQ(player().totalDecisions, 4);
  main().PlayMode = PlayModeBSTraining;
  player().totalDecisionTime = 12.5f;
  player().setUpEverything();
  ASSERT_TRUE(player().decisionTimer);
  EXPECT_FALSE(player().decisionTimer->isRunning());
  EXPECT_EQ(player().totalDecisions, 0);
  EXPECT_EQ(player().totalDecisionTime, 0.0f);
}

TEST_F(BestAction, ThePlayersIndexPlaysAtTheirCountWithoutItsFraction) {
  rules({6, true, true, false});
  main().bankroll = 1000;
  deal(2, "T6", 'T');  // the chart hits; Top 22 stands from 0 without surrender
  const struct {
    int set;
    float trueCount;
    int action;
    bool deviates;
  } table[] = {
      {IndexSetNone, 5.0f, ActionHit, false},
      {IndexSetTop22, 0.0f, ActionStand, true},
      {IndexSetTop22, -0.5f, ActionStand, true},
      {IndexSetTop22, -1.0f, ActionHit, false},
      {IndexSetTop22, 0.9f, ActionStand, true},
      {IndexSetFull, 0.0f, ActionStand, true},
      {IndexSetFull, -1.0f, ActionHit, false},
      {IndexSetFullS17, -0.99f, ActionStand, true},
      {7, 5.0f, ActionHit, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(std::to_string(row.set) + " at " + std::to_string(row.trueCount));
    menu().indicesToUse = row.set;
    menu().currentTC = row.trueCount;
    player().playerShouldDeviate = false;
    EXPECT_EQ(player().getBestAction(2, 0), row.action);
    EXPECT_EQ(player().playerShouldDeviate, row.deviates);
  }
  // A deviation is never cleared here: its caller clears it before asking.
  menu().indicesToUse = IndexSetTop22;
  menu().currentTC = 0;
  (void)player().getBestAction(2, 0);
  menu().currentTC = -3;
  (void)player().getBestAction(2, 0);
  EXPECT_TRUE(player().playerShouldDeviate);
}

TEST_F(BestAction, CountingBotsPlayTheFullSetOfTheTablesRulesAtTheirTrueCount) {
  main().bankroll = 1000;
  main().Pos3AutoPlay = true;
  main().Pos3BotSkill = BotSkillCardCounter;
  menu().indicesToUse = IndexSetTop22;  // the player's choice is not the bot's
  const struct {
    Rules rules;
    int bestBotIndex;
  } sets[] = {{{6, true, true, false}, IndexSetFull},
              {{6, false, true, false}, IndexSetFullS17},
              {{6, true, false, false}, IndexSetFullNoDAS},
              {{6, false, false, false}, IndexSetFullS17NoDAS}};
  for (const auto& s : sets) {
    rules(s.rules);
    player().bestBotIndex = 0;
    deal(3, "T2", '3');
    shoe().deck.assign(52, 5);
    player().runningCount = 2;
    EXPECT_EQ(player().getBestAction(3, 0), ActionStand);  // 12 v 3 stands from 2
    EXPECT_EQ(player().bestBotIndex, s.bestBotIndex);
  }
  // Chosen at the first decision and kept for the visit.
  rules({6, true, true, false});
  EXPECT_EQ(player().bestBotIndex, IndexSetFullS17NoDAS);

  // The bots' count is floored: a running count of -1 over two decks is -1, and 16 v T hits.
  player().bestBotIndex = 0;
  deal(3, "T6", 'T');
  shoe().deck.assign(104, 5);
  player().runningCount = -1;
  player().playerShouldDeviate = false;
  EXPECT_EQ(player().getBestAction(3, 0), ActionHit);
  player().runningCount = 1;
  EXPECT_EQ(player().getBestAction(3, 0), ActionStand);
  EXPECT_FALSE(player().playerShouldDeviate);  // bots never set it
}

}  // namespace
