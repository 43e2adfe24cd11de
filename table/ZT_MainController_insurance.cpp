// After the initial deal: insurance under a dealer ace, the dealer's peek, the settlement of the
// insurance bets, the players' naturals and the round's end on a dealer natural.
#include "core/AppController.h"
#include "core/SoundController.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

namespace {
ZT_PlayerController& hands() { return *ZT_PlayerController::player; }
ZT_ShoeController& shoe() { return *ZT_ShoeController::shoe; }
ZT_ChipController& chips() { return *ZT_ChipController::chips; }
}  // namespace

// Gives a reference, so callers also set the flag through it; a seat number other than 1 or 2
// means seat 3.
int& ZT_MainController::insuranceFlag(int pos) {
  return pos == 1 ? Pos1InsuranceFlag : pos == 2 ? Pos2InsuranceFlag : Pos3InsuranceFlag;
}

engine::Ref<engine::Object> ZT_MainController::insuranceOffer(int pos) const {
  return pos == 1 ? Pos1Insurance : pos == 2 ? Pos2Insurance : Pos3Insurance;
}

bool ZT_MainController::anyInsuranceOffered() const {
  return Pos1InsuranceFlag == InsuranceOffered || Pos2InsuranceFlag == InsuranceOffered ||
         Pos3InsuranceFlag == InsuranceOffered;
}

// Chooses the round's path from the dealer's cards. An ace showing leads to insurance and the
// peek, or in basic-strategy practice straight to the peek. Without it, a total of 21, such as a
// ten showing over a hidden ace, ends the round with no insurance, and anything else goes on to
// the players' naturals.
void ZT_MainController::startActions() {
  // A new round's insurance phase: no peek yet, no insurance pile in the air.
  peekStarted_ = false;
  for (bool& flying : insuranceFlying_) flying = false;
  ZT_PlayerController& p = hands();
  if (p.getCardVal(0, 0, 1) == 11) {
    if (PlayMode == PlayModeBSTraining)
      peekWhenInsuranceSettled();
    else
      showInsuranceDisplay();
  } else if (p.getHandTotal(0, 0) == 21) {
    (void)dealerBlackjack(false);
  } else {
    (void)payoutBlackjacks();
  }
}

// Bots answer first, then the human seats are offered. The method returns while chips are flying
// or offers are open; the landings and button presses then lead to the peek through
// peekWhenInsuranceSettled.
void ZT_MainController::showInsuranceDisplay() {
  for (int pos : {1, 3}) {
    if (!botAt(pos)) continue;
    const bool take = hands().shouldBotTakeInsurance(pos);
    (void)showBotVoiceBox(pos, take ? "Take" : "No Thanks");
    insuranceFlag(pos) = take ? InsuranceBotTaken : InsuranceBotDeclined;
  }
  for (int pos : {1, 3}) {
    if (insuranceFlag(pos) != InsuranceBotTaken) continue;
    // Marked before the flight starts, because this mark is what holds the peek back until the
    // chips have landed.
    insuranceFlying_[pos - 1] = true;
    chips().takeInsurance(pos);
  }
  const bool botTook = Pos1InsuranceFlag == InsuranceBotTaken || Pos3InsuranceFlag == InsuranceBotTaken;
  if (!ZT_MenuController::menu->OfferInsurance) {
    // A bot's landing chips carry the chain on.
    if (!botTook) peekWhenInsuranceSettled();
    return;
  }
  for (int pos = 1; pos <= 3; ++pos) {
    // Each seat is tested alone against the whole bankroll, so two offers can be open that the
    // bankroll covers only one at a time; posTookInsurance sorts that out.
    const bool offer = playing(pos) && canAffordInsurance(pos) && !botAt(pos);
    insuranceOffer(pos)->setActive(offer);
    if (offer) insuranceFlag(pos) = InsuranceOffered;
  }
  if (anyInsuranceOffered()) {
    if (PlayMode == PlayModeCCTraining) hands().PlayerActingOnInsurance();
    InsuranceDisplay->setActive(true);
    insuranceButtonsShow(true);
  } else if (botTook) {
    InsuranceDisplay->setActive(true);
    insuranceButtonsShow(true);
  } else {
    peekWhenInsuranceSettled();
  }
}

bool ZT_MainController::canAffordInsurance(int pos) const {
  const ZT_ChipController& c = chips();
  const float bet = pos == 1 ? c.Pos1ChipTotal : pos == 2 ? c.Pos2ChipTotal : c.Pos3ChipTotal;
  return bankroll >= 0.5f * bet;
}

