// Statistics of normal play: scripted rounds on stacked shoes counted member by member and read
// back from the save file and from the statistics page; the bots' figures by skill; the split
// depths; nothing counted in the practice modes; the page's number texts; the reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/RoundFixture.h"

namespace {
using testing_support::cards;
using testing_support::RoundFixture;

// Fixture for checking the play record after real rounds, driven through button presses, or after
// direct calls to the methods that count. Most tests build an expected PlayModeStats from zero and
// compare whole records, so a figure that moves when it should not fails just like one that stays
// behind.
class PlayStatistics : public RoundFixture {
 protected:
  /// The record without the figures that follow the clock (play time, highest bankroll).
  [[nodiscard]] static PlayModeStats counted(PlayModeStats s) {
    // The record arrives by value, so clearing these two leaves the caller's record as it was.
    s.totalSecondsPlayed = 0;
    s.highestBankroll = 0;
    return s;
  }
  [[nodiscard]] static std::string textOf(const engine::Ref<engine::Text>& text) { return text->text; }
  /// The save file's bytes, if there is one.
  [[nodiscard]] std::optional<std::vector<std::uint8_t>> fileBytes() {
    engine::FileSystem& fs = *engine->platformServices.files;
    // A missing file gives nullopt rather than an empty vector, so a comparison of two snapshots
    // also notices a file that was created in between.
    if (!fs.fileExists(testing_support::kTableSaveFile)) return std::nullopt;
    return fs.readFile(testing_support::kTableSaveFile);
  }
  /// Opens normal play with every rebet off, so each round bets one $25 chip on seat 2.
  void openWithoutRebet() {
    AppController::app->AutoBet = false;
    openForBetting();
  }
};

TEST_F(PlayStatistics, ScriptedRoundsCountEveryResultAndTheFileAndThePageAgree) {
  openWithoutRebet();
  PlayModeStats expected;
  // Opening the table already counts one shoe and one session, before any card is dealt.
  expected.totalShoesStarted = 1;
  expected.totalNumSessions = 1;
  EXPECT_EQ(counted(stats()), expected);

  // Deal order: seat 2, the dealer's hole card, seat 2, the dealer's up card, then draws.
  const struct {
    // The name labels a failure. In the shoe string T is a ten-valued card, and the cards are
    // listed in the order they leave the shoe.
    const char* name;
    const char* shoe;
    // Buttons pressed in this order after the deal. The list is empty where a natural ends the
    // round without a decision.
    std::vector<std::string> moves;
    // Adds only what sets this round apart; the loop below adds what every round has in common.
    std::function<void(PlayModeStats&)> counts;
  } rounds[] = {
      {"a win",
       "T79T",
       {"StandBtnPress"},
       [](PlayModeStats& e) {
         // Seat 2 gets T and 9 for 19, the dealer 7 and T for 17, so the $25 bet wins even money.
         e.totalHandsWon += 1;
         e.totalWagersWon += 25;
       }},
      {"a loss",
       "T97T",
       {"StandBtnPress"},
       [](PlayModeStats& e) {
         e.totalHandsLost += 1;
         e.totalWagersLost += 25;
       }},
      {"a push", "TT88", {"StandBtnPress"}, [](PlayModeStats& e) { e.totalHandsPush += 1; }},
      {"a natural paid",
       "ATT9",
       {},
       [](PlayModeStats& e) {
         // Ace and ten against the dealer's 19 pay 3 to 2: 25 * 1.5 = 37.5. The hand counts as won
         // and also as a blackjack.
         e.totalHandsWon += 1;
         e.totalBlackjacks += 1;
         e.totalWagersWon += 37.5;
       }},
      {"a double won",
       "6T57T",
       {"DoubleBtnPress"},
       [](PlayModeStats& e) {
         // 6 and 5 make 11, the drawn ten makes 21 against 17. The double adds a second $25 to the
         // wagered total but not to the initial wagers, and the doubled bet wins $50.
         e.totalDouble += 1;
         e.totalDoubleWon += 1;
         e.totalHandsWon += 1;
         e.totalWagered += 25;
         e.totalWagersWon += 50;
       }},
      {"a split, both hands won",
       "8T87TT",
       {"splitBtnPress", "StandBtnPress", "StandBtnPress"},
       [](PlayModeStats& e) {
         // The eights are split and each draws a ten, so two hands of 18 beat 17. One split adds
         // one hand and one more $25 bet, while the initial hand count still grows by one only.
         e.totalSplits += 1;
         e.totalSplitsOnce += 1;
         e.totalHandsPlayed += 1;
         e.totalWagered += 25;
         e.totalHandsWon += 2;
         e.totalWagersWon += 50;
       }},
      {"a surrender",
       "T96T",
       {"surrenderBtnPress"},
       [](PlayModeStats& e) {
         // 16 against the dealer's 19 is given up for half the bet, 12.5. A surrendered hand has
         // its own count and is not among the lost hands.
         e.totalHandsSurrender += 1;
         e.totalWagersLost += 12.5;
       }},
      {"insurance against the dealer's natural",
       "TTTA",
       {"insuranceYesBtnPress 2"},
       [](PlayModeStats& e) {
         // The dealer's up card is the ace and the hole card a ten. The player's 20 loses $25 and
         // the insurance wins $25, so the bankroll ends level although the record shows a full $25
         // lost.
         e.totalInsuranceTaken += 1;
         e.totalInsuranceWon += 1;
         e.totalDealerBlackjack += 1;
         e.totalHandsLost += 1;
         e.totalWagersLost += 25;
       }},
      {"a bust",
       "T76TT",
       {"HitBtnPress"},
       [](PlayModeStats& e) {
         // 16 plus a ten is 26. A bust is counted in addition to the lost hand, not instead of it.
         e.totalHandsLost += 1;
         e.totalBust += 1;
         e.totalWagersLost += 25;
       }},
      {"a dealer bust",
       "T6TTT",
       {"StandBtnPress"},
       [](PlayModeStats& e) {
         // The dealer's 6 and T make 16 and must draw; the next ten makes 26.
         e.totalDealerBust += 1;
         e.totalHandsWon += 1;
         e.totalWagersWon += 25;
       }},
      {"a natural against the dealer's",
       "AATT",
       {},
       [](PlayModeStats& e) {
         // Both sides hold an ace and a ten. The player's natural goes into the pushed blackjacks
         // and not into totalBlackjacks, so no money figure moves apart from the wager.
         e.totalBlackjackPush += 1;
         e.totalHandsPush += 1;
         e.totalDealerBlackjack += 1;
       }},
      {"a double that busts",
       "6T67T",
       {"DoubleBtnPress"},
       [](PlayModeStats& e) {
         // 12 plus a ten is 22, so one hand raises the double, the lost double, the lost hand and
         // the bust counts, and loses both $25 bets.
         e.totalDouble += 1;
         e.totalDoubleLost += 1;
         e.totalHandsLost += 1;
         e.totalBust += 1;
         e.totalWagered += 25;
         e.totalWagersLost += 50;
       }},
  };
  // The expected record is carried from round to round, so each comparison also proves that
  // earlier figures were left alone. The totals and the bankroll checked after the loop depend on
  // the order of the rows.
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.name);
    // The shoe has to be stacked before the deal, which takes its first four cards.
    stackShoe(cards(round.shoe));
    betAndDeal();
    for (const std::string& move : round.moves) press(move);
    // The record is compared only once the table is open for bets again, when the round has been
    // settled.
    untilNextBetting();
    expected.totalRoundsPlayed += 1;
    expected.totalInitialHandsPlayed += 1;
    expected.totalHandsPlayed += 1;
    expected.totalWagered += 25;
    expected.totalInitialWagered += 25;
    // Stays at 25 through the doubles and the split: the highest bet is the one placed before the
    // deal, not the total put at risk later.
    expected.highestBetPlaced = 25;
    round.counts(expected);
    EXPECT_EQ(counted(stats()), expected);
    // Asserted because the next line dereferences the saved record.
    ASSERT_TRUE(saved().playModeStats);
    EXPECT_EQ(counted(*saved().playModeStats), expected);
  }
  // The peak came after the split: +25, -25, 0, +37.5, +50, +50 from $1000.
  EXPECT_EQ(stats().highestBankroll, 1137.5);
  // The $25 the insurance won is in the bankroll but in no money figure.
  EXPECT_EQ(main().bankroll, 1075.0f);

  press("menuBtnPress");
  press("statisticsBtnPress");
  const ZT_MenuController& m = menu();
  // The figures follow from the rows above. Hands: 12 dealt plus one from the split make 13, which
  // are 6 won, 4 lost, 2 pushed and 1 surrendered. Money: 12 * 25 = 300 initial, plus 25 for each
  // of two doubles and one split, makes 375. Won 187.5 less lost 137.5 is 50, and 50 / 375 is
  // 13.33 %.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {textOf(m.roundsResult), "12"},
      {textOf(m.handsResult), "13"},
      {textOf(m.initialHandsResult), "12"},
      {textOf(m.handsWonResult), "6 (46.15%)"},
      {textOf(m.handsLostResult), "4 (30.77%)"},
      {textOf(m.handsPushResult), "2 (15.38%)"},
      {textOf(m.handsSurrenderResult), "1 (7.69%)"},
      {textOf(m.handsBJTotalResult), "2 (15.38%)"},
      {textOf(m.handsBJWonResult), "1"},
      {textOf(m.handsBJPushResult), "1"},
      {textOf(m.handsDealerBJResult), "2"},
      {textOf(m.handsBustResult), "2 (15.38%)"},
      {textOf(m.handsDealerBustResult), "1 (7.69%)"},
      {textOf(m.handsTotalDoublesResult), "2 (15.38%)"},
      {textOf(m.handsDoublesWonResult), "1 (50%)"},
      {textOf(m.handsDoublesLostResult), "1 (50%)"},
      {textOf(m.handsDoublesPushResult), "0 (0%)"},
      {textOf(m.handsTotalSplitOnceResult), "1"},
      {textOf(m.totalInsuranceWonResult), "1 (100%)"},
      {textOf(m.totalWageredResult), "$375"},
      {textOf(m.totalInitialWageredResult), "$300"},
      {textOf(m.totalWonResult), "$187.5"},
      {textOf(m.totalLostResult), "$137.5"},
      {textOf(m.totalWinLossResult), "$50"},
      {textOf(m.WinLossPercentResult), "13.33%"},
      {textOf(m.avgWLPerSessionResult), "$50"},
      {textOf(m.avgInitialWagerResult), "$25"},
      {textOf(m.highestWagerResult), "$25"},
      {textOf(m.highestBankrollResult), "$1137.5"},
      {textOf(m.totalSessionsResults), "1"},
      {textOf(m.shoesStartedResult), "1"},
  };
  for (const auto& [shown, want] : texts) EXPECT_EQ(shown, want);
}

