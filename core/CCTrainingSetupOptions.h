#pragma once

#include <optional>
#include <vector>

/*
 * The practice table's set-up as the player last saved it: shoe size, dealer and doubling rules,
 * surrender, re-split aces, the penetration limits, the starting bankroll, the bet unit and the
 * betting ramp (a bet and a number of hands for each of the 8 true-count steps). Each record owns
 * its own ramp arrays. A ramp read from a save file may be absent, or of another length than 8.
 */
struct CCTrainingSetupOptions {
  int shoeSize = 6;
  bool H17 = true;
  bool DAS = true;
  bool Surrender = false;
  bool RSA = false;
  float minPen = 0.75f;
  float maxPen = 0.86f;
  int startingBankroll = 1000;
  int betUnit = 10;
  std::optional<std::vector<int>> BetRamp = defaultBetRamp();
  std::optional<std::vector<int>> BetRampMultiplier = defaultBetRampMultiplier();

  /// A record with every member zero, false or absent: what a record read from a file starts as.
  [[nodiscard]] static CCTrainingSetupOptions zeroed();

  /// A new array of the default bet per true-count step: -1 sit out, 0 the minimum, n units.
  [[nodiscard]] static std::vector<int> defaultBetRamp() { return {-1, 0, 0, 1, 3, 3, 4, 4}; }

  /// A new array of the default hands per true-count step.
  [[nodiscard]] static std::vector<int> defaultBetRampMultiplier() { return {1, 1, 1, 1, 1, 2, 2, 3}; }

  friend bool operator==(const CCTrainingSetupOptions&, const CCTrainingSetupOptions&) = default;
};
