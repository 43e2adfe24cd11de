// The round controller's statistics writers: shoes, sessions, rounds and stakes, hand results,
// doubles, splits by depth, naturals, insurance and the dealer's busts.
#include <array>

#include "core/AppController.h"
#include "core/SavedCounts.h"
#include "table/PlayStatistics.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_PlayerController.h"

namespace {
// Writes all statistics at once, so each writer below calls it after its own counts are changed.
void save() { AppController::app->saveStats(); }

/// The double flag of a seat (1, 2, any other seat 3) and hand 0 to 4; null for another hand.
template <class Main>
auto* doubleFlag(Main& m, int pos, int hand) {
  // Main may be const or not: hasDoubled gets pointers to const flags, updateDoublesStats gets
  // writable ones.
  const auto flags = pos == 1   ? std::array{&m.Pos1MainHandDouble, &m.Pos1Hand1Double, &m.Pos1Hand2Double,
                                           &m.Pos1Hand3Double, &m.Pos1Hand4Double}
                     : pos == 2 ? std::array{&m.Pos2MainHandDouble, &m.Pos2Hand1Double, &m.Pos2Hand2Double,
                                             &m.Pos2Hand3Double, &m.Pos2Hand4Double}
                                : std::array{&m.Pos3MainHandDouble, &m.Pos3Hand1Double, &m.Pos3Hand2Double,
                                             &m.Pos3Hand3Double, &m.Pos3Hand4Double};
  // The range is tested before indexing, so hand 5 or -1 gives null and never reads past the
  // array.
  return hand >= 0 && hand <= 4 ? flags[hand] : nullptr;
}
}  // namespace

// A shoe counts as finished in the reshuffle branch of playerToBet, and as started in
// startBetPause and startNewShoe. Without a statistics object nothing is counted or saved, which
// holds for the other writers here too.
void ZT_MainController::updateShoeTracker(bool started) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  countUp(started ? stats->totalShoesStarted : stats->totalShoesFinished);
  save();
}

// With start false no figure changes and the call just saves.
void ZT_MainController::updateSessionStats(bool start) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (start) countUp(stats->totalNumSessions);
  save();
}

// Counts one round however many spots are staked. With 25 and 100 on two human spots and 0 on the
// third, both wager totals grow by 125 and the highest bet becomes at least 100. The figures stay
// in memory here, since this writer does not call save.
void ZT_MainController::updateNewBetPlacedStats() {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  countUp(stats->totalRoundsPlayed);
  const ZT_ChipController& chips = *ZT_ChipController::chips;
  const float stakes[3] = {chips.Pos1ChipTotal, chips.Pos2ChipTotal, chips.Pos3ChipTotal};
  for (int pos = 1; pos <= 3; ++pos) {
    const float stake = stakes[pos - 1];
    // A bot's stake goes to its own figures and must not reach the player's totals or highest bet.
    if (const auto bot = botFiguresAt(*stats, pos)) {
      bot->totalWager += stake;
      continue;
    }
    // An empty spot adds its stake of 0 too.
    stats->totalWagered += stake;
    stats->totalInitialWagered += stake;
    if (stake > stats->highestBetPlaced) stats->highestBetPlaced = stake;
  }
}

// Sets the flag that updateHandResultStats later reads to tell a doubled win, loss or push from a
// plain one. Bots set no flag.
void ZT_MainController::updateDoublesStats(int pos, int hand) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (!botFiguresAt(*stats, pos)) {
    *doubleFlag(*this, pos, hand >= 0 && hand <= 3 ? hand : 4) = true;
    countUp(stats->totalDouble);
  }
  save();
}

bool ZT_MainController::hasDoubled(int pos, int hand) const {
  const bool* flag = doubleFlag(*this, pos, hand);
  return flag && *flag;
}

// Called by splitBtnPress before the split is carried out, so the number of splits read below does
// not include the current one.
void ZT_MainController::updateHandsPlayed(int pos) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (const auto bot = botFiguresAt(*stats, pos)) {
    countUp(bot->handsPlayed);
  } else {
    // Each seat-round that split stands in exactly one depth, its final one.
    const ZT_PlayerController& p = *ZT_PlayerController::player;
    // For a seat splitting three times the values are 0, 1 and 2. The seat enters the once count,
    // moves to twice, then to three, while totalSplits and totalHandsPlayed each rise by 3.
    const int before = pos == 1 ? p.Pos1NumSplits : pos == 2 ? p.Pos2NumSplits : p.Pos3NumSplits;
    if (before == 0) {
      countUp(stats->totalSplitsOnce);
    } else if (before == 1) {
      moveCount(stats->totalSplitsOnce, stats->totalSplitsTwice);
    } else {
      moveCount(stats->totalSplitsTwice, stats->totalSplitsThree);
    }
    countUp(stats->totalSplits);
    countUp(stats->totalHandsPlayed);
  }
  save();
}

// Must run before playerToBet clears the double flags.
void ZT_MainController::updateHandResultStats(int pos, int hand, int result) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (!botFiguresAt(*stats, pos)) {
    const bool doubled = hasDoubled(pos, hand);
    switch (result) {
      case ResultWin:
        countUp(stats->totalHandsWon);
        if (doubled) countUp(stats->totalDoubleWon);
        break;
      case ResultLose:
        countUp(stats->totalHandsLost);
        if (doubled) countUp(stats->totalDoubleLost);
        break;
      case ResultPush:
        countUp(stats->totalHandsPush);
        if (doubled) countUp(stats->totalDoublePush);
        break;
      // A bust is also a loss, so totalBust is a part of totalHandsLost and the two must not be
      // added together. A doubled hand that busts raises the lost, bust and double-lost counts by
      // one each.
      case ResultBust:
        countUp(stats->totalHandsLost);
        countUp(stats->totalBust);
        if (doubled) countUp(stats->totalDoubleLost);
        break;
      // Surrender lands here, as would any code not listed above, and it leaves the double counts
      // alone.
      default:
        countUp(stats->totalHandsSurrender);
        break;
    }
  }
  save();
}

// One call counts one event: true for a dealer blackjack, false for a bust, as playoutDealer
// passes at 22 or more.
void ZT_MainController::updateDealerBustAndBlackjacks(bool blackjack) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  countUp(blackjack ? stats->totalDealerBlackjack : stats->totalDealerBust);
  save();
}

// A bot's insurance is not counted, though the statistics are still saved.
void ZT_MainController::updateInsuranceStats(int pos) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (!botFiguresAt(*stats, pos)) countUp(stats->totalInsuranceTaken);
  save();
}

// A winning blackjack counts as a hand won here, so it must not also pass through
// updateHandResultStats as a win.
void ZT_MainController::updateStatsBlackjack(int pos, bool win) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (!botFiguresAt(*stats, pos)) {
    if (win) {
      countUp(stats->totalHandsWon);
      countUp(stats->totalBlackjacks);
    } else {
      // The push itself is counted by the result shown after it.
      countUp(stats->totalBlackjackPush);
    }
  }
  save();
}
