// The seats' turns: the action buttons and touch gestures, hits, stands, doubles, splits with
// their return stack, surrender and busts; then the dealer's play-out and the settlement of
// every standing hand, and the art shown over hands.
#include <cmath>

#include "core/AppController.h"
#include "core/SoundController.h"
#include "core/cards/ActionCode.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "table/TablePlaces.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

namespace {
// This and the next two helpers dereference the shared controllers without a test, so those must
// exist before any turn starts.
ZT_PlayerController& hands() { return *ZT_PlayerController::player; }
ZT_ShoeController& shoe() { return *ZT_ShoeController::shoe; }
ZT_ChipController& chips() { return *ZT_ChipController::chips; }
void play(const char* clip) { SoundController::soundController->PlayClip(clip); }

// showBust gives the art this name and BustRoutine finds it again by the same name, so both must
// build it here. Seat 2, hand 3 gives "Pos2H3BustArt"; playoutDealer looks up the dealer's name as
// a literal.
std::string bustArtName(int pos, int hand) {
  return pos == 0 ? "DealerBustArt" : "Pos" + std::to_string(pos) + "H" + std::to_string(hand) + "BustArt";
}
}  // namespace

// Turns.

void ZT_MainController::playerActions() {
  // Picks the lowest seat that is playing and has not acted, so turns run 1, 2, 3. With none left
  // it does nothing, which is why callers check for a seat to act before calling.
  int pos = 0;
  for (int seat = 1; seat <= 3 && pos == 0; ++seat)
    if (playing(seat) && !hasActed(seat)) pos = seat;
  if (pos == 0) return;
  play("switch");
  moveArrow(pos, false, 0);
  // The acting seat and hand are shared state: the button handlers take their target from them, so
  // they are set before a bot or a human acts.
  PosActing = pos;
  HandActing = 0;
  if (botAt(pos)) {
    (void)autoPlayAct(pos);
    return;
  }
  openHumanDecision(pos, 0);
}

// Opens one human decision, on the first hand or after a card arrives. Outside normal play the
// player controller is told the hand first.
void ZT_MainController::openHumanDecision(int pos, int hand) {
  if (PlayMode != PlayModeNormal) hands().PlayerActingOnHand(pos, hand);
  playerActing = true;
  // A new number makes any gesture still waiting from an earlier decision stale.
  ++decision_;
  actionButtonsInteractable(true);
}

void ZT_MainController::actionButtonsInteractable(bool interactable) {
  actionDisplay->setActive(interactable);
  ZT_PlayerController& p = hands();
  const int pos = PosActing, hand = HandActing;
  // Split aces may only stand or, where canSplit allows it, split again; hit, double and surrender
  // are switched off.
  if (interactable && splitAces(pos)) {
    swapButtonSprite(*standBtn, standOn, standOff, true);
    swapButtonSprite(*splitBtn, splitOn, splitOff, p.canSplit(pos, hand));
    swapButtonSprite(*hitBtn, hitOn, hitOff, false);
    swapButtonSprite(*doubleBtn, doubleOn, doubleOff, false);
    swapButtonSprite(*surrenderBtn, surrenderOn, surrenderOff, false);
    return;
  }
  // Hit and stand are lit whatever the argument; hiding actionDisplay above is what takes the
  // choice away.
  swapButtonSprite(*hitBtn, hitOn, hitOff, true);
  swapButtonSprite(*standBtn, standOn, standOff, true);
  swapButtonSprite(*doubleBtn, doubleOn, doubleOff, interactable && p.canDouble(pos, hand));
  swapButtonSprite(*splitBtn, splitOn, splitOff, interactable && p.canSplit(pos, hand));
  const bool surrender = p.canSurrender(pos, hand);
  // The button stays visible but unlit when the table offers surrender and this hand cannot use
  // it.
  surrenderBtn->object().setActive(surrender || tableConditions.Surrender);
  swapButtonSprite(*surrenderBtn, surrenderOn, surrenderOff, surrender);
}

void ZT_MainController::swapButtonSprite(engine::Button& butt, const std::string& spriteOn,
                                         const std::string& spriteOff, bool on) {
  butt.interactable = on;
  if (auto* image = butt.object().get<engine::Image>()) image->picture = on ? spriteOn : spriteOff;
}

