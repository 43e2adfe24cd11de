/*
 * Checks the engine's random numbers: range limits for ints and floats, repeatable seeds, and
 * scripted values that replace chance in tests. The int and float forms treat their upper end and
 * reversed ends differently.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(RandomTest, IntegerRangeCoversMinToMaxExclusiveAndEmptyGivesMin) {
  engine::random::seed(7);
  std::set<int> seen;
  // With four possible values, 2000 draws make it practically impossible to miss one by chance.
  for (int i = 0; i < 2000; ++i) {
    const int v = engine::random::range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(engine::random::range(5, 5), 5);
  // Reversed int ends count as an empty range and give the first argument, not the smaller one.
  EXPECT_EQ(engine::random::range(5, 2), 5);
  EXPECT_EQ(engine::random::range(0, 1), 0);
}

TEST(RandomTest, FloatRangeIncludesBothEndsAndAcceptsReversedEnds) {
  // Scripted floats are fractions of the way from the first argument to the second, so 0 with
  // reversed ends gives 0.85, and 0.5 between 2 and 4 gives 3.
  engine::random::scriptFloats({0.0f, 1.0f, 0.0f, 1.0f, 0.5f});
  EXPECT_EQ(engine::random::range(0.75f, 0.85f), 0.75f);
  EXPECT_EQ(engine::random::range(0.75f, 0.85f), 0.85f);
  EXPECT_EQ(engine::random::range(0.85f, 0.75f), 0.85f);
  EXPECT_EQ(engine::random::range(0.85f, 0.75f), 0.75f);
  EXPECT_FLOAT_EQ(engine::random::range(2.0f, 4.0f), 3.0f);
  engine::random::seed(11);
  for (int i = 0; i < 1000; ++i) {
    const float v = engine::random::range(0.85f, 0.75f);
    ASSERT_GE(v, 0.75f);
    ASSERT_LE(v, 0.85f);
  }
}

TEST(RandomTest, SeedRepeatsAndScriptDictatesIntegers) {
  engine::random::seed(42);
  const int a = engine::random::range(0, 1000000);
  engine::random::seed(42);
  EXPECT_EQ(engine::random::range(0, 1000000), a);
  engine::random::script({2, 99, -4});
  EXPECT_EQ(engine::random::range(0, 10), 2);
  EXPECT_EQ(engine::random::range(0, 10), 9);  // clamped into the call's range
  EXPECT_EQ(engine::random::range(0, 10), 0);
  // The script belongs to the generator, not to this test, so it is removed before other tests
  // draw.
  engine::random::clearScript();
}
