/*
 * Adds up the results of a run's four engines and derives further figures from the sums. The merge
 * totals the counters, money and tables first and takes percentages only afterwards, so each
 * engine weighs in by its amount of play. The engines must have finished before they are read.
 */
#include "simulator/engine/SimResults.h"

#include "core/cards/NumberText.h"
#include "core/cards/RoundHalfEven.h"
#include "simulator/engine/PlayAShoe.h"

float singlePercent(float a, float b) noexcept {
  // Avoids dividing by zero, so a bucket with no bets or an up-card with no rounds yields 0.
  if (a == 0 || b == 0) return 0;
  return roundHalfEven(a / b * 100.0f, 3);
}

float doublePercent(double a, double b) noexcept {
  if (a == 0 || b == 0) return 0;
  return static_cast<float>(roundHalfEven(a / b * 100.0, 3));
}

SimResults SimResults::merge(const std::array<const PlayAShoe*, 4>& engines, double seconds) {
  SimResults r;
  for (const PlayAShoe* e : engines) {
    const auto stats = e->getStats();
    for (std::size_t i = 0; i < stats.size(); ++i) r.statsTotal[i] += stats[i];
  }
  // Starting from engine 0 instead of from 0 lets a best value below 0 or a worst above 0 survive:
  // bests of -20 and -5 give -5.
  r.bestShoeWonLost = engines[0]->getStatsf()[4];
  r.worstShoeWonLost = engines[0]->getStatsf()[5];
  r.largestBet = engines[0]->getLargestBet();
  for (const PlayAShoe* e : engines) {
    const auto f = e->getStatsf();
    if (f[4] > r.bestShoeWonLost) r.bestShoeWonLost = f[4];
    if (f[5] < r.worstShoeWonLost) r.worstShoeWonLost = f[5];
    if (e->getLargestBet() > r.largestBet) r.largestBet = e->getLargestBet();
    const auto d = e->getStatsd();
    for (std::size_t i = 0; i < d.size(); ++i) r.statsdTotal[i] += d[i];
  }
  r.simTime = doubleText15(roundHalfEven(seconds, 2)) + " seconds";

  std::array<double, 17> won{};
  std::array<double, 17> bet{};
  std::array<int, 10> busts{};
  std::array<int, 10> wins{};
  for (const PlayAShoe* e : engines) {
    const auto& occ = e->getCountOcc().trueCountOcc;
    const auto& lists = e->getTrueCountLists();
    for (int i = 0; i < 17; ++i) {
      r.trueCountOccs[i] += occ[i];
      won[i] += lists.trueCountBetWinLose[i];
      bet[i] += lists.trueCountBetTotals[i];
    }
    const auto& showing = e->getDealerShowing();
    for (int u = 0; u < 10; ++u) {
      r.dealerShowingOcc[u] += showing.dealerShowingOcc[u];
      busts[u] += showing.dealerShowingBust[u];
      wins[u] += showing.dealerShowingPWin[u];
    }
  }
  // The sums stay in double until here, where the percentage is formed in single precision.
  for (int i = 0; i < 17; ++i)
    r.trueCountEVs[i] = singlePercent(static_cast<float>(won[i]), static_cast<float>(bet[i]));
  for (int u = 0; u < 10; ++u) {
    const auto rounds = static_cast<float>(r.dealerShowingOcc[u]);
    r.dealerShowingBust[u] = singlePercent(static_cast<float>(busts[u]), rounds);
    r.dealerShowingPWin[u] = singlePercent(static_cast<float>(wins[u]), rounds);
  }
  // All money bet over hands played, with split hands counted separately: 1,000 over 80 hands
  // gives 12.5.
  r.avgBet = static_cast<float>(roundHalfEven(r.statsdTotal[3] / r.statsTotal[7], 3));
  return r;
}
