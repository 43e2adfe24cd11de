#pragma once
// The texts of a run's results: the values of the results panel, one per line (the words beside
// them are the panel's labels), the rules and ramp summary, and the report the share button sends.

#include <string>

#include "simulator/engine/BettingRamp.h"
#include "simulator/engine/SimResults.h"
#include "simulator/engine/SimSettings.h"

inline constexpr const char* kShareSubject = "Blackjack Trelvana Simulation Results";
inline constexpr const char* kShareChooserTitle = "Share Via";

struct SimResultsText {
  std::string BasicResultsText;
  std::string HandResultsText;
  std::string BetResultsText;
  std::string ShoeResultsText;
  std::string TCResultsFreq1Text;
  std::string TCResultsEV1Text;
  std::string dealerShowingOccText;
  std::string dealerShowingBustText;
  std::string dealerShowingPWinText;
  std::string SimRulesText;
  std::string shareResultsString;

  /// Every text for `results` of a run played under `settings` and `ramp`.
  [[nodiscard]] static SimResultsText displayStats(const SimResults& results, const SimSettings& settings,
                                                   const BettingRamp& ramp);

  /// The rules summary: twelve lines, the last without a line break.
  [[nodiscard]] static std::string rulesSummary(const SimSettings& settings, const BettingRamp& ramp);
};
