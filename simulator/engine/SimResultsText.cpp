/*
 * Turns the merged results of a run, with its settings and ramp, into display strings. The ratios
 * that need a formula of their own are worked out first in Figures. Then displayStats builds two
 * lists of Line, and the panel texts and the share report are both rendered from those lists, so a
 * percentage can't differ between them. The rules summary is made before the report because the
 * report embeds it. No state is kept between calls.
 */
#include "simulator/engine/SimResultsText.h"

#include <utility>
#include <vector>

#include "core/cards/RoundHalfEven.h"
#include "simulator/engine/SimNumberText.h"

namespace {
// The money and per-shoe figures, each worked out once.
struct Figures {
  // All six are set in the constructor body, so a new figure needs its own assignment there.
  float expectedValue, houseEdge, perShoe, handsPerShoe, per100Hands, worstShoeLoss;

  Figures(const SimResults& r, int numShoes) {
    const auto& s = r.statsTotal;
    const auto& d = r.statsdTotal;
    // Net over all money bet, in percent: a net of -50 on 10,000 bet gives -0.5.
    expectedValue = static_cast<float>(roundHalfEven(d[2] / d[3] * 100, 3));
    // Divides by the initial bets only, not by all money bet, and flips the sign so that a player
    // loss reads as a positive edge: -50 on 8,000 gives 0.625.
    houseEdge = static_cast<float>(roundHalfEven(d[2] / d[4] * -100, 3));
    perShoe = static_cast<float>(roundHalfEven(d[2] / numShoes, 3));
    // Both counts are cast first, since an integer division would drop the fraction: 5,250 hands
    // in 100 shoes must give 52.5, not 52.
    handsPerShoe = roundHalfEven(static_cast<float>(s[7]) / static_cast<float>(numShoes), 3);
    // Net per block of 100 hands: -5 over 250 hands is -5 / 2.5 = -2. Below 100 hands the figure
    // is shown as 0 instead of being scaled up from a partial block.
    per100Hands =
        s[7] < 100 ? 0.0f : static_cast<float>(roundHalfEven(d[2] / (static_cast<float>(s[7]) / 100.0f), 2));
    // The worst shoe is shown as a loss without its sign: -120 becomes 120. If even the worst shoe
    // won money there is no loss to show, so it becomes 0.
    worstShoeLoss = r.worstShoeWonLost <= 0 ? -r.worstShoeWonLost : 0.0f;
  }
};

// A zero on either side gives 0, so a run without doubles or insurance still shows a plain 0
// share. 1 of 3 gives 33.333.
float P(int a, int b) { return singlePercent(static_cast<float>(a), static_cast<float>(b)); }

// One figure as the panel and the share report both show it: a share in percent with the count
// it is a share of (the panel adds the count), or a plain value.
struct Line {
  // Held as a bare pointer, so the text must outlive the Line; the labels passed below are string
  // literals.
  const char* shareLabel;
  std::string value;
  // Negative marks a plain value without a count. Zero is a real count and is still shown in
  // parentheses.
  int count = -1;

  // Chosen by three items in the braces of a list entry; two items choose the plain form below.
  Line(const char* label, float percent, int of)
      : shareLabel(label), value(floatForm(percent) + "%"), count(of) {}
  Line(const char* label, std::string plain) : shareLabel(label), value(std::move(plain)) {}

  [[nodiscard]] std::string panelText() const {
    return count < 0 ? value : value + " (" + intToString(count) + ")";
  }
};

// Puts the break between lines only, so the text ends without one and a caller can place it last.
std::string panelText(const std::vector<Line>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i].panelText();
  return text;
}

// Every line brings its own leading break, the first included, because the report text before it
// ends without one. Counts are left out here.
std::string shareText(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) text += std::string("\n") + line.shareLabel + line.value;
  return text;
}

// The line break is part of the answer, so callers must not add another.
const char* yesNo(bool value) { return value ? "Yes\n" : "No\n"; }
}  // namespace

