// The opening of every round: new shoes, the out-of-chips test, the bots' bets, betting on the
// spots and its confirmation, the start of a session and leaving the table.
#include "core/AppController.h"
#include "core/SoundController.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "table/TablePlaces.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

namespace {
// Index handed to loadScene when the player leaves the table.
constexpr int kSceneStartMenu = 0;
}

// Opens each round and is reached again from playoutDealer and showDealerEndHand, so it closes the
// loop of play. It either starts a new shoe, deals at once in basic-strategy practice, stops when
// the chips are gone, or opens betting. Double flags are cleared first because hasDoubled would
// otherwise carry last round's doubles into this one.
void ZT_MainController::playerToBet() {
  for (bool* flag :
       {&Pos1MainHandDouble, &Pos1Hand1Double, &Pos1Hand2Double, &Pos1Hand3Double, &Pos1Hand4Double,
        &Pos2MainHandDouble, &Pos2Hand1Double, &Pos2Hand2Double, &Pos2Hand3Double, &Pos2Hand4Double,
        &Pos3MainHandDouble, &Pos3Hand1Double, &Pos3Hand2Double, &Pos3Hand3Double, &Pos3Hand4Double})
    *flag = false;

  ZT_ShoeController& shoe = *ZT_ShoeController::shoe;
  // This call ends here; startNewShoe calls playerToBet again once the fresh decks are in place.
  if (shoe.shouldReshuffle()) {
    updateShoeTracker(false);
    engine::destroy(engine::find("CutCardName"));
    (void)startNewShoe();
    return;
  }
  if (PlayMode == PlayModeBSTraining) {
    shoe.startDeal();
    return;
  }
  // Five is the least that still plays: 5 goes on to betting, 4.5 does not. Card-counting practice
  // refills the bankroll and carries on, while normal play sets the flag tested below.
  if (bankroll < 5) {
    if (PlayMode == PlayModeCCTraining) {
      bankroll = static_cast<float>(ZT_MenuController::menu->StartingBankroll);
      updateBankroll();
    } else {
      PlayerOutOfChips = true;
      PlayerRanOutOfChips();
    }
  }
  if (PlayerOutOfChips) return;

  ZT_MenuController& menu = *ZT_MenuController::menu;
  ZT_ChipController& chips = *ZT_ChipController::chips;
  if (PlayMode == PlayModeCCTraining) menu.showAlert(0);
  if (Pos3AutoPlay) {
    chips.placeAutoBet(3);
    showRemoveBotButton(3);
  }
  if (Pos1AutoPlay) {
    chips.placeAutoBet(1);
    showRemoveBotButton(1);
  }

  // Must be set before selectBetCircle, which ignores calls while betting is closed.
  playerBetting = true;
  ++bettingRound_;
  placeABetNotification->setActive(true);
  // Zero matches no spot, so selecting spot 2 is not dropped as a repeat when it was also last
  // round's choice.
  BetPosSelected = 0;
  selectBetCircle(2);
  if (PlayMode == PlayModeCCTraining && menu.BettingRampOption == 2)
    chips.trainingAutoBet();
  else if (menu.AutoRebet)
    chips.reBet(false);
  else
    chips.readyToBet();
  if (autorun) (void)pauseThenPlay();
}

// Starts a session: the decks and the player's state must exist before playerToBet, which asks the
// shoe about reshuffling. The stopwatch started here is read in clearAllBetsBeforeQuit.
engine::Routine ZT_MainController::startBetPause() {
  co_await engine::seconds(0.25);
  ZT_ShoeController::shoe->createDecks(tableConditions.shoeSize);
  ZT_PlayerController::player->setUpEverything();
  stopwatch.emplace();
  stopwatch->start();
  updateShoeTracker(true);
  updateSessionStats(true);
  playerToBet();
}

// Ignores the spot already chosen, a bot's spot, and any call outside betting. A position outside
// 1 to 3 keeps the current selection and arrow but still reaches the chip controller.
void ZT_MainController::selectBetCircle(int pos) {
  if (pos == BetPosSelected || !playerBetting || botAt(pos)) return;
  SoundController::soundController->PlayClip("switch");
  if (pos >= 1 && pos <= 3) {
    BetPosSelected = pos;
    moveArrow(pos, true, 0);
  }
  ZT_ChipController::chips->changedBetCircle();
}