void ZT_MainController::insuranceButtonsShow(bool show) {
  for (const engine::Ref<engine::Button>* button :
       {&Pos1InsuranceYesBtn, &Pos2InsuranceYesBtn, &Pos3InsuranceYesBtn, &Pos1InsuranceNoBtn,
        &Pos2InsuranceNoBtn, &Pos3InsuranceNoBtn})
    (*button)->interactable = show;
}

void ZT_MainController::insuranceYesBtnPress(int pos) {
  SoundController::soundController->PlayClip("button");
  // All six buttons go dead until these chips land, so a second answer can't be given against a
  // bankroll that is about to change.
  insuranceButtonsShow(false);
  insuranceFlag(pos) = InsuranceTaken;
  insuranceOffer(pos)->setActive(false);
  insuranceFlying_[(pos == 1 || pos == 2 ? pos : 3) - 1] = true;
  chips().takeInsurance(pos);
}

void ZT_MainController::insuranceNoBtnPress(int pos) {
  SoundController::soundController->PlayClip("button");
  insuranceButtonsShow(false);
  insuranceFlag(pos) = InsuranceDeclined;
  insuranceOffer(pos)->setActive(false);
  posDeniedInsurance(pos);
}

// Runs when a seat's insurance chips land, for bots and humans alike. The flying mark is cleared
// first, since nextInsuranceAnswer reads it to decide whether to go on.
void ZT_MainController::posTookInsurance(int pos) {
  const int seat = pos == 1 || pos == 2 ? pos : 3;
  insuranceFlying_[seat - 1] = false;
  updateInsuranceStats(pos);
  // The insurance just taken has lowered the bankroll: an open offer it can no longer cover
  // is withdrawn.
  for (int p = 1; p <= 3; ++p) {
    // With 30 in the bankroll and bets of 40 on seats 1 and 2, either seat can insure for 20. Once
    // seat 1 has, 10 is left and seat 2's offer goes. Its flag returns to InsuranceNone, so it
    // counts neither as taken nor as declined.
    if (insuranceFlag(p) != InsuranceOffered || canAffordInsurance(p)) continue;
    insuranceOffer(p)->setActive(false);
    insuranceFlag(p) = InsuranceNone;
  }
  nextInsuranceAnswer();
}

void ZT_MainController::posDeniedInsurance(int /*pos*/) { nextInsuranceAnswer(); }

void ZT_MainController::nextInsuranceAnswer() {
  if (!anyInsuranceOffered()) {
    peekWhenInsuranceSettled();
    return;
  }
  // The answers wait until no player's insurance chips are still on their way.
  for (int pos = 1; pos <= 3; ++pos)
    if (insuranceFlying_[pos - 1] && !botAt(pos)) return;
  insuranceButtonsShow(true);
}

void ZT_MainController::peekWhenInsuranceSettled() {
  // Answers and landings arrive in any order; the peek, and the settlement after it, runs once a
  // round, after the last of them.
  if (peekStarted_ || anyInsuranceOffered()) return;
  for (bool flying : insuranceFlying_)
    if (flying) return;
  // Set before the peek starts, so a later call in the same round returns early; startActions
  // clears it for the next round.
  peekStarted_ = true;
  if (PlayMode != PlayModeBSTraining) {
    InsuranceDisplay->setActive(false);
    finishedInsuranceDecisions();
  }
  (void)checkBlackjack();
}

// Sums up the human answers only, as bots have flags of their own. If seat 1 took insurance and
// seat 2 declined, answered is 2 and took is 1, which reports 2 for a mixed answer. It must run
// before finishAllInsuranceWagers resets the flags.
void ZT_MainController::finishedInsuranceDecisions() {
  if (PlayMode != PlayModeCCTraining) return;
  int answered = 0, took = 0, first = 0;
  for (int pos = 1; pos <= 3; ++pos) {
    const int flag = insuranceFlag(pos);
    if (flag != InsuranceTaken && flag != InsuranceDeclined) continue;
    ++answered;
    if (flag == InsuranceTaken) ++took;
    if (first == 0) first = pos;
  }
  if (answered == 0) return;
  // A mistake's alert shows beside the first seat that answered.
  ZT_MenuController::menu->placeErrorAlert(first, 0, false);
  hands().PlayerActedOnInsurance(took == answered ? 1 : took == 0 ? 0 : 2);
}