std::string SimResultsText::rulesSummary(const SimSettings& settings, const BettingRamp& ramp) {
  std::string text;
  text += std::string("Dealer Hit Soft 17: ") + yesNo(settings.dealerSoft17);
  text += "Splits Allowed: " + std::to_string(settings.numSplitsAllowed) + "\n";
  text += std::string("Double After Split: ") + yesNo(settings.doubleAfterSplit);
  text += std::string("Late Surrender: ") + yesNo(settings.surrenderAllowed);
  // A value outside 0 to 2 adds no line, which leaves the summary one line short.
  switch (settings.doubleAllowed) {
    case 0:
      text += "Double On: Any\n";
      break;
    case 1:
      text += "Double On: 9-11\n";
      break;
    case 2:
      text += "Double On: 10,11\n";
      break;
    default:
      break;
  }
  // Exact comparison works because 2.0 and 1.5 have exact float forms. 1.2 has none, so 6:5 is the
  // fallback for every other payout.
  if (settings.blackjackPayout == 2.0f) {
    text += "Blackjack Pays: 2:1\n";
  } else if (settings.blackjackPayout == 1.5f) {
    text += "Blackjack Pays: 3:2\n";
  } else {
    text += "Blackjack Pays: 6:5\n";
  }
  text += "Deck Penetration: " + std::to_string(settings.deckPenetration) + "%\n";
  text += "Decks To Use: " + std::to_string(settings.decksToUse) + "\n";
  text += std::string("Indexes Used: ") + yesNo(settings.useIndexes);
  text += std::string("Camouflage: ") + yesNo(settings.camouflageMode);
  const auto& e = ramp.betRampList;
  // Nine labels for the loop below, so kSteps must not exceed nine. The separators are part of the
  // labels.
  const char* steps[] = {
      "<=-1: ", ", 0: ", ", +1: ", ", +2: ", ", +3: ", ", +4: ", ", +5: ", ", +6: ", ", >=+7: "};
  text += "Betting Ramp: ";
  // The first two ramp entries are skipped: "<=-1" prints entry 2, "0" entry 3, and ">=+7" entry
  // 10.
  for (int j = 0; j < BettingRamp::kSteps; ++j) text += steps[j] + std::to_string(e[j + 2]);
  text += "\n";
  text +=
      settings.BasicStrategyType ? "Basic Strategy Chart Used: Best" : "Basic Strategy Chart Used: Custom";
  return text;
}

