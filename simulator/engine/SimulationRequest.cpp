/*
 * Turns the typed inputs into a started request: the texts are parsed into the settings, the
 * values are range-checked, the chart is chosen, and a run is built from them. Any message from
 * the check ends the request before the chart is touched, the run counted or the run built.
 */
#include "simulator/engine/SimulationRequest.h"

#include <cstdint>
#include <exception>

int maxPenetration(int decks) noexcept {
  switch (decks) {
    case 2:
      return 65;
    case 3:
      return 75;
    case 4:
      return 80;
    case 5:
    case 6:
    case 7:
      return 85;
    case 8:
      return 90;
    default:
      return 0;
  }
}

// Only a two-deck shoe selects the double-deck chart; three decks and up share the other one.
SimStrategyChart bestChart(const SimSettings& settings, int decks) {
  return SimStrategyChart::GenerateStrategyLists(settings.dealerSoft17, settings.doubleAfterSplit, false,
                                                 false, decks < 3);
}

// Values are stored as they parse, so settings keep the new numbers even when a message is
// returned. An empty string means every check passed.
std::string readAndCheckInputs(const SimInputTexts& inputs, SimSettings& settings) {
  const std::pair<const std::string*, int*> reads[] = {
      {&inputs.shoes, &settings.numShoes},
      {&inputs.decks, &settings.decksToUse},
      {&inputs.betUnit, &settings.betUnit},
      {&inputs.tableMin, &settings.tableMin},
      {&inputs.penetration, &settings.deckPenetration},
  };
  for (const auto& [text, field] : reads) {
    const auto value = parseTypedInt(*text);
    // Unparsable text stops at once with this message alone, while the range checks below add up
    // theirs.
    if (!value) return "There is an issue with one of your inputs!\n";
    *field = *value;
  }
  std::string message;
  if (settings.numShoes < 4 || settings.numShoes > 250000)
    message += "Number of Shoes must be between 4 and 250,000!\n";
  // The penetration limit depends on the deck count, so it is checked only once that is valid: 6
  // decks with 90 typed exceeds 85 and is refused.
  if (settings.decksToUse < 2 || settings.decksToUse > 8) {
    message += "Decks in a Shoe must be between 2 and 8!\n";
  } else {
    const int highest = maxPenetration(settings.decksToUse);
    if (settings.deckPenetration < 0 || settings.deckPenetration > highest) {
      message += "Deck Penetration must be between 0 and " + std::to_string(highest) + "!\n";
    }
  }
  if (settings.betUnit < 1 || settings.betUnit > 100) message += "Bet Unit must be between 1 and 100!\n";
  if (settings.tableMin < 1 || settings.tableMin > 100)
    message += "Table Minimum must be between 1 and 100!\n";
  return message;
}

RunRequest runSimButtonPress(const SimInputTexts& inputs, SimSettings& settings, SimStrategyChart& chart,
                             const BettingRamp& ramp, const RunHooks& hooks, RunOptions options) {
  RunRequest request;
  request.errorMessage = readAndCheckInputs(inputs, settings);
  if (!request.errorMessage.empty()) return request;
  // Overwrites the caller's chart, including any edits in it.
  if (settings.BasicStrategyType) chart = bestChart(settings, settings.decksToUse);
  // The run is counted when it starts; a failed save must not keep it from starting.
  if (hooks.countThisRun) {
    try {
      hooks.countThisRun();
    } catch (const std::exception& error) {
      if (hooks.log) hooks.log(std::string("Could not save the simulation count: ") + error.what());
    } catch (...) {
      if (hooks.log) hooks.log("Could not save the simulation count");
    }
  }
  request.run = std::make_unique<SimulationRun>(settings, chart, ramp, std::move(options));
  return request;
}
