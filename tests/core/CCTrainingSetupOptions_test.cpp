/*
 * Pins the two ways to get a set-up record: default construction gives a complete practice set-up,
 * while zeroed() gives a blank one with its numbers 0, its flags false and both ramps absent.
 */
#include "core/CCTrainingSetupOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(CCTrainingSetupOptionsTest, ANewSetUpHasThePracticeDefaults) {
  const CCTrainingSetupOptions o;
  EXPECT_EQ(o.shoeSize, 6);
  EXPECT_TRUE(o.H17);
  EXPECT_TRUE(o.DAS);
  EXPECT_FALSE(o.Surrender);
  EXPECT_FALSE(o.RSA);
  EXPECT_EQ(o.minPen, 0.75f);
  EXPECT_EQ(o.maxPen, 0.86f);
  EXPECT_EQ(o.startingBankroll, 1000);
  EXPECT_EQ(o.betUnit, 10);
  EXPECT_EQ(o.BetRamp, (std::vector<int>{-1, 0, 0, 1, 3, 3, 4, 4}));
  EXPECT_EQ(o.BetRampMultiplier, (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 3}));
}

TEST(CCTrainingSetupOptionsTest, ARecordForReadingHasNoDefaults) {
  const CCTrainingSetupOptions z = CCTrainingSetupOptions::zeroed();
  EXPECT_EQ(z.shoeSize, 0);
  EXPECT_FALSE(z.H17 || z.DAS || z.Surrender || z.RSA);
  EXPECT_EQ(z.minPen, 0.0f);
  EXPECT_EQ(z.maxPen, 0.0f);
  EXPECT_EQ(z.startingBankroll, 0);
  EXPECT_EQ(z.betUnit, 0);
  // Absent is not the same as empty: a ramp of no entries would have a value and fail here.
  EXPECT_FALSE(z.BetRamp.has_value());
  EXPECT_FALSE(z.BetRampMultiplier.has_value());
}

}  // namespace