void ZT_MainController::moveArrow(int pos, bool bet, int hand) {
  arrow->setActive(true);
  // For an unknown seat the arrow is shown but stays where it was.
  if (pos < 1 || pos > 3) return;
  const std::string seat = "Pos" + std::to_string(pos);
  if (bet) {
    // The spot's place in the table's plane (where its anchor puts it) plus the offset.
    const engine::Ref<engine::Object> spot = engine::find(seat + "BetCircle");
    const engine::Object* table = arrow->parent();
    if (!table) return;
    // Without a spot object the offset is taken from the table's origin, giving (7, 90).
    const engine::Vec3 p = spot ? table->worldToLocal(spot->position()) : engine::Vec3{};
    arrow->setPosition(table->localToWorld({p.x + 7, p.y + 90, 0}));
    return;
  }
  const engine::Vec3 p = placeOf(handPlaceName(pos, hand));
  // This offset is in world units, so it is scaled by the screen ratio: a ratio of 0.5 on both
  // axes gives 12.5 and 110.
  arrow->setPosition({p.x + 25 * perfectRatioVector.x, p.y + 220 * perfectRatioVector.y, 0});
}

void ZT_MainController::playerFinishedBetting() {
  placeABetNotification->setActive(false);
  arrow->setActive(false);
  playerBetting = false;
  if (Pos1AutoPlay) Pos1RemoveBotBtn->setActive(false);
  if (Pos3AutoPlay) Pos3RemoveBotBtn->setActive(false);
  if (PlayMode == PlayModeCCTraining) ZT_MenuController::menu->hideBetRampAlert();
  ZT_ChipController& chips = *ZT_ChipController::chips;
  // The stakes are remembered and counted before startDeal, while the spots hold just the opening
  // bets.
  chips.Pos1PrevBet = chips.Pos1ChipTotal;
  chips.Pos2PrevBet = chips.Pos2ChipTotal;
  chips.Pos3PrevBet = chips.Pos3ChipTotal;
  updateNewBetPlacedStats();
  ZT_ShoeController::shoe->startDeal();
}

// The two-second wait keeps the shuffling picture up; playerToBet comes last, when the new decks
// are ready.
engine::Routine ZT_MainController::startNewShoe() {
  SoundController::soundController->PlayClip("shuffle");
  ZT_ShoeController& shoe = *ZT_ShoeController::shoe;
  shoe.resetDiscardTray();
  shufflingDecksImg->setActive(true);
  shoe.createDecks(tableConditions.shoeSize);
  co_await engine::seconds(2);
  updateShoeTracker(true);
  shufflingDecksImg->setActive(false);
  playerToBet();
}

void ZT_MainController::clearAndStartNewShoe() { (void)clearAndNewShoe(); }

// Clears each spot with a stake, bots' spots included, and tells the caller whether there was
// anything to clear.
bool ZT_MainController::returnBetsOnSpots() {
  ZT_ChipController& chips = *ZT_ChipController::chips;
  bool any = false;
  for (int pos = 1; pos <= 3; ++pos) {
    if (chips.chipTotal(pos, 0) <= 0) continue;
    chips.clearBet(pos);
    any = true;
  }
  return any;
}

engine::Routine ZT_MainController::clearAndNewShoe() {
  // Closing betting first also stops a waiting pauseThenPlay from confirming bets that are about
  // to be cleared.
  playerBetting = false;
  placeABetNotification->setActive(false);
  arrow->setActive(false);
  hideRemoveBotButtons();
  ZT_ChipController::chips->NotReadyToBet();
  co_await engine::seconds(0.25);
  (void)returnBetsOnSpots();
  co_await engine::seconds(0.25);
  (void)startNewShoe();
}

engine::Routine ZT_MainController::pauseThenPlay() {
  // The round number is kept across the wait: if it was 7 and is 8 afterwards, the bets on the
  // table belong to another round and are left alone.
  const int round = bettingRound_;
  co_await engine::seconds(2);
  // The deal button may have confirmed these bets meanwhile: confirm a round's bets once.
  if (playerBetting && round == bettingRound_) ZT_ChipController::chips->betsReadyBtnPress();
}

engine::Routine ZT_MainController::clearAllBetsBeforeQuit() {
  // Stakes go back only while betting is open; once the deal has begun they stay as they are.
  if (playerBetting) {
    playerBetting = false;
    placeABetNotification->setActive(false);
    arrow->setActive(false);
    hideRemoveBotButtons();
    ZT_ChipController::chips->NotReadyToBet();
    if (returnBetsOnSpots()) co_await engine::seconds(0.25);
  }
  if (stopwatch) {
    AppController& app = *AppController::app;
    // The elapsed time must be added before saveStats, and both must happen before the scene
    // changes.
    if (app.playModeStats) app.playModeStats->totalSecondsPlayed += stopwatch->elapsedSeconds();
    app.saveStats();
  }
  engine::loadScene(kSceneStartMenu);
}
