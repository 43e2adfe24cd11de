#include "simulator/engine/SimNumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/cards/NumberText.h"
#include "core/cards/RoundHalfEven.h"

namespace {
// Groups of three digits from the right, at most `maxGroups`, the first taking what is left.
std::string grouped(std::uint64_t whole, int maxGroups) {
  std::string tail;
  int groups = 1;
  while (whole >= 1000 && groups < maxGroups) {
    char group[8];
    std::snprintf(group, sizeof group, ",%03u", static_cast<unsigned>(whole % 1000));
    tail.insert(0, group);
    whole /= 1000;
    ++groups;
  }
  return std::to_string(whole) + tail;
}

std::string amountText(bool negative, double whole, double fraction, int maxGroups) {
  if (fraction != 0) fraction = roundHalfEven(fraction, 3);
  if (fraction >= 1) {
    whole += 1;
    fraction = 0;
  }
  // Past 2^64 no grouping is meaningful; such amounts never come out of a run.
  const std::string wholeText = whole < 18446744073709551616.0
                                    ? grouped(static_cast<std::uint64_t>(whole), maxGroups)
                                    : doubleText15(whole);
  const std::string fractionText = fraction == 0 ? "" : doubleText15(fraction).substr(1);
  if (wholeText == "0" && fractionText.empty()) return "0";
  return (negative ? "-" : "") + wholeText + fractionText;
}
}  // namespace

std::string intToString(int num) {
  if (num < 1000) return std::to_string(num);
  return grouped(static_cast<std::uint64_t>(num), 3);
}

std::string doubleToString(double num) {
  if (!std::isfinite(num)) return doubleText15(num);
  const double magnitude = std::fabs(num);
  const double whole = std::trunc(magnitude);
  return amountText(num < 0, whole, magnitude - whole, 4);
}

std::string floatToString(float num) {
  if (!std::isfinite(num)) return floatText(num);
  const float magnitude = std::fabs(num);
  const float whole = std::trunc(magnitude);
  return amountText(num < 0, whole, magnitude - whole, 3);
}

std::string floatForm(float value) {
  if (!std::isfinite(value)) return floatText(value);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(value));
  // Seven digits read back as one double, whose shortest fixed form is those digits.
  return doubleText(std::strtod(digits, nullptr));
}

std::string doubleForm(double value) { return doubleText15(value); }
