// The statistics page of normal play: its four tabs, every number text, and the reset with its
// confirmation and its refusal during a round.
#include <cmath>
#include <string>

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "core/cards/NumberText.h"
#include "core/cards/RoundHalfEven.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"

namespace {
using TextField = engine::Ref<engine::Text> ZT_MenuController::*;

// Every number text of the page, found by its own name.
constexpr std::pair<const char*, TextField> kStatisticsTexts[] = {
    {"initialHandsResult", &ZT_MenuController::initialHandsResult},
    {"handsResult", &ZT_MenuController::handsResult},
    {"roundsResult", &ZT_MenuController::roundsResult},
    {"roundsSatOutResult", &ZT_MenuController::roundsSatOutResult},
    {"shoesStartedResult", &ZT_MenuController::shoesStartedResult},
    {"shoesFinishedResult", &ZT_MenuController::shoesFinishedResult},
    {"handsWonResult", &ZT_MenuController::handsWonResult},
    {"handsLostResult", &ZT_MenuController::handsLostResult},
    {"handsPushResult", &ZT_MenuController::handsPushResult},
    {"handsSurrenderResult", &ZT_MenuController::handsSurrenderResult},
    {"handsBJWonResult", &ZT_MenuController::handsBJWonResult},
    {"handsDealerBJResult", &ZT_MenuController::handsDealerBJResult},
    {"handsBJPushResult", &ZT_MenuController::handsBJPushResult},
    {"handsBJTotalResult", &ZT_MenuController::handsBJTotalResult},
    {"totalInsuranceTakenResult", &ZT_MenuController::totalInsuranceTakenResult},
    {"totalInsuranceWonResult", &ZT_MenuController::totalInsuranceWonResult},
    {"totalSessionsResults", &ZT_MenuController::totalSessionsResults},
    {"totalTimePlayedResult", &ZT_MenuController::totalTimePlayedResult},
    {"handsPerHourResult", &ZT_MenuController::handsPerHourResult},
    {"handsBustResult", &ZT_MenuController::handsBustResult},
    {"handsDealerBustResult", &ZT_MenuController::handsDealerBustResult},
    {"handsTotalDoublesResult", &ZT_MenuController::handsTotalDoublesResult},
    {"handsDoublesWonResult", &ZT_MenuController::handsDoublesWonResult},
    {"handsDoublesLostResult", &ZT_MenuController::handsDoublesLostResult},
    {"handsDoublesPushResult", &ZT_MenuController::handsDoublesPushResult},
    {"handsTotalSplitsResult", &ZT_MenuController::handsTotalSplitsResult},
    {"handsTotalSplitOnceResult", &ZT_MenuController::handsTotalSplitOnceResult},
    {"handsTotalSplitTwiceResult", &ZT_MenuController::handsTotalSplitTwiceResult},
    {"handsTotalSplitThreeResult", &ZT_MenuController::handsTotalSplitThreeResult},
    {"totalInitialWageredResult", &ZT_MenuController::totalInitialWageredResult},
    {"totalWageredResult", &ZT_MenuController::totalWageredResult},
    {"totalWonResult", &ZT_MenuController::totalWonResult},
    {"totalLostResult", &ZT_MenuController::totalLostResult},
    {"totalWinLossResult", &ZT_MenuController::totalWinLossResult},
    {"highestWagerResult", &ZT_MenuController::highestWagerResult},
    {"avgWLPerSessionResult", &ZT_MenuController::avgWLPerSessionResult},
    {"avgInitialWagerResult", &ZT_MenuController::avgInitialWagerResult},
    {"chipsFromAdsResult", &ZT_MenuController::chipsFromAdsResult},
    {"highestBankrollResult", &ZT_MenuController::highestBankrollResult},
    {"WinLossPercentResult", &ZT_MenuController::WinLossPercentResult},
    {"Ploppy_HandsPlayedResultTxt", &ZT_MenuController::Ploppy_HandsPlayedResultTxt},
    {"BS_HandsPlayedResultTxt", &ZT_MenuController::BS_HandsPlayedResultTxt},
    {"CC_HandsPlayedResultTxt", &ZT_MenuController::CC_HandsPlayedResultTxt},
    {"Ploppy_TotalWagerResultTxt", &ZT_MenuController::Ploppy_TotalWagerResultTxt},
    {"BS_TotalWagerResultTxt", &ZT_MenuController::BS_TotalWagerResultTxt},
    {"CC_TotalWagerResultTxt", &ZT_MenuController::CC_TotalWagerResultTxt},
    {"Ploppy_TotalWonResultTxt", &ZT_MenuController::Ploppy_TotalWonResultTxt},
    {"BS_TotalWonResultTxt", &ZT_MenuController::BS_TotalWonResultTxt},
    {"CC_TotalWonResultTxt", &ZT_MenuController::CC_TotalWonResultTxt},
    {"Ploppy_TotalWinLossPercentResultTxt", &ZT_MenuController::Ploppy_TotalWinLossPercentResultTxt},
    {"BS_TotalWinLossPercentResultTxt", &ZT_MenuController::BS_TotalWinLossPercentResultTxt},
    {"CC_TotalWinLossPercentResultTxt", &ZT_MenuController::CC_TotalWinLossPercentResultTxt},
};

// The two overloads pick the format from the argument's type: an int is printed exactly, a double
// goes through doubleText15. Changing the type of a statistic therefore also changes how it is
// written.
std::string number(int value) { return std::to_string(value); }
std::string number(double value) { return doubleText15(value); }
// The sign, if there is one, lands after the "$". Amounts that can be negative go through
// dollarsToString where the minus should lead.
std::string dollars(double value) { return "$" + number(value); }
/// A count with its share: "12 (40.5%)".
std::string withShare(long long count, int of) {
  // The count is a long long so that a sum of two int statistics can be passed without
  // overflowing, as the blackjack total does. The share is computed in double: 81 of 200 gives "81
  // (40.5%)", and with nothing to divide by it is 0.
  return std::to_string(count) + " (" +
         number(ZT_MenuController::getPercent(static_cast<double>(count), static_cast<double>(of))) + "%)";
}
/// A quotient to two decimals, 0 when there is nothing to divide by.
double average(double total, int count) { return count == 0 ? 0 : roundHalfEven(total / count, 2); }
}  // namespace

