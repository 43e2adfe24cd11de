/*
 * Builds the preset ramps and applies single step presses to the 25 entries. A press computes the
 * new value from the label shown, not from the stored entry, so labels must be kept in line with
 * the ramp.
 */
#include "simulator/engine/BettingRamp.h"

#include <algorithm>
#include <charconv>

BettingRamp BettingRamp::preset(int num) {
  BettingRamp ramp;
  auto& e = ramp.betRampList;
  switch (num) {
    case 0:
      break;
    case 1:
      // The braces set entries 0 to 8 and zero the rest, so the fill must follow. Entry 4, a true
      // count of +1, bets 1 unit, and entries from 9 up bet 10.
      e = {0, 0, 0, 0, 1, 3, 5, 7, 9};
      std::fill(e.begin() + 9, e.end(), 10);
      break;
    case 2:
      e = {0, 0, 0, 0, 1, 4, 7, 12, 15, 18};
      std::fill(e.begin() + 10, e.end(), 20);
      break;
    default:
      e = {0, 0, 0, 0};
      std::fill(e.begin() + 4, e.end(), 20);
      break;
  }
  return ramp;
}

std::optional<int> BettingRamp::BettingRampButtonPress(int num, std::string_view shownLabel) {
  if (num < 0 || num >= kSteps) return std::nullopt;
  int shown = 0;
  const auto [end, error] = std::from_chars(shownLabel.data(), shownLabel.data() + shownLabel.size(), shown);
  const bool isNumber = error == std::errc() && end == shownLabel.data() + shownLabel.size();
  // Our labels are always numbers; anything else restarts the step like a label past 20.
  const int value = isNumber && shown <= 19 ? shown + 1 : 0;
  // Step 0 writes entries 0 to 2, step 3 only entry 5, and step 8 entries 10 to 24.
  const int first = num == 0 ? 0 : num + 2;
  const int last = num == kSteps - 1 ? kEntries - 1 : num + 2;
  std::fill(betRampList.begin() + first, betRampList.begin() + last + 1, value);
  return value;
}
