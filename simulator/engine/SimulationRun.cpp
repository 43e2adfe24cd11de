/*
 * Plays one simulation on its own threads. The constructor launches runTestShoe, which builds the
 * engines, starts four workers and the progress thread, joins them, and merges the results.
 * Atomics carry progress and flags to the polling caller, while the mutex and condition variable
 * serve only to cut waits short. The results are written before their flag is raised, and the
 * finished flag comes last.
 */
#include "simulator/engine/SimulationRun.h"

#include <memory>
#include <system_error>

#include "simulator/engine/EngineRandom.h"
#include "simulator/engine/PlayAShoe.h"

namespace {
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SimulationRun::SimulationRun(const SimSettings& settings, const SimStrategyChart& chart,
                             const BettingRamp& ramp, RunOptions options)
    : settings_(settings), chart_(chart), ramp_(ramp), options_(std::move(options)) {
  // Started in the body, once every member the thread uses has been constructed.
  main2_ = std::thread([this] { runTestShoe(); });
}

SimulationRun::~SimulationRun() {
  {
    // Setting the flag under the mutex keeps pause() from testing it, missing the notify and then
    // sleeping its full time.
    std::lock_guard lock(wakeMutex_);
    stop_.store(true, std::memory_order_relaxed);
  }
  wake_.notify_all();
  join();
}

std::array<int, 4> SimulationRun::engineShoes(int numShoes) noexcept {
  const int quarter = numShoes / 4;
  // Engine 4 takes what integer division leaves: 10,003 shoes give 2,500 three times and 2,503.
  return {quarter, quarter, quarter, numShoes - 3 * quarter};
}

ShoeSettings SimulationRun::shoeSettings(const SimSettings& s, const SimStrategyChart& chart,
                                         const BettingRamp& ramp) {
  ShoeSettings shared;
  shared.setBSLists(chart, ramp.betRampList);
  shared.setRules(s.decksToUse, s.dealerSoft17, s.numSplitsAllowed, s.doubleAfterSplit, s.surrenderAllowed,
                  s.betUnit, s.tableMin, s.deckPenetration, s.doubleAllowed, s.blackjackPayout,
                  s.camouflageMode, s.useIndexes, s.AvgDecksRound, s.TrueCountRound);
  return shared;
}

void SimulationRun::join() {
  // The check lets the destructor call this again after an earlier join.
  if (main2_.joinable()) main2_.join();
}

bool SimulationRun::pause(std::chrono::milliseconds duration) {
  std::unique_lock lock(wakeMutex_);
  wake_.wait_for(lock, duration, [this] { return stop_.load(std::memory_order_relaxed); });
  return !stop_.load(std::memory_order_relaxed);
}

void SimulationRun::checkProgress() {
  std::unique_lock lock(wakeMutex_);
  while (!isDone_.load(std::memory_order_relaxed)) {
    progress_.store(engineProgress_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    // Copies about every 10 ms, but wakes at once when the run is done.
    wake_.wait_for(lock, std::chrono::milliseconds(10),
                   [this] { return isDone_.load(std::memory_order_relaxed); });
  }
}

void SimulationRun::runTestShoe() {
  // Each way out goes through this, or isAlive() would stay true for good.
  const auto end = [this] { finished_.store(true, std::memory_order_release); };
  const int numShoes = settings_.numShoes;
  // With fewer than 4 shoes a quarter is 0, and three engines would have nothing to play.
  if (numShoes < 4) return end();
  isDone_.store(false, std::memory_order_relaxed);

  const ShoeSettings shared = shoeSettings(settings_, chart_, ramp_);
  const auto clock = options_.clockSeconds ? options_.clockSeconds : std::function<double()>(steadySeconds);

  const std::array<int, 4> shoes = engineShoes(numShoes);
  std::array<std::unique_ptr<PlayAShoe>, 4> engines;
  for (int i = 0; i < 4; ++i) {
    const std::uint64_t seed = options_.seeds ? (*options_.seeds)[i] : EngineRandom::nonRepeatableSeed();
    engines[i] = std::make_unique<PlayAShoe>(shared, shoes[i], seed, &engineProgress_, &stop_);
    if (i < 3 && !pause(options_.engineGap)) return end();
  }
  engineProgress_.store(0, std::memory_order_relaxed);

  // Read after the engines are built, so their construction and the pauses are not timed.
  const double started = clock();
  std::array<std::thread, 4> workers;
  std::thread progressThread;
  bool allStarted = true;
  try {
    for (int i = 0; i < 4; ++i)
      workers[i] = std::thread([engine = engines[i].get()] { engine->startShoe(); });
    progressThread = std::thread([this] { checkProgress(); });
  } catch (const std::system_error&) {
    // Without all its threads the run cannot finish; the started workers end at their next shoe.
    allStarted = false;
    stop_.store(true, std::memory_order_relaxed);
  }
  for (auto& worker : workers) {
    // A thread that failed to start is not joinable and is skipped.
    if (worker.joinable()) worker.join();
  }
  {
    std::lock_guard lock(wakeMutex_);
    isDone_.store(true, std::memory_order_relaxed);
  }
  wake_.notify_all();
  // Joined before 100 is stored, so a late copy of the counter cannot overwrite it.
  if (progressThread.joinable()) progressThread.join();
  if (!allStarted || stop_.load(std::memory_order_relaxed)) return end();
  progress_.store(100, std::memory_order_relaxed);
  const double seconds = clock() - started;

  results_ =
      SimResults::merge({engines[0].get(), engines[1].get(), engines[2].get(), engines[3].get()}, seconds);
  // Must follow the merge: the release makes results_ visible to a reader that sees the flag.
  // Raising it before end() means a caller that finds the run no longer alive can rely on the flag
  // being already set.
  shouldDisplayStats_.store(true, std::memory_order_release);
  end();
}
