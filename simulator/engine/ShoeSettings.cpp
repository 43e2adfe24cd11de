/*
 * Copies a run's chart, betting ramp and table rules into the settings. The two setters write
 * separate fields, so they can be called in either order, and a field keeps its default until its
 * setter runs.
 */
#include "simulator/engine/ShoeSettings.h"

void ShoeSettings::setBSLists(const SimStrategyChart& strategy, const std::array<int, 25>& betRampList) {
  chart = strategy;
  bettingRamp = betRampList;
}

void ShoeSettings::setRules(int numDecks, bool dealerSoft17, int numSplits, bool doubleSplit,
                            bool allowSurrender, int bettingUnit, int tableMinimum, int deckPenInt,
                            int dblAllowed, float bjPayout, bool camoMode, bool useIndexes, int avgDecksRound,
                            int trueCountRound) {
  numDecksToUse = numDecks;
  dealerHitsSoft17 = dealerSoft17;
  numSplitsAllowed = numSplits;
  doubleAfterSplit = doubleSplit;
  surrenderAllowed = allowSurrender;
  betUnit = bettingUnit;
  tableMin = tableMinimum;
  // Stays in single precision, like the field and the cut worked out from it: 75 becomes 0.75f.
  deckPenetration = static_cast<float>(deckPenInt) / 100.0f;
  doubleAllowed = dblAllowed;
  blackJackPayout = bjPayout;
  camoflaugeMode = camoMode;
  countIndexes = useIndexes;
  avgDeckMethod = avgDecksRound;
  trueCountMethod = trueCountRound;
}
