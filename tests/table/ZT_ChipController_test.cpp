/*
 * Drives the chip controller through a table fixture and checks what a bet does to the bankroll,
 * the chip breakdown, the buttons and the pictures on the table. Some tests write totals and the
 * bankroll straight into the controllers, while others press buttons and let simulated time run.
 * The order matters in the second kind: money moves at the press, but stacks, labels and
 * re-enabled buttons follow once the chips have landed. Breakdowns are five counts: the number of
 * chips first, then the $5, $25, $100 and $500 chips.
 */
#include "table/ZT_ChipController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TableFixture.h"

namespace {
using testing_support::TableFixture;
using Counts = ZT_ChipController::ChipCounts;

class ZT_ChipControllerTest : public TableFixture {
 protected:
  // Each test starts with betting open and seat 2 selected, so a pressed chip goes to seat 2
  // unless the test selects another seat.
  ZT_ChipControllerTest() {
    openQuietTable();
    main().BetPosSelected = 2;
    chips().readyToBet();
  }
  static std::vector<std::string> picturesOf(const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& o : engine::findWithTag(tag)) out.push_back(o->get<engine::Image>()->picture);
    return out;
  }
  // The object must be showing, since the result of the lookup is used without a null check.
  static std::string labelOf(const std::string& name) {
    return named(name)->getInChildren<engine::Text>()->text;
  }
  // The second of simulated time lets the chip land. Chip buttons are off while one flies, so
  // presses in a row need this wait.
  void press(int chip) {
    chips().chipButtonPress(chip);
    run->seconds(1);
  }
};

TEST_F(ZT_ChipControllerTest, BreakdownsUseTheFewestChipsAndDropRemaindersBelowFive) {
  const struct {
    int amount;
    Counts counts;
  } table[] = {{0, {0, 0, 0, 0, 0}},   {5, {1, 1, 0, 0, 0}},   {7, {1, 1, 0, 0, 0}},
               {95, {7, 4, 3, 0, 0}},  {130, {3, 1, 1, 1, 0}}, {2480, {12, 1, 3, 4, 4}},
               {2500, {5, 0, 0, 0, 5}}};
  // For 2480 the counts are four $500, four $100, three $25 and one $5, twelve chips in all. For 7
  // one $5 chip remains and the other $2 is dropped.
  for (const auto& row : table) EXPECT_EQ(chips().convertChipsToArray(row.amount), row.counts) << row.amount;
  // Every multiple of five must be rebuilt exactly. The limits on the smaller chips mean no group
  // is left that could be swapped for one larger chip; the $500 count has no limit.
  for (int amount = 0; amount <= 3000; amount += 5) {
    const Counts c = chips().convertChipsToArray(amount);
    EXPECT_EQ(5 * c[1] + 25 * c[2] + 100 * c[3] + 500 * c[4], amount);
    EXPECT_TRUE(c[1] < 5 && c[2] < 4 && c[3] < 5) << amount;
  }
  // The amount passed is the bet after doubling, not the sum added: four $5 chips make $20, and 40
  // becomes three $5 and one $25. The chip count stays at 4 by coincidence.
  Counts doubled{4, 4, 0, 0, 0};
  chips().updateNumChipsOnDouble(doubled, 40);
  EXPECT_EQ(doubled, (Counts{4, 3, 1, 0, 0}));
}

TEST_F(ZT_ChipControllerTest, ChipButtonsFollowTheBankrollAndTheSpotLimit) {
  const struct {
    float bankroll, onSpot;
    bool c5, c25, c100, c500, clear;
  } table[] = {{24, 0, true, false, false, false, false},     {5000, 2400, true, true, true, false, true},
               {5000, 2480, true, false, false, false, true}, {5000, 2500, false, false, false, false, true},
               {4, 0, false, false, false, false, false},     {600, 100, true, true, true, true, true}};
  // A chip is offered when the bankroll covers it and the spot stays within $2500. With 2400 down,
  // $100 just fits and $500 does not; with 2480 down, $25 would reach 2505, so just the $5 chip
  // stays on.
  for (const auto& row : table) {
    main().bankroll = row.bankroll;
    chips().Pos2ChipTotal = row.onSpot;
    chips().chipButtons(true);
    EXPECT_EQ(chips().chip5Btn->interactable, row.c5) << row.bankroll << " " << row.onSpot;
    EXPECT_EQ(chips().chip25Btn->interactable, row.c25) << row.bankroll << " " << row.onSpot;
    EXPECT_EQ(chips().chip100Btn->interactable, row.c100) << row.bankroll << " " << row.onSpot;
    EXPECT_EQ(chips().chip500Btn->interactable, row.c500) << row.bankroll << " " << row.onSpot;
    EXPECT_EQ(chips().clearBetBtn->interactable, row.clear) << row.bankroll << " " << row.onSpot;
    EXPECT_EQ(chips().placeBetBtn->interactable, row.onSpot != 0);
    EXPECT_EQ(named("placeBetBtn")->get<engine::Image>()->picture, row.onSpot != 0 ? "deal_on" : "deal_off");
  }
  // Another seat's chips light the deal button; no selected seat leaves clear pressable.
  chips().Pos2ChipTotal = 0;
  chips().Pos3ChipTotal = 5;
  main().BetPosSelected = 0;
  chips().chipButtons(true);
  EXPECT_TRUE(chips().placeBetBtn->interactable);
  EXPECT_TRUE(chips().clearBetBtn->interactable);
  // False switches the buttons off even though the bankroll and seat 3's bet would allow them.
  chips().chipButtons(false);
  EXPECT_FALSE(chips().chip5Btn->interactable || chips().clearBetBtn->interactable ||
               chips().placeBetBtn->interactable);
}