void ZT_MenuController::findStatisticsTexts() {
  // Each table entry pairs an object's name with a pointer to a member, and this->* assigns the
  // text found to that member. It has to run before updateStatsDisplays can show anything, because
  // that method passes over fields that are still empty. A new number on the page needs its entry
  // in the table as well as its line there.
  for (const auto& [name, field] : kStatisticsTexts) this->*field = engine::require<engine::Text>(name);
}

// Converts before multiplying, so 100 times a large count is worked out in double and cannot
// overflow an int. The practice score uses this overload.
double ZT_MenuController::getPercent(int val1, int val2) {
  return getPercent(static_cast<double>(val1), static_cast<double>(val2));
}

double ZT_MenuController::getPercent(double val1, double val2) {
  // Covers the division by zero for a player without hands or wagers. A zero numerator takes the
  // same way out, so the result is a plain 0.
  if (val1 == 0 || val2 == 0) return 0;
  // Two decimals: 2 of 3 gives 66.67. The sign of the first value is kept, so a net loss of 50 on
  // 200 wagered gives -25, which the win and loss percentages rely on.
  return roundHalfEven(100 * val1 / val2, 2);
}

std::string ZT_MenuController::dollarsToString(double amount) {
  // Takes the minus out in front of the "$" and prints the amount without it: -12.5 becomes
  // "-$12.5", where dollars would give "$-12.5".
  return amount < 0 ? "-$" + number(-amount) : "$" + number(amount);
}

