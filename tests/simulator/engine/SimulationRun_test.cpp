/*
 * Checks a simulation from the typed inputs to the merged results. A request reads and checks the
 * texts, picks the chart, calls the counting hook and starts a run, whose shoes are split over
 * four engines. Results are read only after join(), once shouldDisplayStats() is true. Fixed seeds
 * and a fake stopwatch make runs repeatable, so a threaded run can be compared with engines played
 * one after another. Tests that start threads are in the suites ending in Threaded.
 */
#include "simulator/engine/SimulationRun.h"

#include <gtest/gtest.h>

#include <thread>

#include "simulator/engine/PlayAShoe.h"
#include "simulator/engine/SimulationRequest.h"

namespace {
constexpr const char* kUnreadable = "There is an issue with one of your inputs!\n";

// All five parameters are strings, so a swapped pair still compiles. The order is shoes, decks,
// bet unit, table minimum, penetration.
SimInputTexts inputs(std::string shoes, std::string decks, std::string unit, std::string min,
                     std::string pen) {
  return {std::move(shoes), std::move(decks), std::move(unit), std::move(min), std::move(pen)};
}

// A run that needs no wall-clock time: no pauses, a stopwatch that reads 10 s and then 13 s,
// and fixed seeds.
RunOptions quickOptions(std::array<std::uint64_t, 4> seeds = {11, 22, 33, 44}) {
  RunOptions options;
  options.engineGap = std::chrono::milliseconds(0);
  // The read count lives inside the lambda, hence mutable. Each call of quickOptions starts a new
  // count, so every run sees 13 - 10 = 3 seconds, even when two runs overlap.
  options.clockSeconds = [reads = 0]() mutable { return reads++ == 0 ? 10.0 : 13.0; };
  options.seeds = seeds;
  return options;
}

}  // namespace

TEST(SimulationRequestTest, InputChecksAndTheirMessages) {
  struct Case {
    SimInputTexts in;
    std::string message;
  };
  // Range errors add up, one line per input, but an unreadable text gives only the general
  // message. The penetration limit depends on the decks: 65 for 2, 75 for 3, 80 for 4, 85 for 6,
  // and 90 is still accepted for 8. With a deck count out of range there is no such limit, so 9
  // decks at 95 give just the deck message. Outer spaces and a plus sign are accepted, while
  // thousands commas, decimals and empty text are not.
  const Case cases[] = {
      {inputs("10000", "6", "5", "5", "75"), ""},
      {inputs("4", "6", "5", "5", "75"), ""},
      {inputs("250000", "6", "5", "5", "75"), ""},
      {inputs("3", "6", "5", "5", "75"), "Number of Shoes must be between 4 and 250,000!\n"},
      {inputs("250001", "6", "5", "5", "75"), "Number of Shoes must be between 4 and 250,000!\n"},
      {inputs("250,000", "6", "5", "5", "75"), kUnreadable},
      {inputs("10000", "9", "5", "5", "95"), "Decks in a Shoe must be between 2 and 8!\n"},
      {inputs("10000", "2", "5", "5", "65"), ""},
      {inputs("10000", "2", "5", "5", "66"), "Deck Penetration must be between 0 and 65!\n"},
      {inputs("10000", "3", "5", "5", "76"), "Deck Penetration must be between 0 and 75!\n"},
      {inputs("10000", "4", "5", "5", "81"), "Deck Penetration must be between 0 and 80!\n"},
      {inputs("10000", "8", "5", "5", "90"), ""},
      {inputs("10000", "6", "5", "5", "-5"), "Deck Penetration must be between 0 and 85!\n"},
      {inputs("10000", " 8 ", "100", "1", "0"), ""},
      {inputs("10000", "+8", "101", "5", "75"), "Bet Unit must be between 1 and 100!\n"},
      {inputs("1", "1", "0", "0", "75"),
       "Number of Shoes must be between 4 and 250,000!\nDecks in a Shoe must be between 2 and 8!\n"
       "Bet Unit must be between 1 and 100!\nTable Minimum must be between 1 and 100!\n"},
      {inputs("10000", "6", "5", "", "75"), kUnreadable},
      {inputs("10000", "6", "5", "5", "7.5"), kUnreadable},
  };
  for (const auto& c : cases) {
    SimSettings settings;
    EXPECT_EQ(readAndCheckInputs(c.in, settings), c.message)
        << c.in.shoes << " / " << c.in.decks << " / " << c.in.betUnit << " / " << c.in.tableMin << " / "
        << c.in.penetration;
  }
}

