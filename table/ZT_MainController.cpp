#include "table/ZT_MainController.h"

#include "core/AppController.h"
#include "core/cards/NumberText.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_ShoeController.h"

ZT_MainController* ZT_MainController::main = nullptr;

void ZT_MainController::awake() {
  main = this;
  BankrollDisplay = engine::require("Bankroll");
  Pos1AutoPlayDisplay = engine::require("Pos1AutoPlayDisplay");
  Pos3AutoPlayDisplay = engine::require("Pos3AutoPlayDisplay");
}

void ZT_MainController::onDestroy() {
  if (main == this) main = nullptr;
}

void ZT_MainController::start() {
  AppController& app = *AppController::app;
  PlayMode = app.playModeSetting;
  app.GameMode = "PlayMode";
  tableConditions = {};
  BetPosSelected = 0;
  Pos1AutoPlay = false;
  Pos3AutoPlay = false;

  const auto& info = engine::platform().info;
  perfectRatioVector = {static_cast<float>(info.screenWidth) / 2560.0f,
                        static_cast<float>(info.screenHeight) / 1440.0f, 0};
  if (perfectRatioVector.x < 1 && perfectRatioVector.y < 1) {
    perfectRatioVector.x += 0.05f;
    perfectRatioVector.y += 0.05f;
  } else if (perfectRatioVector.x > 1 || perfectRatioVector.y > 1) {
    perfectRatioVector.x -= 0.05f;
    perfectRatioVector.y -= 0.05f;
  }

  if (PlayMode == PlayModeNormal) {
    bankroll = app.currentChipStack;
    updateBankroll();
  }
}

void ZT_MainController::updateBankroll() {
  if (auto* text = BankrollDisplay ? BankrollDisplay->getInChildren<engine::Text>() : nullptr)
    text->text = moneyText(bankroll);
}

void ZT_MainController::playerFinishedBetting() {
  playerBetting = false;
  ZT_ChipController& chips = *ZT_ChipController::chips;
  chips.Pos1PrevBet = chips.Pos1ChipTotal;
  chips.Pos2PrevBet = chips.Pos2ChipTotal;
  chips.Pos3PrevBet = chips.Pos3ChipTotal;
  ZT_ShoeController::shoe->startDeal();
}

void ZT_MainController::startActions() {}

void ZT_MainController::PosBusted(int /*pos*/, int /*hand*/) {}

void ZT_MainController::PosFinishedActing(int /*pos*/, int /*hand*/) {}

void ZT_MainController::PosContinueActing(int /*pos*/, int /*hand*/) {}

void ZT_MainController::showBust(int /*pos*/, int /*hand*/) {}

void ZT_MainController::posTookInsurance(int /*pos*/) {}

void ZT_MainController::updateAutoPlayDisplay(int /*pos*/) {}

void ZT_MainController::continueRemoveBot(int pos) {
  if (pos == 1) {
    Pos1AutoPlay = false;
    Pos1AutoWinLose = 0;
    Pos1AutoPlayDisplay->setActive(false);
  } else {
    Pos3AutoPlay = false;
    Pos3AutoWinLose = 0;
    Pos3AutoPlayDisplay->setActive(false);
  }
}
