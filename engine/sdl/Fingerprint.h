#pragma once

// A 64-bit FNV-1a hash over bytes: quick, and stable between runs, so that what it names on disk
// is found again.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine::sdl {

class Fingerprint {
 public:
  void add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  /// A value's bytes (numbers, and plain structs of them without padding).
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void add(const T& value) { add(&value, sizeof value); }
  [[nodiscard]] std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine::sdl
