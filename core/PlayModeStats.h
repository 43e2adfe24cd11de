#pragma once

/*
 * The table's statistics of normal play: hands, rounds, shoes and sessions played, money wagered,
 * won and lost, the results by kind, the highest bankroll and bet, the time at the table, and the
 * bots' figures by skill. It travels inside the save file; a new record starts all zero.
 */
struct PlayModeStats {
  int totalInitialHandsPlayed = 0;
  int totalHandsPlayed = 0;
  int totalRoundsPlayed = 0;
  int totalRoundsSatOut = 0;
  int totalShoesStarted = 0;
  int totalShoesFinished = 0;
  int totalNumSessions = 0;
  double totalWagered = 0;
  double totalInitialWagered = 0;
  double totalWagersWon = 0;
  double totalWagersLost = 0;
  int totalChipsFromAds = 0;
  int totalHandsWon = 0;
  int totalHandsLost = 0;
  int totalHandsPush = 0;
  int totalHandsSurrender = 0;
  int totalDouble = 0;
  int totalDoubleWon = 0;
  int totalDoubleLost = 0;
  int totalDoublePush = 0;
  int totalInsuranceTaken = 0;
  int totalInsuranceWon = 0;
  double highestBankroll = 0;
  float highestBetPlaced = 0;
  int totalBlackjacks = 0;
  int totalBlackjackPush = 0;
  int totalDealerBlackjack = 0;
  int totalBust = 0;
  int totalDealerBust = 0;
  int totalSplits = 0;
  int totalSplitsOnce = 0;
  int totalSplitsTwice = 0;
  int totalSplitsThree = 0;
  double totalSecondsPlayed = 0;
  int bot_ploppyHandsPlayed = 0;
  int bot_BSHandsPlayed = 0;
  int bot_CCHandsPlayed = 0;
  double bot_ploppyWonLoss = 0;
  double bot_BSWonLoss = 0;
  double bot_CCWonLoss = 0;
  double bot_ploppyTotalWager = 0;
  double bot_BSTotalWager = 0;
  double bot_CCTotalWager = 0;

  /// The player's own figures go back to zero; the chips from videos and the bots' figures stay.
  void resetMainStats();

  friend bool operator==(const PlayModeStats&, const PlayModeStats&) = default;
};
