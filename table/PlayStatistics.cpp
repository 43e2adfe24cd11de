/*
 * Gives writers the statistics record only while the table is in normal play, and picks out the
 * running totals that belong to a bot's seat.
 */
#include "table/PlayStatistics.h"

#include "core/AppController.h"
#include "table/ZT_MainController.h"

PlayModeStats* normalPlayStats() {
  const ZT_MainController* main = ZT_MainController::main;
  AppController* app = AppController::app;
  if (!main || !app || main->PlayMode != PlayModeNormal || !app->playModeStats) return nullptr;
  // Points into the controller's own record, so it is good only while that record exists.
  return &*app->playModeStats;
}

std::optional<BotFigures> botFiguresAt(PlayModeStats& stats, int pos) {
  // Dereferenced without a test: the main controller must exist before this is called.
  const ZT_MainController& main = *ZT_MainController::main;
  const bool bot = (pos == 1 && main.Pos1AutoPlay) || (pos == 3 && main.Pos3AutoPlay);
  if (!bot) return std::nullopt;
  const int skill = pos == 1 ? main.Pos1BotSkill : main.Pos3BotSkill;
  if (skill == BotSkillPloppy)
    return BotFigures{stats.bot_ploppyHandsPlayed, stats.bot_ploppyWonLoss, stats.bot_ploppyTotalWager};
  if (skill == BotSkillBasicStrategy)
    return BotFigures{stats.bot_BSHandsPlayed, stats.bot_BSWonLoss, stats.bot_BSTotalWager};
  // Any skill other than the two tested above is counted here.
  return BotFigures{stats.bot_CCHandsPlayed, stats.bot_CCWonLoss, stats.bot_CCTotalWager};
}
