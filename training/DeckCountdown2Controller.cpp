/*
 * Runs the drill from the settings screen through the throws to the question about the last card.
 * Closing the settings calls SetUp, which fills the shoe and either starts the timed routine or
 * waits for presses of Next. The routines sleep between steps, so each copies the run id and
 * checks it, together with StopAuto, after waking. A stop raises StopAuto or goes straight to
 * clearRun, which changes the id and empties the run state; only then may SetUp build the next
 * run.
 */
#include "training/DeckCountdown2Controller.h"

#include <array>

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace {
constexpr int kSceneTrainingMenu = 1;

struct SpeedRow {
  const char* label;
  float oneCardInterval, twoCardInterval;
};
// By Speed 1 to 6; the two-card interval is also the cards' time base.
constexpr std::array<SpeedRow, 6> kSpeeds{{{"Very Slow", 1.5f, 3.0f},
                                           {"Slow", 1.25f, 2.5f},
                                           {"Average", 1.125f, 2.25f},
                                           {"Fast", 0.875f, 1.75f},
                                           {"Very Fast", 0.5f, 1.0f},
                                           {"Insane", 0.375f, 0.75f}}};

// Any speed outside 1 to 5 reads and runs as "Insane".
const SpeedRow& speedRow(int speed) {
  return kSpeeds[speed >= 1 && speed <= 5 ? static_cast<std::size_t>(speed - 1) : kSpeeds.size() - 1];
}
}  // namespace

void DeckCountdown2Controller::publishHandlers(engine::HandlerTable& t) {
  t.add("SettingsBtnPress", [this](int n) { SettingsBtnPress(n); });
  t.add("settingsDoneBtnPress", [this] { settingsDoneBtnPress(); });
  t.add("settingsBtnPress", [this] { settingsBtnPress(); });
  t.add("ResetBtnPress", [this] { ResetBtnPress(); });
  t.add("nextCardBtnPress", [this] { nextCardBtnPress(); });
  t.add("lastCardBtnPress", [this](int n) { lastCardBtnPress(n); });
  t.add("soundBtnPress", [this] { soundBtnPress(); });
  t.add("backBtnPress", [this] { backBtnPress(); });
}

void DeckCountdown2Controller::awake() {
  using engine::require;
  checkSettings();
  settingsDisplay = require("settingsDisplay");
  menuBG = require("menuBG");
  speedSettings = require("speedSettings");
  AutoBtn = require<engine::Button>("AutoBtn");
  ManualBtn = require<engine::Button>("ManualBtn");
  OneCardBtn = require<engine::Button>("OneCardBtn");
  TwoCardBtn = require<engine::Button>("TwoCardBtn");
  RandomCardBtn = require<engine::Button>("RandomCardBtn");
  DecksLeftBtn = require<engine::Button>("DecksLeftBtn");
  DecksRightBtn = require<engine::Button>("DecksRightBtn");
  SpeedLeftBtn = require<engine::Button>("SpeedLeftBtn");
  SpeedRightBtn = require<engine::Button>("SpeedRightBtn");
  DecksSettingResultTxt = require<engine::Text>("DecksSettingResultTxt");
  SpeedSettingResultTxt = require<engine::Text>("SpeedSettingResultTxt");
  settingsStartBtn = require<engine::Button>("settingsStartBtn");
  backCloseBtn = require("backCloseBtn");
  autoDisplay = require("autoDisplay");
  cardsOutTxt = require<engine::Text>("cardsOutTxt");
  decksResultTxt = require<engine::Text>("decksResultTxt");
  speedResultTxt = require<engine::Text>("speedResultTxt");
  manualDisplay = require("manualDisplay");
  manualCardsOutResultTxt = require<engine::Text>("manualCardsOutResultTxt");
  manualDecksResultTxt = require<engine::Text>("manualDecksResultTxt");
  nextBtn = require<engine::Button>("nextBtn");
  timerResultTxt = require<engine::Text>("timerResultTxt");
  countDownDisplay = require("countDownDisplay");
  countDownTxt = require<engine::Text>("countDownTxt");
  lastCardDisplay = require("lastCardDisplay");
  correctImg = require("correctImg");
  wrongImg = require("wrongImg");
  resetDisplay = require("resetDisplay");
  SettingsBtn = require<engine::Button>("SettingsBtn");
  ResetBtn = require<engine::Button>("ResetBtn");
  soundBtn = require<engine::Image>("soundBtn");
  cardTemplate = engine::requireTemplate("cardTemplate");
  // The results are dropped because makeThrow looks these places up by name for each throw; asking
  // here ties the check to scene start instead of the first throw.
  for (const char* place : {"TABLE", "Center", "Left", "Right"}) (void)require(place);
}

