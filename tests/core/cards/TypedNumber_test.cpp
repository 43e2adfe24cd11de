/*
 * Checks that typed text becomes an int only when the whole of it, apart from surrounding white
 * space, is one number in range.
 */
#include "core/cards/TypedNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

TEST(TypedNumberTest, WholeNumbersAsTyped) {
  // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
  // int.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"12", 12},
      {" 12 ", 12},
      {"+8", 8},
      {"-5", -5},
      {"\t7\n", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"+", std::nullopt},
      {"12abc", std::nullopt},
      {"1.5", std::nullopt},
      {"250,000", std::nullopt},
      {"1 2", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"3000000000", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parseTypedInt(text), value) << '"' << text << '"';
}
