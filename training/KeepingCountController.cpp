/*
 * Runs a counting drill as a chain of timed routines and button handlers. start() loads the
 * settings and builds the shoe; the deal press launches startDeal, which deals, hides the cards
 * and asks for the running count, and RCBtnPress may go on to the true count. A fully right answer
 * leads to pauseBeforeEnableDeal, which clears the table or reshuffles before the next deal; a
 * wrong one leaves reset as the way on. The deck and the running count describe the same shoe and
 * must be replaced together. Reset raises resetGeneration_, by which a continuation of the ended
 * round finds itself stale.
 */
#include "training/KeepingCountController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/cards/NumberText.h"
#include "core/cards/RoundHalfEven.h"
#include "core/cards/ShuffleList.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace {
constexpr int kSceneTrainingMenu = 1;
constexpr int kSceneKeepingCount = 5;
// The dealer is numbered after the six player spots, matching the last entry of positions, which
// awake() fills in that order.
constexpr int kDealer = 7;
constexpr int kDecks = 6;
/// A round answered right with fewer cards left than this is followed by a new shoe.
constexpr std::size_t kReshuffleBelow = 78;

constexpr std::array<const char*, 7> kSpeedTexts{"Gradual Increase", "Very Slow", "Slow", "Average", "Fast",
                                                 "Very Fast",        "Insane"};
// Seconds between cards, row for row with kSpeedTexts. Row 0 is a placeholder: the gradual setting
// takes its pause from the streak in pauseBetweenDeal.
constexpr std::array<float, 7> kSpeedPauses{0, 1.5f, 1.0f, 0.75f, 0.5f, 0.4f, 0.3f};
constexpr std::array<const char*, 5> kPauseTexts{"0.5 seconds", "1 second", "2 seconds", "3 seconds",
                                                 "4 seconds"};
// Seconds, row for row with kPauseTexts; a change in one table needs the same change in the other.
constexpr std::array<float, 5> kPauses{0.5f, 1, 2, 3, 4};

// Settings come from the save file, so every table lookup is kept in range.
std::size_t row(int value, std::size_t size) {
  return static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(size) - 1));
}

std::string handsText(int hands, bool settingsPanel) {
  if (hands == 0) return "Random";
  const std::string n = std::to_string(hands);
  if (!settingsPanel) return n;
  return n + (hands == 1 ? " hand" : " hands");
}

int randomBelow(int n) { return engine::random::range(0, n); }

// Candidates from `right` - a to `right` + b in shuffled order, the first `buttons` shown; when
// the right value is not among them it replaces one at random. Returns the right button.
int fillAnswerButtons(const std::vector<engine::Ref<engine::Button>>& buttons, int right, int minSpread,
                      int maxSpread) {
  // The two sides are drawn separately, so the right value does not sit in the middle of the
  // range. The range must hold at least one value per button: a smallest spread of 3 gives 3 + 3 +
  // 1 = 7 candidates for the seven running-count buttons, and 2 gives 5 for the five true-count
  // buttons.
  const int a = engine::random::range(minSpread, maxSpread);
  const int b = engine::random::range(minSpread, maxSpread);
  std::vector<int> candidates;
  for (int v = right - a; v <= right + b; ++v) candidates.push_back(v);
  shuffleList(candidates, randomBelow);
  auto show = [&](std::size_t i, int value) {
    if (auto* label = buttons[i]->object().getInChildren<engine::Text>())
      label->text = KeepingCountController::countToString(value);
  };
  // Stays -1 when the shuffle left the right value beyond the last button. Candidates are all
  // different, so whether it is found or put in afterwards, exactly one button carries it.
  int correct = -1;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    show(i, candidates[i]);
    if (candidates[i] == right) correct = static_cast<int>(i);
  }
  if (correct < 0) {
    correct = engine::random::range(0, static_cast<int>(buttons.size()));
    show(static_cast<std::size_t>(correct), right);
  }
  return correct;
}

// Zero and negative values get no prefix here.
std::string signedFloatText(float value) { return (value > 0 ? "+" : "") + floatText(value); }
}  // namespace

