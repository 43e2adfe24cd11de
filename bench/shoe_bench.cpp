// One shoe engine playing shoes on the simulator's default rules, with and without index plays,
// reporting rounds and hands per second of the one thread that drives it.

#include <benchmark/benchmark.h>

#include "simulator/engine/PlayAShoe.h"
#include "simulator/engine/SimulationRun.h"

namespace {
void BM_PlayShoes(benchmark::State& state) {
  // The simulator screen's start values: 6 decks at 75 %, H17, DAS, 3 splits, flat $5 bets.
  SimSettings screen;
  screen.useIndexes = state.range(0) != 0;
  const ShoeSettings settings = SimulationRun::shoeSettings(
      screen, SimStrategyChart::GenerateStrategyLists(true, true, false, false, false), BettingRamp());
  constexpr int kShoesPerEngine = 1000;
  std::uint64_t seed = 1;
  double rounds = 0;
  double hands = 0;
  for (auto _ : state) {
    PlayAShoe engine(settings, kShoesPerEngine, seed++);
    engine.startShoe();
    const auto stats = engine.getStats();
    rounds += stats[16];
    hands += stats[7];
    benchmark::DoNotOptimize(stats);
  }
  state.counters["rounds/s"] = benchmark::Counter(rounds, benchmark::Counter::kIsRate);
  state.counters["hands/s"] = benchmark::Counter(hands, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayShoes)->ArgName("indexes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace
