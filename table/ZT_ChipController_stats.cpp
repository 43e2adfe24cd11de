// The chip controller's statistics writers: money won and lost, stakes added, insurance won.
#include "core/AppController.h"
#include "core/SavedCounts.h"
#include "table/PlayStatistics.h"
#include "table/ZT_ChipController.h"

// Money counts only while normalPlayStats gives statistics. A bot seat keeps one net figure, so a
// win of 30 and a loss of 50 leave it at -20, while the player's wins and losses grow as two
// separate totals; each write saves at once.
void ZT_ChipController::updateWinLossStats(int pos, int /*hand*/, float amount, bool win) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (const auto bot = botFiguresAt(*stats, pos))
    bot->wonLoss += win ? amount : -amount;
  else if (win)
    stats->totalWagersWon += amount;
  else
    stats->totalWagersLost += amount;
  AppController::app->saveStats();
}

void ZT_ChipController::updateWageredStats(int pos, int /*hand*/, float total) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (const auto bot = botFiguresAt(*stats, pos))
    bot->totalWager += total;
  else
    stats->totalWagered += total;
  AppController::app->saveStats();
}

// Only a player's seat raises the count; on a bot's seat nothing changes but the save still runs.
void ZT_ChipController::updateInsuranceWin(int pos) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (!botFiguresAt(*stats, pos)) countUp(stats->totalInsuranceWon);
  AppController::app->saveStats();
}
