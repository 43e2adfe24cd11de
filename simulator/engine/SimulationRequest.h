#pragma once
// The run button of the simulator: reads the five typed inputs into the settings record, checks
// them with the messages the error box shows, builds the best chart when it is chosen, counts the
// run and starts it. The counting hook stands for the app's run counter and its save; the log
// sink for the app's log.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/cards/TypedNumber.h"
#include "simulator/engine/BettingRamp.h"
#include "simulator/engine/SimSettings.h"
#include "simulator/engine/SimStrategyChart.h"
#include "simulator/engine/SimulationRun.h"

/// The texts of the five inputs as typed, at the values the screen starts with.
struct SimInputTexts {
  std::string shoes = "10000";
  std::string decks = "6";
  std::string betUnit = "5";
  std::string tableMin = "5";
  std::string penetration = "75";
};

/// What a run request calls outside the simulator; both are called on the calling thread.
struct RunHooks {
  /// Counts the started run and saves the count; may throw.
  std::function<void()> countThisRun;
  /// Writes one line to the app's log.
  std::function<void(const std::string&)> log;
};

/// A request's outcome: the error box's message, or the started run.
struct RunRequest {
  std::string errorMessage;
  std::unique_ptr<SimulationRun> run;
};

/// The highest penetration accepted for `decks` (2..8): 65, 75, 80, 85, 85, 85, 90; else 0.
[[nodiscard]] int maxPenetration(int decks) noexcept;

/// The chart a run plays with the best chart chosen: the basic strategy of its rules, for two
/// decks when `decks` is below 3.
[[nodiscard]] SimStrategyChart bestChart(const SimSettings& settings, int decks);

/// Reads the inputs in the order shoes, decks, bet unit, table minimum, penetration, storing each
/// in `settings` as soon as it is read, then checks them. Returns the error box's message, with
/// one line per failed check, or "" when every check passes.
[[nodiscard]] std::string readAndCheckInputs(const SimInputTexts& inputs, SimSettings& settings);

/// The run button. On an input error returns the message and starts nothing. Otherwise, with the
/// best chart chosen, replaces `chart` by the best chart of the rules (the screen relabels its
/// buttons), calls the counting hook (a failure is logged and the run still starts), and starts a
/// run on copies of the settings, chart and ramp.
[[nodiscard]] RunRequest runSimButtonPress(const SimInputTexts& inputs, SimSettings& settings,
                                           SimStrategyChart& chart, const BettingRamp& ramp,
                                           const RunHooks& hooks, RunOptions options = {});
