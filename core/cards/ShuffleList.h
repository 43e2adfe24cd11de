#pragma once
// The one shuffle of the app, step for step, so a seeded generator deals a known shoe:
// n = count; while n > 0: j = random in [0, n); n -= 1; swap items j and n.

#include <utility>
#include <vector>

/// `randomBelow(n)` returns an integer in [0, n).
template <class T, class RandomBelow>
void shuffleList(std::vector<T>& list, RandomBelow&& randomBelow) {
  int n = static_cast<int>(list.size());
  while (n > 0) {
    const int j = randomBelow(n);
    n -= 1;
    std::swap(list[j], list[n]);
  }
}