// Common gate of the action buttons: true means the caller carries the action out. Outside
// basic-strategy practice that is always so. In practice the choice is marked, and a mismatch with
// bestAction starts BustRoutine and returns false.
bool ZT_MainController::actionTaken(int code, bool humanDecision) {
  if (humanDecision) {
    if (PlayMode != PlayModeNormal) hands().PlayerActed(code);
    // Closes the decision, so gestureStep stops reading touches and a waiting gesture is dropped.
    playerActing = false;
  }
  if (PlayMode != PlayModeBSTraining) return true;
  destroyCorrectWrongTxtArt();
  (void)showCorrectWrongAction(PosActing, HandActing, code);
  if (hands().bestAction == code) return true;
  // A wrong action in basic-strategy practice is not carried out: it ends the hand.
  (void)BustRoutine(PosActing, HandActing, false);
  return false;
}

// Only deals the card; play goes on from PosContinueActing or PosBusted once it is on the hand.
void ZT_MainController::HitBtnPress() {
  actionButtonsInteractable(false);
  if (!actionTaken(ActionHit, true)) return;
  shoe().deal(PosActing, HandActing, 1);
}

void ZT_MainController::StandBtnPress() {
  actionButtonsInteractable(false);
  if (!actionTaken(ActionStand, true)) return;
  PosFinishedActing(PosActing, HandActing);
}

void ZT_MainController::DoubleBtnPress() {
  actionButtonsInteractable(false);
  // The flag is set before the card is dealt, so a bust on that card is already counted as a
  // doubled loss.
  updateDoublesStats(PosActing, HandActing);
  if (!actionTaken(ActionDouble, true)) return;
  (void)PlayerDoubleRoutine(PosActing, HandActing);
}

void ZT_MainController::splitBtnPress() {
  actionButtonsInteractable(false);
  // Has to come before playerSplit, since it works from the number of splits made so far.
  updateHandsPlayed(PosActing);
  if (!actionTaken(ActionSplit, !botAt(PosActing))) return;
  if (HandActing == 0) {
    // The ace test reads the first card while the pair still lies in hand 0. The mark is for the
    // whole seat and changes how each later card is handled.
    if (hands().getCardVal(PosActing, 0, 0) == 11) splitAces(PosActing) = true;
    PrevHand = 1;
  } else {
    // PrevHand and PrevPrevHand form a small return stack: the hand being split is pushed, and the
    // one below it is kept for the step after.
    if (PrevHand != 0) PrevPrevHand = PrevHand;
    PrevHand = HandActing;
  }
  (void)shoe().splitCards(PosActing, HandActing);
  if (PlayMode != PlayModeBSTraining) chips().playerSplit(PosActing, HandActing);
  // Cards and chips are moved using the old hand number, so HandActing may change only after both
  // calls.
  HandActing = hands().playerSplit(PosActing, HandActing);
  moveArrow(PosActing, false, HandActing);
}

void ZT_MainController::surrenderBtnPress() {
  actionButtonsInteractable(false);
  if (!actionTaken(ActionSurrender, !botAt(PosActing))) return;
  // Basic-strategy practice has no stakes, so there is no bet to settle and no result to count.
  if (PlayMode != PlayModeBSTraining) {
    chips().playerSurrender(PosActing, HandActing);
    updateHandResultStats(PosActing, HandActing, ResultSurrender);
  }
  arrow->setActive(false);
  (void)SurrenderRoutine();
}

// Lets the added chips land before the card is dealt; without stakes the card comes at once. The
// last argument, 2, sets this deal apart from a hit's 1.
engine::Routine ZT_MainController::PlayerDoubleRoutine(int pos, int hand) {
  if (PlayMode != PlayModeBSTraining) {
    chips().playerDoubleBet(pos, hand);
    co_await engine::seconds(1.25);
  }
  shoe().deal(pos, hand, 2);
}

engine::Routine ZT_MainController::SurrenderRoutine() {
  co_await engine::seconds(1);
  shoe().clearCards(PosActing, HandActing);
  hands().clearHand(PosActing, HandActing);
  co_await engine::seconds(1.25);
  // Ends through seatDone and not PosFinishedActing, because a surrendered hand leaves nothing for
  // the dealer to settle.
  seatDone(PosActing);
}

// A card has arrived on the acting hand.

void ZT_MainController::PosContinueActing(int pos, int hand) {
  // Decides what follows a card on a hand still in play. A split ace normally finishes by itself;
  // otherwise a bot acts or a human decision opens.
  if (splitAces(pos)) {
    // Each split ace gets one card; with re-splitting allowed a second ace may split again.
    const bool resplit =
        tableConditions.RSA && hands().getSize(pos, hand) >= 2 && hands().getCardVal(pos, hand, 1) == 11;
    if (!resplit) {
      (void)pauseBetweenAces(pos, hand);
      return;
    }
  }
  if (botAt(pos)) {
    (void)autoPlayAct(pos);
    return;
  }
  openHumanDecision(pos, hand);
}

