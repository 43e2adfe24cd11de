// The best play of a hand: the basic-strategy charts of the table's rules and of the practice
// chart options, the chart's cell resolved against the hand's options, and the last word of the
// seat's index plays or bot skill.
#include "core/AppController.h"
#include "core/cards/ActionCode.h"
#include "table/ChartOptions.h"
#include "table/IndexPlays.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"

namespace {
// A chart cell as a decision the hand can take.
int resolve(ActionCode cell, bool doubleable, bool surrenderable) {
  // A cell may name a first choice with a fallback, and the flags pick one of them. A Double cell
  // on a three-card hand becomes Hit, since canDouble asks for exactly two cards; cells without a
  // condition pass through unchanged.
  switch (cell) {
    case ActionDouble:
      return doubleable ? ActionDouble : ActionHit;
    case ActionDoubleElseStand:
      return doubleable ? ActionDouble : ActionStand;
    case ActionSurrender:
      return surrenderable ? ActionSurrender : ActionHit;
    case ActionSurrenderElseStand:
      return surrenderable ? ActionSurrender : ActionStand;
    case ActionSurrenderElseSplit:
      return surrenderable ? ActionSurrender : ActionSplit;
    default:
      return cell;
  }
}

// Tens and faces share the value 10, so a king also prints as T.
std::string cardText(int value) { return value == 10 ? "T" : value == 11 ? "A" : std::to_string(value); }

// The player's true count for the index sets: the practice count without its fraction.
int playersTrueCount() { return static_cast<int>(ZT_MenuController::menu->currentTC); }
}  // namespace

StrategyChart ZT_PlayerController::getStrategyArray(int numDecks, bool H17, bool DAS) {
  return basicStrategyChart(tableChartVariant(numDecks, H17, DAS));
}

void ZT_PlayerController::setUpEverything() {
  const ZT_MainController& main = *ZT_MainController::main;
  const ::tableConditions& rules = main.tableConditions;
  const StrategyChart chart = getStrategyArray(rules.shoeSize, rules.H17, rules.DAS);
  // Bots and player start from the same chart. A practice option chosen with setNewStrategyArray
  // must be applied after this call, which overwrites the player's tables.
  bestHardHands = handleHardHands = chart.hard;
  bestSoftHands = handleSoftHands = chart.soft;
  bestPairHands = handlePairHands = chart.pair;
  if (main.PlayMode == PlayModeBSTraining) {
    // emplace replaces an existing stopwatch. Outside this mode none is created here, which is why
    // the practice checks test for one before using it.
    decisionTimer.emplace();
    totalDecisionTime = 0;
    totalDecisions = 0;
  }
}

void ZT_PlayerController::setNewStrategyArray(int arraynum) {
  // An option out of range leaves the player's current chart in place.
  if (arraynum < 0 || arraynum >= static_cast<int>(kChartOptions.size())) return;
  const ChartOption& option = kChartOptions[static_cast<std::size_t>(arraynum)];
  const StrategyChart chart = getStrategyArray(option.numDecks, option.H17, option.DAS);
  handleHardHands = chart.hard;
  handleSoftHands = chart.soft;
  handlePairHands = chart.pair;
}

// Needs two cards in the hand and two with the dealer, because getCardVal throws on a missing
// index. The chart's cell is first cut down to what the hand may do, and then the seat's skill or
// index set may replace it.
int ZT_PlayerController::getBestAction(int pos, int hand) {
  const ZT_MainController& main = *ZT_MainController::main;
  const bool two = isFirstTwo(pos, hand);
  const int t = getHandTotal(pos, hand);
  const bool soft = isSoft(pos, hand);
  const bool splittable = canSplit(pos, hand);
  const bool doubleable = canDouble(pos, hand);
  const int up = getCardVal(0, 0, 1);
  const int c1 = getCardVal(pos, hand, 0);
  const int c2 = getCardVal(pos, hand, 1);
  const bool surrenderable = main.tableConditions.Surrender && canSurrender(pos, hand);
  // pair looks at the cards alone, while splittable also needs a split left and the stake. A pair
  // that cannot split is therefore still recognised as one below.
  const bool pair = two && c1 == c2;

  const bool bot = main.botAt(pos);
  const auto& hardHands = bot ? bestHardHands : handleHardHands;
  const auto& softHands = bot ? bestSoftHands : handleSoftHands;
  const auto& pairHands = bot ? bestPairHands : handlePairHands;
  const auto row = static_cast<std::size_t>(upCardRow(up));

  ActionCode cell = ActionStand;
  // A,A is soft and a pair at once; the pair test keeps it out of the soft chart so that it can
  // reach the pair chart.
  if (soft && !pair) {
    cell = softHands[row][static_cast<std::size_t>(softColumn(t))];
    HandString = "S" + std::to_string(t);
  } else if (splittable && c1 != 5 && c1 != 10) {
    // Fives and tens are kept out of this branch even when they can split, and are played as hard
    // 10 and hard 20.
    cell = pairHands[row][static_cast<std::size_t>(pairColumn(c1))];
    HandString = c1 == 11 ? "A,A" : std::to_string(c1) + "," + std::to_string(c2);
  } else {
    // A pair that cannot split is looked up by its total but still named by its cards: 8,8 without
    // the stake reads the hard 16 column and is written "8,8".
    cell = hardHands[row][static_cast<std::size_t>(hardColumn(t))];
    if (pair)
      HandString = c1 == 10 || c1 == 11 ? cardText(c1) + "," + cardText(c1)
                                        : std::to_string(c1) + "," + std::to_string(c2);
    else
      HandString = (t < 10 ? "  " : " ") + std::to_string(t);
  }
  HandString += "v" + cardText(up);

  // A split ace may only stand or split again, whoever plays it.
  const bool splitAces = pos == 1 ? Pos1SplitAces : pos == 2 ? Pos2SplitAces : Pos3SplitAces;
  // Returns before any index play or bot skill can choose a hit or double. HandString is already
  // complete, so an error line still names the hand.
  if (splitAces) return splittable ? ActionSplit : ActionStand;

  const int d = resolve(cell, doubleable, surrenderable);
  if (bot) {
    const int skill = pos == 1 ? main.Pos1BotSkill : main.Pos3BotSkill;
    if (skill == BotSkillCardCounter) {
      // Chosen at the first decision and then kept; 0 marks that no set has been picked yet.
      if (bestBotIndex == 0) findBestBotIndexChart();
      return getCardCounterIndex(true, t, d, c1, 0, up, soft, false, doubleable, splittable, surrenderable,
                                 bestBotIndex);
    }
    // This bot gets 0 instead of the chart's action, as its play does not look at it.
    if (skill == BotSkillPloppy)
      return getPloppyAction(t, 0, c1, 0, up, soft, false, doubleable, splittable, surrenderable);
    return d;
  }
  const int indicesToUse = ZT_MenuController::menu->indicesToUse;
  int result = d;
  // Any index setting outside these two groups leaves the chart's action as it is.
  if (indicesToUse == IndexSetTop22 || indicesToUse == IndexSetTop22S17)
    result =
        getPlayerIndexTop24(t, d, 0, 0, up, soft, false, doubleable, splittable, surrenderable, indicesToUse);
  else if (indicesToUse >= IndexSetFull && indicesToUse <= IndexSetFullS17NoDAS)
    result = getCardCounterIndex(false, t, d, c1, 0, up, soft, false, doubleable, splittable, surrenderable,
                                 indicesToUse);
  // The comparison is with the resolved action, so an index play that agrees with it is no
  // deviation. The flag is not lowered here, which leaves clearing it to the caller.
  if (result != d) playerShouldDeviate = true;
  return result;
}

int ZT_PlayerController::getPlayerIndexTop24(int handtotal, int bestaction, int /*card1*/, int /*card2*/,
                                             int dealerup, bool softhand, bool /*firsttwo*/, bool doubleable,
                                             bool splittable, bool surrenderable, int indicesToUse) {
  // Without the cards, a pair that can split is known by its total: aces are the soft one.
  const int pairValue = softhand ? 11 : handtotal / 2;
  // 8,8 totals 16 and gives 8 by halving. A,A totals 12 and would give 6, hence the fixed 11 for a
  // soft hand.
  const IndexHandFacts hand{handtotal, pairValue, softhand, doubleable, splittable, surrenderable};
  return indexAction(indicesToUse, hand, dealerup, playersTrueCount(), bestaction);
}

int ZT_PlayerController::getCardCounterIndex(bool isBot, int handtotal, int bestaction, int card1,
                                             int /*card2*/, int dealerup, bool softhand, bool /*firsttwo*/,
                                             bool doubleable, bool splittable, bool surrenderable,
                                             int indicesToUse) {
  const IndexHandFacts hand{handtotal, card1, softhand, doubleable, splittable, surrenderable};
  // The two counts round differently below zero: the bots' is rounded down, so -1.5 becomes -2,
  // while the player's loses its fraction and becomes -1.
  return indexAction(indicesToUse, hand, dealerup, isBot ? getTrueCount() : playersTrueCount(), bestaction);
}

// Two table rules select one of four sets. getBestAction calls this only while bestBotIndex is 0,
// so a later rule change has no effect on a set already chosen.
void ZT_PlayerController::findBestBotIndexChart() {
  const ::tableConditions& rules = ZT_MainController::main->tableConditions;
  if (rules.DAS)
    bestBotIndex = rules.H17 ? IndexSetFull : IndexSetFullS17;
  else
    bestBotIndex = rules.H17 ? IndexSetFullNoDAS : IndexSetFullS17NoDAS;
}
