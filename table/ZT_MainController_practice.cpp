// The start of a practice table from its set-up pages, the saving of that set-up, and the
// right/wrong mark over a basic-strategy practice decision.
#include "core/AppController.h"
#include "core/SoundController.h"
#include "engine/World.h"
#include "table/TablePlaces.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

void ZT_MainController::SetupForTraining() {
  if (PlayMode == PlayModeNormal) return;
  saveCCTrainingOptions();
  ZT_ShoeController& shoe = *ZT_ShoeController::shoe;
  ZT_PlayerController& player = *ZT_PlayerController::player;
  if (PlayMode == PlayModeBSTraining) {
    placeABetNotification->setActive(false);
    shoe.SetUpDiscardTray();
    shoe.createDecks(tableConditions.shoeSize);
    player.setUpEverything();
    shoe.startDeal();
    return;
  }
  ZT_MenuController& menu = *ZT_MenuController::menu;
  bankroll = static_cast<float>(menu.StartingBankroll);
  updateBankroll();
  shoe.SetUpDiscardTray();
  shoe.createDecks(tableConditions.shoeSize);
  player.setUpEverything();
  menu.CCTrainingUpdateQuickDisplay(0);
  playerToBet();
}

void ZT_MainController::saveCCTrainingOptions() {
  AppController& app = *AppController::app;
  if (!app.CCTrainingSetupOptions) app.CCTrainingSetupOptions.emplace();
  ::CCTrainingSetupOptions& saved = *app.CCTrainingSetupOptions;
  saved.shoeSize = tableConditions.shoeSize;
  saved.H17 = tableConditions.H17;
  saved.DAS = tableConditions.DAS;
  saved.RSA = tableConditions.RSA;
  saved.Surrender = tableConditions.Surrender;
  saved.minPen = tableConditions.penetrationMin;
  saved.maxPen = tableConditions.penetrationMax;
  if (PlayMode == PlayModeCCTraining) {
    // The saved ramps are copies: later edits on the set-up page never reach the file unsaved.
    const ZT_MenuController& menu = *ZT_MenuController::menu;
    saved.BetRamp = std::vector<int>(menu.BetRamp.begin(), menu.BetRamp.end());
    saved.BetRampMultiplier = std::vector<int>(menu.BetRampMultiplier.begin(), menu.BetRampMultiplier.end());
    saved.startingBankroll = menu.StartingBankroll;
    saved.betUnit = menu.BettingUnit;
  }
  app.saveStats();
}

engine::Routine ZT_MainController::showCorrectWrongAction(int pos, int hand, int action) {
  const bool right = action == ZT_PlayerController::player->bestAction;
  SoundController::soundController->PlayClip(right ? "win" : "lose");
  correctWrongTxtArt = showArt(right ? correctImgTemplate : wrongImgTemplate, handPlaceName(pos, hand), "");
  co_await engine::seconds(2);
  // A newer mark made meanwhile is the one held, and so the one removed.
  destroyCorrectWrongTxtArt();
}

void ZT_MainController::destroyCorrectWrongTxtArt() { engine::destroy(correctWrongTxtArt); }
