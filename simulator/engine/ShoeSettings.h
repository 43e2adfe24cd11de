#pragma once
// What every shoe engine of a run plays by: the table rules, the betting ramp, camouflage, index
// plays, the count roundings and the strategy chart. The run fills one before it builds its
// engines and each engine keeps its own copy, so nothing the screen does later can reach a run.

#include <array>

#include "simulator/engine/SimStrategyChart.h"

struct ShoeSettings {
  int numDecksToUse = 6;
  /// The typed percentage over 100, in single precision.
  float deckPenetration = 0.75f;
  bool dealerHitsSoft17 = true;
  int numSplitsAllowed = 3;
  bool doubleAfterSplit = true;
  bool surrenderAllowed = false;
  /// 0 any two cards, 1 totals 9 to 11, 2 totals 10 and 11.
  int doubleAllowed = 0;
  float blackJackPayout = 1.5f;
  int betUnit = 5;
  int tableMin = 5;
  /// Entry k bets for a true count of k - 3, in units; 0 bets the table minimum.
  std::array<int, 25> bettingRamp{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  bool camoflaugeMode = false;
  /// Play the index plays and take insurance.
  bool countIndexes = false;
  /// Decks left rounded to 1 quarter decks, 2 half decks, 3 (or any other code) full decks.
  int avgDeckMethod = 2;
  /// True count 0 rounded half to even, 1 floor, 2 (or any other code) truncated toward zero.
  int trueCountMethod = 1;
  SimStrategyChart chart = SimStrategyChart::GenerateStrategyLists(true, true, false, false, false);

  /// Takes the chart and the ramp (copies: a run plays what was current when it started).
  void setBSLists(const SimStrategyChart& strategy, const std::array<int, 25>& betRampList);

  /// Takes the rules as the run hands them over; `deckPenInt` is a percentage.
  void setRules(int numDecks, bool dealerSoft17, int numSplits, bool doubleSplit, bool allowSurrender,
                int bettingUnit, int tableMinimum, int deckPenInt, int dblAllowed, float bjPayout,
                bool camoMode, bool useIndexes, int avgDecksRound, int trueCountRound);
};
