// Runs one simulation from the shell with the simulator screen's settings as options and prints
// its share report, so results can be checked against published figures.
//
// Exit codes: 0 done; 1 the run could not start; 2 a usage error (an unknown option, a value
// that is no whole number or out of range). On a terminal a progress line counts the percent.

#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "simulator/engine/BettingRamp.h"
#include "simulator/engine/SimResultsText.h"
#include "simulator/engine/SimulationRequest.h"

namespace {
constexpr const char* kUsage =
    "usage: simulate [--shoes N] [--decks N] [--h17|--s17] [--das|--no-das] [--surrender|--no-surrender]\n"
    "                [--splits 1|2|3] [--double any|9-11|10-11] [--payout 3:2|6:5|2:1] [--penetration "
    "PERCENT]\n"
    "                [--bet-unit N] [--table-min N] [--ramp flat|0|1|2|3] [--indexes|--no-indexes] "
    "[--camouflage]\n"
    "                [--tc-round round|floor|truncate] [--decks-round quarter|half|full] [--chart "
    "best|hit|stand]\n";

constexpr int kUsageError = 2;

int usageError(const std::string& message) {
  std::cerr << "simulate: " << message << "\n" << kUsage;
  return kUsageError;
}

// An option that takes one of a few words; `apply` gets the word's index.
struct Choice {
  const char* option;
  std::vector<const char*> values;
  std::function<void(int)> apply;

  [[nodiscard]] std::string valuesText() const {
    std::string text;
    for (const char* v : values) text += (text.empty() ? "" : ", ") + std::string(v);
    return text;
  }
};

const Choice* choiceNamed(const std::vector<Choice>& choices, std::string_view option) {
  for (const Choice& choice : choices) {
    if (option == choice.option) return &choice;
  }
  return nullptr;
}

// The index of `value` among `values`, or -1.
int choiceOf(std::string_view value, const std::vector<const char*>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (value == values[i]) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  SimSettings settings;
  SimInputTexts inputs;
  BettingRamp ramp;
  SimStrategyChart chart = SimStrategyChart::GenerateStrategyLists(true, true, false, false, false);
  const std::vector<Choice> choices{
      {"--splits", {"1", "2", "3"}, [&](int c) { settings.numSplitsAllowed = c + 1; }},
      {"--double", {"any", "9-11", "10-11"}, [&](int c) { settings.doubleAllowed = c; }},
      {"--payout",
       {"2:1", "3:2", "6:5"},
       [&](int c) { settings.blackjackPayout = c == 0 ? 2.0f : (c == 1 ? 1.5f : 1.2f); }},
      {"--ramp",
       {"flat", "0", "1", "2", "3"},
       [&](int c) { ramp = BettingRamp::preset(c == 0 ? 0 : c - 1); }},
      {"--tc-round", {"round", "floor", "truncate"}, [&](int c) { settings.TrueCountRound = c; }},
      {"--decks-round", {"quarter", "half", "full"}, [&](int c) { settings.AvgDecksRound = c + 1; }},
      {"--chart",
       {"best", "hit", "stand"},
       [&](int c) {
         // A chart other than the best is played as a custom chart.
         settings.BasicStrategyType = c == 0;
         if (c > 0) chart = *SimStrategyChart::preset(c == 1 ? 4 : 5);
       }},
  };

  const auto numberNamed = [&](std::string_view option) -> std::string* {
    const std::pair<const char*, std::string*> numbers[] = {{"--shoes", &inputs.shoes},
                                                            {"--decks", &inputs.decks},
                                                            {"--penetration", &inputs.penetration},
                                                            {"--bet-unit", &inputs.betUnit},
                                                            {"--table-min", &inputs.tableMin}};
    for (const auto& [name, field] : numbers)
      if (option == name) return field;
    return nullptr;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    const auto flag = [&](const char* name, bool& field, bool value) {
      if (option != name) return false;
      field = value;
      return true;
    };
    if (flag("--h17", settings.dealerSoft17, true) || flag("--s17", settings.dealerSoft17, false) ||
        flag("--das", settings.doubleAfterSplit, true) ||
        flag("--no-das", settings.doubleAfterSplit, false) ||
        flag("--surrender", settings.surrenderAllowed, true) ||
        flag("--no-surrender", settings.surrenderAllowed, false) ||
        flag("--indexes", settings.useIndexes, true) || flag("--no-indexes", settings.useIndexes, false) ||
        flag("--camouflage", settings.camouflageMode, true)) {
      continue;
    }
    if (option == "--help" || option == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= argc) return usageError("unknown option or missing value: " + std::string(option));
    const std::string_view value = argv[++i];
    if (std::string* number = numberNamed(option)) {
      // Checked here so that the message names the option; the run checks the range.
      if (!parseTypedInt(value))
        return usageError(std::string(option) + " takes a whole number, not '" + std::string(value) + "'");
      *number = value;
    } else if (const Choice* choice = choiceNamed(choices, option)) {
      const int c = choiceOf(value, choice->values);
      if (c < 0) return usageError(std::string(option) + " takes one of: " + choice->valuesText());
      choice->apply(c);
    } else {
      return usageError("unknown option: " + std::string(option));
    }
  }

  const RunHooks hooks{{}, [](const std::string& line) { std::cerr << line << "\n"; }};
  RunRequest request = runSimButtonPress(inputs, settings, chart, ramp, hooks);
  if (!request.run) {
    // The screen's own messages, one a line, each for a value out of its range.
    std::istringstream lines(request.errorMessage);
    for (std::string line; std::getline(lines, line);) std::cerr << "simulate: " << line << "\n";
    return kUsageError;
  }
  if (isatty(STDERR_FILENO)) {
    while (request.run->isAlive()) {
      std::cerr << "\rsimulate: " << request.run->progress() << " %" << std::flush;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::cerr << "\r\033[K";
  }
  request.run->join();
  if (!request.run->shouldDisplayStats()) {
    std::cerr << "simulate: the run could not start its threads\n";
    return 1;
  }
  const SimResults& results = request.run->results();
  std::cerr << "Played in " << results.simTime << "\n";
  std::cout << SimResultsText::displayStats(results, request.run->settings(), request.run->ramp())
                   .shareResultsString
            << "\n";
  return 0;
}
