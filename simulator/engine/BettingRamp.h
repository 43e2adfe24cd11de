#pragma once
// The simulator's betting ramp: 25 entries in bet units, entry k for a true count of k - 3 (0 means
// a bet of the table minimum). Nine step buttons edit it, step j showing entry j + 2, the first
// step also writing the entries below it and the last every entry above it; four presets replace it.

#include <array>
#include <optional>
#include <string_view>

class BettingRamp {
 public:
  static constexpr int kEntries = 25;
  static constexpr int kSteps = 9;

  /// A ramp of one unit at every count (as the screen builds it, and as preset 0).
  BettingRamp() { betRampList.fill(1); }

  std::array<int, kEntries> betRampList;

  /// The ramp of preset `num`: 0 flat, 1 and 2 spreads to 10 and 20 units, 3 (and any other
  /// number) 20 units from a true count of +1.
  [[nodiscard]] static BettingRamp preset(int num);

  /// The number step `step` (0..8) shows: entry step + 2.
  [[nodiscard]] int stepLabel(int step) const noexcept { return betRampList[step + 2]; }

  /// A press on step `num` that shows `shownLabel`: the step goes one up from the label, from 20
  /// back to 0, and writes its entries. Returns the new label; a step outside 0..8 changes nothing.
  std::optional<int> BettingRampButtonPress(int num, std::string_view shownLabel);
};
