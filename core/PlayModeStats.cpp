/*
 * Clears the play statistics by copying the figures that survive into a fresh record and assigning
 * it over this one, so a field added later goes back to its initial value unless it is copied here
 * too.
 */
#include "core/PlayModeStats.h"

void PlayModeStats::resetMainStats() {
  PlayModeStats kept;
  kept.totalChipsFromAds = totalChipsFromAds;
  kept.bot_ploppyHandsPlayed = bot_ploppyHandsPlayed;
  kept.bot_BSHandsPlayed = bot_BSHandsPlayed;
  kept.bot_CCHandsPlayed = bot_CCHandsPlayed;
  kept.bot_ploppyWonLoss = bot_ploppyWonLoss;
  kept.bot_BSWonLoss = bot_BSWonLoss;
  kept.bot_CCWonLoss = bot_CCWonLoss;
  kept.bot_ploppyTotalWager = bot_ploppyTotalWager;
  kept.bot_BSTotalWager = bot_BSTotalWager;
  kept.bot_CCTotalWager = bot_CCTotalWager;
  *this = kept;
}