TEST_F(ZT_ChipControllerTest, PlacedChipsFlyFromTheirButtonAndColourUpOnTheSpot) {
  chips().chipButtonPress(5);
  EXPECT_EQ(main().bankroll, 995.0f);            // off the bankroll at once
  EXPECT_FALSE(chips().chip5Btn->interactable);  // no second chip while one flies
  run->seconds(1);
  EXPECT_EQ(picturesOf("Pos2BetChips"), std::vector<std::string>{"chip_5"});
  EXPECT_EQ(labelOf("Pos2BetTotal"), "$5");
  EXPECT_EQ(labelOf("BankrollAmount"), "$995");
  EXPECT_TRUE(chips().chip5Btn->interactable);
  for (int i = 0; i < 4; ++i) press(5);
  EXPECT_EQ(chips().Pos2NumChips, (Counts{1, 0, 1, 0, 0}));  // five $5 become one $25
  EXPECT_EQ(picturesOf("Pos2BetChips"), std::vector<std::string>{"chip_25"});

  // Clearing gives the $25 back, and the two seconds let the chips leave before new ones are
  // placed. The bankroll is therefore 1000 again, and 900 after the $100 bet below.
  chips().clearBetBtnPress();
  run->seconds(2);
  // Three $25 and four $5 make $95, the largest bet here that needs no exchange, so the next $5
  // sets off both.
  for (int i = 0; i < 3; ++i) press(25);
  for (int i = 0; i < 4; ++i) press(5);
  EXPECT_EQ(chips().Pos2NumChips, (Counts{7, 4, 3, 0, 0}));
  press(5);  // $100: $5 to $25, then four $25 to $100, in one rebuild
  EXPECT_EQ(chips().Pos2NumChips, (Counts{1, 0, 0, 1, 0}));
  EXPECT_EQ(picturesOf("Pos2BetChips"), std::vector<std::string>{"chip_100"});
  EXPECT_EQ(chips().Pos2ChipTotal, 100.0f);
  EXPECT_EQ(main().bankroll, 900.0f);
}

TEST_F(ZT_ChipControllerTest, AChipFliesFasterToTheFartherSeats) {
  const struct {
    int seat;
    float m;
  } table[] = {{1, 1.0f}, {2, 1.2f}, {3, 1.5f}};
  const engine::Vec3 button = named("chip25Btn")->position();
  for (const auto& row : table) {
    chips().addChip(row.seat, 25);
    // The flying chip already carries its seat's bet tag, so it can be found before it lands.
    const auto chip = engine::findWithTag("Pos" + std::to_string(row.seat) + "BetChips").back();
    // The first step runs at once, in the band of 4000 units a second.
    EXPECT_NEAR(engine::distance(chip->position(), {button.x, button.y, 0}), 80 * row.m, 0.01f) << row.seat;
    run->seconds(1);
    // Landed, it is redrawn as the first chip of the seat's stack.
    EXPECT_FALSE(chip);
    const engine::Vec3 spot = named("Pos" + std::to_string(row.seat) + "BetCircle")->position();
    const auto stack = engine::findWithTag("Pos" + std::to_string(row.seat) + "BetChips");
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0]->position(), (engine::Vec3{spot.x, spot.y, 0}));
  }
}

TEST_F(ZT_ChipControllerTest, ClearReturnsTheBetAndConfirmSeatsEverySpotWithChips) {
  main().BetPosSelected = 1;
  press(25);
  EXPECT_TRUE(chips().PlayerBetPos1);
  // Bankroll, seat flag and counts are reset within this call. The chips and the bet label are
  // checked only after the flight home.
  chips().clearBetBtnPress();
  EXPECT_EQ(main().bankroll, 1000.0f);
  EXPECT_FALSE(chips().PlayerBetPos1);
  EXPECT_EQ(chips().Pos1NumChips, (Counts{}));
  run->seconds(2);
  EXPECT_TRUE(tagged("Pos1BetChips").empty());
  EXPECT_FALSE(named("Pos1BetTotal"));
  EXPECT_EQ(labelOf("BankrollAmount"), "$1000");

  main().BetPosSelected = 3;
  press(5);
  press(5);
  // The shoe has to be stacked before the bets are confirmed, because that press starts the deal.
  stackShoe(testing_support::cards("2345"));
  chips().betsReadyBtnPress();
  EXPECT_TRUE(player().Pos3Playing);
  EXPECT_FALSE(player().Pos1Playing || player().Pos2Playing);
  EXPECT_FALSE(named("betDisplay"));
  EXPECT_FALSE(named("addBotBtn"));
  EXPECT_EQ(chips().Pos3PrevBet, 10.0f);
  EXPECT_EQ(shoe().cardsDealtTo(3, 0), 1);  // the deal has begun
}

