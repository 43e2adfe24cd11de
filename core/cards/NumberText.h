#pragma once
// Every number the player reads goes through here: the shortest form that reads back as the
// same value, in fixed notation with "." (never an exponent), and negative zero as "0".

#include <string>

/// Shortest fixed form of a single-precision value: 100000 -> "100000", 1012.5f -> "1012.5".
[[nodiscard]] std::string floatText(float value);

/// Shortest fixed form of a double.
[[nodiscard]] std::string doubleText(double value);

/// A double in at most 15 significant digits (as the general form of many runtimes prints it),
/// then in its shortest fixed form: 0.1 + 0.2 -> "0.3".
[[nodiscard]] std::string doubleText15(double value);

/// "$" followed by floatText(value): the form of every bankroll and stake.
[[nodiscard]] std::string moneyText(float value);
