/*
 * Runs wrapLines over a table of texts and widths with a simple measuring function in place of a
 * font, so each break can be worked out by hand.
 */
#include "engine/sdl/TextWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextWrapTest, LinesBreakAtLineBreaksAndBetweenWordsThatWouldNotFit) {
  // Ten pixels a character.
  const auto width = [](const std::string& s) { return static_cast<float>(s.size()) * 10; };
  struct Case {
    std::string text;
    float maxWidth;
    std::vector<std::string> lines;
  };
  // A width of 0 sets no limit. "Hit or stand" measures 120 and fits exactly; "stand", at 50,
  // stays whole even within 30.
  const Case cases[] = {
      {"Hit or stand", 0, {"Hit or stand"}},
      {"Hit or stand", 120, {"Hit or stand"}},
      {"Hit or stand", 110, {"Hit or", "stand"}},
      {"Hit or stand", 30, {"Hit", "or", "stand"}},
      {"Dealer\nstands on 17", 0, {"Dealer", "stands on 17"}},
      {"Dealer\nstands on 17", 90, {"Dealer", "stands on", "17"}},
      {"One\n\nTwo", 100, {"One", "", "Two"}},
      {"", 100, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::sdl::wrapLines(c.text, c.maxWidth, width), c.lines) << c.text;
}

}  // namespace
