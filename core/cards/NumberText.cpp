#include "core/cards/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
template <class T>
std::string shortestFixed(T value) {
  if (value == 0) return "0";  // also turns -0 into "0"
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The shortest digits come from the scientific form; written out in fixed notation they
  // read back as the same value (3e10f -> "30000000000", not its exact "30000001024").
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string scientific(buffer, result.ptr);
  const auto e = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const int pointAt = exponent + 1;  // digits before the decimal point
  std::string text = negative ? "-" : "";
  if (pointAt <= 0) {
    text += "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  } else if (pointAt >= static_cast<int>(digits.size())) {
    text += digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
  } else {
    text += digits.substr(0, pointAt) + "." + digits.substr(pointAt);
  }
  return text;
}
}  // namespace

std::string floatText(float value) { return shortestFixed(value); }

std::string doubleText(double value) { return shortestFixed(value); }

std::string doubleText15(double value) {
  if (!std::isfinite(value)) return shortestFixed(value);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  // A 15-digit decimal survives the trip through double, so its shortest form is those digits.
  return shortestFixed(std::strtod(buffer, nullptr));
}

std::string moneyText(float value) { return "$" + floatText(value); }