void ZT_MenuController::statisticsBtnPress() {
  SoundController::soundController->PlayClip("switch");
  menuDisplay->setActive(false);
  statisticsDisplay->setActive(true);
  generalStatsDisplay->setActive(true);
  // The page opens on its general tab whichever one was showing when it was last closed, so the
  // other three panels and their buttons are put back here.
  for (const auto* tab : {&handStatsDisplay, &betStatsDisplay, &botStatsDisplay}) (*tab)->setActive(false);
  buttonSwitch(generalStatsBtn, true);
  for (const auto* b : {&handStatsBtn, &betStatsBtn, &botStatsBtn}) buttonSwitch(*b, false);
  // A player who is out of chips cannot start the reset from this page.
  setPressable(resetStatsBtn, !ZT_MainController::main->PlayerOutOfChips);
  // The texts are filled on opening and again after a reset. Changing tabs only swaps panels, so
  // the time played stands still while the page is open.
  updateStatsDisplays();
}

void ZT_MenuController::statsSubMenuPress(int num) {
  SoundController::soundController->PlayClip("switch");
  // Numbers 0 to 2 name their tabs and any other number means the bots' tab, which keeps the index
  // inside the two arrays below.
  const int tab = num >= 0 && num <= 2 ? num : 3;
  // Panels and buttons are matched by position, so both arrays must list the tabs in the same
  // order. They hold pointers to the controller's own references, so no reference is copied.
  const engine::Ref<engine::Object>* panels[4] = {&generalStatsDisplay, &handStatsDisplay, &betStatsDisplay,
                                                  &botStatsDisplay};
  const engine::Ref<engine::Button>* buttons[4] = {&generalStatsBtn, &handStatsBtn, &betStatsBtn,
                                                   &botStatsBtn};
  // Goes through all four tabs and compares each with the chosen one, so exactly one panel is
  // shown and one button lit, without having to know which tab was open before.
  for (int i = 0; i < 4; ++i) {
    (*panels[i])->setActive(i == tab);
    buttonSwitch(*buttons[i], i == tab);
  }
}

void ZT_MenuController::statisticsCloseBtnPress() {
  SoundController::soundController->PlayClip("switch");
  menuDisplay->setActive(true);
  statisticsDisplay->setActive(false);
}

void ZT_MenuController::resetAllStatsPress() {
  // Which popup opens depends on playerBetting: while it is true the player is asked to confirm,
  // otherwise the refusal is shown. The statistics themselves are untouched until the yes button
  // is pressed.
  SoundController::soundController->PlayClip("switch");
  (ZT_MainController::main->playerBetting ? resetStatsPopup : resetStatsErrorPopup)->setActive(true);
}

void ZT_MenuController::resetStatsNoBtnPress() {
  SoundController::soundController->PlayClip("switch");
  resetStatsPopup->setActive(false);
}

void ZT_MenuController::resetStatsErrorPopupClosePress() {
  SoundController::soundController->PlayClip("switch");
  resetStatsErrorPopup->setActive(false);
}

// Carries out the confirmed reset in order: clear and save the statistics, refresh the texts,
// close the popup, page and menu, then begin a new shoe. The menu is closed completely, so the
// player comes back to the table and not to the statistics page.
void ZT_MenuController::resetStatsYesBtnPress() {
  SoundController::soundController->PlayClip("switch");
  menuOpen = false;
  AppController& app = *AppController::app;
  // There may be no statistics object yet, in which case there is nothing to clear; saving and the
  // rest of the steps still run.
  if (app.playModeStats) app.playModeStats->resetMainStats();
  app.saveStats();
  updateStatsDisplays();
  resetStatsPopup->setActive(false);
  statisticsDisplay->setActive(false);
  ZT_MainController& main = *ZT_MainController::main;
  // The time shown is the stored seconds plus this clock, so without a restart the minutes from
  // before the reset would still be counted on the page.
  if (main.stopwatch) main.stopwatch->restart();
  menuBG->setActive(false);
  menuDisplay->setActive(false);
  main.clearAndStartNewShoe();
}