TEST_F(PlayStatistics, BotSeatsCountOnlyTheirSkillsMoneyAndHands) {
  const struct {
    int skill;
    // Pointers to members let one test body check the three skills, each against its own group of
    // figures.
    int PlayModeStats::*hands;
    double PlayModeStats::*wonLoss;
    double PlayModeStats::*wager;
  } skills[] = {
      {BotSkillPloppy, &PlayModeStats::bot_ploppyHandsPlayed, &PlayModeStats::bot_ploppyWonLoss,
       &PlayModeStats::bot_ploppyTotalWager},
      {BotSkillBasicStrategy, &PlayModeStats::bot_BSHandsPlayed, &PlayModeStats::bot_BSWonLoss,
       &PlayModeStats::bot_BSTotalWager},
      {BotSkillCardCounter, &PlayModeStats::bot_CCHandsPlayed, &PlayModeStats::bot_CCWonLoss,
       &PlayModeStats::bot_CCTotalWager},
  };
  for (const auto& row : skills) {
    SCOPED_TRACE(row.skill);
    // Each skill starts from an empty record, so a figure left over from the previous row cannot
    // hide a count booked under the wrong skill.
    AppController::app->playModeStats = PlayModeStats{};
    openQuietTable();
    // This flag makes seat 3 a bot's seat. Without it the same seat counts as the player's, as the
    // double flags test relies on.
    main().Pos3AutoPlay = true;
    main().Pos3BotSkill = row.skill;
    chips().Pos3ChipTotal = 40;  // only the bot holds a stake
    main().updateNewBetPlacedStats();
    shoe().initialHandPlayed(3);
    main().updateHandsPlayed(3);
    // An extra wager on hand 1, as a split or double would bring. With the 40 staked at the start
    // it makes the 80 expected below.
    chips().updateWageredStats(3, 1, 40);
    // The last argument tells a win from a loss: 40 won less 12.5 lost leaves the 27.5 expected
    // below.
    chips().updateWinLossStats(3, 0, 40, true);
    chips().updateWinLossStats(3, 1, 12.5f, false);
    // A bot's results, doubles, insurance and naturals are not the player's.
    main().updateDoublesStats(3, 0);
    main().updateHandResultStats(3, 0, ResultWin);
    main().updateInsuranceStats(3);
    chips().updateInsuranceWin(3);
    main().updateStatsBlackjack(3, true);

    PlayModeStats expected;
    expected.totalRoundsPlayed = 1;  // the round counts, with the empty human spots' stakes of 0
    // One hand comes from initialHandPlayed and one from updateHandsPlayed. The player's own hand
    // counts and highest bet stay at 0.
    expected.*row.hands = 2;
    expected.*row.wonLoss = 27.5;
    expected.*row.wager = 80;
    EXPECT_EQ(counted(stats()), expected);
    EXPECT_FALSE(main().hasDoubled(3, 0));
    ASSERT_TRUE(saved().playModeStats);
    EXPECT_EQ(counted(*saved().playModeStats), expected);  // the bets reach the file with the next save
  }
}