engine::Routine ZT_MainController::pauseBetweenAces(int pos, int hand) {
  co_await engine::seconds(0.5);
  PosFinishedActing(pos, hand);
}

// Hands 2 to 4 come from splits and lead back to an earlier hand. Hand 0, or hand 1 after a split,
// is the seat's last, so the seat is marked as acted and as waiting for the dealer.
void ZT_MainController::PosFinishedActing(int pos, int hand) {
  if (hand >= 2) {
    play("switch");
    returnToPreviousSplitHand(pos, hand);
    return;
  }
  waiting(pos) = true;
  hasActed(pos) = true;
  // Only later seats are checked, since turns run upward; after seat 3 the dealer always follows.
  const bool laterSeatToAct = (pos == 1 && ((playing(2) && !hasActed(2)) || (playing(3) && !hasActed(3)))) ||
                              (pos == 2 && playing(3) && !hasActed(3));
  if (laterSeatToAct)
    playerActions();
  else
    (void)playoutDealer();
}

void ZT_MainController::returnToPreviousSplitHand(int pos, int hand) {
  // Below hand 2 there is only hand 1. Suppose hand 0 is split, then hand 2, then hand 3, with
  // hand 4 acting. Finishing 4 returns to 3 and sets PrevHand to 2; finishing 3 returns to 2 but
  // leaves PrevHand at 2. Without this line, finishing 2 would return to 2 again.
  if (hand == 2) PrevHand = 1;
  moveArrow(pos, false, PrevHand);
  HandActing = PrevHand;
  PrevHand = PrevPrevHand;
  // The hand returned to gave up a card in the split, so it is dealt one before it is played.
  shoe().deal(pos, HandActing, 1);
}

void ZT_MainController::PosBusted(int pos, int hand) {
  showBust(pos, hand);
  (void)BustRoutine(pos, hand, true);
}

// Takes a lost hand off the table, after a real bust or a wrong practice answer. The waits let the
// art, the chips and the cards be seen one after another.
engine::Routine ZT_MainController::BustRoutine(int pos, int hand, bool actualBust) {
  co_await engine::seconds(0.6);
  if (PlayMode != PlayModeBSTraining) {
    chips().playerLostBet(pos, hand);
    co_await engine::seconds(1);
  }
  if (pos != 1 || actualBust) {
    engine::destroy(engine::find(bustArtName(pos, hand)));
    arrow->setActive(false);
  }
  shoe().clearCards(pos, hand);
  hands().clearHand(pos, hand);
  co_await engine::seconds(1);
  // Hand 1 is the last one played after a split. If hand 2 stood on 18 and hand 1 busts, the seat
  // must still wait for the dealer, so any split hand with cards sets the flag.
  if (hand == 1) {
    for (int h = 2; h <= 4; ++h)
      if (hands().getSize(pos, h) > 0) waiting(pos) = true;
  } else if (hand >= 2) {
    returnToPreviousSplitHand(pos, hand);
    co_return;
  }
  seatDone(pos);
}

// Ends a seat whose last hand was lost or surrendered, without setting its waiting flag. The next
// seat acts if there is one; otherwise the flags decide whether the dealer must play.
void ZT_MainController::seatDone(int pos) {
  hasActed(pos) = true;
  const bool seat2ToAct = playing(2) && !hasActed(2);
  const bool seat3ToAct = playing(3) && !hasActed(3);
  bool anyWaiting = false;
  if (pos == 1) {
    if (seat2ToAct || seat3ToAct) return playerActions();
    anyWaiting = waiting(1);
  } else if (pos == 2) {
    if (seat3ToAct) return playerActions();
    anyWaiting = waiting(1) || waiting(2);
  } else {
    anyWaiting = waiting(1) || waiting(2) || waiting(3);
  }
  // If seat 1 stood and seats 2 and 3 busted, the dealer plays out for seat 1. If nobody is
  // waiting, the hole card is only shown.
  if (anyWaiting)
    (void)playoutDealer();
  else
    (void)showDealerEndHand();
}

// The dealer plays out and every standing hand is settled.

