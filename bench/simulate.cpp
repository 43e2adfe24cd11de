// Runs one simulation from the shell with the simulator screen's settings as options and prints
// its share report, so results can be checked against published figures.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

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

int usageError(const std::string& message) {
  std::cerr << "simulate: " << message << "\n" << kUsage;
  return 2;
}

// The index of `value` in `choices`, or -1.
template <std::size_t N>
int choiceOf(std::string_view value, const char* const (&choices)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (value == choices[i]) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  SimSettings settings;
  SimInputTexts inputs;
  BettingRamp ramp;
  SimStrategyChart chart = SimStrategyChart::GenerateStrategyLists(true, true, false, false, false);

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
    if (option == "--shoes") {
      inputs.shoes = value;
    } else if (option == "--decks") {
      inputs.decks = value;
    } else if (option == "--penetration") {
      inputs.penetration = value;
    } else if (option == "--bet-unit") {
      inputs.betUnit = value;
    } else if (option == "--table-min") {
      inputs.tableMin = value;
    } else if (option == "--splits") {
      static const char* const choices[] = {"1", "2", "3"};
      const int c = choiceOf(value, choices);
      if (c < 0) return usageError("--splits takes 1, 2 or 3");
      settings.numSplitsAllowed = c + 1;
    } else if (option == "--double") {
      static const char* const choices[] = {"any", "9-11", "10-11"};
      const int c = choiceOf(value, choices);
      if (c < 0) return usageError("--double takes any, 9-11 or 10-11");
      settings.doubleAllowed = c;
    } else if (option == "--payout") {
      static const char* const choices[] = {"2:1", "3:2", "6:5"};
      static const float payouts[] = {2.0f, 1.5f, 1.2f};
      const int c = choiceOf(value, choices);
      if (c < 0) return usageError("--payout takes 3:2, 6:5 or 2:1");
      settings.blackjackPayout = payouts[c];
    } else if (option == "--ramp") {
      static const char* const choices[] = {"flat", "0", "1", "2", "3"};
      const int c = choiceOf(value, choices);
      if (c < 0) return usageError("--ramp takes flat or a preset number 0 to 3");
      ramp = BettingRamp::preset(c == 0 ? 0 : c - 1);
    } else if (option == "--tc-round") {
      static const char* const choices[] = {"round", "floor", "truncate"};
      const int c = choiceOf(value, choices);
      if (c < 0) return usageError("--tc-round takes round, floor or truncate");
      settings.TrueCountRound = c;
    } else if (option == "--decks-round") {
      static const char* const choices[] = {"quarter", "half", "full"};
      const int c = choiceOf(value, choices);
      if (c < 0) return usageError("--decks-round takes quarter, half or full");
      settings.AvgDecksRound = c + 1;
    } else if (option == "--chart") {
      static const char* const choices[] = {"best", "hit", "stand"};
      const int c = choiceOf(value, choices);
      if (c < 0) return usageError("--chart takes best, hit or stand");
      settings.BasicStrategyType = c == 0;
      if (c > 0) chart = *SimStrategyChart::preset(c == 1 ? 4 : 5);
    } else {
      return usageError("unknown option: " + std::string(option));
    }
  }

  const RunHooks hooks{{}, [](const std::string& line) { std::cerr << line << "\n"; }};
  RunRequest request = runSimButtonPress(inputs, settings, chart, ramp, hooks);
  if (!request.run) {
    std::cerr << request.errorMessage;
    return 1;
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