engine::Routine ZT_MainController::checkBlackjack() {
  checkBlackjackImg->setActive(true);
  co_await engine::seconds(1);
  checkBlackjackImg->setActive(false);
  const bool bs = PlayMode == PlayModeBSTraining;
  if (hands().getHandTotal(0, 0) == 21) {
    // The hole card is turned here, which is why dealerBlackjack is later called with true and
    // skips its own reveal.
    shoe().flipDealerHoleCard();
    hands().updateDealerHandTotal();
    co_await engine::seconds(0.5);
    showBlackjack(0);
    if (bs)
      (void)dealerBlackjack(true);
    else
      (void)finishAllInsuranceWagers(true);
    co_return;
  }
  co_await engine::seconds(0.2);
  noBlackjackImg->setActive(true);
  co_await engine::seconds(0.75);
  if (bs)
    (void)payoutBlackjacks();
  else
    (void)finishAllInsuranceWagers(false);
  noBlackjackImg->setActive(false);
}

// Settles the insured seats one after another, then moves on to the main bets. With no seat
// insured only the opening second passes.
engine::Routine ZT_MainController::finishAllInsuranceWagers(bool win) {
  const float pauseBetweenPayouts = 1.25f;
  co_await engine::seconds(1);
  for (int pos = 1; pos <= 3; ++pos) {
    const int flag = insuranceFlag(pos);
    const bool insured = flag == InsuranceTaken || (pos != 2 && flag == InsuranceBotTaken);
    if (!insured) continue;
    chips().finishInsuranceWager(pos, win);
    co_await engine::seconds(pauseBetweenPayouts);
  }
  // Declined answers are wiped too. showInsuranceDisplay writes flags only for bots and offered
  // seats, so an old answer would otherwise carry over into the next round.
  Pos1InsuranceFlag = Pos2InsuranceFlag = Pos3InsuranceFlag = InsuranceNone;
  if (win)
    (void)dealerBlackjack(true);
  else
    (void)payoutBlackjacks();
}

// Reached only when the dealer has no 21, so each natural is paid outright. Basic-strategy
// practice shows the art but moves no chips.
engine::Routine ZT_MainController::payoutBlackjacks() {
  const float pauseBeforeClearCards = 1.5f, pauseAfterClear = 1.5f;
  for (int pos = 1; pos <= 3; ++pos) {
    if (!playing(pos) || hands().getHandTotal(pos, 0) != 21) continue;
    updateStatsBlackjack(pos, true);
    showBlackjack(pos);
    co_await engine::seconds(0.5);
    if (PlayMode != PlayModeBSTraining) {
      chips().playerBlackjack(pos);
      co_await engine::seconds(pauseBeforeClearCards);
    }
    engine::destroy(engine::find("Pos" + std::to_string(pos) + "BJArt"));
    shoe().clearCards(pos, 0);
    hands().clearHand(pos, 0);
    // Marks the paid seat as done, so the check below and the choice of the next seat pass over
    // it.
    hasActed(pos) = true;
    co_await engine::seconds(pauseAfterClear);
  }
  bool anyToAct = false;
  for (int pos = 1; pos <= 3; ++pos) anyToAct = anyToAct || (playing(pos) && !hasActed(pos));
  if (anyToAct)
    playerActions();
  else
    (void)showDealerEndHand();
}

// Nobody has acted yet, so a seat's 21 here is a natural and pushes; any other total loses. The
// caller passes true when the peek has already revealed the hole card.
engine::Routine ZT_MainController::dealerBlackjack(bool afterInsurance) {
  updateDealerBustAndBlackjacks(true);
  const float pauseBetweenHands = PlayMode == PlayModeBSTraining ? 0.15f : 1.0f;
  if (!afterInsurance) {
    shoe().flipDealerHoleCard();
    co_await engine::seconds(0.5);
    hands().updateDealerHandTotal();
    showBlackjack(0);
    co_await engine::seconds(1);
  }
  for (int pos = 1; pos <= 3; ++pos) {
    if (!playing(pos)) continue;
    int result = ResultLose;
    if (hands().getHandTotal(pos, 0) == 21) {
      updateStatsBlackjack(pos, false);
      result = ResultPush;
    }
    const engine::Ref<engine::Object> resultImg = createResultImg(pos, 0, result);
    co_await engine::seconds(0.75);
    finishPosHand(pos, 0, result);
    engine::destroy(resultImg);
    co_await engine::seconds(pauseBetweenHands);
  }
  // The dealer's art and cards go last, after every seat is settled, and endRound comes before the
  // next betting opens.
  engine::destroy(engine::find("DealerBJArt"));
  shoe().clearCards(0, 0);
  hands().clearHand(0, 0);
  hands().endRound();
  co_await engine::seconds(2);
  playerToBet();
}