engine::Routine ZT_MainController::playoutDealer() {
  // Turns the hole card, draws, settles each standing hand in turn and opens the next round.
  actionDisplay->setActive(false);
  arrow->setActive(false);
  ZT_PlayerController& p = hands();
  co_await engine::seconds(0.5);
  shoe().flipDealerHoleCard();
  co_await engine::seconds(0.4);
  p.updateDealerHandTotal();
  co_await engine::seconds(0.6);

  auto drawsAgain = [this, &p] {
    const int total = p.getHandTotal(0, 0);
    // Hard 17 always stands. Ace and 6 is a soft 17 and draws again only when H17 is set.
    return total < 17 || (tableConditions.H17 && total == 17 && p.isSoft(0, 0));
  };
  while (drawsAgain()) {
    if (shoe().deal(0, 0, 0)) co_await engine::seconds(2);
    co_await engine::seconds(1);
    // The total is read only once every drawn card has joined the hand.
    while (shoe().cardsInFlight() > 0) co_await engine::nextFixedStep();
  }

  const int dealerTotal = p.getHandTotal(0, 0);
  const bool bs = PlayMode == PlayModeBSTraining;
  const float pauseOnShowResult = bs ? 0.1f : 0.8f;
  const float pauseBetweenHands = bs ? 0.15f : 1.2f;
  if (dealerTotal >= 22) updateDealerBustAndBlackjacks(false);
  for (int pos = 1; pos <= 3; ++pos) {
    if (!waiting(pos)) continue;
    // Hand 0 is tried first, for a seat that never split; split hands are settled from the last
    // one down to hand 1.
    const int order[5] = {0, 4, 3, 2, 1};
    for (int hand : order) {
      // Busted and surrendered hands were cleared earlier, so they are skipped here and no total
      // needs testing against 21.
      if (p.getSize(pos, hand) == 0) continue;
      const int total = p.getHandTotal(pos, hand);
      // A dealer bust wins for each hand left. Otherwise totals are compared: against a dealer's
      // 19, 20 wins, 19 pushes and 18 loses.
      const int result = dealerTotal >= 22      ? ResultWin
                         : total > dealerTotal  ? ResultWin
                         : total == dealerTotal ? ResultPush
                                                : ResultLose;
      // Also counts the result, so it must run once per hand and before finishPosHand clears the
      // cards.
      const engine::Ref<engine::Object> resultImg = createResultImg(pos, hand, result);
      co_await engine::seconds(pauseOnShowResult);
      finishPosHand(pos, hand, result);
      engine::destroy(resultImg);
      co_await engine::seconds(pauseBetweenHands);
      // The main hand holds cards only when the seat never split.
      if (hand == 0) break;
    }
  }
  if (dealerTotal >= 22) engine::destroy(engine::find("DealerBustArt"));
  shoe().clearCards(0, 0);
  p.clearHand(0, 0);
  p.endRound();
  co_await engine::seconds(bs ? 0.6 : 1.0);
  // Comes last: it clears the double flags that the settlement above still reads.
  playerToBet();
}

// Used when no hand is left to settle: the dealer shows the hole card, draws nothing, and the next
// round opens.
engine::Routine ZT_MainController::showDealerEndHand() {
  ZT_PlayerController& p = hands();
  shoe().flipDealerHoleCard();
  p.endRound();
  co_await engine::seconds(0.5);
  p.updateDealerHandTotal();
  co_await engine::seconds(1);
  shoe().clearCards(0, 0);
  p.clearHand(0, 0);
  actionDisplay->setActive(false);
  playerToBet();
}

// Settles the chips before the hand is cleared. Anything other than a win or a loss is treated as
// a push.
void ZT_MainController::finishPosHand(int pos, int hand, int result) {
  if (PlayMode != PlayModeBSTraining) {
    if (result == ResultWin)
      chips().playerWonBet(pos, hand);
    else if (result == ResultLose)
      chips().playerLostBet(pos, hand);
    else
      chips().playerPushBet(pos, hand);
  }
  shoe().clearCards(pos, hand);
  hands().clearHand(pos, hand);
}

// Art over hands.

engine::Ref<engine::Object> ZT_MainController::showArt(const engine::Ref<engine::Object>& artTemplate,
                                                       const std::string& place, const std::string& name) {
  // Returns an empty reference if no copy could be made. A name is needed only for art looked up
  // later with engine::find; result art is held by reference and gets none.
  const engine::Ref<engine::Object> art = engine::instantiate(artTemplate, engine::find("Notifications"));
  if (!art) return {};
  if (!name.empty()) art->setName(name);
  art->setPosition(placeOf(place));
  return art;
}

// Shows, sounds and counts one result. Basic-strategy practice returns before all three, so the
// caller then gets an empty reference.
engine::Ref<engine::Object> ZT_MainController::createResultImg(int pos, int hand, int result) {
  if (PlayMode == PlayModeBSTraining) return {};
  updateHandResultStats(pos, hand, result);
  play(result == ResultWin ? "win" : result == ResultLose ? "lose" : "standoff");
  const engine::Ref<engine::Object>& art = result == ResultWin    ? winImgTemplate
                                           : result == ResultLose ? loseImgTemplate
                                                                  : pushImgTemplate;
  return showArt(art, handPlaceName(pos, hand), "");
}