TEST(SimulationRequestTest, InputsReadBeforeAnUnreadableOneKeepTheirNewValues) {
  SimSettings settings;
  settings.betUnit = 7;
  settings.tableMin = 8;
  settings.deckPenetration = 60;
  // Values are stored one by one in input order until one fails. The x stops the reading after
  // shoes and decks, so the readable 9 and 70 behind it are not stored either.
  EXPECT_EQ(readAndCheckInputs(inputs("500", "4", "x", "9", "70"), settings), kUnreadable);
  EXPECT_EQ(settings.numShoes, 500);
  EXPECT_EQ(settings.decksToUse, 4);
  EXPECT_EQ(settings.betUnit, 7);
  EXPECT_EQ(settings.tableMin, 8);
  EXPECT_EQ(settings.deckPenetration, 60);
}

TEST(SimulationRequestTest, ARejectedRequestStartsNothing) {
  SimSettings settings;
  SimStrategyChart chart = *SimStrategyChart::preset(4);
  const SimStrategyChart before = chart;
  int counted = 0;
  const RunHooks hooks{[&counted] { ++counted; }, {}};
  // Three shoes are one too few. The check must come before the counting hook and before the chart
  // is replaced, or a refused request would leave traces in either.
  const RunRequest request = runSimButtonPress(inputs("3", "6", "5", "5", "75"), settings, chart,
                                               BettingRamp(), hooks, quickOptions());
  EXPECT_EQ(request.errorMessage, "Number of Shoes must be between 4 and 250,000!\n");
  EXPECT_FALSE(request.run);
  EXPECT_EQ(counted, 0);
  EXPECT_EQ(chart.hardBSList, before.hardBSList);
}

TEST(SimulationRequestThreaded, TheBestChartIsBuiltForTheRunsRules) {
  struct Case {
    const char* decks;
    bool best;
    SimStrategyChart expected;
  };
  // Only the deck count differs between the first two cases, and it sets the last flag: true for 2
  // decks, false for 3. In the third case the chart is custom and must stay as passed in.
  const Case cases[] = {
      {"2", true, SimStrategyChart::GenerateStrategyLists(false, true, false, false, true)},
      {"3", true, SimStrategyChart::GenerateStrategyLists(false, true, false, false, false)},
      {"2", false, *SimStrategyChart::preset(5)},
  };
  for (const auto& c : cases) {
    SimSettings settings;
    settings.dealerSoft17 = false;
    settings.BasicStrategyType = c.best;
    SimStrategyChart chart = *SimStrategyChart::preset(5);  // all stand: replaced unless custom
    RunRequest request = runSimButtonPress(inputs("4", c.decks, "5", "5", "60"), settings, chart,
                                           BettingRamp(), {}, quickOptions());
    ASSERT_TRUE(request.run);
    request.run->join();
    EXPECT_EQ(chart.hardBSList, c.expected.hardBSList) << c.decks << " best " << c.best;
    EXPECT_EQ(chart.pairBSList, c.expected.pairBSList) << c.decks << " best " << c.best;
    ASSERT_TRUE(request.run->shouldDisplayStats());
    // The all-stand chart never hits, doubles or splits.
    const auto& s = request.run->results().statsTotal;
    // Index 12 counts doubles, 17 splits and 4 player busts. All three are zero only for the
    // all-stand chart; a best chart needs just one of them above zero.
    EXPECT_EQ(s[12] == 0 && s[17] == 0 && s[4] == 0, !c.best) << c.decks;
  }
}

