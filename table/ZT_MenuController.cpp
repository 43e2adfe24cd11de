#include "table/ZT_MenuController.h"

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_ShoeController.h"

ZT_MenuController* ZT_MenuController::menu = nullptr;

namespace {
constexpr int kSceneTrainingMenu = 1;
}

void ZT_MenuController::configure(const engine::Settings& settings) {
  if (auto it = settings.find("EndTrainingSprite"); it != settings.end()) EndTrainingSprite = it->second;
}

void ZT_MenuController::awake() {
  menuBG = engine::require("menuBG");
  menuDisplay = engine::require("menuDisplay");
  MainMenuButton = engine::require("MainMenuButton");
  addBotDisplay = engine::require("addBotDisplay");
  addBot_Pos1 = engine::require<engine::Button>("addBot_Pos1");
  addBot_Pos3 = engine::require<engine::Button>("addBot_Pos3");
  addBot_SkillPloppy = engine::require<engine::Button>("addBot_SkillPloppy");
  addBot_SkillBS = engine::require<engine::Button>("addBot_SkillBS");
  addBot_SkillCC = engine::require<engine::Button>("addBot_SkillCC");
  if (EndTrainingSprite.empty()) engine::reportMissing("setting 'EndTrainingSprite' of ZT_MenuController");
}

void ZT_MenuController::publishHandlers(engine::HandlerTable& table) {
  table.add("menuBtnPress", std::function<void()>([this] { menuBtnPress(); }));
  table.add("menuCloseBtnPress", std::function<void()>([this] { menuCloseBtnPress(); }));
  table.add("mainMenuBtnPress", std::function<void()>([this] { mainMenuBtnPress(); }));
  table.add("addBotBtnPress", std::function<void()>([this] { addBotBtnPress(); }));
  table.add("addBotPosBtnPress", std::function<void(int)>([this](int num) { addBotPosBtnPress(num); }));
  table.add("addBotSkillBtnPress", std::function<void(int)>([this](int num) { addBotSkillBtnPress(num); }));
  table.add("addBotCloseBtnPress", std::function<void()>([this] { addBotCloseBtnPress(); }));
  table.add("addBotFinishedBtnPress", std::function<void()>([this] { addBotFinishedBtnPress(); }));
}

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

  const int mode = ZT_MainController::main->PlayMode;
  if (mode == PlayModeNormal) return;
  if (mode == PlayModeBSTraining) {
    ZT_ChipController::chips->NotReadyToBet();
    BShandsToPlay = 1;
    OfferInsurance = false;
  } else {
    BettingRampOption = 1;
  }
  if (auto* image = MainMenuButton->get<engine::Image>()) image->picture = EndTrainingSprite;
  // The rules page opens first and the practice starts from it, once the table has started.
  showTableConditionsMenu();
}

void ZT_MenuController::onDestroy() {
  if (menu == this) menu = nullptr;
}

void ZT_MenuController::showTableConditionsMenu() {
  // The rules and set-up pages come with the practice set-up; until then a practice starts at
  // once on the table's default rules.
  ZT_MainController::main->SetupForTraining();
}

void ZT_MenuController::CCTrainingUpdateQuickDisplay(int /*runningCount*/) {}

void ZT_MenuController::showAlert(int /*alertCode*/) {}

void ZT_MenuController::hideBetRampAlert() {}

void ZT_MenuController::menuBtnPress() {
  SoundController::soundController->PlayClip("button");
  menuOpen = true;
  ZT_MainController& main = *ZT_MainController::main;
  if (main.PlayMode == PlayModeNormal && !main.PlayerOutOfChips && main.stopwatch) main.stopwatch->stop();
  menuBG->setActive(true);
  menuDisplay->setActive(true);
}

void ZT_MenuController::menuCloseBtnPress() {
  SoundController::soundController->PlayClip("button");
  menuOpen = false;
  ZT_MainController& main = *ZT_MainController::main;
  if (main.PlayMode == PlayModeNormal && !main.PlayerOutOfChips && main.stopwatch) main.stopwatch->start();
  menuBG->setActive(false);
  menuDisplay->setActive(false);
}

void ZT_MenuController::mainMenuBtnPress() {
  SoundController::soundController->PlayClip("button");
  ZT_MainController& main = *ZT_MainController::main;
  if (main.PlayMode == PlayModeNormal) {
    (void)main.clearAllBetsBeforeQuit();
    return;
  }
  AppController::app->trainingMenuToDisplay =
      main.PlayMode == PlayModeCCTraining ? "cardcounting" : "basicstrategy";
  engine::loadScene(kSceneTrainingMenu);
}

// The add-bot dialog.

namespace {
void markSeat(ZT_MenuController& m) {
  buttonSwitch(m.addBot_Pos1, m.BotPosSelected == 1);
  buttonSwitch(m.addBot_Pos3, m.BotPosSelected != 1);
}
void markSkill(ZT_MenuController& m) {
  buttonSwitch(m.addBot_SkillPloppy, m.BotSkillSelected == BotSkillPloppy);
  buttonSwitch(m.addBot_SkillBS, m.BotSkillSelected == BotSkillBasicStrategy);
  buttonSwitch(m.addBot_SkillCC, m.BotSkillSelected == BotSkillCardCounter);
}
}  // namespace

void ZT_MenuController::addBotBtnPress() {
  SoundController::soundController->PlayClip("button");
  menuOpen = true;
  menuBG->setActive(true);
  addBotDisplay->setActive(true);
  BotSkillSelected = BotSkillPloppy;
  BotPosSelected = ZT_MainController::main->Pos1AutoPlay ? 3 : 1;
  markSeat(*this);
  markSkill(*this);
}

void ZT_MenuController::addBotPosBtnPress(int num) {
  SoundController::soundController->PlayClip("switch");
  BotPosSelected = num == 1 ? 1 : 3;
  markSeat(*this);
}

void ZT_MenuController::addBotSkillBtnPress(int num) {
  SoundController::soundController->PlayClip("switch");
  BotSkillSelected = num == BotSkillPloppy || num == BotSkillBasicStrategy ? num : BotSkillCardCounter;
  markSkill(*this);
}

void ZT_MenuController::addBotCloseBtnPress() {
  SoundController::soundController->PlayClip("button");
  menuOpen = false;
  menuBG->setActive(false);
  addBotDisplay->setActive(false);
}

void ZT_MenuController::addBotFinishedBtnPress() {
  addBotCloseBtnPress();
  ZT_MainController::main->addBot(BotPosSelected, BotSkillSelected);
}