// Position 0 is the dealer. The art always goes over hand 0, the one dealt first.
void ZT_MainController::showBlackjack(int pos) {
  play("blackjack");
  const std::string name = pos == 0 ? "DealerBJArt" : "Pos" + std::to_string(pos) + "BJArt";
  (void)showArt(blackjackImgTemplate, handPlaceName(pos, 0), name);
}

void ZT_MainController::showBust(int pos, int hand) {
  play("bust");
  // The dealer's bust is counted in playoutDealer, so only seats are counted here.
  if (pos != 0) updateHandResultStats(pos, hand, ResultBust);
  (void)showArt(bustImgTemplate, handPlaceName(pos, hand), bustArtName(pos, hand));
}

// Touch gestures: a tap hits, a swipe to the right stands.

bool ZT_MainController::buttonPressable(const engine::Ref<engine::Button>& button) const {
  // An enabled button can still sit in a hidden panel, so visibility is tested as well.
  return button && button->interactable && button->object().activeInHierarchy();
}

// Follows one touch from press to release and turns it into a hit or a stand. It listens only
// during a human decision, with gestures switched on and the menu closed.
void ZT_MainController::gestureStep() {
  const ZT_MenuController* menu = ZT_MenuController::menu;
  const bool live = playerActing && AppController::app->useGestures && !(menu && menu->menuOpen);
  touchControlBoxes->setActive(live);
  if (!live) return;
  const engine::Input& in = engine::input();
  // A press on a control is the control's: on a smaller screen the action buttons lie within a
  // touch box's reach, and a press whose button ends the decision would hold its gesture open.
  if (in.pointerPressed() && !gestureBeingUsed &&
      !engine::eventSystem().hitTest(engine::world(), in.pointerPosition())) {
    const engine::Vec2 p = in.pointerPosition();
    // Depth is set to zero here and for the box, so the distance below is measured in the screen
    // plane alone.
    touchPosition = {p.x, p.y, 0};
    const engine::Ref<engine::Object>& box = PosActing == 1   ? Pos1TouchBox
                                             : PosActing == 2 ? Pos2TouchBox
                                                              : Pos3TouchBox;
    const engine::Vec3 b = box->position();
    // Only a press within 300 units of the acting seat's box starts a gesture.
    if (engine::distance(touchPosition, {b.x, b.y, 0}) < 300) {
      gestureBeingUsed = true;
      gestureStarted = true;
    }
  }
  if (in.pointerReleased() && gestureStarted) {
    gestureStarted = false;
    const engine::Vec2 r = in.pointerPosition();
    // Press minus release, so a move to the right is negative: pressed at 100 and released at 400
    // gives -300, a stand if swipeResistanceX is below 300.
    const float dx = touchPosition.x - r.x, dy = touchPosition.y - r.y;
    bool started = false;
    // A gesture stands for its button: it acts only while that button could be pressed.
    if (dx < 0 && std::fabs(dx) > swipeResistanceX && buttonPressable(standBtn)) {
      (void)gestureNotification(ActionStand);
      started = true;
    }
    // A tap allows for a shaky finger: 4 units of movement on each axis still hits, 5 on either
    // does not.
    if (std::fabs(dx) < 5 && std::fabs(dy) < 5 && buttonPressable(hitBtn)) {
      (void)gestureNotification(ActionHit);
      started = true;
    }
    // An accepted gesture keeps this flag until gestureNotification ends, which blocks a second
    // one; a rejected one frees it at once.
    if (!started) gestureBeingUsed = false;
  }
}

// Shows the recognised gesture for half a second before acting on it, and keeps the box up for
// another half second.
engine::Routine ZT_MainController::gestureNotification(int action) {
  const int decision = decision_;
  gestureNotifcationBox->setActive(true);
  gestureNotificationText->text = std::string("Gesture: ") + (action == ActionStand ? "Stand" : "Hit");
  co_await engine::seconds(0.5);
  // One action per decision: a button pressed meanwhile has already taken this one.
  const engine::Ref<engine::Button>& button = action == ActionStand ? standBtn : hitBtn;
  // playerActing alone is not enough. If the gesture began in decision 12 and a button hit
  // meanwhile opened decision 13, a human is acting again, and only the number shows that this
  // gesture is out of date.
  if (decision == decision_ && playerActing && buttonPressable(button)) {
    if (action == ActionStand)
      StandBtnPress();
    else
      HitBtnPress();
  }
  co_await engine::seconds(0.5);
  gestureBeingUsed = false;
  gestureNotifcationBox->setActive(false);
}