SimResultsText SimResultsText::displayStats(const SimResults& r, const SimSettings& settings,
                                            const BettingRamp& ramp) {
  const Figures f(r, settings.numShoes);
  const auto& s = r.statsTotal;
  const auto& d = r.statsdTotal;
  SimResultsText t;

  for (int u = 0; u < 10; ++u) {
    t.dealerShowingOccText += intToString(r.dealerShowingOcc[u]) + "\n";
    t.dealerShowingBustText += floatForm(r.dealerShowingBust[u]) + "\n";
    t.dealerShowingPWinText += floatForm(r.dealerShowingPWin[u]) + "\n";
  }

  // A round split once leaves two hands, twice three and three times four: 10, 3 and 1 such rounds
  // make 20 + 9 + 4 = 33 hands. This is the base of the split-hand percentages below.
  const double splitHands = 2.0 * s[8] + 3.0 * s[9] + 4.0 * s[10];
  const std::vector<Line> outcomes{
      {"Dealer Win: ", P(s[3], s[7]), s[3]},
      {"Player Win: ", P(s[2], s[7]), s[2]},
      {"Standoffs: ", P(s[6], s[7]), s[6]},
      {"Surrender: ", P(s[11], s[7]), s[11]},
  };
  // The bases differ: most shares are of all hands, but double results are of the doubles, split
  // results of the split hands, and insurance wins of the insurance bets taken. The panel shows no
  // labels from here, so the order must match its own.
  const std::vector<Line> hands{
      {"Dealer BJ: ", P(s[1], s[7]), s[1]},
      {"Player BJ: ", P(s[0], s[7]), s[0]},
      {"Dealer Bust: ", P(s[5], s[7]), s[5]},
      {"Player Bust: ", P(s[4], s[7]), s[4]},
      {"Player Doubles: ", P(s[12], s[7]), s[12]},
      {"Doubles Won: ", P(s[20], s[12]), s[20]},
      {"Doubles Lost: ", P(s[21], s[12]), s[21]},
      {"Doubles Standoff: ", P(s[22], s[12]), s[22]},
      {"Player Splits: ", P(s[17], s[7]), s[17]},
      {"Player Split Once: ", P(s[8], s[7]), s[8]},
      {"Player Split Twice: ", P(s[9], s[7]), s[9]},
      {"Player Split 3 Times: ", P(s[10], s[7]), s[10]},
      {"Total Split Hands: ", doubleToString(splitHands)},
      {"Split Hands Won: ", doublePercent(s[23], splitHands), s[23]},
      {"Split Hands Lost: ", doublePercent(s[24], splitHands), s[24]},
      {"Split Hands Standoff: ", doublePercent(s[25], splitHands), s[25]},
      {"Insurance Taken: ", intToString(s[19])},
      {"Insurance Won: ", P(s[18], s[19]), s[18]},
  };
  // Position alone ties a value to its panel label, so the blank lines count as much as the
  // values.
  t.BasicResultsText = r.simTime + "\n\n" + intToString(settings.numShoes) + "\n" + intToString(s[7]) + "\n" +
                       intToString(s[16]) + "\n\n" + panelText(outcomes);
  t.HandResultsText = panelText(hands);

  // The money totals are not in array order: all bets, initial bets, then net.
  t.BetResultsText = std::to_string(settings.betUnit) + "\n$" + floatForm(r.avgBet) + "\n$" +
                     floatForm(r.largestBet) + "\n$" + doubleToString(d[3]) + "\n$" + doubleToString(d[4]) +
                     "\n$" + doubleToString(d[2]) + "\n$" + floatForm(f.per100Hands) + "\n" +
                     floatForm(f.expectedValue) + "%\n" + floatForm(f.houseEdge) + "%";

  t.ShoeResultsText = "$" + floatForm(f.perShoe) + "\n$" + floatToString(r.bestShoeWonLost) + "\n$" +
                      floatToString(f.worstShoeLoss) + "\n" + floatForm(f.handsPerShoe);

  // Entry 0 is a true count of -8 or less, entry 8 is zero and entry 16 is +8 or more.
  for (int i = 0; i < 17; ++i) {
    // The share is formed in single precision and rounded as a double, so the line reads
    // "1.031", not the float's widened digits.
    const float share = static_cast<float>(r.trueCountOccs[i]) / static_cast<float>(s[16]) * 100.0f;
    t.TCResultsFreq1Text += doubleForm(roundHalfEven(static_cast<double>(share), 3)) + "\n";
    // Adding 100 turns the net percentage into the share of the bets returned: -0.5 shows as 99.5,
    // and breaking even as 100.
    t.TCResultsEV1Text += floatForm(r.trueCountEVs[i] + 100.0f) + "\n";
  }

  t.SimRulesText = rulesSummary(settings, ramp);

  const auto pct = [](float figure) { return floatForm(figure) + "%"; };
  std::string& share = t.shareResultsString;
  // Only this first item has no leading break; each later one supplies its own.
  share = "Shoes Played: " + intToString(settings.numShoes);
  share += "\nTotal Hands Played: " + intToString(s[7]);
  share += "\nInitital Hands Played: " + intToString(s[16]);
  share += shareText(outcomes) + shareText(hands);
  share += "\nBet Unit: " + std::to_string(settings.betUnit);
  share += "\nTable Min: " + std::to_string(settings.tableMin);
  share += "\nAvg Bet: $" + floatForm(r.avgBet);
  share += "\nTotal Wager: $" + doubleToString(d[3]);
  share += "\nTotal Initial Wager: $" + doubleToString(d[4]);
  share += "\nAmount Won/Lost: $" + doubleToString(d[2]);
  share += "\nWon/Lost per Hours: $" + floatForm(f.per100Hands);
  share += "\nExpected Value: " + pct(f.expectedValue);
  share += "\nHouse Edge: " + pct(f.houseEdge);
  share += "\nWon/Lost per Shoe: $" + floatForm(f.perShoe);
  share += "\nHands played per Shoe: " + floatForm(f.handsPerShoe);
  share += "\nSimulation Rules: " + t.SimRulesText;
  share += "\n\n***Simulation Results from Blackjack Trelvana***";
  return t;
}
