/*
 * Each function fills a default-constructed record by plain assignment and returns it by value, so
 * a test can alter its copy without touching another's. The fullest record nests the filled play
 * statistics inside the app-wide one. Nothing is shared between calls and their order is free.
 */
#pragma once
// Save records for tests: the one a first start writes, and one in which every member differs
// from its default and from every other member.

#include <limits>

#include "core/AppStats.h"

namespace fixtures {

/// The record the first save of a new install writes: the app's defaults, version 1.3, "Normal".
inline AppStats firstStartStats() {
  // Members not assigned below, such as totalSimulations and TableImg, keep the defaults of
  // AppStats, so changing those defaults changes this record too.
  AppStats s;
  s.appVersion = 1.3f;
  s.currentChipStack = 1000;
  s.AutoBet = true;
  s.AskInsurance = true;
  s.HandTotalsDisplay = true;
  s.GameSpeed = "Normal";
  s.GameSound = true;
  s.ShowDiscardSize = true;
  s.playModeStats = PlayModeStats{};
  s.CCTrainingSetupOptions = CCTrainingSetupOptions{};
  s.KeepingCount_speed = 3;
  s.KeepingCount_hands = 4;
  s.KeepingCount_pause = 2;
  s.KeepingCount_askTC = true;
  s.BSStandard_MultiDeck = true;
  s.BSStandard_H17 = true;
  s.BSStandard_DAS = true;
  return s;
}

/// Every member set, each to a value no other member has; bools flipped from their defaults.
inline PlayModeStats everyStatSet() {
  PlayModeStats p;
  // Neighbouring counters get neighbouring numbers, so a mix-up shows: with totalHandsWon and
  // totalHandsLost swapped, 114 turns up where 113 belongs.
  p.totalInitialHandsPlayed = 101;
  p.totalHandsPlayed = 102;
  p.totalRoundsPlayed = 103;
  p.totalRoundsSatOut = 104;
  p.totalShoesStarted = 105;
  p.totalShoesFinished = 106;
  p.totalNumSessions = 107;
  p.totalWagered = 108.25;
  p.totalInitialWagered = 109.5;
  // 0.1 has no exact binary form, so a detour through float changes it; 1e300 on the next line is
  // beyond float's range altogether.
  p.totalWagersWon = 0.1;
  p.totalWagersLost = 1e300;
  p.totalChipsFromAds = 80;
  p.totalHandsWon = 113;
  p.totalHandsLost = 114;
  p.totalHandsPush = 115;
  p.totalHandsSurrender = 116;
  p.totalDouble = 117;
  p.totalDoubleWon = 118;
  p.totalDoubleLost = 119;
  p.totalDoublePush = 120;
  p.totalInsuranceTaken = 121;
  p.totalInsuranceWon = 122;
  p.highestBankroll = 123456.789;
  p.highestBetPlaced = 2500.5f;
  p.totalBlackjacks = 125;
  p.totalBlackjackPush = 126;
  p.totalDealerBlackjack = 127;
  p.totalBust = 128;
  p.totalDealerBust = 129;
  p.totalSplits = 130;
  p.totalSplitsOnce = 131;
  p.totalSplitsTwice = 132;
  p.totalSplitsThree = 133;
  p.totalSecondsPlayed = 3600.125;
  p.bot_ploppyHandsPlayed = 135;
  p.bot_BSHandsPlayed = 136;
  p.bot_CCHandsPlayed = 12;
  p.bot_ploppyWonLoss = -138.5;
  // Negative zero equals 0.0 under ==, so only a look at the sign bit or the raw bytes notices a
  // lost sign.
  p.bot_BSWonLoss = -0.0;
  // The smallest positive double, which becomes zero when narrowed to float.
  p.bot_CCWonLoss = std::numeric_limits<double>::denorm_min();
  p.bot_ploppyTotalWager = 141.75;
  p.bot_BSTotalWager = 142.875;
  p.bot_CCTotalWager = 143.0625;
  return p;
}

// A member added to AppStats needs a non-default value here as well, or a test comparing this
// record cannot tell when it is dropped.
inline AppStats everyFieldSet() {
  AppStats s;
  s.appVersion = 1.2f;
  s.currentChipStack = 17.3f;
  s.totalSimulations = 3;
  s.totalAppLaunches = 4;
  // The two ends of int's range; adding one to this count would overflow.
  s.totalGameLaunches = std::numeric_limits<int>::max();
  s.adsForChips = std::numeric_limits<int>::min();
  s.AutoBet = false;
  s.AskInsurance = false;
  s.HandTotalsDisplay = false;
  s.GameSpeed = "Slow";
  s.GameSound = false;
  s.ShowDiscardSize = false;
  s.TableImg = 7;
  s.useGestures = true;
  s.BSGamePlayBestStreak = 55;
  s.playModeStats = everyStatSet();
  // Creates the options inside the record; `o` refers to them in place, so the lines below write
  // straight into `s`.
  CCTrainingSetupOptions& o = s.CCTrainingSetupOptions.emplace();
  o.shoeSize = 2;
  o.H17 = false;
  o.DAS = false;
  o.Surrender = true;
  o.RSA = true;
  o.minPen = 0.6f;
  o.maxPen = 0.91f;
  o.startingBankroll = 5000;
  o.betUnit = 25;
  o.BetRamp = std::vector<int>{-1, -1, 2, 5, 8, 12, 16, 20};
  o.BetRampMultiplier = std::vector<int>{3, 2, 1, 1, 2, 3, 3, 2};
  s.KeepingCount_speed = 6;
  s.KeepingCount_hands = 1;
  s.KeepingCount_pause = 4;
  s.KeepingCount_askTC = false;
  s.KeepingCount_decksRound = 2;
  s.KeepingCount_trueRound = 1;
  s.BSStandard_MultiDeck = false;
  s.BSStandard_H17 = false;
  s.BSStandard_DAS = false;
  s.BSStandard_LS = true;
  return s;
}

}  // namespace fixtures
