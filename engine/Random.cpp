/*
 * Draws integers and floats from one generator shared by the whole process, with queues of
 * scripted answers that take precedence over it. Each range overload looks at its own queue first
 * and calls the generator only when that queue is empty, so a scripted draw does not advance the
 * generator's state.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine::random {
namespace {
// splitmix64 seeding into xoshiro128**: fast, small state, good enough for shuffles.
struct Generator {
  std::uint32_t s[4];
  void seed(std::uint64_t x) {
    for (auto& v : s) {
      x += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      v = static_cast<std::uint32_t>(z ^ (z >> 31));
    }
  }
  // k must stay within 1 to 31, since shifting a 32-bit value by 32 is undefined.
  static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  std::uint32_t next() {
    const std::uint32_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
  }
};

Generator& generator() {
  // The clock seeds it on the first call; seed() then overwrites all four words, so the same value
  // repeats the same draws.
  static Generator g = [] {
    Generator x{};
    x.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return x;
  }();
  return g;
}
std::deque<int> scriptedInts;
std::deque<float> scriptedFloats;
}  // namespace

int range(int min, int max) {
  // Returns before the queue is read, so an empty range uses up no scripted answer.
  if (max <= min) return min;
  if (!scriptedInts.empty()) {
    int v = scriptedInts.front();
    scriptedInts.pop_front();
    return v < min ? min : (v >= max ? max - 1 : v);
  }
  // Widening to 64 bits first keeps max - min from overflowing int. With min 3 and max 7 the span
  // is 4, and a draw of 0x80000000 gives r = 2, so the result is 5.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift keeps the draw unbiased enough for ranges far below 2^32.
  const std::uint64_t r = (static_cast<std::uint64_t>(generator().next()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(r));
}

float range(float min, float max) {
  float u;
  if (!scriptedFloats.empty()) {
    u = scriptedFloats.front();
    scriptedFloats.pop_front();
  } else {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    u = static_cast<float>(generator().next() >> 8) / 16777215.0f;
  }
  if (u >= 1.0f) return max;  // both ends are reachable exactly
  if (u <= 0.0f) return min;
  return min + (max - min) * u;
}

void seed(std::uint64_t value) { generator().seed(value); }
void script(std::deque<int> integers) { scriptedInts = std::move(integers); }
void scriptFloats(std::deque<float> unitValues) { scriptedFloats = std::move(unitValues); }
void clearScript() {
  scriptedInts.clear();
  scriptedFloats.clear();
}
}  // namespace engine::random
