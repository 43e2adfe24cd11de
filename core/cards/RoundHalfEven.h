#pragma once
// The one rounding of the app: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4),
// never away from zero as std::round does.

/// Rounds to a whole number, halves to even.
[[nodiscard]] float roundHalfEven(float value) noexcept;
[[nodiscard]] double roundHalfEven(double value) noexcept;

/// Rounds to `decimals` places (0..15), halves to even, by scaling with a power of ten.
[[nodiscard]] float roundHalfEven(float value, int decimals) noexcept;
[[nodiscard]] double roundHalfEven(double value, int decimals) noexcept;
