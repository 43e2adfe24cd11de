#pragma once
// The number forms of the simulator's results: counts grouped by thousands, money amounts with
// grouped whole parts and at most three decimals, and the general forms of floats (7 significant
// digits) and doubles (15). None ever writes an exponent, and none writes "-0".

#include <string>

/// Plain decimal below 1,000 (every negative number too); else grouped by "," into two or three
/// groups, the millions not grouped further: 1005 -> "1,005", 1234567890 -> "1234,567,890".
[[nodiscard]] std::string intToString(int num);

/// A money amount: "-" for a negative, the whole part in up to four groups, then the fraction
/// rounded half to even to 3 decimals without its "0" (".125"); a fraction that rounds to 1
/// carries into the whole part. 1234.0004 -> "1,234", -0.125 -> "-0.125".
[[nodiscard]] std::string doubleToString(double num);

/// As doubleToString for a float, the whole part grouped as intToString groups it.
[[nodiscard]] std::string floatToString(float num);

/// A float in at most 7 significant digits, trailing zeros dropped: 12.5f -> "12.5".
[[nodiscard]] std::string floatForm(float value);

/// A double in at most 15 significant digits, trailing zeros dropped.
[[nodiscard]] std::string doubleForm(double value);
