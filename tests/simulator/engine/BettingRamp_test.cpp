/*
 * Checks how nine ramp steps map onto the 25 entries of betRampList, first by reading the presets
 * through stepLabel, then by pressing steps and inspecting the entries written. Step 0 covers
 * entries 0 to 2, steps 1 to 7 own one entry each (step j is entry j + 2), and step 8 covers
 * entries 10 to 24.
 */
#include "simulator/engine/BettingRamp.h"

#include <gtest/gtest.h>

namespace {
std::array<int, 9> labels(const BettingRamp& ramp) {
  std::array<int, 9> shown{};
  for (int j = 0; j < 9; ++j) shown[j] = ramp.stepLabel(j);
  return shown;
}
}  // namespace

TEST(BettingRampTest, Presets) {
  EXPECT_EQ(labels(BettingRamp()), (std::array<int, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(BettingRamp::preset(0).betRampList, BettingRamp().betRampList);
  EXPECT_EQ(labels(BettingRamp::preset(1)), (std::array<int, 9>{0, 0, 1, 3, 5, 7, 9, 10, 10}));
  EXPECT_EQ(labels(BettingRamp::preset(2)), (std::array<int, 9>{0, 0, 1, 4, 7, 12, 15, 18, 20}));
  EXPECT_EQ(labels(BettingRamp::preset(3)), (std::array<int, 9>{0, 0, 20, 20, 20, 20, 20, 20, 20}));
  // A number past the last preset, here 7, gives the same ramp as preset 3.
  EXPECT_EQ(BettingRamp::preset(7).betRampList, BettingRamp::preset(3).betRampList);
  const std::array<int, 25> one{0,  0,  0,  0,  1,  3,  5,  7,  9,  10, 10, 10, 10,
                                10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
  EXPECT_EQ(BettingRamp::preset(1).betRampList, one);
  EXPECT_EQ(BettingRamp::preset(2).betRampList[24], 20);
  // Entries 3 and 4 belong to steps 1 and 2, where the labels jump from 0 to 20.
  EXPECT_EQ(BettingRamp::preset(3).betRampList[3], 0);
  EXPECT_EQ(BettingRamp::preset(3).betRampList[4], 20);
}

TEST(BettingRampTest, StepPressesWriteTheirEntries) {
  BettingRamp ramp = BettingRamp::preset(1);
  EXPECT_EQ(ramp.BettingRampButtonPress(0, "0"), 1);
  EXPECT_EQ((std::array<int, 4>{ramp.betRampList[0], ramp.betRampList[1], ramp.betRampList[2],
                                ramp.betRampList[3]}),
            (std::array<int, 4>{1, 1, 1, 0}));

  ramp = BettingRamp::preset(2);
  EXPECT_EQ(ramp.BettingRampButtonPress(8, "20"), 0);  // 20 goes back to 0, the table minimum
  for (int k = 10; k < 25; ++k) EXPECT_EQ(ramp.betRampList[k], 0) << k;
  EXPECT_EQ(ramp.betRampList[9], 18);

  ramp = BettingRamp();
  auto before = ramp.betRampList;
  EXPECT_EQ(ramp.BettingRampButtonPress(1, "1"), 2);
  before[3] = 2;
  EXPECT_EQ(ramp.betRampList, before);  // step 1 changes entry 3 alone

  // Entry 6 still holds 1 here, so a press working from the list would give 2.
  EXPECT_EQ(ramp.BettingRampButtonPress(4, "19"), 20);  // the label drives the step, not the list
  EXPECT_EQ(ramp.betRampList[6], 20);
  // Steps run from 0 to 8, so 9 and -1 fall just outside either end.
  EXPECT_FALSE(ramp.BettingRampButtonPress(9, "1"));
  EXPECT_FALSE(ramp.BettingRampButtonPress(-1, "1"));
}
