// Out of chips and rewarded videos: a table opened without chips and one that runs out during
// play, each resumed by a completed video; skipped, failed and unloaded videos; the 45-second
// cool-down on the Watch Ad button; the credit while betting, during a round and in practice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/RoundFixture.h"

namespace {
using testing_support::cards;
using testing_support::RoundFixture;
using Result = engine::RewardedVideoService::ShowResult;

class RewardedVideo : public RoundFixture {
 protected:
  // The start menu's initialiser is not in the fixture's start scene.
  RewardedVideo() {
    ads->initialize("app", true, {});
    ads->calls.clear();
  }

  [[nodiscard]] std::string label() { return named("WatchAdText")->get<engine::Text>()->text; }
  [[nodiscard]] bool watchable() { return pressable("watchAdBtnPress"); }
  [[nodiscard]] int calls(const std::string& call) const {
    return static_cast<int>(std::count(ads->calls.begin(), ads->calls.end(), call));
  }
  void openGetChips() {
    press("getChipsBtnPress");
    run->frame();  // the button's state follows the video each frame
  }
  void watch() {
    press("watchAdBtnPress");
    run->frame();
  }
};

TEST_F(RewardedVideo, ATableOpenedWithoutChipsStartsPlayAfterOneCompletedVideo) {
  AppController::app->currentChipStack = 0;
  openTable();
  EXPECT_TRUE(named("OutOfChipsDisplay"));
  EXPECT_FALSE(main().playerBetting);
  openGetChips();
  EXPECT_TRUE(menu().menuOpen && named("menuBG"));
  EXPECT_EQ(label(), "Watch Ad");
  EXPECT_TRUE(watchable());

  press("watchAdBtnPress");
  // Credited and saved at once; the notice waits for the next fixed step.
  EXPECT_EQ(main().bankroll, 40.0f);
  EXPECT_EQ(named("BankrollAmount")->get<engine::Text>()->text, "$40");
  const AppStats file = saved();
  EXPECT_EQ(file.currentChipStack, 40.0f);
  EXPECT_EQ(file.adsForChips, 1);
  EXPECT_EQ(file.playModeStats->totalChipsFromAds, 40);
  EXPECT_FALSE(named("chipsAddedDisplay"));
  // One "Loading Ad" line for the first load; the reload after the video writes none.
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"ads-load rewardedVideo", "ads-show rewardedVideo",
                                                  "ads-load rewardedVideo"}));
  const std::vector<std::string> lines = logs.texts();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Loading Ad: rewardedVideo"), 1);
  run->frame();
  EXPECT_TRUE(named("chipsAddedDisplay"));
  EXPECT_EQ(audio->played.back(), "achievement");
  run->seconds(1.9);
  EXPECT_TRUE(named("chipsAddedDisplay"));
  EXPECT_TRUE(named("OutOfChipsDisplay"));
  run->seconds(0.15);
  EXPECT_FALSE(named("chipsAddedDisplay"));
  EXPECT_FALSE(named("OutOfChipsDisplay"));
  EXPECT_FALSE(main().PlayerOutOfChips || main().PlayerStartedOutOfChips);
  press("getChipsCloseBtnPress");
  EXPECT_FALSE(menu().menuOpen || named("menuBG") || named("getChipsDisplay"));
  untilBetting();
  EXPECT_EQ(stats().totalNumSessions, 1);
  EXPECT_TRUE(main().stopwatch && main().stopwatch->isRunning());
}

TEST_F(RewardedVideo, ACoolDownOfFortyFiveSecondsFollowsACompletedVideo) {
  AppController::app->currentChipStack = 0;
  openTable();
  openGetChips();
  watch();
  EXPECT_FALSE(AppController::app->allowAdForChips);
  run->seconds(1);
  EXPECT_EQ(label(), "Please wait... 44");
  EXPECT_FALSE(watchable());
  run->seconds(43.5);
  EXPECT_EQ(label(), "Please wait... 1");
  EXPECT_FALSE(watchable());
  run->seconds(0.6);
  EXPECT_EQ(label(), "Watch Ad");
  EXPECT_TRUE(watchable());
  watch();
  EXPECT_EQ(main().bankroll, 80.0f);
  EXPECT_EQ(saved().adsForChips, 2);
  EXPECT_EQ(saved().playModeStats->totalChipsFromAds, 80);

  // Once the cool-down is over, the button waits for the next video's load.
  run->seconds(46);
  menu().isAdReady = false;
  run->frame();
  EXPECT_EQ(label(), "Please wait...");
  EXPECT_FALSE(watchable());
}

