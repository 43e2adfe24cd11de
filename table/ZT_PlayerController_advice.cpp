// The bots' own decisions (the Ploppy bot's play, insurance) and the practice checks of the
// player's actions: the advice before a decision, the judgement after it, the errors list's
// lines and the basic-strategy score and decision time.
#include "core/AppController.h"
#include "core/cards/ActionCode.h"
#include "core/cards/ActionText.h"
#include "core/cards/NumberText.h"
#include "core/cards/RoundHalfEven.h"
#include "engine/Random.h"
#include "table/IndexPlays.h"
#include "table/PloppyShares.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"

// The draw is made once per decision against shares built from the hand, the up card and the
// options still open. The chart's action, the second card and the first-two flag are not read, so
// this play doesn't follow the chart.
int ZT_PlayerController::getPloppyAction(int handtotal, int /*bestaction*/, int card1, int /*card2*/,
                                         int dealerup, bool softhand, bool /*firsttwo*/, bool doubleable,
                                         bool splittable, bool surrenderable) {
  const PloppyShares shares =
      ploppyShares(handtotal, card1, dealerup, softhand, doubleable, splittable, surrenderable);
  // The upper bound is exclusive, so 101 is what lets a draw of 100 happen.
  return ploppyPick(shares, engine::random::range(1, 101));
}

std::string ZT_PlayerController::actionToString(int action) { return actionName(action); }

std::string ZT_PlayerController::getBestActionStr() const {
  return "You should " + actionToString(bestAction);
}

std::string ZT_PlayerController::errorListWord(int action) { return actionColumnWord(action); }

std::string ZT_PlayerController::errorListTrueCount(float trueCount) {
  // Four characters for counts of one digit, so the column stays straight.
  const std::string t = floatText(trueCount);
  // The number's own text already carries a minus, so only positive counts need a sign added. 3.5
  // becomes "+3.5 ", while 12 gets no trailing space because its second digit fills that place.
  if (trueCount > 0) return "+" + t + (trueCount < 10 ? " " : "");
  if (trueCount == 0) return " 0  ";
  return t + (trueCount > -10 ? " " : "");
}

void ZT_PlayerController::PlayerActingOnHand(int pos, int hand) {
  // getBestAction only raises this flag. Left over from an earlier hand, it would mark a plain
  // chart mistake as an index one.
  playerShouldDeviate = false;
  bestAction = getBestAction(pos, hand);
  // The clock restarts after the advice is worked out, so only the player's own thinking time is
  // measured.
  if (ZT_MainController::main->PlayMode == PlayModeBSTraining && decisionTimer) {
    decisionTimer->reset();
    decisionTimer->start();
  }
  ZT_MenuController& menu = *ZT_MenuController::menu;
  // Option 2 shows the alert for every decision, option 1 only when the count changes the chart's
  // play.
  if (menu.bestActionAlertOption == 2 || (menu.bestActionAlertOption == 1 && playerShouldDeviate))
    menu.showAlert(1);
}

// Judges against bestAction, HandString and playerShouldDeviate as PlayerActingOnHand left them,
// so that call must come first for the same hand.
void ZT_PlayerController::PlayerActed(int action) {
  ZT_MenuController& menu = *ZT_MenuController::menu;
  const bool bs = ZT_MainController::main->PlayMode == PlayModeBSTraining;
  menu.hideBestActionAlert();
  if (bs && decisionTimer) {
    decisionTimer->stop();
    totalDecisionTime += static_cast<float>(decisionTimer->elapsedSeconds());
    // Counted before the division below, so the divisor is at least 1.
    totalDecisions += 1;
    // The average is taken anew from the totals, so rounding errors don't build up: 10 s over 3
    // decisions shows 3.33.
    const float average = totalDecisionTime / static_cast<float>(totalDecisions);
    avgDecisionTime = roundHalfEven(average, average >= 100 ? 1 : 2);
  }
  if (action != bestAction) {
    // Basic-strategy practice has no count to report, so its column stays blank.
    const std::string trueCount = bs ? " " : errorListTrueCount(menu.currentTC);
    menu.addError(HandString + "     " + errorListWord(bestAction) + "     " + errorListWord(action) +
                  "      " + trueCount + "   " + (playerShouldDeviate ? "Index" : ""));
    const std::string alert = "Best action was " + actionToString(bestAction);
    const ZT_MainController& main = *ZT_MainController::main;
    menu.placeErrorAlert(main.PosActing, main.HandActing, action == ActionSplit);
    // Here a mistake shows its alert whatever errorAlertOption says, and it ends the streak.
    if (bs) {
      menu.showErrorAlert(alert, false);
      menu.currentStreak = 0;
      menu.wrongActions += 1;
    } else if (menu.errorAlertOption == 2) {
      menu.showErrorAlert(alert, playerShouldDeviate);
    } else if (menu.errorAlertOption == 1 && playerShouldDeviate) {
      menu.showErrorAlert(alert, true);
    }
  } else if (bs) {
    menu.currentStreak += 1;
    menu.correctActions += 1;
  }
  if (bs) menu.updateBSPlayModeDisplay();
}

void ZT_PlayerController::PlayerActingOnInsurance() {
  ZT_MenuController& menu = *ZT_MenuController::menu;
  // A count just under the limit, such as 2.9 against 3, is not enough.
  playerShouldInsure = menu.currentTC >= static_cast<float>(kInsuranceTrueCount);
  if (menu.bestActionAlertOption == 2 || (menu.bestActionAlertOption == 1 && playerShouldInsure))
    menu.showAlert(2);
}

void ZT_PlayerController::PlayerActedOnInsurance(int result) {
  ZT_MenuController& menu = *ZT_MenuController::menu;
  menu.hideBestActionAlert();
  const std::string t = floatText(menu.currentTC);
  const std::string trueCount = menu.currentTC > 0 ? "+" + t : t;
  // A mixed answer (2) is a mistake in both branches, since one of the seats chose wrongly
  // whichever play was right.
  if (playerShouldInsure && (result == 0 || result == 2)) {
    menu.addError("Insurance    Take       Don't Take     " + trueCount);
    // Taking insurance is the index play, so "Only Indexes" still shows this one.
    if (menu.errorAlertOption == 2 || menu.errorAlertOption == 1)
      menu.showErrorAlert("Should have insured", true);
  } else if (!playerShouldInsure && (result == 1 || result == 2)) {
    menu.addError("Insurance Don't Take      Take         " + trueCount);
    if (menu.errorAlertOption == 2) menu.showErrorAlert("Shouldn't have insured", false);
  }
}

bool ZT_PlayerController::shouldBotTakeInsurance(int pos) {
  const ZT_MainController& main = *ZT_MainController::main;
  const bool seated = main.botAt(pos);
  const int skill = pos == 1 ? main.Pos1BotSkill : main.Pos3BotSkill;
  // The bots' count is a whole number rounded down, so a running count of 8 over 3 decks gives 2
  // and the counter declines.
  if (seated && skill == BotSkillCardCounter) return getTrueCount() >= kInsuranceTrueCount;
  if (seated && skill == BotSkillBasicStrategy) return false;
  return engine::random::range(0, 2) == 0;
}