// Ends on the settings screen with an empty shoe; no run exists until settingsDoneBtnPress calls
// SetUp.
void DeckCountdown2Controller::start() {
  Mode = 1;
  Decks = 1;
  Speed = 3;
  NumCardsToThrow = 1;
  deck.clear();
  timer = engine::Stopwatch{};
  cardsRemoved = 0;
  StopAuto = false;
  showSettings();
}

void DeckCountdown2Controller::update() {
  // Integer division drops the fraction, so 2,999,999 microseconds show as 2.
  if (runningTimer) timerResultTxt->text = std::to_string(timer.elapsedMicros() / 1000000);
}

// ---- Settings ----

void DeckCountdown2Controller::SettingsBtnPress(int num) {
  playSound("switch");
  switch (num) {
    case 0:
    case 1:
      Mode = num == 0 ? 1 : 2;
      // Speed only matters when the timer throws, so its controls are hidden in manual mode.
      speedSettings->setActive(Mode == 1);
      buttonSwitch(AutoBtn, Mode == 1);
      buttonSwitch(ManualBtn, Mode == 2);
      break;
    case 2:
    case 3:
      // Nothing is clamped here. The range 1 to 8 rests on setDecksResultTxt locking the arrow at
      // each end, so it must follow every change; Speed relies on setSpeedResultTxt in the same
      // way for 1 to 6.
      Decks += num == 2 ? -1 : 1;
      setDecksResultTxt();
      break;
    case 4:
    case 5:
      Speed += num == 4 ? -1 : 1;
      setSpeedResultTxt();
      break;
    case 6:
    case 7:
    case 8:
      NumCardsToThrow = num == 6 ? 1 : num == 7 ? 2 : 0;
      buttonSwitch(OneCardBtn, NumCardsToThrow == 1);
      buttonSwitch(TwoCardBtn, NumCardsToThrow == 2);
      buttonSwitch(RandomCardBtn, NumCardsToThrow == 0);
      break;
    default:
      break;
  }
}

void DeckCountdown2Controller::setDecksResultTxt() {
  DecksSettingResultTxt->text = std::to_string(Decks);
  setPressable(DecksLeftBtn, Decks != 1);
  setPressable(DecksRightBtn, Decks != 8);
}

void DeckCountdown2Controller::setSpeedResultTxt() {
  SpeedSettingResultTxt->text = speedToString();
  setPressable(SpeedLeftBtn, Speed != 1);
  setPressable(SpeedRightBtn, Speed != 6);
}

void DeckCountdown2Controller::showSettings() {
  menuBG->setActive(true);
  settingsDisplay->setActive(true);
  // alreadyStarted is set by the first press of Done, so this button goes away from the second
  // opening of the settings on.
  if (alreadyStarted) backCloseBtn->setActive(false);
  buttonSwitch(AutoBtn, Mode == 1);
  buttonSwitch(ManualBtn, Mode == 2);
  buttonSwitch(OneCardBtn, NumCardsToThrow == 1);
  buttonSwitch(TwoCardBtn, NumCardsToThrow == 2);
  buttonSwitch(RandomCardBtn, NumCardsToThrow == 0);
  setSpeedResultTxt();
  setDecksResultTxt();
}

void DeckCountdown2Controller::settingsDoneBtnPress() {
  playSound("button");
  menuBG->setActive(false);
  settingsDisplay->setActive(false);
  alreadyStarted = true;
  SetUp();
}

std::string DeckCountdown2Controller::speedToString() const { return speedRow(Speed).label; }

float DeckCountdown2Controller::throwInterval() const {
  const SpeedRow& row = speedRow(Speed);
  // The random setting (0) takes the longer two-card interval too, since a throw of it may be a
  // pair. At Speed 3 that is 2.25 s against 1.125 s for single cards.
  return NumCardsToThrow == 1 ? row.oneCardInterval : row.twoCardInterval;
}