TEST_F(PlayStatistics, CountsAtTheLargestIntFromASavedFileStayThere) {
  // A save file may hold any count; the next hand must not overflow one.
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::vector<int PlayModeStats::*> counts = {&PlayModeStats::totalInitialHandsPlayed,
                                                    &PlayModeStats::totalHandsPlayed,
                                                    &PlayModeStats::totalRoundsPlayed,
                                                    &PlayModeStats::totalRoundsSatOut,
                                                    &PlayModeStats::totalShoesStarted,
                                                    &PlayModeStats::totalShoesFinished,
                                                    &PlayModeStats::totalNumSessions,
                                                    &PlayModeStats::totalChipsFromAds,
                                                    &PlayModeStats::totalHandsWon,
                                                    &PlayModeStats::totalHandsLost,
                                                    &PlayModeStats::totalHandsPush,
                                                    &PlayModeStats::totalHandsSurrender,
                                                    &PlayModeStats::totalDouble,
                                                    &PlayModeStats::totalDoubleWon,
                                                    &PlayModeStats::totalDoubleLost,
                                                    &PlayModeStats::totalDoublePush,
                                                    &PlayModeStats::totalInsuranceTaken,
                                                    &PlayModeStats::totalInsuranceWon,
                                                    &PlayModeStats::totalBlackjacks,
                                                    &PlayModeStats::totalBlackjackPush,
                                                    &PlayModeStats::totalDealerBlackjack,
                                                    &PlayModeStats::totalBust,
                                                    &PlayModeStats::totalDealerBust,
                                                    &PlayModeStats::totalSplits,
                                                    &PlayModeStats::totalSplitsOnce,
                                                    &PlayModeStats::totalSplitsTwice,
                                                    &PlayModeStats::totalSplitsThree,
                                                    &PlayModeStats::bot_ploppyHandsPlayed,
                                                    &PlayModeStats::bot_BSHandsPlayed,
                                                    &PlayModeStats::bot_CCHandsPlayed};
  PlayModeStats full;
  for (int PlayModeStats::*count : counts) full.*count = kMost;
  AppController::app->playModeStats = full;
  // This counter lives outside PlayModeStats, so it is filled and checked on its own.
  AppController::app->adsForChips = kMost;
  openQuietTable();
  // Every writer once, for the player's seat and a bot's.
  main().updateShoeTracker(true);
  main().updateShoeTracker(false);
  main().updateSessionStats(true);
  chips().Pos2ChipTotal = 25;
  main().updateNewBetPlacedStats();
  shoe().initialHandPlayed(2);
  // Going from one split to two normally takes the round out of the single splits again. The check
  // below expects totalSplitsOnce and totalSplitsTwice still at the maximum, so a full count must
  // not step down either.
  for (int before = 0; before < 3; ++before) {
    player().Pos2NumSplits = before;
    main().updateHandsPlayed(2);
  }
  main().updateDoublesStats(2, 0);
  for (int result : {ResultWin, ResultLose, ResultPush, ResultBust, ResultSurrender})
    main().updateHandResultStats(2, 0, result);
  main().updateDealerBustAndBlackjacks(true);
  main().updateDealerBustAndBlackjacks(false);
  main().updateInsuranceStats(2);
  chips().updateInsuranceWin(2);
  main().updateStatsBlackjack(2, true);
  main().updateStatsBlackjack(2, false);
  for (int skill : {BotSkillPloppy, BotSkillBasicStrategy, BotSkillCardCounter}) {
    main().Pos3AutoPlay = true;
    main().Pos3BotSkill = skill;
    shoe().initialHandPlayed(3);
    main().updateHandsPlayed(3);
  }
  menu().onAdShowComplete(menu()._adUnitId, engine::RewardedVideoService::ShowResult::Completed);
  for (int PlayModeStats::*count : counts) EXPECT_EQ(stats().*count, kMost);
  EXPECT_EQ(AppController::app->adsForChips, kMost);
  // The page's shares of such counts.
  press("menuBtnPress");
  press("statisticsBtnPress");
  EXPECT_EQ(menu().roundsResult->text, "2147483647");
  // The page adds paid and pushed naturals: 2147483647 + 2147483647 = 4294967294, more than an int
  // holds, so the sum needs a wider type. Against 2147483647 hands played that is 200 %.
  EXPECT_EQ(menu().handsBJTotalResult->text, "4294967294 (200%)");
}

