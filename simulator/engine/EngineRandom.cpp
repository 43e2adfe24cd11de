#include "simulator/engine/EngineRandom.h"

#include <atomic>
#include <chrono>
#include <random>

namespace {
std::uint64_t splitMix64(std::uint64_t& x) noexcept {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

EngineRandom::EngineRandom(std::uint64_t seed) noexcept {
  // splitmix64 spreads any seed, 0 included, over a state that is never all zero.
  for (auto& word : state_) word = splitMix64(seed);
}

std::uint64_t EngineRandom::nonRepeatableSeed() {
  static std::atomic<std::uint64_t> calls{0};
  std::random_device device;
  std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  seed ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The counter keeps two engines built in the same instant apart even without device entropy.
  std::uint64_t mix = seed + calls.fetch_add(1, std::memory_order_relaxed) * 0xD1B54A32D192ED03ull;
  return splitMix64(mix);
}
