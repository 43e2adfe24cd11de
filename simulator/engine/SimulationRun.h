#pragma once
// One simulation run: a run thread that builds four shoe engines, plays a quarter of the shoes
// on each of four worker threads while a progress thread copies their shared progress counter,
// times the play, merges the engines' results and raises the results flag. The run owns a copy
// of the settings, chart and ramp it was started with, its progress, flags and results; the
// screen polls it each frame. Destroying a run that is still going stops its workers between
// shoes and joins every thread, so an abandoned run leaves nothing behind.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "simulator/engine/BettingRamp.h"
#include "simulator/engine/ShoeSettings.h"
#include "simulator/engine/SimResults.h"
#include "simulator/engine/SimSettings.h"
#include "simulator/engine/SimStrategyChart.h"

/// How a run paces, times and seeds itself; tests shorten the pauses, drive the stopwatch and
/// fix the seeds.
struct RunOptions {
  /// The pause after building each of the first three engines.
  std::chrono::milliseconds engineGap{100};
  /// A monotonic clock in seconds for the stopwatch; the steady clock when empty. Called on the
  /// run thread only.
  std::function<double()> clockSeconds;
  /// The generators' seeds, engines 1 to 4; fresh non-repeatable seeds when empty.
  std::optional<std::array<std::uint64_t, 4>> seeds;
};

class SimulationRun {
 public:
  /// Starts the run thread on copies of `settings`, `chart` and `ramp`.
  SimulationRun(const SimSettings& settings, const SimStrategyChart& chart, const BettingRamp& ramp,
                RunOptions options = {});
  /// Abandons a run still going: its workers stop after their current shoe, every thread is
  /// joined, and no results are raised.
  ~SimulationRun();
  SimulationRun(const SimulationRun&) = delete;
  SimulationRun& operator=(const SimulationRun&) = delete;

  /// 0 to 100: the engines' progress as last copied (100 once the workers are joined).
  [[nodiscard]] int progress() const noexcept { return progress_.load(std::memory_order_relaxed); }
  /// The results flag: when true, results() is complete (acquire pairs with the run's release).
  [[nodiscard]] bool shouldDisplayStats() const noexcept {
    return shouldDisplayStats_.load(std::memory_order_acquire);
  }
  /// Lowers the results flag once the results are shown.
  void lowerResultsFlag() noexcept { shouldDisplayStats_.store(false, std::memory_order_relaxed); }
  /// The merged results; read only after shouldDisplayStats() was seen true.
  [[nodiscard]] const SimResults& results() const noexcept { return results_; }
  /// What the run plays by (for the rules summary of its results).
  [[nodiscard]] const SimSettings& settings() const noexcept { return settings_; }
  [[nodiscard]] const BettingRamp& ramp() const noexcept { return ramp_; }
  [[nodiscard]] const SimStrategyChart& chart() const noexcept { return chart_; }
  /// Whether the run thread is still going. A run that ended without raising the results flag
  /// could not start its threads.
  [[nodiscard]] bool isAlive() const noexcept { return !finished_.load(std::memory_order_acquire); }
  /// Waits for the run thread to end.
  void join();

  /// The shoes of engines 1 to 4: a quarter each, the remainder to engine 4.
  [[nodiscard]] static std::array<int, 4> engineShoes(int numShoes) noexcept;

  /// What a run hands its engines for `settings`, `chart` and `ramp`.
  [[nodiscard]] static ShoeSettings shoeSettings(const SimSettings& settings, const SimStrategyChart& chart,
                                                 const BettingRamp& ramp);

 private:
  void runTestShoe();
  void checkProgress();
  // Waits `duration` unless the run is abandoned first; false when it was.
  bool pause(std::chrono::milliseconds duration);

  const SimSettings settings_;
  const SimStrategyChart chart_;
  const BettingRamp ramp_;
  const RunOptions options_;

  std::atomic<int> engineProgress_{0};
  std::atomic<int> progress_{0};
  std::atomic<bool> stop_{false};
  std::atomic<bool> isDone_{false};
  std::atomic<bool> shouldDisplayStats_{false};
  std::atomic<bool> finished_{false};
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  SimResults results_;
  std::thread main2_;
};