TEST_F(PlayStatistics, EachSplitSeatRoundStandsInItsFinalSplitDepth) {
  openQuietTable();
  struct Depths {
    int once, twice, three;
    bool operator==(const Depths&) const = default;
  };
  // Reads the record anew at each call, so the loop compares the state after every split.
  auto depths = [this] {
    return Depths{stats().totalSplitsOnce, stats().totalSplitsTwice, stats().totalSplitsThree};
  };
  // A further split moves the round on instead of adding to both depths: the second takes it from
  // once to twice, the third from twice to three.
  const std::vector<Depths> afterEachSplit = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int before = 0; before < 3; ++before) {
    // updateHandsPlayed goes by the number of splits made before the current one, so 0 here means
    // that the first split is being counted.
    player().Pos2NumSplits = before;
    main().updateHandsPlayed(2);
    EXPECT_EQ(depths(), afterEachSplit[before]) << before;
  }
  EXPECT_EQ(stats().totalSplits, 3);
  EXPECT_EQ(stats().totalHandsPlayed, 3);
  // Another seat-round that splits once adds one to the single splits only.
  player().Pos1NumSplits = 0;
  main().updateHandsPlayed(1);
  // The parentheses keep the commas inside the braces from being read as separate macro arguments.
  EXPECT_EQ(depths(), (Depths{1, 0, 1}));
}