void KeepingCountController::publishHandlers(engine::HandlerTable& t) {
  t.add("dealBtnPress", [this] { dealBtnPress(); });
  t.add("resetBtnPress", [this] { resetBtnPress(); });
  t.add("RCBtnPress", [this](int n) { RCBtnPress(n); });
  t.add("TCBtnPress", [this](int n) { TCBtnPress(n); });
  // Two overloads share this name: with a number the press changes one setting, without one it
  // reloads the scene.
  t.add("settingsBtnPress", [this](int n) { settingsBtnPress(n); });
  t.add("settingsBtnPress", [this] { settingsBtnPress(); });
  t.add("startBtnPress", [this] { startBtnPress(); });
  t.add("backBtnPress", [this] { backBtnPress(); });
  t.add("helpBtnPress", [this] { helpBtnPress(); });
  t.add("helpCloseBtnPress", [this] { helpCloseBtnPress(); });
  t.add("soundBtnPress", [this] { soundBtnPress(); });
}

void KeepingCountController::awake() {
  using engine::require;
  checkSettings();
  // Cleared before filling, because later code relies on fixed positions in these lists: spot 1 at
  // entry 0, the dealer at entry 6.
  positions.clear();
  for (int spot = 1; spot <= 6; ++spot) positions.push_back(require("Spot" + std::to_string(spot)));
  positions.push_back(require("DealerSpot"));
  countBtns.clear();
  // The seven buttons here and the five below are tied to the smallest spreads passed to
  // fillAnswerButtons; more buttons would need wider spreads.
  for (int i = 0; i < 7; ++i) countBtns.push_back(require<engine::Button>("RCBtn" + std::to_string(i)));
  trueCountBtns.clear();
  for (int i = 0; i < 5; ++i) trueCountBtns.push_back(require<engine::Button>("TCBtn" + std::to_string(i)));
  settingsDisplay = require("settingsDisplay");
  TCSettings = require("TCSettings");
  helpDisplay = require("helpDisplay");
  shuffleDisplay = require("shuffleDisplay");
  menuBG = require("menuBG");
  RCDisplay = require("RCDisplay");
  TCDisplay = require("TCDisplay");
  RCIncorrectDisplay = require("RCIncorrectDisplay");
  TCIncorrectDisplay = require("TCIncorrectDisplay");
  arrowImg = require("arrowImg");
  dealBtn = require("dealBtn");
  resetBtn = require<engine::Button>("resetBtn");
  settingsBackBtn = require("settingsBackBtn");
  speedLeftBtn = require<engine::Button>("speedLeftBtn");
  speedRightBtn = require<engine::Button>("speedRightBtn");
  handsLeftBtn = require<engine::Button>("handsLeftBtn");
  handsRightBtn = require<engine::Button>("handsRightBtn");
  pauseLeftBtn = require<engine::Button>("pauseLeftBtn");
  pauseRightBtn = require<engine::Button>("pauseRightBtn");
  TCYesBtn = require<engine::Button>("TCYesBtn");
  TCNoBtn = require<engine::Button>("TCNoBtn");
  DRFullBtn = require<engine::Button>("DRFullBtn");
  DRHalfBtn = require<engine::Button>("DRHalfBtn");
  TCFloorBtn = require<engine::Button>("TCFloorBtn");
  TCRoundBtn = require<engine::Button>("TCRoundBtn");
  soundBtn = require<engine::Image>("soundBtn");
  speedResultTxt = require<engine::Text>("speedResultTxt");
  handsResultTxt = require<engine::Text>("handsResultTxt");
  correctResultTxt = require<engine::Text>("correctResultTxt");
  previousCountResultTxt = require<engine::Text>("previousCountResultTxt");
  settings_speedResultTxt = require<engine::Text>("settings_speedResultTxt");
  settings_handsResultTxt = require<engine::Text>("settings_handsResultTxt");
  settings_pauseResultTxt = require<engine::Text>("settings_pauseResultTxt");
  DRResultTxt = require<engine::Text>("DRResultTxt");
  TCRoundResultTxt = require<engine::Text>("TCRoundResultTxt");
  RCResultTxt = require<engine::Text>("RCResultTxt");
  TCResultTxt = require<engine::Text>("TCResultTxt");
  TC_DRResultTxt = require<engine::Text>("TC_DRResultTxt");
  TC_RCResultTxt = require<engine::Text>("TC_RCResultTxt");
  TC_ExactTCResultTxt = require<engine::Text>("TC_ExactTCResultTxt");
  cardTemplate = engine::requireTemplate("cardTemplate");
  discardTrayCardImg = require("DiscardTrayCardImg");
  discardTrayWhiteSquare = require("discardTrayWhiteSquare");
  discardTrayLine = require("discardTrayLine");
  discardAmntTxt = require<engine::Text>("DiscardAmntTxt");
  for (const char* place : {"BJTable", "ShoeImg"}) (void)require(place);
}

