/*
 * Rounds through std::rint, either directly or, for decimal places, by scaling up, rounding and
 * scaling back in the caller's own precision. For example, 0.125 to 2 places becomes 12.5, then
 * 12, then 0.12.
 */
#include "core/cards/RoundHalfEven.h"

#include <cmath>

namespace {
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// rint honours the current rounding mode, which the app never changes from to-nearest-even.
template <class T>
T scaledRound(T value, int decimals) noexcept {
  if (decimals <= 0) return std::rint(value);
  // The table of powers ends at 1e15, so larger requests use its last entry.
  if (decimals > 15) decimals = 15;
  const T power = static_cast<T>(kPowersOfTen[decimals]);
  const T scaled = value * power;
  // If scaling overflows, or the input is infinite or NaN, the input comes back unchanged.
  if (!std::isfinite(scaled)) return value;
  return std::rint(scaled) / power;
}
}  // namespace

float roundHalfEven(float value) noexcept { return std::rint(value); }
double roundHalfEven(double value) noexcept { return std::rint(value); }
float roundHalfEven(float value, int decimals) noexcept { return scaledRound(value, decimals); }
double roundHalfEven(double value, int decimals) noexcept { return scaledRound(value, decimals); }