TEST_F(PlayStatistics, DoubleFlagsAreKeptPerSeatAndHand) {
  openQuietTable();
  main().updateDoublesStats(1, 0);
  main().updateDoublesStats(2, 3);
  main().updateDoublesStats(3, 7);  // any other hand is split hand 4
  EXPECT_TRUE(main().Pos1MainHandDouble && main().Pos2Hand3Double && main().Pos3Hand4Double);
  EXPECT_TRUE(main().hasDoubled(1, 0) && main().hasDoubled(2, 3) && main().hasDoubled(3, 4));
  EXPECT_FALSE(main().hasDoubled(2, 0) || main().hasDoubled(1, 3));
  // Writing and reading treat unknown hands differently: the double booked for hand 7 went to hand
  // 4, while asking about hand 7 or -1 gives false.
  EXPECT_FALSE(main().hasDoubled(3, 7) || main().hasDoubled(3, -1));
  EXPECT_TRUE(main().hasDoubled(9, 4));  // any other seat reads as seat 3
  EXPECT_EQ(stats().totalDouble, 3);
}

TEST_F(PlayStatistics, ThePracticeModesCountAndSaveNothing) {
  for (int mode : {PlayModeCCTraining, PlayModeBSTraining}) {
    SCOPED_TRACE(mode);
    openPractice(mode);
    run->seconds(1);
    // Both snapshots are taken after a second at the table, so whatever opening it changed is
    // already in them and only the calls below are judged.
    const std::optional<std::vector<std::uint8_t>> before = fileBytes();
    const PlayModeStats was = stats();
    main().updateShoeTracker(true);
    main().updateSessionStats(true);
    main().updateNewBetPlacedStats();
    main().updateDoublesStats(2, 0);
    main().updateHandsPlayed(2);
    main().updateHandResultStats(2, 0, ResultLose);
    main().updateDealerBustAndBlackjacks(false);
    main().updateInsuranceStats(2);
    main().updateStatsBlackjack(2, true);
    chips().updateWinLossStats(2, 0, 25, true);
    chips().updateWageredStats(2, 0, 25);
    chips().updateInsuranceWin(2);
    shoe().initialHandPlayed(2);
    // Far above the starting bankroll, so a frame that still tracked the peak would show up in the
    // record.
    main().bankroll = 1e6f;
    run->frame();  // nor the highest bankroll
    // Compared without counted(), because play time and highest bankroll must stand still here
    // too.
    EXPECT_EQ(stats(), was);
    EXPECT_EQ(fileBytes(), before);
  }
}