TEST_F(ZT_ChipControllerTest, RebetRepeatsTheBetsTheBankrollCoversAndOpensBettingWhenTheyLand) {
  // Betting is closed first, so that an open bet display can only come from the rebet.
  chips().NotReadyToBet();
  chips().reBet(false);
  EXPECT_TRUE(named("betDisplay"));  // nothing to repeat: betting opens at once

  chips().NotReadyToBet();
  chips().Pos1PrevBet = 300;
  chips().Pos2PrevBet = 100;
  // Seat 1's 300 exceeds the 250 available and is skipped whole, without stopping seat 2, whose
  // 100 leaves 150.
  main().bankroll = 250;
  chips().reBet(false);
  EXPECT_EQ(chips().Pos1ChipTotal, 0.0f);
  EXPECT_FALSE(chips().PlayerBetPos1);
  EXPECT_EQ(chips().Pos2ChipTotal, 100.0f);
  EXPECT_EQ(main().bankroll, 150.0f);
  EXPECT_EQ(chips().Pos2NumChips, (Counts{1, 0, 0, 1, 0}));
  EXPECT_TRUE(tagged("Pos1BetChips").empty());
  // Totals and bankroll are settled already, but betting stays closed until the repeated chips
  // land.
  EXPECT_FALSE(chips().Pos2RebetComplete);
  EXPECT_FALSE(named("betDisplay"));
  run->seconds(1);
  EXPECT_TRUE(chips().Pos2RebetComplete);
  EXPECT_TRUE(named("betDisplay"));
  EXPECT_EQ(labelOf("Pos2BetTotal"), "$100");
  EXPECT_EQ(picturesOf("Pos2BetChips"), std::vector<std::string>{"chip_100"});
}

TEST_F(ZT_ChipControllerTest, StacksUseWholeUnitSpacingWhileNewPilesKeepTheFraction) {
  chips().chipOffset = 4.7f;
  chips().Pos2ChipTotal = 15;
  chips().Pos2NumChips = {3, 3, 0, 0, 0};
  chips().rebuildChipStack(2, 0);
  const engine::Vec3 spot = named("Pos2BetCircle")->position();
  const auto stack = engine::findWithTag("Pos2BetChips");
  ASSERT_EQ(stack.size(), 3u);
  // The third chip sits two steps up. A rebuilt stack cuts 4.7 to 4 and gives 8, while the new
  // pile below keeps the fraction and gives 9.4.
  EXPECT_EQ(stack[2]->position(), (engine::Vec3{spot.x, spot.y + 8, 0})) << "the stack rises";
  const auto pile =
      chips().buildChipPile({3, 3, 0, 0, 0}, named("Pos2Bets"), "Pos2H1Chips", "DealerChipTray");
  ASSERT_EQ(pile.size(), 3u);
  const engine::Vec3 tray = named("DealerChipTray")->position();
  EXPECT_FLOAT_EQ(pile[2]->position().x, tray.x);
  EXPECT_FLOAT_EQ(pile[2]->position().y, tray.y + 9.4f);
}

TEST_F(ZT_ChipControllerTest, HighestBankrollFollowsNormalPlayOnly) {
  stats().highestBankroll = 0;
  main().bankroll = 1500;
  // The record is picked up during a frame, so one must run after the bankroll is set.
  run->frame();
  EXPECT_EQ(stats().highestBankroll, 1500.0);
  main().PlayMode = PlayModeCCTraining;
  // 2000 would beat the record of 1500, so only the play mode can be keeping it unchanged.
  main().bankroll = 2000;
  run->frame();
  EXPECT_EQ(stats().highestBankroll, 1500.0);
}

TEST_F(ZT_ChipControllerTest, ABotCanAlwaysMatchItsStake) {
  main().bankroll = 0;
  // The stake to match is that of the hand asked about, here seat 3's second hand. An empty
  // bankroll refuses it until the seat plays automatically, and then even a loss of 500 does not
  // matter.
  chips().Pos3H2ChipTotal = 100;
  EXPECT_FALSE(chips().canAffordDoubleOrSplit(3, 2));
  main().Pos3AutoPlay = true;
  main().Pos3AutoWinLose = -500;
  EXPECT_TRUE(chips().canAffordDoubleOrSplit(3, 2));
  main().bankroll = 100;
  EXPECT_TRUE(chips().canAffordDoubleOrSplit(2, 0));
}

}  // namespace