TEST_F(RewardedVideo, RunningOutDuringPlayStopsTheClockUntilAVideoOpensTheNextBetting) {
  openForBetting(5);
  stackShoe(cards("T96T"));  // 16 against a ten: surrendered, $2.50 back
  press("chipButtonPress 5");
  until([this] { return pressable("betsReadyBtnPress"); }, "the chip lands");
  press("betsReadyBtnPress");
  press("surrenderBtnPress");
  untilNextBetting();
  ASSERT_TRUE(main().PlayerOutOfChips);
  EXPECT_FALSE(main().PlayerStartedOutOfChips);
  EXPECT_FALSE(main().stopwatch->isRunning());
  EXPECT_TRUE(named("OutOfChipsDisplay"));
  EXPECT_EQ(saved().currentChipStack, 2.5f);

  openGetChips();
  watch();
  EXPECT_EQ(saved().currentChipStack, 42.5f);
  run->seconds(2.1);
  EXPECT_FALSE(named("OutOfChipsDisplay"));
  EXPECT_TRUE(main().stopwatch->isRunning());
  press("getChipsCloseBtnPress");
  untilBetting();
  EXPECT_EQ(main().bankroll + chips().Pos2ChipTotal, 42.5f);  // the $5 rebet is on the spot
  EXPECT_EQ(stats().totalNumSessions, 1);                     // the same session goes on
}

TEST_F(RewardedVideo, ASkippedFailedOrUnloadedVideoGivesNothingAndStartsNoCoolDown) {
  const struct {
    const char* name;
    bool loads, showFails;
    Result result;
    const char* logLine;
  } table[] = {
      {"skipped", true, false, Result::Skipped, nullptr},
      {"ended undetermined", true, false, Result::Unknown, nullptr},
      {"failed", true, true, Result::Completed, "Error showing Ad Unit rewardedVideo: UNKNOWN - show failed"},
      {"not loaded", false, false, Result::Completed,
       "Error loading Ad Unit rewardedVideo: UNKNOWN - no fill"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    ads->loadSucceeds = row.loads;
    ads->showFails = row.showFails;
    ads->showResult = row.result;
    AppController::app->currentChipStack = 0;
    openTable();
    openGetChips();
    EXPECT_EQ(label(), row.loads ? "Watch Ad" : "Please wait...");
    const int shows = calls("ads-show rewardedVideo"), loads = calls("ads-load rewardedVideo");
    if (row.loads)
      watch();
    else
      menu().watchAdBtnPress();  // not pressable, and it would do nothing
    run->seconds(3);
    EXPECT_EQ(calls("ads-show rewardedVideo"), shows + (row.loads ? 1 : 0));
    EXPECT_EQ(calls("ads-load rewardedVideo"), loads);  // no reload
    EXPECT_EQ(main().bankroll, 0.0f);
    EXPECT_TRUE(main().PlayerOutOfChips && named("OutOfChipsDisplay"));
    EXPECT_TRUE(AppController::app->allowAdForChips);
    EXPECT_EQ(watchable(), row.loads);
    EXPECT_EQ(stats().totalChipsFromAds, 0);
    // Nothing was saved either: this first start has written no file yet.
    EXPECT_FALSE(engine->platformServices.files->fileExists(testing_support::kTableSaveFile));
    if (row.logLine) {
      EXPECT_TRUE(logs.contains(row.logLine));
    }
  }
  // An answer about another placement changes nothing either.
  ads->loadSucceeds = true;
  menu().isAdReady = false;
  menu().onAdLoaded("interstitial");
  menu().onAdShowComplete("interstitial", Result::Completed);
  EXPECT_FALSE(menu().isAdReady);
  EXPECT_EQ(main().bankroll, 0.0f);
}

TEST_F(RewardedVideo, AVideoDuringBettingOrARoundAddsFortyAndKeepsTheStakesInTheSavedStack) {
  openForBetting();
  press("chipButtonPress 25");
  until([this] { return pressable("betsReadyBtnPress"); }, "the chip lands");
  EXPECT_EQ(AppController::app->currentChipStack, 1000.0f);  // the $25 on the spot is not spent yet
  openGetChips();
  watch();
  EXPECT_EQ(main().bankroll, 1015.0f);
  EXPECT_EQ(saved().currentChipStack, 1040.0f);
  EXPECT_TRUE(main().playerBetting);
  press("getChipsCloseBtnPress");

  stackShoe(cards("T79T"));
  press("betsReadyBtnPress");
  run->frame();
  EXPECT_EQ(saved().currentChipStack, 1015.0f);
  run->seconds(46);  // past the cool-down, the round waits for the player
  ASSERT_TRUE(main().playerActing);
  openGetChips();
  watch();
  EXPECT_EQ(main().bankroll, 1055.0f);
  EXPECT_EQ(saved().currentChipStack, 1055.0f);
  run->seconds(2.1);
  EXPECT_TRUE(main().playerActing);  // nothing else changed
  EXPECT_FALSE(main().PlayerOutOfChips);
}

TEST_F(RewardedVideo, AVideoInPracticeCountsItsChipsButLeavesThePracticeBankrollOutOfTheFile) {
  openPractice(PlayModeCCTraining);
  const float practice = main().bankroll;
  menu().onAdShowComplete("rewardedVideo", Result::Completed);
  EXPECT_EQ(main().bankroll, practice);
  const AppStats file = saved();
  EXPECT_EQ(file.currentChipStack, 1040.0f);
  EXPECT_EQ(file.playModeStats->totalChipsFromAds, 40);
}

}  // namespace
