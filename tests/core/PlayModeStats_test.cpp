/*
 * Resets a filled record and compares it whole with a new one that carries just the kept figures,
 * so a member wrongly kept or wrongly cleared shows up either way.
 */
#include "core/PlayModeStats.h"

#include <gtest/gtest.h>

#include "tests/support/SaveFileFixtures.h"

namespace {

TEST(PlayModeStatsTest, ResetKeepsOnlyTheChipsFromVideosAndTheBotsFigures) {
  PlayModeStats stats = fixtures::everyStatSet();
  // With zeros here, keeping and clearing would look the same.
  ASSERT_EQ(stats.totalChipsFromAds, 80);
  ASSERT_EQ(stats.bot_CCHandsPlayed, 12);
  stats.resetMainStats();

  PlayModeStats expected;
  expected.totalChipsFromAds = 80;
  expected.bot_ploppyHandsPlayed = 135;
  expected.bot_BSHandsPlayed = 136;
  expected.bot_CCHandsPlayed = 12;
  expected.bot_ploppyWonLoss = -138.5;
  expected.bot_BSWonLoss = -0.0;
  expected.bot_CCWonLoss = fixtures::everyStatSet().bot_CCWonLoss;
  expected.bot_ploppyTotalWager = 141.75;
  expected.bot_BSTotalWager = 142.875;
  expected.bot_CCTotalWager = 143.0625;
  EXPECT_TRUE(stats == expected);
}

}  // namespace
