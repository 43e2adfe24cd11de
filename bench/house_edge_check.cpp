// Checks the simulator against the published house edge of a cut-card game: 250,000 shoes of 6
// decks, dealer hits soft 17, double after split, no surrender, flat bets, basic strategy. The
// shoes are played as 50 runs of 5,000, whose spread gives the standard error. A first sample must
// lie within 3 standard errors plus 0.03 % of the figure; only if it does not, a second sample is
// taken and judged at 4 standard errors plus 0.03 %. Prints one line per sample; exits 1 on failure.

#include <cmath>
#include <cstdio>

#include "simulator/engine/SimulationRun.h"

namespace {
constexpr double kPublishedHouseEdge = 0.628;  // percent
constexpr int kRuns = 50;
constexpr int kShoesPerRun = 5000;

struct Sample {
  double houseEdge, standardError;  // percent
};

Sample playSample() {
  SimSettings settings;  // the screen's start values: 6 decks, H17, DAS, no surrender, 75 %
  settings.numShoes = kShoesPerRun;
  const SimStrategyChart chart = SimStrategyChart::GenerateStrategyLists(true, true, false, false, false);
  const BettingRamp flat;
  RunOptions options;
  options.engineGap = std::chrono::milliseconds(0);
  double net[kRuns];
  double bets[kRuns];
  double totalNet = 0;
  double totalBets = 0;
  for (int i = 0; i < kRuns; ++i) {
    SimulationRun run(settings, chart, flat, options);
    run.join();
    if (!run.shouldDisplayStats()) {
      std::fprintf(stderr, "house edge check: a run ended without results\n");
      std::exit(1);
    }
    net[i] = run.results().statsdTotal[2];
    bets[i] = run.results().statsdTotal[4];
    totalNet += net[i];
    totalBets += bets[i];
  }
  // The ratio estimate over the runs, with its standard error from their spread.
  const double ratio = totalNet / totalBets;
  double squares = 0;
  for (int i = 0; i < kRuns; ++i) squares += (net[i] - ratio * bets[i]) * (net[i] - ratio * bets[i]);
  const double meanBets = totalBets / kRuns;
  const double standardError = std::sqrt(squares / (kRuns - 1) / kRuns) / meanBets;
  return {-ratio * 100, standardError * 100};
}

bool judge(const Sample& sample, double standardErrors, const char* which) {
  const double allowed = standardErrors * sample.standardError + 0.03;
  const bool pass = std::fabs(sample.houseEdge - kPublishedHouseEdge) <= allowed;
  std::printf(
      "Simulator house edge (%s sample, %d shoes): %.3f%%, standard error %.3f%%, published %.3f%% +- "
      "%.3f%%: %s\n",
      which, kRuns * kShoesPerRun, sample.houseEdge, sample.standardError, kPublishedHouseEdge, allowed,
      pass ? "PASS" : "FAIL");
  return pass;
}
}  // namespace

int main() {
  if (judge(playSample(), 3, "first")) return 0;
  return judge(playSample(), 4, "second") ? 0 : 1;
}