void KeepingCountController::start() {
  const AppController& app = *AppController::app;
  deck.clear();
  // Taken before any card reaches the tray, while the tray card is still where the scene placed
  // it.
  trayCardStartPosition_ = discardTrayCardImg->position();
  runningCount = 0;
  inGameSound = true;
  numCorrect = 0;
  // The two rounding settings need no clamping: they are only ever compared with 1, so any other
  // value acts as 0.
  deckRound = app.KeepingCount_decksRound;
  trueRound = app.KeepingCount_trueRound;
  createDecks();
  // The save file may hold anything: the panel's arrows keep the settings in range only from here.
  positionsToDeal = std::clamp(app.KeepingCount_hands, 0, 6);
  dealerSpeedSetting = std::clamp(app.KeepingCount_speed, 0, 6);
  pauseBeforeFlipSetting = std::clamp(app.KeepingCount_pause, 0, 4);
  askTC = app.KeepingCount_askTC;
  setPressable(resetBtn, false);
  updateInfoDisplay();
  settingsDisplay->setActive(true);
  // The flag is set by the first start press and cleared on leaving for the menu, so this hides
  // the panel's back button when the settings are reopened in the middle of a drill.
  if (app.alreadyStartedKeepingCountDrill) settingsBackBtn->setActive(false);
  setSettingsDisplay();
}

// ---- Settings ----

void KeepingCountController::settingsBtnPress(int num) {
  playSound("switch");
  switch (num) {
    case 0:
      --dealerSpeedSetting;
      break;
    case 1:
      ++dealerSpeedSetting;
      break;
    case 2:
      --positionsToDeal;
      break;
    case 3:
      ++positionsToDeal;
      break;
    case 4:
      --pauseBeforeFlipSetting;
      break;
    case 5:
      ++pauseBeforeFlipSetting;
      break;
    case 6:
      askTC = true;
      break;
    case 7:
      askTC = false;
      break;
    case 8:
      deckRound = 0;
      break;
    case 9:
      deckRound = 1;
      break;
    case 10:
      trueRound = 0;
      break;
    case 11:
      trueRound = 1;
      break;
    default:
      break;
  }
  setSettingsDisplay();
}

// Redraws the whole panel from the working settings. The arrow limits here must match the table
// sizes: 6 is the last speed row and 4 the last pause row, while 6 hands fill every player spot.
void KeepingCountController::setSettingsDisplay() {
  setPressable(speedLeftBtn, dealerSpeedSetting != 0);
  setPressable(speedRightBtn, dealerSpeedSetting != 6);
  setPressable(handsLeftBtn, positionsToDeal != 0);
  setPressable(handsRightBtn, positionsToDeal != 6);
  setPressable(pauseLeftBtn, pauseBeforeFlipSetting != 0);
  setPressable(pauseRightBtn, pauseBeforeFlipSetting != 4);
  settings_speedResultTxt->text = kSpeedTexts[row(dealerSpeedSetting, kSpeedTexts.size())];
  settings_handsResultTxt->text = handsText(positionsToDeal, true);
  settings_pauseResultTxt->text = kPauseTexts[row(pauseBeforeFlipSetting, kPauseTexts.size())];
  TCSettings->setActive(askTC);
  buttonSwitch(TCYesBtn, askTC);
  buttonSwitch(TCNoBtn, !askTC);
  // Each pair tests the same condition and its opposite, so exactly one button of the two is
  // marked even for a saved value other than 0 or 1.
  buttonSwitch(DRHalfBtn, deckRound == 1);
  buttonSwitch(DRFullBtn, deckRound != 1);
  buttonSwitch(TCRoundBtn, trueRound == 1);
  buttonSwitch(TCFloorBtn, trueRound != 1);
}