TEST(SimulationRequestThreaded, EachStartedRunIsCountedAndAFailedSaveStillStartsIt) {
  SimSettings settings;
  SimStrategyChart chart;
  int counted = 0;
  std::vector<std::string> log;
  // The hooks hold references to counted and log. Both are declared before the runs, so they are
  // destroyed after them.
  const RunHooks saving{[&counted] { ++counted; }, [&log](const std::string& line) { log.push_back(line); }};
  RunRequest first = runSimButtonPress(inputs("8", "6", "5", "5", "75"), settings, chart, BettingRamp(),
                                       saving, quickOptions());
  ASSERT_TRUE(first.run);
  EXPECT_EQ(counted, 1);

  // The hook counts first and then throws. The error must end up as one log line and must not keep
  // the run from starting.
  const RunHooks failing{[&counted] {
                           ++counted;
                           throw std::runtime_error("disk full");
                         },
                         [&log](const std::string& line) { log.push_back(line); }};
  RunRequest second = runSimButtonPress(inputs("8", "6", "5", "5", "75"), settings, chart, BettingRamp(),
                                        failing, quickOptions());
  ASSERT_TRUE(second.run);
  EXPECT_EQ(counted, 2);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("disk full"), std::string::npos);
  second.run->join();
  EXPECT_TRUE(second.run->shouldDisplayStats());
  EXPECT_EQ(second.run->results().statsTotal[16] > 0, true);
}

TEST(SimulationRunThreaded, MergesTheFourEnginesItPlayed) {
  SimSettings settings;
  settings.numShoes = 10;  // engines of 2, 2, 2 and 4 shoes
  settings.useIndexes = true;
  settings.surrenderAllowed = true;
  const SimStrategyChart chart = *SimStrategyChart::preset(0);
  const BettingRamp ramp = BettingRamp::preset(2);
  SimulationRun run(settings, chart, ramp, quickOptions({5, 6, 7, 8}));
  run.join();
  ASSERT_TRUE(run.shouldDisplayStats());
  EXPECT_FALSE(run.isAlive());
  EXPECT_EQ(run.progress(), 100);

  const ShoeSettings shoe = SimulationRun::shoeSettings(settings, chart, ramp);
  // The same engines are built again with the same shoes and seeds and played one after another.
  // Equal results show that thread timing has no influence on the outcome.
  PlayAShoe e1(shoe, 2, 5), e2(shoe, 2, 6), e3(shoe, 2, 7), e4(shoe, 4, 8);
  for (PlayAShoe* e : {&e1, &e2, &e3, &e4}) e->startShoe();
  const SimResults expected = SimResults::merge({&e1, &e2, &e3, &e4}, 3.0);
  EXPECT_EQ(run.results(), expected);
  EXPECT_EQ(run.results().simTime, "3 seconds");

  EXPECT_EQ(expected.statsTotal[16],
            e1.getStats()[16] + e2.getStats()[16] + e3.getStats()[16] + e4.getStats()[16]);
  EXPECT_EQ(expected.bestShoeWonLost,
            std::max({e1.getStatsf()[4], e2.getStatsf()[4], e3.getStatsf()[4], e4.getStatsf()[4]}));
  EXPECT_EQ(expected.worstShoeWonLost,
            std::min({e1.getStatsf()[5], e2.getStatsf()[5], e3.getStatsf()[5], e4.getStatsf()[5]}));
  EXPECT_EQ(expected.largestBet,
            std::max({e1.getLargestBet(), e2.getLargestBet(), e3.getLargestBet(), e4.getLargestBet()}));
  double won = 0, bet = 0;
  for (PlayAShoe* e : {&e1, &e2, &e3, &e4}) {
    // The EV comes from the summed wins and bets, not from the mean of the engines' percentages.
    // With +10 on 100 in one engine and 0 on 300 in another, the sums give 10 / 400 = 2.5%, while
    // the mean would be 5%.
    won += e->getTrueCountLists().trueCountBetWinLose[8];
    bet += e->getTrueCountLists().trueCountBetTotals[8];
  }
  EXPECT_EQ(expected.trueCountEVs[8], singlePercent(static_cast<float>(won), static_cast<float>(bet)));

  run.lowerResultsFlag();
  EXPECT_FALSE(run.shouldDisplayStats());
}

