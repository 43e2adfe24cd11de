// The round controller's statistics writers: shoes, sessions, rounds and stakes, hand results,
// doubles, splits by depth, naturals, insurance and the dealer's busts.
#include <array>

#include "core/AppController.h"
#include "table/PlayStatistics.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_PlayerController.h"

namespace {
void save() { AppController::app->saveStats(); }

/// The double flag of a seat (1, 2, any other seat 3) and hand 0 to 4; null for another hand.
template <class Main>
auto* doubleFlag(Main& m, int pos, int hand) {
  // The template lets the const hasDoubled get pointers to const flags while updateDoublesStats
  // gets writable ones. The array is indexed by hand, so the five names must stay in hand order:
  // seat 2, hand 3 gives Pos2Hand3Double.
  const auto flags = pos == 1   ? std::array{&m.Pos1MainHandDouble, &m.Pos1Hand1Double, &m.Pos1Hand2Double,
                                           &m.Pos1Hand3Double, &m.Pos1Hand4Double}
                     : pos == 2 ? std::array{&m.Pos2MainHandDouble, &m.Pos2Hand1Double, &m.Pos2Hand2Double,
                                             &m.Pos2Hand3Double, &m.Pos2Hand4Double}
                                : std::array{&m.Pos3MainHandDouble, &m.Pos3Hand1Double, &m.Pos3Hand2Double,
                                             &m.Pos3Hand3Double, &m.Pos3Hand4Double};
  return hand >= 0 && hand <= 4 ? flags[hand] : nullptr;
}
}  // namespace

void ZT_MainController::updateShoeTracker(bool started) {
  PlayModeStats* stats = normalPlayStats();
  // Each statistics writer here returns when normalPlayStats gives null, so callers can report an
  // event without testing the play mode themselves.
  if (!stats) return;
  (started ? stats->totalShoesStarted : stats->totalShoesFinished) += 1;
  save();
}

void ZT_MainController::updateSessionStats(bool start) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (start) stats->totalNumSessions += 1;
  save();
}

// Must run while the chip totals still hold the opening stakes, as playerFinishedBetting does. A
// bot's stake goes to the bot's own figures and stays out of the player's totals and highest bet.
// With player stakes of 10, 0 and 50 and a highest bet of 25, both wager totals grow by 60 and the
// highest becomes 50.
void ZT_MainController::updateNewBetPlacedStats() {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  stats->totalRoundsPlayed += 1;
  const ZT_ChipController& chips = *ZT_ChipController::chips;
  const float stakes[3] = {chips.Pos1ChipTotal, chips.Pos2ChipTotal, chips.Pos3ChipTotal};
  for (int pos = 1; pos <= 3; ++pos) {
    const float stake = stakes[pos - 1];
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

// Sets the flag that updateHandResultStats later reads through hasDoubled, so it has to run before
// the hand is settled. A hand number outside 0 to 3 lands on the flag of hand 4, so the pointer
// written through is never null.
void ZT_MainController::updateDoublesStats(int pos, int hand) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (!botFiguresAt(*stats, pos)) {
    *doubleFlag(*this, pos, hand >= 0 && hand <= 3 ? hand : 4) = true;
    stats->totalDouble += 1;
  }
  save();
}

bool ZT_MainController::hasDoubled(int pos, int hand) const {
  const bool* flag = doubleFlag(*this, pos, hand);
  return flag && *flag;
}

// Counts one split. It reads the split count as it stood before this split, which is why
// splitBtnPress calls it ahead of the player controller's playerSplit. For a seat that splits
// three times the depths go once +1, then once -1 and twice +1, then twice -1 and three +1,
// leaving a single entry under three, while totalSplits has grown by 3.
void ZT_MainController::updateHandsPlayed(int pos) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (const auto bot = botFiguresAt(*stats, pos)) {
    bot->handsPlayed += 1;
  } else {
    // Each seat-round that split stands in exactly one depth, its final one.
    const ZT_PlayerController& p = *ZT_PlayerController::player;
    const int before = pos == 1 ? p.Pos1NumSplits : pos == 2 ? p.Pos2NumSplits : p.Pos3NumSplits;
    if (before == 0) {
      stats->totalSplitsOnce += 1;
    } else if (before == 1) {
      stats->totalSplitsOnce -= 1;
      stats->totalSplitsTwice += 1;
    } else {
      stats->totalSplitsTwice -= 1;
      stats->totalSplitsThree += 1;
    }
    stats->totalSplits += 1;
    stats->totalHandsPlayed += 1;
  }
  save();
}

void ZT_MainController::updateHandResultStats(int pos, int hand, int result) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (!botFiguresAt(*stats, pos)) {
    const bool doubled = hasDoubled(pos, hand);
    switch (result) {
      case ResultWin:
        stats->totalHandsWon += 1;
        if (doubled) stats->totalDoubleWon += 1;
        break;
      case ResultLose:
        stats->totalHandsLost += 1;
        if (doubled) stats->totalDoubleLost += 1;
        break;
      case ResultPush:
        stats->totalHandsPush += 1;
        if (doubled) stats->totalDoublePush += 1;
        break;
      // A bust is a loss as well: a doubled hand that busts adds one each to lost, bust and double
      // lost.
      case ResultBust:
        stats->totalHandsLost += 1;
        stats->totalBust += 1;
        if (doubled) stats->totalDoubleLost += 1;
        break;
      default:
        stats->totalHandsSurrender += 1;
        break;
    }
  }
  save();
}

void ZT_MainController::updateDealerBustAndBlackjacks(bool blackjack) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  (blackjack ? stats->totalDealerBlackjack : stats->totalDealerBust) += 1;
  save();
}

void ZT_MainController::updateInsuranceStats(int pos) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (!botFiguresAt(*stats, pos)) stats->totalInsuranceTaken += 1;
  save();
}

void ZT_MainController::updateStatsBlackjack(int pos, bool win) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  if (!botFiguresAt(*stats, pos)) {
    if (win) {
      stats->totalHandsWon += 1;
      stats->totalBlackjacks += 1;
    } else {
      // The push itself is counted by the result shown after it.
      stats->totalBlackjackPush += 1;
    }
  }
  save();
}