void KeepingCountController::updateInfoDisplay() {
  speedResultTxt->text =
      dealerSpeedSetting == 0 ? "G.Increase" : kSpeedTexts[row(dealerSpeedSetting, kSpeedTexts.size())];
  handsResultTxt->text = handsText(positionsToDeal, false);
  correctResultTxt->text = std::to_string(numCorrect);
}

void KeepingCountController::startBtnPress() {
  playSound("button");
  settingsDisplay->setActive(false);
  dealBtn->setActive(true);
  // Copies the working settings into the app's state, where start() reads them again after a scene
  // reload. Until this press, changes on the panel live only in this object.
  AppController& app = *AppController::app;
  app.KeepingCount_askTC = askTC;
  app.KeepingCount_hands = positionsToDeal;
  app.KeepingCount_pause = pauseBeforeFlipSetting;
  app.KeepingCount_speed = dealerSpeedSetting;
  app.KeepingCount_decksRound = deckRound;
  app.KeepingCount_trueRound = trueRound;
  app.saveStats();
  app.alreadyStartedKeepingCountDrill = true;
}

// Reloading discards the shoe, the count and the streak; the settings come back from the app's
// state.
void KeepingCountController::settingsBtnPress() {
  playSound("switch");
  engine::loadScene(kSceneKeepingCount);
}

// ---- Rounds ----

void KeepingCountController::createDecks() { deck = shuffledDecks(kDecks); }

std::vector<int> KeepingCountController::spotsToDeal() const {
  switch (positionsToDeal) {
    case 1:
      return {3};
    case 2:
      return {3, 4};
    case 3:
      return {2, 3, 4};
    case 4:
      return {2, 3, 4, 5};
    case 5:
      return {1, 2, 3, 4, 5};
    case 6:
      return {1, 2, 3, 4, 5, 6};
    default:
      break;
  }
  // Random hands: every spot gets its own draw, and a pass that picks none is repeated, so a round
  // has at least one player hand. The spots come out in ascending order, like the fixed layouts
  // above.
  std::vector<int> spots;
  while (spots.empty())
    for (int spot = 1; spot <= 6; ++spot)
      if (engine::random::range(0, 2) != 0) spots.push_back(spot);
  return spots;
}

// The gradual setting speeds up by streak: 0 to 2 right answers give 1 second, 3 to 6 give 0.75, 7
// to 10 give 0.5, 11 to 14 give 0.4, and 15 or more give 0.3.
float KeepingCountController::pauseBetweenDeal() const {
  if (dealerSpeedSetting != 0) return kSpeedPauses[row(dealerSpeedSetting, kSpeedPauses.size())];
  // Gradual: faster as the streak grows.
  if (numCorrect <= 2) return 1.0f;
  if (numCorrect <= 6) return 0.75f;
  if (numCorrect <= 10) return 0.5f;
  if (numCorrect <= 14) return 0.4f;
  return 0.3f;
}

float KeepingCountController::pauseBeforeFlip() const {
  return kPauses[row(pauseBeforeFlipSetting, kPauses.size())];
}

// The routine carries on over later frames while both buttons are out of use. That keeps a second
// deal or a reset from changing the deck and the count in the middle of a round, which is why
// startDeal has no generation check.
void KeepingCountController::dealBtnPress() {
  playSound("button");
  (void)startDeal();
  dealBtn->setActive(false);
  setPressable(resetBtn, false);
}

engine::Routine KeepingCountController::startDeal() {
  // Spots and pauses are read once, so the whole round keeps one layout and one pace. With three
  // hands, speed "Average" and a 2-second pause, the question comes after 2 x 4 x 0.75 + 2 + 1 = 9
  // seconds.
  const std::vector<int> spots = spotsToDeal();
  const float between = pauseBetweenDeal();
  const float faceUp = pauseBeforeFlip();
  for (int cardPlace = 1; cardPlace <= 2; ++cardPlace) {
    // Each pass gives every spot one card and then the dealer, so first cards are all out before
    // any second card.
    for (int spot : spots) {
      deal(spot, cardPlace);
      co_await engine::seconds(between);
    }
    deal(kDealer, cardPlace);
    co_await engine::seconds(between);
  }
  co_await engine::seconds(faceUp);
  flipAllCards(false);
  // Leaves a second after the turn begins before the question covers the table.
  co_await engine::seconds(1);
  // Reset becomes usable with the question, since a wrong answer offers no other way to go on.
  setPressable(resetBtn, true);
  showRCDisplay();
}

// Draws and counts the card at once, before its flight to the table ends, so runningCount is
// complete as soon as the last card is dealt. The call at the end goes to the overload that takes
// a landing point.
void KeepingCountController::deal(int pos, int cardPlace) {
  if (deck.empty()) {
    engine::log::warning("The keeping-count shoe is empty");
    return;
  }
  // A copy, because the erase below removes the front element.
  const CardId card = deck.front();
  // The dealer's first card stays face down and never enters the count.
  const bool faceDown = pos == kDealer && cardPlace == 1;
  if (!faceDown) runningCount += HiLoTag(card);
  deck.erase(deck.begin());
  (void)deal(landingPoint(pos, cardPlace), card, faceDown);
}

// ---- Questions ----

std::string KeepingCountController::countToString(int count) {
  return (count > 0 ? "+" : "") + std::to_string(count);
}

void KeepingCountController::showRCDisplay() {
  playSound("switch");
  menuBG->setActive(true);
  RCDisplay->setActive(true);
  // Ties the question to the current generation; the true-count question of the same round keeps
  // this value too.
  questionGeneration_ = resetGeneration_;
  correctRCBtn = fillAnswerButtons(countBtns, runningCount, 3, 9);
  engine::log::info("RC: " + std::to_string(runningCount));
}

void KeepingCountController::RCBtnPress(int num) {
  menuBG->setActive(false);
  RCDisplay->setActive(false);
  if (num == correctRCBtn) {
    playSound("win");
    previousCountResultTxt->text = countToString(runningCount);
    // With the true count still to be asked, the round is only half answered: the cards stay face
    // down and the streak is not raised until TCBtnPress.
    if (askTC) {
      showTCDisplay();
      return;
    }
    flipAllCards(true);
    (void)pauseBeforeEnableDeal();
    ++numCorrect;
    updateInfoDisplay();
  } else {
    // Nothing is scheduled on this path, so the drill waits with the right count on show until
    // reset is pressed.
    playSound("lose");
    RCIncorrectDisplay->setActive(true);
    RCResultTxt->text = countToString(runningCount);
    arrowImg->setActive(true);
    flipAllCards(true);
  }
}

// Works from the undealt cards, so the dealer's hidden card is already out of the divisor. With
// 182 cards left, d is 3.5: half decks keep 3.5, whole decks round to the even 4. A running count
// of -5 over 4 is -1.25, which floors to -2, away from zero, but rounds to -1.
void KeepingCountController::getTrueCount() {
  const float d = static_cast<float>(deck.size()) / 52.0f;
  if (deckRound == 1) {
    decksRemaining = roundHalfEven(2 * d) / 2;
    // Small remainders round to zero, such as 13 cards in half decks (2 x 0.25 = 0.5, to even 0).
    // The smallest unit takes its place so that the division below has a nonzero divisor.
    if (decksRemaining == 0) decksRemaining = 0.5f;
  } else {
    decksRemaining = roundHalfEven(d);
    if (decksRemaining == 0) decksRemaining = 1;
  }
  exactTrueCount = static_cast<float>(runningCount) / decksRemaining;
  trueCount = static_cast<int>(trueRound == 1 ? roundHalfEven(exactTrueCount) : std::floor(exactTrueCount));
}

void KeepingCountController::showTCDisplay() {
  playSound("switch");
  menuBG->setActive(true);
  TCDisplay->setActive(true);
  // Must come before the buttons are filled, as it sets the trueCount they are built around and
  // the decksRemaining shown with the question.
  getTrueCount();
  correctTCBtn = fillAnswerButtons(trueCountBtns, trueCount, 2, 5);
  DRResultTxt->text = floatText(decksRemaining);
  // The question names the rounding it is marked by.
  TCRoundResultTxt->text = trueRound == 1 ? "Round" : "Floor";
}

