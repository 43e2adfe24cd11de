// The opening of rounds: the session start in each mode, bet spots, one confirmation per round,
// the bankroll's bookkeeping and save, the play-time stopwatch, and leaving the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "support/RoundFixture.h"

namespace {
using testing_support::cards;
using testing_support::RoundFixture;

class Opening : public RoundFixture {
 protected:
  [[nodiscard]] double secondsPlayed() const { return AppController::app->playModeStats->totalSecondsPlayed; }
  [[nodiscard]] std::string bankrollText() { return named("BankrollAmount")->get<engine::Text>()->text; }
};

TEST_F(Opening, ASessionStartsWithFiveDollarsAndNotWithLess) {
  openForBetting(5);
  EXPECT_FALSE(named("OutOfChipsDisplay"));
  ASSERT_TRUE(main().stopwatch);
  EXPECT_TRUE(main().stopwatch->isRunning());
  EXPECT_EQ(shoe().deck.size(), 313u);

  restart();
  AppController::app->currentChipStack = 4.99f;
  openTable();
  run->seconds(5);
  EXPECT_TRUE(named("OutOfChipsDisplay"));
  EXPECT_TRUE(main().PlayerOutOfChips && main().PlayerStartedOutOfChips);
  EXPECT_FALSE(main().stopwatch);
  EXPECT_FALSE(main().playerBetting);
  EXPECT_FALSE(named("betDisplay"));
  EXPECT_TRUE(shoe().deck.empty());  // nothing built, nothing dealt
  EXPECT_EQ(bankrollText(), "$4.99");
  // Chips arrive: the session starts as at a normal opening.
  main().bankroll += 40;
  main().GotChipsAfterStartedOutOfChips();
  untilBetting();
  EXPECT_FALSE(named("OutOfChipsDisplay"));
  EXPECT_TRUE(main().stopwatch && main().stopwatch->isRunning());
}

TEST_F(Opening, RunningOutAtARoundsOpeningHaltsPlayUntilChipsArrive) {
  openForBetting(25);
  stackShoe(cards("TT79"));
  betAndDeal();
  press("StandBtnPress");
  untilNextBetting();
  EXPECT_TRUE(main().PlayerOutOfChips);
  EXPECT_FALSE(main().PlayerStartedOutOfChips);
  EXPECT_TRUE(named("OutOfChipsDisplay"));
  EXPECT_FALSE(named("betDisplay"));
  EXPECT_FALSE(main().playerBetting);
  EXPECT_FALSE(main().stopwatch->isRunning());
  EXPECT_EQ(saved().currentChipStack, 0.0f);
  main().bankroll += 40;
  main().GotChipsAfterRunningOutOfChips();
  untilBetting();
  EXPECT_TRUE(main().stopwatch->isRunning());
  EXPECT_FALSE(named("OutOfChipsDisplay"));
}

TEST_F(Opening, BetSpotsTakeTheChipsOfTheSelectedSeatAndEveryBettingStartsOnSeatTwo) {
  openForBetting();
  EXPECT_EQ(main().BetPosSelected, 2);
  EXPECT_TRUE(named("placeABetNotification"));
  std::size_t clips = audio->played.size();
  press("selectBetCircle 2");  // already selected: nothing, not even a clip
  EXPECT_EQ(audio->played.size(), clips);
  press("selectBetCircle 3");
  EXPECT_EQ(main().BetPosSelected, 3);
  EXPECT_EQ(audio->played.back(), "switch");
  // In the table's plane, where the spot's anchor puts it.
  const engine::Object& table = *named("Canvas");
  const engine::Vec3 spot = table.worldToLocal(named("Pos3BetCircle")->position());
  const engine::Vec3 arrow = table.worldToLocal(main().arrow->position());
  EXPECT_NEAR(arrow.x, spot.x + 7, 1e-3f);
  EXPECT_NEAR(arrow.y, spot.y + 90, 1e-3f);
  press("chipButtonPress 25");
  until([this] { return pressable("betsReadyBtnPress"); }, "the chip lands");
  EXPECT_EQ(chips().Pos3ChipTotal, 25.0f);
  EXPECT_EQ(chips().Pos2ChipTotal, 0.0f);
  // A bot's seat cannot be chosen.
  main().Pos1AutoPlay = true;
  clips = audio->played.size();
  main().selectBetCircle(1);
  EXPECT_EQ(main().BetPosSelected, 3);
  EXPECT_EQ(audio->played.size(), clips);
  main().Pos1AutoPlay = false;

  stackShoe(cards("T79T"));  // seat 3 has 19 against 17
  press("betsReadyBtnPress");
  EXPECT_FALSE(named("placeABetNotification"));
  EXPECT_FALSE(named("arrow"));
  EXPECT_EQ(chips().Pos3PrevBet, 25.0f);
  press("StandBtnPress");
  untilNextBetting();
  EXPECT_EQ(main().BetPosSelected, 2);
  // The rebet put last round's $25 back on seat 3.
  EXPECT_EQ(chips().Pos3ChipTotal, 25.0f);
  EXPECT_EQ(saved().currentChipStack, 1025.0f);
}

TEST_F(Opening, TheBetsAreConfirmedOncePerRoundWithAutorun) {
  for (bool pressDeal : {false, true}) {
    SCOPED_TRACE(pressDeal ? "deal pressed within the 2 s" : "autorun alone");
    openForBetting(1000, [this] { main().autorun = true; });
    const double opened = engine::time::now();
    stackShoe(cards("T79T"));
    press("chipButtonPress 25");
    if (pressDeal) {
      until([this] { return pressable("betsReadyBtnPress"); }, "the chip lands");
      press("betsReadyBtnPress");
    }
    until([this] { return !main().playerBetting; }, "the deal");
    EXPECT_LT(engine::time::now() - opened, pressDeal ? 1.0 : 2.05);
    run->seconds(5);
    // One deal: two cards each, the autorun's confirmation after 2 s found betting closed.
    EXPECT_EQ(shoe().cardsDealtTo(2, 0), 2);
    EXPECT_EQ(shoe().cardsDealtTo(0, 0), 2);
    EXPECT_EQ(named("Cards")->children().size(), 4u);
    EXPECT_EQ(main().bankroll, 975.0f);
  }
}

TEST_F(Opening, TheBankrollIsSavedWhenBettingClosesAndSurvivesARestart) {
  openForBetting();
  stackShoe(cards("T79T"));
  press("chipButtonPress 25");
  run->seconds(1);
  // Chips on the spot are off the bankroll, but not yet saved as spent.
  EXPECT_EQ(main().bankroll, 975.0f);
  EXPECT_EQ(AppController::app->currentChipStack, 1000.0f);
  until([this] { return pressable("betsReadyBtnPress"); }, "the chip lands");
  press("betsReadyBtnPress");
  run->frame();
  EXPECT_EQ(saved().currentChipStack, 975.0f);
  press("StandBtnPress");
  untilNextBetting();
  EXPECT_EQ(saved().currentChipStack, 1025.0f);

  restart();
  openForBetting(std::nullopt);
  EXPECT_EQ(main().bankroll + chips().Pos2ChipTotal, 1025.0f);
  EXPECT_EQ(AppController::app->currentChipStack, 1025.0f);
}

TEST_F(Opening, ANewShoeIsShuffledAtTheFirstOpeningAfterTheCutCard) {
  openForBetting();
  stackShoe(cards("T79T"));
  placeCutCard(3);  // out as the fourth card of the deal, the up card following 2 s later
  betAndDeal();
  press("StandBtnPress");
  until([] { return named("shufflingDecksImg") != nullptr; }, "the shuffle");
  EXPECT_FALSE(named("CutCardName"));
  EXPECT_NE(std::find(audio->played.end() - 3, audio->played.end(), "shuffle"), audio->played.end());
  const double shuffled = engine::time::now();
  EXPECT_FALSE(main().playerBetting);
  until([this] { return main().playerBetting; }, "betting");
  EXPECT_NEAR(engine::time::now() - shuffled, 2.0, 0.03);
  EXPECT_FALSE(named("shufflingDecksImg"));
  EXPECT_EQ(shoe().deck.size(), 313u);
  EXPECT_EQ(shoe().cardsInDiscard, 0);
}

TEST_F(Opening, ThePlayTimeStopwatchRunsOnlyWhilePlayIsOpen) {
  openForBetting();
  // Every 30 s of play reach the statistics, and the stopwatch starts again.
  run->seconds(31);
  EXPECT_GT(secondsPlayed(), 30.0);
  EXPECT_LT(secondsPlayed(), 30.1);
  EXPECT_LT(main().stopwatch->elapsedSeconds(), 1.0);
  EXPECT_GT(saved().playModeStats->totalSecondsPlayed, 30.0);

  // Time away from the app does not count.
  const double before = main().stopwatch->elapsedSeconds();
  engine->focusChanged(false);
  run->advanceMonotonic(100);
  engine->focusChanged(true);
  EXPECT_NEAR(main().stopwatch->elapsedSeconds(), before, 1e-6);
  EXPECT_TRUE(main().stopwatch->isRunning());

  // The menu stops it; leaving and coming back while it is open does not start it again.
  press("menuBtnPress");
  EXPECT_FALSE(main().stopwatch->isRunning());
  engine->focusChanged(false);
  engine->focusChanged(true);
  EXPECT_FALSE(main().stopwatch->isRunning());
  run->seconds(40);
  EXPECT_LT(secondsPlayed(), 30.1);
  press("menuCloseBtnPress");
  EXPECT_TRUE(main().stopwatch->isRunning());
}

TEST_F(Opening, LeavingDuringBettingReturnsTheBetsAndSavesThePlayTime) {
  for (bool withBets : {true, false}) {
    SCOPED_TRACE(withBets ? "bets on seats 1 and 3" : "no bets");
    openForBetting();
    if (withBets) {
      press("selectBetCircle 1");
      press("chipButtonPress 100");
      press("selectBetCircle 3");
      press("chipButtonPress 25");
      until([this] { return pressable("menuBtnPress") && chips().Pos3ChipTotal == 25; }, "the chips land");
      run->seconds(0.5);
    }
    run->seconds(3);
    press("menuBtnPress");
    const double left = engine::time::now();
    press("mainMenuBtnPress");
    until([this] { return engine->sceneManager.activeBuildIndex() == 0; }, "the start menu");
    // The press lands two frames on; returned bets add the 0.25 s wait.
    EXPECT_NEAR(engine::time::now() - left, withBets ? 0.30 : 0.04, 0.011);
    const AppStats stats = saved();
    EXPECT_EQ(stats.currentChipStack, 1000.0f);
    EXPECT_GT(stats.playModeStats->totalSecondsPlayed, 3.0);
    EXPECT_EQ(AppController::app->currentChipStack, 1000.0f);
    AppController::app->playModeStats->totalSecondsPlayed = 0;
  }
}

TEST_F(Opening, LeavingAfterTheDealLosesTheBetsInPlay) {
  openForBetting();
  stackShoe(cards("T79T"));
  betAndDeal();
  until([this] { return pressable("StandBtnPress"); }, "the decision");
  press("menuBtnPress");
  press("mainMenuBtnPress");
  until([this] { return engine->sceneManager.activeBuildIndex() == 0; }, "the start menu");
  EXPECT_EQ(saved().currentChipStack, 975.0f);
}

TEST_F(Opening, CountingPracticeBetsThePracticeBankrollAndNeverSavesIt) {
  AppController::app->currentChipStack = 500;
  openTable(PlayModeCCTraining);
  press("TabelCondNextBtnPress");
  press("CCTrainingSetupNextBtnPress");
  untilBetting();
  EXPECT_EQ(main().bankroll, 1000.0f);
  EXPECT_FALSE(main().stopwatch);
  stackShoe(cards("TT79"));
  betAndDeal();
  main().bankroll = 3;  // as if the practice had lost nearly everything
  press("StandBtnPress");
  untilNextBetting();
  // Below $5 at the opening the practice bankroll refills (and the rebet takes its $25).
  EXPECT_EQ(main().bankroll + chips().Pos2ChipTotal, 1000.0f);
  EXPECT_EQ(saved().currentChipStack, 500.0f);
  press("menuBtnPress");
  press("mainMenuBtnPress");
  until([this] { return engine->sceneManager.activeBuildIndex() == 1; }, "the training menu");
  EXPECT_EQ(AppController::app->trainingMenuToDisplay, "cardcounting");
}

TEST_F(Opening, BasicStrategyPracticeDealsAtOnceAndMovesNoChips) {
  AppController::app->currentChipStack = 500;
  openTable(PlayModeBSTraining);
  press("TabelCondNextBtnPress");
  EXPECT_FALSE(named("betDisplay"));
  EXPECT_FALSE(named("placeABetNotification"));
  EXPECT_EQ(shoe().cardsDealtTo(2, 0), 1);  // the first round is dealt without betting
  until([this] { return pressable("StandBtnPress"); }, "the decision");
  const std::size_t clips = audio->played.size();
  press("StandBtnPress");
  // The next round follows the settlement at once, with no betting in between.
  until([this] { return shoe().cardsInDiscard > 0 && pressable("StandBtnPress"); }, "the next deal");
  EXPECT_FALSE(main().playerBetting);
  EXPECT_EQ(player().Pos2MainHand.size(), 2u);
  EXPECT_EQ(main().bankroll, 0.0f);
  // No chips move and no result plays: the only win or lose clip is the stand's right/wrong mark.
  int marks = 0;
  for (std::size_t i = clips; i < audio->played.size(); ++i) {
    EXPECT_NE(audio->played[i], "chip");
    if (audio->played[i] == "win" || audio->played[i] == "lose") ++marks;
  }
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(AppController::app->currentChipStack, 500.0f);
  press("menuBtnPress");
  press("mainMenuBtnPress");
  until([this] { return engine->sceneManager.activeBuildIndex() == 1; }, "the training menu");
  EXPECT_EQ(AppController::app->trainingMenuToDisplay, "basicstrategy");
}

}  // namespace
