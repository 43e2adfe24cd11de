#pragma once
// The merged results of one run: the four engines' counters, money totals, best and worst shoe,
// largest and average bet, playing time, and the true-count and up-card tables with their
// percentages. Built once by the run thread after every worker has ended, then only read.

#include <array>
#include <string>

class PlayAShoe;

struct SimResults {
  /// Sums of the engines' counters, entries as PlayAShoe::getStats gives them.
  std::array<int, 26> statsTotal{};
  /// Won, lost, net, all money bet, initial bets.
  std::array<double, 5> statsdTotal{};
  /// "12.34 seconds": the playing time rounded to hundredths.
  std::string simTime;
  float avgBet = 0;
  float largestBet = 0;
  float bestShoeWonLost = 0;
  float worstShoeWonLost = 0;
  /// By true count -8 or less, -7 ... +7, +8 or more.
  std::array<int, 17> trueCountOccs{};
  /// Net in percent of the initial bets at that true count.
  std::array<float, 17> trueCountEVs{};
  /// By up-card 2 to 9, ten, ace: rounds dealt, and busts and player wins in percent of them.
  std::array<int, 10> dealerShowingOcc{};
  std::array<float, 10> dealerShowingBust{};
  std::array<float, 10> dealerShowingPWin{};

  bool operator==(const SimResults&) const = default;

  /// Merges four engines whose workers have ended; `seconds` is the playing time.
  [[nodiscard]] static SimResults merge(const std::array<const PlayAShoe*, 4>& engines, double seconds);
};

/// a / b x 100 in single precision, rounded half to even to 3 decimals; 0 when a or b is 0.
[[nodiscard]] float singlePercent(float a, float b) noexcept;
/// The same in double precision, stored as a float.
[[nodiscard]] float doublePercent(double a, double b) noexcept;
