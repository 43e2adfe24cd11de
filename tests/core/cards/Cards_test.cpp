/*
 * Checks the small helpers beneath the card game: reading a card's properties from its id,
 * rounding halves to even, writing numbers as text and shuffling a list. The tests are independent
 * of each other and use fixed inputs, with a scripted generator for the shuffle, so the results
 * are exact.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>

#include "core/cards/CardId.h"
#include "core/cards/NumberText.h"
#include "core/cards/RoundHalfEven.h"
#include "core/cards/ShuffleList.h"

// An id is the deck number times 100 plus a picture index from 0 to 51. Rank is the picture modulo
// 13 and suit is the picture divided by 13, so 351 is picture 51 with rank 12 and suit 3.
TEST(CardIdTest, RankSuitValueAndCountFollowThePictureIndex) {
  struct Case {
    CardId id;
    int rank, suit, value, hiLo;
  };
  const Case cases[] = {
      {0, 0, 0, 2, 1},                          // deck 0, the 2 of the first suit
      {4, 4, 0, 6, 1},                          // 6 is the last low card
      {5, 5, 0, 7, 0},                          // 7..9 are neutral
      {7, 7, 0, 9, 0},      {8, 8, 0, 10, -1},  // T
      {11, 11, 0, 10, -1},                      // K
      {12, 12, 0, 11, -1},                      // ace
      {13, 0, 1, 2, 1},                         // second suit starts again at the 2
      {351, 12, 3, 11, -1},                     // deck 3, picture 51: the ace of the last suit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rankIndex(c.id), c.rank) << c.id;
    EXPECT_EQ(suitIndex(c.id), c.suit) << c.id;
    EXPECT_EQ(cardValue(c.id), c.value) << c.id;
    EXPECT_EQ(HiLoTag(c.id), c.hiLo) << c.id;
  }
  EXPECT_EQ(spriteIndex(351), 51);
}

TEST(CardIdTest, AFullDeckCountsToZero) {
  int sum = 0;
  // Deck 7. Each suit has five cards of +1, three of 0 and five of -1, so the sum is zero.
  for (int i = 0; i < 52; ++i) sum += HiLoTag(700 + i);
  EXPECT_EQ(sum, 0);
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
  const std::array<std::pair<double, double>, 9> cases{{{0.5, 0},
                                                        {1.5, 2},
                                                        {2.5, 2},
                                                        {3.5, 4},
                                                        {-0.5, -0.0},
                                                        {-1.5, -2},
                                                        {-2.5, -2},
                                                        {2.4999, 2},
                                                        {2.5001, 3}}};
  // Negative zero compares equal to zero, so the -0.5 case does not check the sign of the result.
  for (auto [in, out] : cases) {
    EXPECT_EQ(roundHalfEven(in), out) << in;
    EXPECT_EQ(roundHalfEven(static_cast<float>(in)), static_cast<float>(out)) << in;
  }
}

TEST(RoundHalfEvenTest, ToDecimals) {
  // Not a tie: 1234.5678 hundredths go up to 1235. A real tie is 0.375, where 37.5 goes to the
  // even 38.
  EXPECT_DOUBLE_EQ(roundHalfEven(12.345678, 2), 12.35);
  EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);  // exactly representable half
  EXPECT_DOUBLE_EQ(roundHalfEven(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(roundHalfEven(66.6666, 0), 67);
  // 5062.5 thousandths is an exact tie in float and goes down to the even 5062.
  EXPECT_FLOAT_EQ(roundHalfEven(5.0625f, 3), 5.062f);
  EXPECT_FLOAT_EQ(roundHalfEven(84.37f, 0), 84.0f);
}

TEST(NumberTextTest, ShortestFixedFormWithoutExponent) {
  EXPECT_EQ(floatText(100000.0f), "100000");
  EXPECT_EQ(floatText(1012.5f), "1012.5");
  EXPECT_EQ(floatText(0.1f), "0.1");  // float shortest form, not the widened double's digits
  EXPECT_EQ(floatText(1e-5f), "0.00001");
  EXPECT_EQ(floatText(3e10f), "30000000000");
  EXPECT_EQ(floatText(-0.0f), "0");
  EXPECT_EQ(floatText(-12.25f), "-12.25");
  EXPECT_EQ(moneyText(40.0f), "$40");
  // Money is not padded to two decimals.
  EXPECT_EQ(moneyText(1037.5f), "$1037.5");
  // The shortest text that reads back to the same double needs 17 digits here; the 15-digit form
  // below rounds the error away.
  EXPECT_EQ(doubleText(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(doubleText15(0.1 + 0.2), "0.3");
  EXPECT_EQ(doubleText15(-0.0), "0");
  EXPECT_EQ(doubleText15(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(doubleText15(123456789012.5), "123456789012.5");
  EXPECT_EQ(doubleText15(1e-7), "0.0000001");
}

TEST(ShuffleListTest, FollowsTheLoopExactly) {
  // A generator that always answers 0 moves the first item to the end at each step.
  std::vector<int> items{1, 2, 3, 4};
  std::vector<int> asked;
  shuffleList(items, [&](int n) {
    asked.push_back(n);
    return 0;
  });
  // The last draw, with n=1, can only swap an item with itself, yet it still takes a number from
  // the generator. Leaving it out would shift every later draw of a seeded run.
  EXPECT_EQ(asked, (std::vector<int>{4, 3, 2, 1}));
  // n=4: swap(0,3) -> 4 2 3 1; n=3: swap(0,2) -> 3 2 4 1; n=2: swap(0,1) -> 2 3 4 1; n=1: swap(0,0)
  EXPECT_EQ(items, (std::vector<int>{2, 3, 4, 1}));
}
