#pragma once
// The simulator's settings record: the five typed values and the rules, ramp, chart and count
// choices the screen's buttons set, at the values a visit starts with. A run copies it whole.

struct SimSettings {
  int numShoes = 10000;
  int decksToUse = 6;
  /// Percent of the shoe dealt before the cut.
  int deckPenetration = 75;
  int betUnit = 5;
  int tableMin = 5;
  bool dealerSoft17 = true;
  int numSplitsAllowed = 3;
  bool doubleAfterSplit = true;
  bool surrenderAllowed = false;
  /// 0 any two cards, 1 totals 9 to 11, 2 totals 10 and 11.
  int doubleAllowed = 0;
  float blackjackPayout = 1.5f;
  bool camouflageMode = false;
  bool useIndexes = false;
  /// 1 quarter decks, 2 half decks, 3 full decks.
  int AvgDecksRound = 2;
  /// 0 round half to even, 1 floor, 2 truncate toward zero.
  int TrueCountRound = 1;
  /// True: the best chart for the rules is built at every run; false: the edited chart.
  bool BasicStrategyType = true;
};