float DeckCountdown2Controller::speedTimeOfSpeed() const { return speedRow(Speed).twoCardInterval; }

// ---- The run ----

void DeckCountdown2Controller::createDecks() { deck = shuffledDecks(Decks); }

void DeckCountdown2Controller::SetUp() {
  createDecks();
  const std::string cards = std::to_string(Decks * 52);
  if (Mode == 2) {
    enableButtons(true);
    manualDisplay->setActive(true);
    autoDisplay->setActive(false);
    manualCardsOutResultTxt->text = cards;
    manualDecksResultTxt->text = std::to_string(Decks);
    nextBtn->object().setActive(true);
    setPressable(nextBtn, true);
  } else {
    // Settings and Reset stay locked during the 3-2-1; startAutoRound unlocks them when the count
    // is over.
    enableButtons(false);
    cardsOutTxt->text = cards;
    autoDisplay->setActive(true);
    manualDisplay->setActive(false);
    nextBtn->object().setActive(false);
    decksResultTxt->text = std::to_string(Decks);
    speedResultTxt->text = speedToString();
    (void)startAutoRound();
  }
}

void DeckCountdown2Controller::enableButtons(bool enable) {
  setPressable(SettingsBtn, enable);
  setPressable(ResetBtn, enable);
}

engine::Routine DeckCountdown2Controller::startAutoRound() {
  // Kept for the checks after each wait: once clearRun has raised runId_, this copy no longer
  // matches and the routine ends.
  const int run = runId_;
  countDownDisplay->setActive(true);
  for (const char* n : {"3", "2", "1"}) {
    countDownTxt->text = n;
    co_await engine::seconds(1);
    if (stopped(run)) co_return;
  }
  countDownDisplay->setActive(false);
  enableButtons(true);
  // Read once for the whole run. At Speed 6 with single cards it is 0.375 s, shorter than the 0.5
  // s throwCard waits before showing its card, so several throws can be under way together.
  const float interval = throwInterval();
  speedTime = speedTimeOfSpeed();
  timer.start();
  runningTimer = true;

  while (true) {
    const bool two = NumCardsToThrow == 2 || (NumCardsToThrow == 0 && engine::random::range(0, 2) != 0);
    (void)throwCard(two, false);
    // stoppingAuto sets this to false, which ends the loop at its next wake-up.
    waitingBeforeThrow = true;
    co_await engine::seconds(interval);
    if (!waitingBeforeThrow || stopped(run)) co_return;
    // One card must stay in the shoe as the last card. With pairs, one deck goes from 52 to 2 in
    // 25 throws, then a single card leaves 1; a random pair thrown from 3 leaves 1 directly.
    if (deck.size() <= 1) break;
    if (deck.size() == 2) {
      // The last face-up card goes alone whatever the setting.
      (void)throwCard(false, false);
      co_await engine::seconds(interval);
      break;
    }
  }

  // Every wait of a stopped run ends it, so nothing of it shows after the stop.
  if (stopped(run)) co_return;
  // The time is taken before the face-down card is thrown, so the pauses that follow don't count.
  timer.stop();
  runningTimer = false;
  co_await engine::seconds(1);
  if (stopped(run)) co_return;
  (void)throwCard(false, true);
  // Covers throwCard's own 0.5 s wait and leaves about a second for the flight before the question
  // appears.
  co_await engine::seconds(1.5);
  if (stopped(run)) co_return;
  playSound("blackjack");
  lastCardDisplay->setActive(true);
}

void DeckCountdown2Controller::nextCardBtnPress() {
  // Locked until manualThrowCard has landed its cards and unlocks it, so presses can't overlap
  // throws.
  setPressable(nextBtn, false);
  // The stopwatch starts with the first press of a run, not when the shoe is set up.
  if (!runningTimer) {
    timer.start();
    runningTimer = true;
  }
  const std::size_t left = deck.size();
  // A pair needs at least three cards left, so that it can't take the last card. With 2 left one
  // card goes face up, and the next press finds 1 and throws it face down.
  const bool two = (NumCardsToThrow == 2 && left > 2) ||
                   (NumCardsToThrow == 0 && left >= 3 && engine::random::range(0, 2) == 1);
  const bool last = left == 1;
  (void)manualThrowCard(two, last);
  if (last) (void)manualThrowLast();
}

