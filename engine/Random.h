#pragma once
// The engine-wide random generator of the table and the drills. Seeded from the clock at start,
// seedable (--seed) so a scripted run repeats, and scriptable so a test can dictate the draws.

#include <cstdint>
#include <deque>

namespace engine {

namespace random {
/// An integer in [min, max); an empty range (max <= min) gives min.
[[nodiscard]] int range(int min, int max);
/// A float in [min, max], both ends included; reversed ends are accepted.
[[nodiscard]] float range(float min, float max);
void seed(std::uint64_t seed);
/// Queues answers for the next integer draws (each clamped into its call's range), then the
/// generator takes over again. For tests that need a known sequence.
void script(std::deque<int> integers);
void scriptFloats(std::deque<float> unitValues);
/// Drops queued answers.
void clearScript();
}  // namespace random

}  // namespace engine
