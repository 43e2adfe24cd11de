// One shoe engine playing shoes on the simulator's default rules, with and without index plays,
// reporting rounds and hands per second of the one thread that drives it; and four engines on
// four threads playing a whole 250,000-shoe run of 8 decks at 90 %, as the simulator plays it,
// reporting rounds per second in all and per thread. The README gives the figures measured.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <thread>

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

void BM_FourThreadRun(benchmark::State& state) {
  SimSettings deep;
  deep.numShoes = 250000;
  deep.decksToUse = 8;
  deep.deckPenetration = 90;
  const ShoeSettings settings = SimulationRun::shoeSettings(
      deep, SimStrategyChart::GenerateStrategyLists(true, true, false, false, false), BettingRamp());
  const std::array<int, 4> shoes = SimulationRun::engineShoes(deep.numShoes);
  std::uint64_t seed = 1;
  double rounds = 0;
  for (auto _ : state) {
    // The engines are built outside the timing, as the run's stopwatch leaves them out.
    state.PauseTiming();
    std::array<std::unique_ptr<PlayAShoe>, 4> engines;
    for (int i = 0; i < 4; ++i) engines[i] = std::make_unique<PlayAShoe>(settings, shoes[i], seed++);
    state.ResumeTiming();
    std::array<std::thread, 4> workers;
    for (int i = 0; i < 4; ++i)
      workers[i] = std::thread([engine = engines[i].get()] { engine->startShoe(); });
    for (auto& worker : workers) worker.join();
    for (const auto& engine : engines) rounds += engine->getStats()[16];
  }
  state.counters["rounds/s"] = benchmark::Counter(rounds, benchmark::Counter::kIsRate);
  state.counters["rounds/s/thread"] = benchmark::Counter(rounds / 4, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourThreadRun)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace
