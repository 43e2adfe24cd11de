/*
 * Sets up the table's round controller and carries its frame step, its bankroll display and its
 * out-of-chips state. Settings fill the button pictures, awake looks up the scene's objects, and
 * start reads the play mode and opens the first betting in normal play. From then on each frame
 * copies the bankroll to the saved chip stack, adds up play time and steps the touch gestures. The
 * halt and the two ways out of it share the stopwatch and the out-of-chips flags with start. The
 * seat accessors at the end reach into the hand controller, where those flags live.
 */
#include "table/ZT_MainController.h"

#include "core/AppController.h"
#include "core/cards/NumberText.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

ZT_MainController* ZT_MainController::main = nullptr;

void ZT_MainController::configure(const engine::Settings& settings) {
  // A setting that is absent leaves the field as it was.
  auto set = [&settings](const char* name, std::string& field) {
    if (auto it = settings.find(name); it != settings.end()) field = it->second;
  };
  set("hitOn", hitOn);
  set("hitOff", hitOff);
  set("standOn", standOn);
  set("standOff", standOff);
  set("doubleOn", doubleOn);
  set("doubleOff", doubleOff);
  set("splitOn", splitOn);
  set("splitOff", splitOff);
  set("surrenderOn", surrenderOn);
  set("surrenderOff", surrenderOff);
  // Only the exact text "true" switches it on; any other value present switches it off.
  if (auto it = settings.find("autorun"); it != settings.end()) autorun = it->second == "true";
}

void ZT_MainController::awake() {
  // Published first, so code that runs from here on can reach the controller through the static
  // pointer.
  main = this;
  arrow = engine::require("arrow");
  BankrollDisplay = engine::require("Bankroll");
  placeABetNotification = engine::require("placeABetNotification");
  checkBlackjackImg = engine::require("checkBlackjackImg");
  noBlackjackImg = engine::require("noBlackjackImg");
  shufflingDecksImg = engine::require("shufflingDecksImg");
  actionDisplay = engine::require("actionDisplay");
  InsuranceDisplay = engine::require("InsuranceDisplay");
  Pos1Insurance = engine::require("Pos1Insurance");
  Pos2Insurance = engine::require("Pos2Insurance");
  Pos3Insurance = engine::require("Pos3Insurance");
  loseImgTemplate = engine::requireTemplate("loseImgTemplate");
  winImgTemplate = engine::requireTemplate("winImgTemplate");
  pushImgTemplate = engine::requireTemplate("pushImgTemplate");
  blackjackImgTemplate = engine::requireTemplate("blackjackImgTemplate");
  bustImgTemplate = engine::requireTemplate("bustImgTemplate");
  wrongImgTemplate = engine::requireTemplate("wrongImgTemplate");
  correctImgTemplate = engine::requireTemplate("correctImgTemplate");
  Pos1InsuranceYesBtn = engine::require<engine::Button>("Pos1InsuranceYesBtn");
  Pos2InsuranceYesBtn = engine::require<engine::Button>("Pos2InsuranceYesBtn");
  Pos3InsuranceYesBtn = engine::require<engine::Button>("Pos3InsuranceYesBtn");
  Pos1InsuranceNoBtn = engine::require<engine::Button>("Pos1InsuranceNoBtn");
  Pos2InsuranceNoBtn = engine::require<engine::Button>("Pos2InsuranceNoBtn");
  Pos3InsuranceNoBtn = engine::require<engine::Button>("Pos3InsuranceNoBtn");
  hitBtn = engine::require<engine::Button>("hitBtn");
  standBtn = engine::require<engine::Button>("standBtn");
  splitBtn = engine::require<engine::Button>("splitBtn");
  doubleBtn = engine::require<engine::Button>("doubleBtn");
  surrenderBtn = engine::require<engine::Button>("surrenderBtn");
  Pos1AutoPlayDisplay = engine::require("Pos1AutoPlayDisplay");
  Pos3AutoPlayDisplay = engine::require("Pos3AutoPlayDisplay");
  Pos1ActionVoiceBox = engine::require("Pos1ActionVoiceBox");
  Pos3ActionVoiceBox = engine::require("Pos3ActionVoiceBox");
  Pos1RemoveBotBtn = engine::require("Pos1RemoveBotBtn");
  Pos3RemoveBotBtn = engine::require("Pos3RemoveBotBtn");
  Pos1AutoWinLoseTxt = engine::require<engine::Text>("Pos1AutoWinLoseTxt");
  Pos3AutoWinLoseTxt = engine::require<engine::Text>("Pos3AutoWinLoseTxt");
  Pos1AutoSkillTxt = engine::require<engine::Text>("Pos1AutoSkillTxt");
  Pos3AutoSkillTxt = engine::require<engine::Text>("Pos3AutoSkillTxt");
  OutOfChipsDisplay = engine::require("OutOfChipsDisplay");
  gestureNotifcationBox = engine::require("gestureNotifcationBox");
  gestureNotificationText = engine::require<engine::Text>("gestureNotificationText");
  touchControlBoxes = engine::require("touchControlBoxes");
  Pos1TouchBox = engine::require("Pos1TouchBox");
  Pos2TouchBox = engine::require("Pos2TouchBox");
  Pos3TouchBox = engine::require("Pos3TouchBox");
  // Reads the fields that configure fills, so the settings have to be applied before awake. One
  // report is made for each picture left empty.
  for (const std::string* picture : {&hitOn, &hitOff, &standOn, &standOff, &doubleOn, &doubleOff, &splitOn,
                                     &splitOff, &surrenderOn, &surrenderOff})
    if (picture->empty()) engine::reportMissing("the action buttons' pictures of ZT_MainController");
}

void ZT_MainController::onDestroy() {
  // Clears the pointer only if it is still this controller's, so a successor that has already
  // registered is kept.
  if (main == this) main = nullptr;
}

// The strings are the lookup keys and do not follow a renamed method. Each handler holds a bare
// `this`, so the table must not call them after the controller is gone.
void ZT_MainController::publishHandlers(engine::HandlerTable& table) {
  table.add("HitBtnPress", std::function<void()>([this] { HitBtnPress(); }));
  table.add("StandBtnPress", std::function<void()>([this] { StandBtnPress(); }));
  table.add("DoubleBtnPress", std::function<void()>([this] { DoubleBtnPress(); }));
  table.add("splitBtnPress", std::function<void()>([this] { splitBtnPress(); }));
  table.add("surrenderBtnPress", std::function<void()>([this] { surrenderBtnPress(); }));
  table.add("selectBetCircle", std::function<void(int)>([this](int pos) { selectBetCircle(pos); }));
  table.add("insuranceYesBtnPress", std::function<void(int)>([this](int pos) { insuranceYesBtnPress(pos); }));
  table.add("insuranceNoBtnPress", std::function<void(int)>([this](int pos) { insuranceNoBtnPress(pos); }));
  table.add("removeBotBtnPress", std::function<void(int)>([this](int num) { removeBotBtnPress(num); }));
}

void ZT_MainController::start() {
  AppController& app = *AppController::app;
  // A copy for this table: later changes of the app's setting do not reach it.
  PlayMode = app.playModeSetting;
  app.GameMode = "PlayMode";
  // Back to the default rules.
  tableConditions = {};
  BetPosSelected = 0;
  Pos1AutoPlay = false;
  Pos3AutoPlay = false;

  const auto& info = engine::platform().info;
  perfectRatioVector = {static_cast<float>(info.screenWidth) / 2560.0f,
                        static_cast<float>(info.screenHeight) / 1440.0f, 0};
  // Both ratios below 1 are raised: 1920 by 1080 gives 0.75 twice, which becomes 0.80.
  if (perfectRatioVector.x < 1 && perfectRatioVector.y < 1) {
    perfectRatioVector.x += 0.05f;
    perfectRatioVector.y += 0.05f;
  } else if (perfectRatioVector.x > 1 || perfectRatioVector.y > 1) {
    // One ratio above 1 is enough to lower both: 2560 by 1600 gives 1 and about 1.11, which become
    // 0.95 and about 1.06. A screen of exactly 2560 by 1440 matches neither branch and keeps 1 and
    // 1.
    perfectRatioVector.x -= 0.05f;
    perfectRatioVector.y -= 0.05f;
  }

  // Practice tables open from their set-up pages, which call SetupForTraining.
  if (PlayMode != PlayModeNormal) return;
  // The saved stack is the source only here; afterwards update copies the other way, from bankroll
  // to stack.
  bankroll = app.currentChipStack;
  updateBankroll();
  // $5 is the smallest chip, so anything below it cannot make a bet.
  if (bankroll >= 5) {
    (void)startBetPause();
    return;
  }
  OutOfChipsDisplay->setActive(true);
  // Relies on the chip controller having set its static pointer before this start runs.
  ZT_ChipController::chips->NotReadyToBet();
  PlayerOutOfChips = true;
  // Set only on this path. It tells that no session exists yet, so new chips must lead to
  // GotChipsAfterStartedOutOfChips, which starts one, rather than to a mere resumption.
  PlayerStartedOutOfChips = true;
}

void ZT_MainController::update() {
  // Practice tables have their own bankroll, so neither it nor their time may reach the saved
  // normal-play figures.
  if (PlayMode == PlayModeNormal) {
    AppController& app = *AppController::app;
    // While betting, chips on the spots are off the bankroll but not yet saved as spent.
    if (app.currentChipStack != bankroll && !playerBetting) {
      // Copying makes the two equal again, so a change is saved once and not on every frame.
      app.currentChipStack = bankroll;
      app.saveStats();
    }
    // Time is moved to the statistics in portions of just over 30 s, so an abrupt end of the app
    // loses little of it.
    if (stopwatch && stopwatch->elapsedSeconds() > 30) {
      if (app.playModeStats) app.playModeStats->totalSecondsPlayed += stopwatch->elapsedSeconds();
      // A stopwatch that stands (menu, focus, out of chips) keeps standing after the flush.
      const bool running = stopwatch->isRunning();
      // The time just counted must be wiped, or the next portion would add it again.
      stopwatch->reset();
      if (running) stopwatch->start();
      app.saveStats();
    }
  }
  // Outside the mode test, so gestures work at practice tables as well.
  gestureStep();
}

void ZT_MainController::onFocus(bool hasFocus) {
  // No session has started, so there is no clock to hold.
  if (!stopwatch) return;
  // A return to the app restarts only a clock that ran when the app was left: the menu or an
  // empty bankroll may have stopped it.
  if (!hasFocus) {
    // Has to be read before the stop, after which it would be false every time.
    stopwatchRanBeforeFocusLoss_ = stopwatch->isRunning();
    stopwatch->stop();
  } else if (stopwatchRanBeforeFocusLoss_) {
    stopwatch->start();
  }
}

// Does nothing while the display or its text is absent. Callers that change the bankroll must call
// this themselves, as update does not refresh the text.
void ZT_MainController::updateBankroll() {
  if (auto* text = BankrollDisplay ? BankrollDisplay->getInChildren<engine::Text>() : nullptr)
    text->text = moneyText(bankroll);
}

// Out of chips.

void ZT_MainController::PlayerRanOutOfChips() {
  ZT_ChipController::chips->NotReadyToBet();
  // The clock is optional and may not exist yet, hence the test.
  if (stopwatch) stopwatch->stop();
  OutOfChipsDisplay->setActive(true);
}

// Both flags are cleared before startBetPause, which creates the session that start had to put
// off.
void ZT_MainController::GotChipsAfterStartedOutOfChips() {
  OutOfChipsDisplay->setActive(false);
  PlayerOutOfChips = false;
  PlayerStartedOutOfChips = false;
  (void)startBetPause();
}

// The session already exists, so its clock resumes with the time it held and the round opens
// directly, without a second startBetPause.
void ZT_MainController::GotChipsAfterRunningOutOfChips() {
  OutOfChipsDisplay->setActive(false);
  PlayerOutOfChips = false;
  if (stopwatch) stopwatch->start();
  playerToBet();
}

// Seats and their flags.

bool& ZT_MainController::playing(int pos) const {
  // A reference into the hand controller, so callers can set the flag as well as read it, even
  // through this const method. Any seat other than 1 and 2 means seat 3, as in the three accessors
  // below.
  ZT_PlayerController& p = *ZT_PlayerController::player;
  return pos == 1 ? p.Pos1Playing : pos == 2 ? p.Pos2Playing : p.Pos3Playing;
}

// Needs the hand controller to exist, since its static pointer is dereferenced at once.
bool& ZT_MainController::hasActed(int pos) const {
  ZT_PlayerController& p = *ZT_PlayerController::player;
  return pos == 1 ? p.Pos1HasActed : pos == 2 ? p.Pos2HasActed : p.Pos3HasActed;
}

bool& ZT_MainController::waiting(int pos) const {
  ZT_PlayerController& p = *ZT_PlayerController::player;
  return pos == 1 ? p.Pos1Waiting : pos == 2 ? p.Pos2Waiting : p.Pos3Waiting;
}

bool& ZT_MainController::splitAces(int pos) const {
  ZT_PlayerController& p = *ZT_PlayerController::player;
  return pos == 1 ? p.Pos1SplitAces : pos == 2 ? p.Pos2SplitAces : p.Pos3SplitAces;
}