void ZT_MenuController::updateStatsDisplays() {
  // A copy, or a default-made set when none exists, so the whole page is written from one snapshot
  // and needs no test for absence further down.
  const PlayModeStats stats = AppController::app->playModeStats.value_or(PlayModeStats{});
  const ZT_MainController& main = *ZT_MainController::main;
  // The denominator for most shares below. Insurance wins and the outcomes of doubles are measured
  // against their own totals instead, so those percentages answer a different question: how often
  // an insurance bet or a double ended that way.
  const int hands = stats.totalHandsPlayed;
  // Skips a field that has no text assigned, so one missing text does not stop the others from
  // being filled.
  auto set = [](const engine::Ref<engine::Text>& field, const std::string& text) {
    if (field) field->text = text;
  };

  set(initialHandsResult, number(stats.totalInitialHandsPlayed));
  set(handsResult, number(hands));
  set(roundsResult, number(stats.totalRoundsPlayed));
  set(roundsSatOutResult, number(stats.totalRoundsSatOut));
  set(shoesStartedResult, number(stats.totalShoesStarted));
  set(shoesFinishedResult, number(stats.totalShoesFinished));
  set(handsWonResult, withShare(stats.totalHandsWon, hands));
  set(handsLostResult, withShare(stats.totalHandsLost, hands));
  set(handsPushResult, withShare(stats.totalHandsPush, hands));
  set(handsSurrenderResult, withShare(stats.totalHandsSurrender, hands));
  set(handsBJWonResult, number(stats.totalBlackjacks));
  set(handsDealerBJResult, number(stats.totalDealerBlackjack));
  set(handsBJPushResult, number(stats.totalBlackjackPush));
  set(handsBJTotalResult,
      withShare(static_cast<long long>(stats.totalBlackjacks) + stats.totalBlackjackPush, hands));
  set(totalInsuranceTakenResult, number(stats.totalInsuranceTaken));
  set(totalInsuranceWonResult, withShare(stats.totalInsuranceWon, stats.totalInsuranceTaken));
  set(totalSessionsResults, number(stats.totalNumSessions));
  set(handsBustResult, withShare(stats.totalBust, hands));
  // Counted once a round, bot-only rounds too, and shown over the player's hands.
  set(handsDealerBustResult, withShare(stats.totalDealerBust, hands));
  set(handsTotalDoublesResult, withShare(stats.totalDouble, hands));
  set(handsDoublesWonResult, withShare(stats.totalDoubleWon, stats.totalDouble));
  set(handsDoublesLostResult, withShare(stats.totalDoubleLost, stats.totalDouble));
  set(handsDoublesPushResult, withShare(stats.totalDoublePush, stats.totalDouble));
  set(handsTotalSplitsResult, number(stats.totalSplits));
  set(handsTotalSplitOnceResult, number(stats.totalSplitsOnce));
  set(handsTotalSplitTwiceResult, number(stats.totalSplitsTwice));
  set(handsTotalSplitThreeResult, number(stats.totalSplitsThree));

  // Won minus lost feeds three texts: the total, the average per session and the percentage of
  // everything wagered. With 500 won and 620.5 lost it is -120.5, and the total reads "-$120.5".
  const double net = stats.totalWagersWon - stats.totalWagersLost;
  set(totalInitialWageredResult, dollars(stats.totalInitialWagered));
  set(totalWageredResult, dollars(stats.totalWagered));
  set(totalWonResult, dollars(stats.totalWagersWon));
  set(totalLostResult, dollars(stats.totalWagersLost));
  set(totalWinLossResult, dollarsToString(net));
  set(highestWagerResult, dollars(stats.highestBetPlaced));
  // The "$" stands before the average's own sign: "$-12.5".
  set(avgWLPerSessionResult, dollars(average(net, stats.totalNumSessions)));
  set(avgInitialWagerResult, dollars(average(stats.totalInitialWagered, stats.totalInitialHandsPlayed)));
  set(chipsFromAdsResult, dollars(stats.totalChipsFromAds));
  set(highestBankrollResult, dollars(stats.highestBankroll));
  set(WinLossPercentResult, number(getPercent(net, stats.totalWagered)) + "%");

  // One row per kind of bot, holding its three figures and the four texts they go to. Pointers to
  // members let the loop below write all rows with the same code; the order of the initialisers
  // must follow the order of the fields.
  const struct {
    int handsPlayed;
    // The second figure is already a net result, unlike the player's separate won and lost sums.
    // It can be negative, hence dollarsToString in the loop: -50 on a wager of 400 gives -12.5
    // percent.
    double wager, wonLoss;
    engine::Ref<engine::Text> ZT_MenuController::*handsText, ZT_MenuController::*wagerText,
        ZT_MenuController::*wonText, ZT_MenuController::*percentText;
  } bots[] = {
      {stats.bot_ploppyHandsPlayed, stats.bot_ploppyTotalWager, stats.bot_ploppyWonLoss,
       &ZT_MenuController::Ploppy_HandsPlayedResultTxt, &ZT_MenuController::Ploppy_TotalWagerResultTxt,
       &ZT_MenuController::Ploppy_TotalWonResultTxt, &ZT_MenuController::Ploppy_TotalWinLossPercentResultTxt},
      {stats.bot_BSHandsPlayed, stats.bot_BSTotalWager, stats.bot_BSWonLoss,
       &ZT_MenuController::BS_HandsPlayedResultTxt, &ZT_MenuController::BS_TotalWagerResultTxt,
       &ZT_MenuController::BS_TotalWonResultTxt, &ZT_MenuController::BS_TotalWinLossPercentResultTxt},
      {stats.bot_CCHandsPlayed, stats.bot_CCTotalWager, stats.bot_CCWonLoss,
       &ZT_MenuController::CC_HandsPlayedResultTxt, &ZT_MenuController::CC_TotalWagerResultTxt,
       &ZT_MenuController::CC_TotalWonResultTxt, &ZT_MenuController::CC_TotalWinLossPercentResultTxt}};
  for (const auto& bot : bots) {
    set(this->*bot.handsText, number(bot.handsPlayed));
    set(this->*bot.wagerText, dollars(bot.wager));
    set(this->*bot.wonText, dollarsToString(bot.wonLoss));
    set(this->*bot.percentText, number(getPercent(bot.wonLoss, bot.wager)) + "%");
  }

  // Time at the table: the stored seconds and the session's clock, when there is one.
  double seconds = stats.totalSecondsPlayed;
  // The session's clock counts only for a player who did not start out of chips. Adding it to a
  // local copy leaves the stored total alone, so showing the page repeatedly does not inflate the
  // time.
  if (!main.PlayerStartedOutOfChips && main.stopwatch) seconds += main.stopwatch->elapsedSeconds();
  // Rounded to whole seconds before it is split, so the seconds part cannot come out as 60. The
  // hourly rate uses the same value and counts rounds, not hands: 150 rounds in 7200 seconds give
  // 75, and 0 seconds give 0 instead of a division by zero.
  const double s = roundHalfEven(seconds);
  // All whole minutes, from which the hours are split off below. For 7385 seconds this is 123,
  // which makes 2 hours and 3 minutes, and 7385 - 7380 leaves 5 seconds. The parts are not padded
  // with zeros, so 3 minutes is written "3" and not "03".
  const double m = std::floor(s / 60);
  // An integer is needed for the division and remainder by 60 that follow; the floor above has
  // already removed the fraction.
  const long long minutes = static_cast<long long>(m);
  set(totalTimePlayedResult,
      std::to_string(minutes / 60) + ":" + std::to_string(minutes % 60) + ":" + number(s - 60 * m));
  set(handsPerHourResult, number(s == 0 ? 0.0 : roundHalfEven(stats.totalRoundsPlayed / (s / 3600))));
}