TEST(SimulationRunTest, ShoesAreSharedOutByQuarters) {
  // The first three engines get a quarter rounded down and the last takes the rest: for 7 shoes
  // that is 1, 1, 1 and 7 - 3 = 4. The minimum of 4 shoes leaves no engine without work.
  EXPECT_EQ(SimulationRun::engineShoes(4), (std::array<int, 4>{1, 1, 1, 1}));
  EXPECT_EQ(SimulationRun::engineShoes(7), (std::array<int, 4>{1, 1, 1, 4}));
  EXPECT_EQ(SimulationRun::engineShoes(10002), (std::array<int, 4>{2500, 2500, 2500, 2502}));
  EXPECT_EQ(SimulationRun::engineShoes(250000), (std::array<int, 4>{62500, 62500, 62500, 62500}));
}

TEST(SimulationRunTest, PlayingTimeInHundredthsHalvesToEven) {
  ShoeSettings shoe;
  // An engine with no shoes is enough, because only the time text is checked. 0.125 and 0.375 are
  // exact in binary, so they are real ties: 12.5 goes down to 12 and 37.5 up to 38 hundredths.
  PlayAShoe idle(shoe, 0, 1);
  const std::pair<double, const char*> times[] = {
      {3.0, "3 seconds"}, {0.125, "0.12 seconds"}, {0.375, "0.38 seconds"}, {12.3456, "12.35 seconds"}};
  for (auto [seconds, text] : times) {
    EXPECT_EQ(SimResults::merge({&idle, &idle, &idle, &idle}, seconds).simTime, text);
  }
}

TEST(SimulationRunThreaded, AnAbandonedRunLeavesNothingBehind) {
  SimSettings settings;
  settings.numShoes = 250000;
  {
    RunOptions options = quickOptions();
    options.engineGap = std::chrono::milliseconds(100);  // the pauses stop early for an abandoned run too
    SimulationRun abandoned(settings, SimStrategyChart(), BettingRamp(), options);
    while (abandoned.progress() < 50) std::this_thread::yield();
    // These checks need a run that is still playing. With 62,500 shoes for each engine it has not
    // finished when the progress reaches 50.
    EXPECT_FALSE(abandoned.shouldDisplayStats());
    EXPECT_TRUE(abandoned.isAlive());
  }  // stops the workers between shoes and joins every thread

  {
    // Nothing waits here, so the destructor runs right after the start and has to cope with a run
    // that has barely begun.
    SimulationRun early(settings, SimStrategyChart(), BettingRamp(), RunOptions{});  // still building engines
  }

  // A later run shares nothing with it: it gives what a run of the same seeds gives alone.
  settings.numShoes = 12;
  // Both runs are started before either is joined, so they may overlap. Equal results then also
  // show that two live runs do not disturb each other.
  SimulationRun later(settings, SimStrategyChart(), BettingRamp(), quickOptions({1, 2, 3, 4}));
  SimulationRun alone(settings, SimStrategyChart(), BettingRamp(), quickOptions({1, 2, 3, 4}));
  later.join();
  alone.join();
  ASSERT_TRUE(later.shouldDisplayStats());
  EXPECT_EQ(later.results(), alone.results());
  EXPECT_EQ(later.progress(), 100);
}