void KeepingCountController::TCBtnPress(int num) {
  menuBG->setActive(false);
  TCDisplay->setActive(false);
  if (num == correctTCBtn) {
    playSound("win");
    (void)pauseBeforeEnableDeal();
    // Reached only after a right running count as well, so a round with both questions adds one to
    // the streak, not two.
    ++numCorrect;
    updateInfoDisplay();
  } else {
    playSound("lose");
    TCIncorrectDisplay->setActive(true);
    arrowImg->setActive(true);
    TCResultTxt->text = countToString(trueCount);
    TC_DRResultTxt->text = floatText(decksRemaining);
    TC_RCResultTxt->text = countToString(runningCount);
    TC_ExactTCResultTxt->text = signedFloatText(roundHalfEven(exactTrueCount, 1));
  }
  // The cards turn face up after either answer, so the player can recount them.
  flipAllCards(true);
}

// ---- Between rounds ----

engine::Routine KeepingCountController::pauseBeforeEnableDeal() {
  // An answer given while a reset clears the table belongs to the round the reset ended.
  const int generation = questionGeneration_;
  // Reset stays off while the table is cleared; the branches below switch it back on when the next
  // deal is offered.
  setPressable(resetBtn, false);
  co_await engine::seconds(1);
  // Reset hides the question panels only after its own one-second wait, so an answer can still
  // arrive. A question asked under generation 0 then finds resetGeneration_ at 1 and stops here,
  // leaving the clearing and the buttons to reset().
  if (generation != resetGeneration_) co_return;
  // A round takes at most 14 cards, two for each of six spots and the dealer. One that starts with
  // 78 or more therefore leaves at least 64, and the shoe cannot run out while dealing.
  if (deck.size() < kReshuffleBelow) {
    // The tray is about to be emptied, so these cards are not counted into it. shuffleDecks brings
    // the buttons back once its own wait is over.
    clearCardsOnTable(true);
    (void)shuffleDecks();
    co_return;
  }
  clearCardsOnTable(false);
  co_await engine::seconds(1);
  if (generation != resetGeneration_) co_return;
  setPressable(resetBtn, true);
  dealBtn->setActive(true);
}

// Starts a new shoe within the same drill: the count, the tray and the previous count go back to
// zero with the deck, but numCorrect is kept, so the streak survives a shuffle.
engine::Routine KeepingCountController::shuffleDecks() {
  playSound("shuffle");
  shuffleDisplay->setActive(true);
  co_await engine::seconds(3);
  shuffleDisplay->setActive(false);
  createDecks();
  runningCount = 0;
  resetDiscardTray();
  dealBtn->setActive(true);
  setPressable(resetBtn, true);
  previousCountResultTxt->text = "0";
}

void KeepingCountController::resetBtnPress() {
  playSound("button");
  setPressable(resetBtn, false);
  (void)reset();
}

engine::Routine KeepingCountController::reset() {
  // Raised before the first wait, so a late answer from the old round is already out of date while
  // the cards are still being cleared.
  ++resetGeneration_;
  clearCardsOnTable(true);
  co_await engine::seconds(1);
  resetDiscardTray();
  createDecks();
  runningCount = 0;
  // Cleared after the wait, which also wipes out a point added by an answer given during it. It
  // must precede updateInfoDisplay, which shows the streak.
  numCorrect = 0;
  previousCountResultTxt->text = "0";
  arrowImg->setActive(false);
  updateInfoDisplay();
  // Any of these can be open, since reset is allowed both during a question and after a wrong
  // answer.
  for (const auto& panel : {menuBG, RCDisplay, TCDisplay, RCIncorrectDisplay, TCIncorrectDisplay})
    panel->setActive(false);
  // Reset itself stays off until the next round reaches its question; the fresh table has nothing
  // to clear.
  dealBtn->setActive(true);
}

// ---- Help, sound and back ----

void KeepingCountController::helpBtnPress() {
  playSound("switch");
  helpDisplay->setActive(true);
}

void KeepingCountController::helpCloseBtnPress() {
  playSound("switch");
  helpDisplay->setActive(false);
}

void KeepingCountController::soundBtnPress() { toggleSound(*soundBtn); }

void KeepingCountController::backBtnPress() {
  playSound("button");
  AppController& app = *AppController::app;
  // Ends the drill session, so the settings panel shows its back button again on the next visit.
  app.alreadyStartedKeepingCountDrill = false;
  app.trainingMenuToDisplay = "cardcounting";
  engine::loadScene(kSceneTrainingMenu);
}
