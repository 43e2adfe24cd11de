/*
 * Parses in one pass: trims blanks, takes one sign, then accumulates digits in 64 bits and checks
 * the range.
 */
#include "core/cards/TypedNumber.h"

#include <cstdint>

namespace {
bool isBlank(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

std::optional<int> parseTypedInt(std::string_view text) noexcept {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Catches blank text and a lone sign.
  if (text.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // One above the largest int, so that -2147483648 gets through. Checking at each digit also
    // keeps long input from overflowing the 64-bit sum.
    if (magnitude > 2147483648LL) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > 2147483647LL) return std::nullopt;
  return static_cast<int>(value);
}
