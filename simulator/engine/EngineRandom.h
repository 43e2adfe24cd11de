#pragma once
// The shoe engine's own random generator: xoshiro256** seeded through splitmix64. Each engine
// owns one, so shuffling needs no lock; a fixed seed makes a run repeatable in tests.

#include <cstdint>

class EngineRandom {
 public:
  /// A generator seeded with `seed`; equal seeds give equal sequences.
  explicit EngineRandom(std::uint64_t seed) noexcept;

  /// A seed that differs between calls, processes and runs (device entropy, clock and a counter).
  [[nodiscard]] static std::uint64_t nonRepeatableSeed();

  /// The next 64 random bits.
  std::uint64_t next() noexcept {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
  }

  /// The next 32 random bits: each 64-bit draw serves two calls.
  std::uint32_t next32() noexcept {
    if (haveSpare_) {
      haveSpare_ = false;
      return spare_;
    }
    const std::uint64_t bits = next();
    spare_ = static_cast<std::uint32_t>(bits);
    haveSpare_ = true;
    return static_cast<std::uint32_t>(bits >> 32);
  }

  /// A uniform integer in [0, n) for n >= 1, without modulo bias (multiply and reject).
  /// Forced inline: the shuffle keeps the generator in registers only when this is inlined.
  [[gnu::always_inline]] int below(int n) noexcept {
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t product = std::uint64_t{next32()} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
      const std::uint32_t threshold = (0u - range) % range;
      while (low < threshold) {
        product = std::uint64_t{next32()} * range;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<int>(product >> 32);
  }

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) noexcept { return (x << k) | (x >> (64 - k)); }

  std::uint64_t state_[4];
  std::uint32_t spare_ = 0;
  bool haveSpare_ = false;
};