TEST_F(PlayStatistics, ThePageWritesZerosSharesMoneyAndTimeInItsOwnForms) {
  openQuietTable();
  // With an empty record every share and average has a zero divisor, and the page has to show 0
  // for it.
  menu().updateStatsDisplays();
  const ZT_MenuController& m = menu();
  for (const auto& [text, want] : std::vector<std::pair<engine::Ref<engine::Text>, std::string>>{
           {m.handsResult, "0"},
           {m.handsWonResult, "0 (0%)"},
           {m.totalInsuranceWonResult, "0 (0%)"},
           {m.totalWinLossResult, "$0"},
           {m.avgWLPerSessionResult, "$0"},
           {m.avgInitialWagerResult, "$0"},
           {m.WinLossPercentResult, "0%"},
           {m.totalTimePlayedResult, "0:0:0"},
           {m.handsPerHourResult, "0"},
           {m.CC_TotalWonResultTxt, "$0"},
           {m.BS_TotalWinLossPercentResultTxt, "0%"}})
    EXPECT_EQ(text->text, want);

  PlayModeStats& s = stats();
  // 3725 s is 1 h, 2 min and 5 s; the page writes the parts without leading zeros.
  s.totalSecondsPlayed = 3725;
  s.totalRoundsPlayed = 10;
  s.totalNumSessions = 2;
  s.totalWagersWon = 100;
  s.totalWagersLost = 125;
  s.totalWagered = 800;
  // One hand in 800 is 0.125 %, so the three results below fall exactly halfway between two
  // decimals and show which way the page rounds.
  s.totalHandsPlayed = 800;
  s.totalHandsWon = 1;    // 0.125 % rounds to even: 0.12
  s.totalHandsLost = 3;   // 0.375 %: 0.38
  s.totalHandsPush = 13;  // 1.625 %: 1.62
  s.bot_ploppyWonLoss = -12.5;
  s.bot_ploppyTotalWager = 37.5;
  s.highestBetPlaced = 2.5f;
  // This empties the optional and does not just set the clock to zero, so the page has the saved
  // seconds alone to show.
  main().stopwatch.reset();
  menu().updateStatsDisplays();
  // Net result: 100 - 125 = -25, over 2 sessions -12.5, and over 800 wagered -3.125 %. The total
  // has its minus sign before the dollar sign, the session average after it.
  for (const auto& [text, want] : std::vector<std::pair<engine::Ref<engine::Text>, std::string>>{
           {m.totalTimePlayedResult, "1:2:5"},
           {m.handsPerHourResult, "10"},  // 10 rounds in 3725 s: 9.66 an hour
           {m.totalWinLossResult, "-$25"},
           {m.avgWLPerSessionResult, "$-12.5"},
           {m.WinLossPercentResult, "-3.12%"},  // -3.125 % to two decimals, half to even
           {m.handsWonResult, "1 (0.12%)"},
           {m.handsLostResult, "3 (0.38%)"},
           {m.handsPushResult, "13 (1.62%)"},
           {m.Ploppy_TotalWonResultTxt, "-$12.5"},
           {m.Ploppy_TotalWagerResultTxt, "$37.5"},
           {m.Ploppy_TotalWinLossPercentResultTxt, "-33.33%"},
           {m.highestWagerResult, "$2.5"}})
    EXPECT_EQ(text->text, want);

  // The session's clock counts too, unless the table opened without chips and has none yet.
  main().stopwatch.emplace();
  main().stopwatch->start();
  run->advanceMonotonic(14.5);
  menu().updateStatsDisplays();
  EXPECT_EQ(m.totalTimePlayedResult->text, "1:2:20");  // 3739.5 s rounds to even: 3740
  // With this flag set the running clock is left out, and the time falls back to the saved 3725 s.
  main().PlayerStartedOutOfChips = true;
  menu().updateStatsDisplays();
  EXPECT_EQ(m.totalTimePlayedResult->text, "1:2:5");
  // Negative zero equals zero but carries a sign, which must not reach the text.
  EXPECT_EQ(ZT_MenuController::dollarsToString(-0.0), "$0");
  EXPECT_EQ(ZT_MenuController::getPercent(0, 5), 0);
  // A zero whole gives 0 instead of a division by zero.
  EXPECT_EQ(ZT_MenuController::getPercent(5, 0), 0);
}

