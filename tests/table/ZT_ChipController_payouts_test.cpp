/*
 * Exercises the chip controller's money and chip movement on a blackjack table: lost, pushed, won,
 * doubled, split, surrendered and insured bets, plus bets made by bots. A test draws a stake or
 * places a bet, makes one controller call, then checks the stored amounts at once and the flying
 * piles after running frames. The order matters because some payments are booked in the call
 * itself, while a win or a natural is credited only when its pile lands. Piles are found by tag,
 * so a test that reuses a spot has to let the earlier pile disappear first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TableFixture.h"

namespace {
using testing_support::TableFixture;
using Counts = ZT_ChipController::ChipCounts;

// The constructor opens the table before a test body runs. The expected sums below start from a
// bankroll of 1000.
class PayoutsTest : public TableFixture {
 protected:
  PayoutsTest() { openQuietTable(); }
  /// A stake drawn on its spot, as the bet left it.
  void stake(int pos, int hand, float amount) {
    // Total, chip counts and drawn stack are set together so that they agree when a controller
    // call reads them. The bankroll is not charged here, so a returned stake shows up as a gain:
    // pushing $30 gives 1030. The cast drops cents, so stakes should be whole dollars.
    chips().chipTotal(pos, hand) = amount;
    chips().numChips(pos, hand) = chips().convertChipsToArray(static_cast<int>(amount));
    chips().rebuildChipStack(pos, hand);
  }
  // Keeps the order of the pile, so comparisons check the order of the pieces as well as their
  // kinds.
  static std::vector<std::string> picturesOf(const std::vector<engine::Ref<engine::Object>>& pile) {
    std::vector<std::string> out;
    for (const auto& o : pile) out.push_back(o->get<engine::Image>()->picture);
    return out;
  }
  static std::vector<std::string> picturesOf(const std::string& tag) {
    return picturesOf(engine::findWithTag(tag));
  }
  /// Pictures of the pieces from `first` on.
  static std::vector<std::string> picturesFrom(const std::vector<engine::Ref<engine::Object>>& all,
                                               std::size_t first) {
    // `first` must not exceed the size of the pile, or the iterator range is invalid. Callers pass
    // the number of pieces that lay there before the payout, which relies on new pieces being
    // listed after old ones.
    return picturesOf(std::vector<engine::Ref<engine::Object>>(
        all.begin() + static_cast<std::ptrdiff_t>(first), all.end()));
  }
  // An object that can't be found by name reads as "(hidden)", which lets a test check a vanished
  // label without dereferencing null.
  static std::string label(const std::string& name) {
    const auto o = named(name);
    return o ? o->getInChildren<engine::Text>()->text : "(hidden)";
  }
  /// Frames until the pile tagged `tag` has gone (destroyed where it landed).
  void untilGone(const std::string& tag) {
    // The cap of 300 frames keeps a pile that never leaves from hanging the run; the check after
    // it then fails and names the tag.
    for (int i = 0; i < 300 && !engine::findWithTag(tag).empty(); ++i) run->frame();
    EXPECT_TRUE(engine::findWithTag(tag).empty()) << tag;
  }
};

TEST_F(PayoutsTest, ALostStakeGoesToTheTrayAndAPushBackToTheOwner) {
  stake(2, 0, 50);
  chips().playerLostBet(2, 0);
  EXPECT_EQ(chips().Pos2ChipTotal, 0.0f);
  EXPECT_EQ(chips().Pos2NumChips, Counts{});
  untilGone("Pos2BetChips");
  EXPECT_EQ(main().bankroll, 1000.0f);
  EXPECT_EQ(label("Pos2BetTotal"), "(hidden)");

  // Hand 0 is the main bet, tagged "Pos2BetChips" above; a split hand carries its number in the
  // tag, as in "Pos1H2Chips".
  stake(1, 2, 30);
  chips().playerPushBet(1, 2);
  EXPECT_EQ(main().bankroll, 1030.0f);  // at once
  untilGone("Pos1H2Chips");
  EXPECT_EQ(label("BankrollAmount"), "$1030");
}

TEST_F(PayoutsTest, AWinPaysEvenMoneyWhenTheWinPileLandsBesideTheStake) {
  // A doubled $40 stake drawn as one $25 and three $5.
  stake(3, 0, 40);
  chips().playerWonBet(3, 0);
  // The stored total includes the win straight away, while the bankroll stays at 1000 until the
  // pile lands.
  EXPECT_EQ(chips().Pos3ChipTotal, 80.0f);
  const auto win = engine::findWithTag("Pos3BetChips");
  ASSERT_EQ(win.size(), 8u);  // the stack and the win
  EXPECT_EQ(picturesFrom(win, 4), (std::vector<std::string>{"chip_25", "chip_5", "chip_5", "chip_5"}));
  EXPECT_EQ(main().bankroll, 1000.0f);
  const engine::Vec3 winSpot = named("Pos3MainBetWin")->position();
  // Index 4 is the first piece of the win, since the stake takes indexes 0 to 3.
  for (int i = 0; i < 200 && engine::distance(win[4]->position(), {winSpot.x, winSpot.y, 0}) > 0.01f; ++i)
    run->frame();
  run->frame();  // at its place, it lands at the next step
  // Landed: the label shows both, the owner is paid, and all of it flies to the bankroll.
  EXPECT_EQ(label("Pos3BetTotal"), "$80");
  // 1000 plus the $40 stake and the $40 win.
  EXPECT_EQ(main().bankroll, 1080.0f);
  EXPECT_EQ(chips().Pos3ChipTotal, 0.0f);
  untilGone("Pos3BetChips");
  EXPECT_EQ(label("Pos3BetTotal"), "(hidden)");
}

TEST_F(PayoutsTest, NaturalsPayThreeToTwoWithAHalfChipForTheOddDollars) {
  const struct {
    int pos;
    float stake;
    std::vector<std::string> payout;
    std::string landed;
  } table[] = {{2, 5, {"chip_5", "chip_half"}, "$12.5"},
               {1, 25, {"chip_25", "chip_5", "chip_5", "chip_half"}, "$62.5"},
               {3, 100, {"chip_100", "chip_25", "chip_25"}, "$250"}};
  for (const auto& row : table) {
    const std::string tag = "Pos" + std::to_string(row.pos) + "BetChips";
    stake(row.pos, 0, row.stake);
    const std::size_t stack = engine::findWithTag(tag).size();
    // Read anew for each row, because the bankroll carries over from the previous payout.
    const float before = main().bankroll;
    chips().playerBlackjack(row.pos);
    const auto all = engine::findWithTag(tag);
    EXPECT_EQ(picturesFrom(all, stack), row.payout) << row.stake;
    EXPECT_EQ(main().bankroll, before);
    const engine::Vec3 winSpot = named("Pos" + std::to_string(row.pos) + "MainBetWin")->position();
    for (int i = 0; i < 200 && engine::distance(all[stack]->position(), {winSpot.x, winSpot.y, 0}) > 0.01f;
         ++i)
      run->frame();
    run->frame();
    EXPECT_EQ(label("Pos" + std::to_string(row.pos) + "BetTotal"), row.landed);
    // The stake itself plus one and a half times it, so $100 brings back $250.
    EXPECT_EQ(main().bankroll, before + row.stake * 2.5f);
    untilGone(tag);
  }
}

TEST_F(PayoutsTest, ADoubleMatchesTheStakeFromTheOwnerAndRedrawsOneStack) {
  stake(2, 0, 20);
  EXPECT_EQ(picturesOf("Pos2BetChips"), std::vector<std::string>(4, "chip_5"));
  chips().playerDoubleBet(2, 0);
  EXPECT_EQ(main().bankroll, 980.0f);
  EXPECT_EQ(chips().Pos2ChipTotal, 40.0f);
  // The first count is the number of chips in total, followed by the counts per kind: $40 is three
  // $5 and one $25, four chips. The counts already describe the merged stack while eight pieces
  // are still on the table.
  EXPECT_EQ(chips().Pos2NumChips, (Counts{4, 3, 1, 0, 0}));
  const auto all = engine::findWithTag("Pos2BetChips");
  ASSERT_EQ(all.size(), 8u);
  // The matching pile is the old stake's chips, starting at the bankroll.
  EXPECT_EQ(picturesFrom(all, 4), std::vector<std::string>(4, "chip_5"));
  run->seconds(2);
  EXPECT_EQ(picturesOf("Pos2BetChips"), (std::vector<std::string>{"chip_25", "chip_5", "chip_5", "chip_5"}));
  EXPECT_EQ(label("Pos2BetTotal"), "$40");

  // A bot in the red still doubles; its pile starts at its own panel.
  main().Pos1AutoPlay = true;
  named("Pos1AutoPlayDisplay")->setActive(true);
  main().Pos1AutoWinLose = -30;
  stake(1, 0, 25);
  chips().playerDoubleBet(1, 0);
  // The bot's own tally pays: -30 - 25 = -55. The player's bankroll must stay at 980.
  EXPECT_EQ(main().Pos1AutoWinLose, -55.0f);
  EXPECT_EQ(main().bankroll, 980.0f);
  const engine::Vec3 panel = named("Pos1AutoPlayDisplay")->position();
  // One step of 3000 units a second already taken from the panel.
  EXPECT_NEAR(engine::distance(engine::findWithTag("Pos1BetChips").back()->position(), {panel.x, panel.y, 0}),
              60, 0.01f);
}

TEST_F(PayoutsTest, SplitsMoveTheStakeToHandOneAndMatchItOnEachNewHand) {
  stake(2, 0, 100);
  chips().playerSplit(2, 0);
  EXPECT_EQ(main().bankroll, 900.0f);
  EXPECT_EQ(chips().Pos2ChipTotal, 0.0f);
  EXPECT_EQ(chips().Pos2NumChips, Counts{});
  // The original $100 moves to hand one and a second $100 is taken from the bankroll for hand two,
  // hence 900.
  EXPECT_EQ(chips().Pos2H1ChipTotal, 100.0f);
  EXPECT_EQ(chips().Pos2H2ChipTotal, 100.0f);
  EXPECT_TRUE(tagged("Pos2BetChips").empty());
  EXPECT_EQ(picturesOf("Pos2H1Chips"), std::vector<std::string>{"chip_100"});
  run->seconds(2);
  const engine::Vec3 h1 = named("Pos2H1Bet")->position(), h2 = named("Pos2H2Bet")->position();
  EXPECT_EQ(engine::findWithTag("Pos2H1Chips")[0]->position(), (engine::Vec3{h1.x, h1.y, 0}));
  EXPECT_EQ(engine::findWithTag("Pos2H2Chips")[0]->position(), (engine::Vec3{h2.x, h2.y, 0}));
  EXPECT_EQ(label("Pos2H2BetTotal"), "$100");

  // The test advances the split count itself between calls. With 1 the new hand is the third, with
  // 2 the fourth, and with 3 the call must neither charge nor add a hand.
  player().Pos2NumSplits = 1;
  chips().playerSplit(2, 1);
  EXPECT_EQ(chips().Pos2H3ChipTotal, 100.0f);
  player().Pos2NumSplits = 2;
  chips().playerSplit(2, 2);
  EXPECT_EQ(chips().Pos2H4ChipTotal, 100.0f);
  EXPECT_EQ(main().bankroll, 700.0f);
  player().Pos2NumSplits = 3;
  chips().playerSplit(2, 1);  // no hand left to split into
  EXPECT_EQ(main().bankroll, 700.0f);
  run->seconds(2);
  EXPECT_EQ(label("Pos2H4BetTotal"), "$100");

  // The emptied main spot takes a new bet from its first place.
  main().BetPosSelected = 2;
  chips().readyToBet();
  chips().chipButtonPress(5);
  run->seconds(1);
  const engine::Vec3 spot = named("Pos2BetCircle")->position();
  EXPECT_EQ(engine::findWithTag("Pos2BetChips")[0]->position(), (engine::Vec3{spot.x, spot.y, 0}));
  EXPECT_EQ(chips().Pos2NumChips, (Counts{1, 1, 0, 0, 0}));
}

TEST_F(PayoutsTest, SurrenderReturnsHalfAtOnceAndTheHalvesLeaveHalfASecondApart) {
  const struct {
    float stake;
    std::vector<std::string> half;
  } table[] = {{25, {"chip_5", "chip_5", "chip_half"}}, {20, {"chip_5", "chip_5"}}};
  for (const auto& row : table) {
    // Reset so that both rows can be checked against 1000.
    main().bankroll = 1000;
    stake(3, 0, row.stake);
    chips().playerSurrender(3, 0);
    EXPECT_EQ(main().bankroll, 1000 + row.stake / 2);
    EXPECT_EQ(chips().Pos3ChipTotal, 0.0f);
    // The lost half travels under the first split hand's tag and the kept half under the main
    // bet's, which lets the two piles be followed separately.
    const auto lost = engine::findWithTag("Pos3H1Chips");
    const auto kept = engine::findWithTag("Pos3BetChips");
    EXPECT_EQ(picturesOf(lost), row.half);
    EXPECT_EQ(picturesOf(kept), row.half);
    const engine::Vec3 lostAt = lost[0]->position(), keptAt = kept[0]->position();
    // Samples lie just either side of the half-second mark: at 0.48 s the lost half still rests,
    // at 0.52 s it has moved and the kept half has not. By 1.02 s the kept half has left too.
    run->seconds(0.48);
    EXPECT_EQ(lost[0]->position(), lostAt);
    run->seconds(0.04);
    EXPECT_NE(lost[0]->position(), lostAt);  // to the tray
    EXPECT_EQ(kept[0]->position(), keptAt);
    run->seconds(0.5);
    EXPECT_NE(kept[0]->position(), keptAt);  // to the owner
    // Both tags must be empty before the next row, or its picture lists would include old pieces.
    untilGone("Pos3BetChips");
    untilGone("Pos3H1Chips");
  }
}

TEST_F(PayoutsTest, InsuranceCostsHalfTheBetAndAWinPaysTwoToOneWithTheStake) {
  stake(2, 0, 25);
  chips().takeInsurance(2);
  EXPECT_EQ(main().bankroll, 987.5f);
  EXPECT_EQ(chips().Pos2InsuranceAmount, 12.5f);
  EXPECT_EQ(picturesOf("Pos2InsuranceChips"), (std::vector<std::string>{"chip_5", "chip_5", "chip_half"}));
  run->seconds(1);
  EXPECT_EQ(label("Pos2InsuranceTotal"), "$12.5");

  chips().finishInsuranceWager(2, true);
  // 987.5 + 12.5 returned + 25 won = 1025. The $25 main stake takes no part in this.
  EXPECT_EQ(main().bankroll, 1025.0f);  // the insurance back and 2 to 1 on it
  EXPECT_EQ(picturesOf("Pos2InsuranceChips"),
            (std::vector<std::string>{"chip_5", "chip_5", "chip_half", "chip_25"}));
  run->seconds(0.8);
  EXPECT_EQ(label("Pos2InsuranceTotal"), "$37.5");
  // The amount is cleared although the label still shows the $37.5 lying on the table.
  EXPECT_EQ(chips().Pos2InsuranceAmount, 0.0f);
  untilGone("Pos2InsuranceChips");
  EXPECT_EQ(label("Pos2InsuranceTotal"), "(hidden)");

  stake(1, 0, 50);
  chips().takeInsurance(1);
  run->seconds(2);  // landed: the insurance is settled only after that
  // Drops the sounds made by placing the insurance, so the list below holds just those of settling
  // it.
  audio->played.clear();
  chips().finishInsuranceWager(1, false);
  EXPECT_EQ(chips().Pos1InsuranceAmount, 0.0f);
  EXPECT_EQ(audio->played, (std::vector<std::string>{"lose", "chip"}));
  untilGone("Pos1InsuranceChips");
  // Half of $50 was taken from 1025, and losing takes nothing further.
  EXPECT_EQ(main().bankroll, 1000.0f);
}

TEST_F(PayoutsTest, ABotBetsFromItsPanelAndThePlayersChipsOnItsSpotGoBack) {
  main().BetPosSelected = 1;
  chips().readyToBet();
  chips().chipButtonPress(25);
  run->seconds(1);
  main().Pos1AutoPlay = true;
  main().Pos1BotSkill = BotSkillBasicStrategy;
  named("Pos1AutoPlayDisplay")->setActive(true);
  chips().placeAutoBet(1);
  EXPECT_EQ(main().bankroll, 1000.0f);  // the player's $25 is back at once
  EXPECT_FALSE(chips().PlayerBetPos1);
  // The player's bet and the bot's are both $25, so the total alone can't tell them apart; the
  // restored bankroll and the bot's tally of -25 do.
  EXPECT_EQ(chips().Pos1ChipTotal, 25.0f);
  EXPECT_EQ(main().Pos1AutoWinLose, -25.0f);
  EXPECT_TRUE(player().Pos1Playing);
  run->seconds(2);
  EXPECT_EQ(picturesOf("Pos1BetChips"), std::vector<std::string>{"chip_25"});
  const engine::Vec3 spot = named("Pos1BetCircle")->position();
  EXPECT_EQ(engine::findWithTag("Pos1BetChips")[0]->position(), (engine::Vec3{spot.x, spot.y, 0}));
  EXPECT_EQ(label("Pos1BetTotal"), "$25");
}

TEST_F(PayoutsTest, ABotWithNoChipsOnItsSpotLeavesAtOnce) {
  main().Pos1AutoPlay = true;
  named("Pos1AutoPlayDisplay")->setActive(true);
  chips().removeBotBet(1);
  EXPECT_FALSE(main().Pos1AutoPlay);
  EXPECT_FALSE(named("Pos1AutoPlayDisplay"));
  EXPECT_TRUE(tagged("Pos1BetChips").empty());
}

TEST_F(PayoutsTest, ABotRemovedWhileItsBetFliesLeavesOnceTheBetHasLandedAndFlownBack) {
  main().Pos3AutoPlay = true;
  main().Pos3BotSkill = BotSkillBasicStrategy;
  named("Pos3AutoPlayDisplay")->setActive(true);
  chips().placeAutoBet(3);
  // Two frames leave the bet in the air, so the removal has to wait for it, unlike the empty spot
  // above.
  run->frames(2);
  chips().removeBotBet(3);
  EXPECT_EQ(chips().Pos3ChipTotal, 0.0f);
  EXPECT_TRUE(main().Pos3AutoPlay);  // still seated until its chips are home
  for (int i = 0; i < 300 && main().Pos3AutoPlay; ++i) run->frame();
  EXPECT_FALSE(main().Pos3AutoPlay);
  EXPECT_FALSE(named("Pos3AutoPlayDisplay"));
  EXPECT_TRUE(tagged("Pos3BetChips").empty());
  // The bet was charged to the bot's tally when placed, and its return brings that back to zero.
  EXPECT_EQ(main().Pos3AutoWinLose, 0.0f);
}

}  // namespace
