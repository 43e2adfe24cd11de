#pragma once
// Raising the counts the save file keeps. A loaded file may hold any number, the largest int
// among them, so a count stops there instead of overflowing.

#include <limits>

/// Adds `by` (not negative) to a saved count, stopping at the largest int.
inline void countUp(int& count, int by = 1) noexcept {
  constexpr int kMost = std::numeric_limits<int>::max();
  count = count > kMost - by ? kMost : count + by;
}

/// Moves one from `from` to `to` (a round that stood in one count now stands in the next), unless
/// `to` is at the largest int, where both stay.
inline void moveCount(int& from, int& to) noexcept {
  if (to == std::numeric_limits<int>::max()) return;
  from -= 1;
  to += 1;
}