TEST_F(PlayStatistics, TheResetAsksFirstWhileBettingIsOpenAndIsRefusedDuringARound) {
  // Set before play because the reset must keep the chips from ads and the bots' figures; the
  // record expected further down holds both.
  AppController::app->playModeStats->totalChipsFromAds = 80;
  AppController::app->playModeStats->bot_CCHandsPlayed = 7;
  openWithoutRebet();
  stackShoe(cards("T79T"));
  betAndDeal();
  // During the round: refused, and nothing changes.
  press("menuBtnPress");
  press("statisticsBtnPress");
  press("resetAllStatsPress");
  EXPECT_TRUE(named("resetStatsErrorPopup"));
  EXPECT_FALSE(named("resetStatsPopup"));
  press("resetStatsErrorPopupClosePress");
  EXPECT_FALSE(named("resetStatsErrorPopup"));
  // The round is in the record from the deal on, before it has a result.
  EXPECT_EQ(stats().totalRoundsPlayed, 1);
  press("statisticsCloseBtnPress");
  press("menuCloseBtnPress");
  press("StandBtnPress");
  untilNextBetting();

  press("chipButtonPress 25");
  until([this] { return pressable("betsReadyBtnPress"); }, "the chip lands");
  // The win brought the bankroll to 1025, and the chip now lying on the table took 25 off it.
  EXPECT_EQ(main().bankroll, 1000.0f);
  press("menuBtnPress");
  press("statisticsBtnPress");
  EXPECT_EQ(menu().handsWonResult->text, "1 (100%)");
  press("resetAllStatsPress");
  press("resetStatsNoBtnPress");  // kept
  EXPECT_EQ(stats().totalHandsWon, 1);
  press("resetAllStatsPress");
  press("resetStatsYesBtnPress");
  PlayModeStats kept;
  kept.totalChipsFromAds = 80;
  kept.bot_CCHandsPlayed = 7;
  // Taken from the live record, so the equality below does not test the peak. It does require the
  // play time to be back at 0.
  kept.highestBankroll = stats().highestBankroll;
  EXPECT_EQ(stats(), kept);
  EXPECT_EQ(counted(*saved().playModeStats), counted(kept));
  EXPECT_EQ(menu().handsWonResult->text, "0 (0%)");
  EXPECT_FALSE(menu().menuOpen || named("menuBG") || named("menuDisplay") || named("statisticsDisplay"));
  // The session clock starts again from zero; otherwise the time before the reset would be added
  // to the cleared play time.
  EXPECT_TRUE(main().stopwatch->isRunning());
  EXPECT_LT(main().stopwatch->elapsedSeconds(), 0.05);
  // The bet goes back and a new shoe is started: counted 2 s after its shuffle, then betting.
  EXPECT_FALSE(main().playerBetting);
  untilBetting();
  // 1000 plus the returned $25 bet.
  EXPECT_EQ(main().bankroll, 1025.0f);
  EXPECT_EQ(stats().totalShoesStarted, 1);
  // The new shoe is counted after the reset, but the session still running is not counted a second
  // time.
  EXPECT_EQ(stats().totalNumSessions, 0);
}

TEST_F(PlayStatistics, TheResetCannotBePressedWhileOutOfChips) {
  // Set before the table opens, so that it opens without chips.
  AppController::app->currentChipStack = 0;
  openTable();
  press("menuBtnPress");
  press("statisticsBtnPress");
  EXPECT_FALSE(pressable("resetAllStatsPress"));
}

}  // namespace
