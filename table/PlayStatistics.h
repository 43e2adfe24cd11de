#pragma once
// The statistics record as the table's writers see it: counted in normal play only, with the
// bots at the outer seats counted apart, by skill.

#include <optional>

#include "core/PlayModeStats.h"

/// The record while the table counts statistics (normal play), else null.
[[nodiscard]] PlayModeStats* normalPlayStats();

/// The figures of one bot skill inside the record.
struct BotFigures {
  int& handsPlayed;
  double& wonLoss;
  double& totalWager;
};

/// The figures of the bot's skill when a bot sits at `pos`; none for a human seat.
[[nodiscard]] std::optional<BotFigures> botFiguresAt(PlayModeStats& stats, int pos);
