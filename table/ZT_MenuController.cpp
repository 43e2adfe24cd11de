#include "table/ZT_MenuController.h"

#include "core/AppController.h"
#include "table/ZT_ShoeController.h"

ZT_MenuController* ZT_MenuController::menu = nullptr;

void ZT_MenuController::start() {
  menu = this;
  const AppController& app = *AppController::app;
  const std::string speed = app.GameSpeed.value_or("");
  DealerSpeed = speed == "Fast" ? 2 : speed == "Normal" ? 1 : 0;
  ShowDiscardSize = app.showDiscardSize;
  ShowHandTotals = app.HandTotalDisplay;
  OfferInsurance = app.AskInsurance;
  InGameSound = app.GameSound;
  AutoRebet = app.AutoBet;
  TableImage = app.TableImage;
  Gestures = app.useGestures;
  if (!ShowDiscardSize) ZT_ShoeController::shoe->showHideDiscardTraySize(false);
}

void ZT_MenuController::onDestroy() {
  if (menu == this) menu = nullptr;
}

void ZT_MenuController::CCTrainingUpdateQuickDisplay(int /*runningCount*/) {}