engine::Routine DeckCountdown2Controller::manualThrowLast() {
  const int run = runId_;
  timer.stop();
  runningTimer = false;
  co_await engine::seconds(0.5);
  if (stopped(run)) co_return;
  playSound("blackjack");
  lastCardDisplay->setActive(true);
}

void DeckCountdown2Controller::lastCardBtnPress(int num) {
  playSound("button");
  // The last card is still in the shoe, because the face-down throw takes nothing from it. An
  // empty shoe means the run was cleared and there is nothing to score.
  if (deck.empty()) return;
  const CardId card = deck.front();
  (void)flipLastCard(card, num == cardToLastCardVal(card));
  lastCardDisplay->setActive(false);
}

int DeckCountdown2Controller::getCardVal(CardId card) { return cardValue(card); }

int DeckCountdown2Controller::cardToLastCardVal(CardId card) {
  const int rank = rankIndex(card);
  // Rank indexes start at the two: 4 is a six (low), 7 is a nine (neutral), and 8 upwards are tens
  // and aces (high).
  return rank <= 4 ? 0 : rank <= 7 ? 1 : 2;
}

// ---- Stops ----

void DeckCountdown2Controller::ResetBtnPress() {
  playSound("button");
  resetDisplay->setActive(true);
  enableButtons(false);
  // Raised before the half-second wait, so sleeping routines stop at their next check; it stays up
  // until clearRun lowers it.
  StopAuto = true;
  if (Mode == 1) {
    (void)stoppingAuto(false);
  } else {
    setPressable(nextBtn, false);
    (void)resetManual();
  }
}

void DeckCountdown2Controller::settingsBtnPress() {
  playSound("switch");
  enableButtons(false);
  if (Mode == 2) {
    // The face-up cards fade out by themselves.
    clearRun();
  } else {
    StopAuto = true;
    (void)stoppingAuto(true);
    // No new run may be set up before the stopped one is cleared.
    setPressable(settingsStartBtn, false);
  }
  menuBG->setActive(true);
  showSettings();
}

// Waits half a second with StopAuto up, sweeps the table, and only then clears the run, either to
// start again or to release the settings screen.
engine::Routine DeckCountdown2Controller::stoppingAuto(bool settings) {
  waitingBeforeThrow = false;
  co_await engine::seconds(0.5);
  sweepTable();
  if (settings)
    stopAutoForSettings();
  else
    resetAuto();
}

engine::Routine DeckCountdown2Controller::resetManual() {
  co_await engine::seconds(0.5);
  sweepTable();
  // The order matters: clearRun empties the shoe and zeroes the counters, so after SetUp it would
  // wipe out the new run.
  clearRun();
  SetUp();
}

void DeckCountdown2Controller::resetAuto() {
  clearRun();
  SetUp();
}

void DeckCountdown2Controller::stopAutoForSettings() {
  clearRun();
  // Undoes the lock set by settingsBtnPress; from here Done may set up a run.
  setPressable(settingsStartBtn, true);
}

void DeckCountdown2Controller::clearRun() {
  // A new run id ends every routine of the run at its next wake-up.
  ++runId_;
  // The face-down card has no fade of its own, and the manual way to the settings does no sweep,
  // so it has to be removed here.
  engine::destroy(lastCardObject);
  lastCardObject = {};
  correctImg->setActive(false);
  wrongImg->setActive(false);
  lastCardDisplay->setActive(false);
  countDownDisplay->setActive(false);
  runningTimer = false;
  timerResultTxt->text = "0";
  (Mode == 1 ? cardsOutTxt : manualCardsOutResultTxt)->text = "0";
  timer.stop();
  timer.reset();
  deck.clear();
  cardsRemoved = 0;
  // Can drop at once because the run id has already changed: a routine still asleep finds a
  // mismatch even though StopAuto is false again.
  StopAuto = false;
  resetDisplay->setActive(false);
}

// ---- Sound and back ----

void DeckCountdown2Controller::soundBtnPress() { toggleSound(*soundBtn); }

void DeckCountdown2Controller::backBtnPress() {
  playSound("button");
  // Set before the scene change so that the page choice is in place when the menu loads.
  AppController::app->trainingMenuToDisplay = "cardcounting";
  engine::loadScene(kSceneTrainingMenu);
}
