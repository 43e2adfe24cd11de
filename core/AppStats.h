#pragma once

#include <optional>
#include <string>

#include "core/CCTrainingSetupOptions.h"
#include "core/PlayModeStats.h"

/*
 * What the save file holds: the app's lasting settings, the chip bankroll, the counters, the
 * table's statistics and the practice set-up, with the drills' settings. A new record is all zero,
 * false or absent; the app fills it from its own state before a save and takes it apart after a
 * load. Four members carry other names than the app's fields: totalAppLaunches, HandTotalsDisplay,
 * ShowDiscardSize and TableImg.
 */
struct AppStats {
  float appVersion = 0;
  float currentChipStack = 0;
  int totalSimulations = 0;
  int totalAppLaunches = 0;
  int totalGameLaunches = 0;
  int adsForChips = 0;
  bool AutoBet = false;
  bool AskInsurance = false;
  bool HandTotalsDisplay = false;
  std::optional<std::string> GameSpeed;
  bool GameSound = false;
  bool ShowDiscardSize = false;
  int TableImg = 0;
  bool useGestures = false;
  int BSGamePlayBestStreak = 0;
  std::optional<PlayModeStats> playModeStats;
  // Qualified: the member takes the name of its type.
  std::optional<::CCTrainingSetupOptions> CCTrainingSetupOptions;
  int KeepingCount_speed = 0;
  int KeepingCount_hands = 0;
  int KeepingCount_pause = 0;
  bool KeepingCount_askTC = false;
  int KeepingCount_decksRound = 0;
  int KeepingCount_trueRound = 0;
  bool BSStandard_MultiDeck = false;
  bool BSStandard_H17 = false;
  bool BSStandard_DAS = false;
  bool BSStandard_LS = false;

  friend bool operator==(const AppStats&, const AppStats&) = default;
};
