/*
 * Runs the drill as event handlers around one hand at a time. Picking a hand type builds the
 * answer tables, shuffles hand numbers and draws the first hand; an answer is scored, shown
 * briefly by a coroutine, then followed by the next draw or the finish panel. Wrong hands return
 * to their list, so a run ends when the lists in play are empty. The rules come from the app-wide
 * state at start and go back when Next is pressed. A generation counter, raised by drawing and
 * list-making, tells a waiting coroutine that its hand is gone.
 */
#include "training/BSStandardDrillController.h"

#include <utility>

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "core/cards/ActionText.h"
#include "core/cards/RoundHalfEven.h"
#include "core/cards/ShuffleList.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "table/StrategyChartPictures.h"

namespace {
constexpr int kSceneTrainingMenu = 1;
// One number per chart cell: ten dealer up-cards times ten hard totals, seven soft totals or ten
// pairs.
constexpr int kHardHands = 100, kSoftHands = 70, kPairHands = 100;
// Each kind is one less than the matching handTypes value, where 0 means all; finishActing relies
// on that offset.
constexpr int kHardKind = 0, kSoftKind = 1, kPairKind = 2;

void show(const engine::Ref<engine::Object>& panel, bool shown) { panel->setActive(shown); }

int randomBelow(int n) { return engine::random::range(0, n); }

// The list holds each number from 0 to count - 1 once, so taking hands from the front gives a
// random order without repeats.
std::vector<int> shuffledHands(int count) {
  std::vector<int> hands;
  for (int n = 0; n < count; ++n) hands.push_back(n);
  shuffleList(hands, randomBelow);
  return hands;
}

}  // namespace

// Ties each setting name to the address of its field, so that configure fills and awake checks the
// same list. The array size in the return type must grow with it.
std::array<std::pair<const char*, std::string*>, 6> BSStandardDrillController::pictureSettings() {
  return {{{"cardBack", &cardBack},
           {"splitBtnOn", &splitBtnOn},
           {"splitBtnOff", &splitBtnOff},
           {"soundOn", &soundOn},
           {"soundOff", &soundOff},
           {"closeBtn", &closeBtn}}};
}

// A name missing from the settings leaves its field as it was; awake reports the ones still empty.
void BSStandardDrillController::configure(const engine::Settings& settings) {
  for (const auto& [name, field] : pictureSettings())
    if (auto it = settings.find(name); it != settings.end()) *field = it->second;
}

// Each lambda captures this, so the entries must not be called once the component is gone.
// Handlers taking a number serve several buttons, which the number tells apart.
void BSStandardDrillController::publishHandlers(engine::HandlerTable& t) {
  t.add("settingsBtnPress", [this](int n) { settingsBtnPress(n); });
  t.add("settingsNextBtnPress", [this] { settingsNextBtnPress(); });
  t.add("handTypesBtnPress", [this](int n) { handTypesBtnPress(n); });
  t.add("SettingsCloseBackBtnPress", [this] { SettingsCloseBackBtnPress(); });
  t.add("settingsMenuBtnPress", [this] { settingsMenuBtnPress(); });
  t.add("actionBtnPress", [this](int n) { actionBtnPress(n); });
  t.add("resetBtnPress", [this] { resetBtnPress(); });
  t.add("errorsBtnPress", [this] { errorsBtnPress(); });
  t.add("errorsCloseBtn", [this] { errorsCloseBtn(); });
  t.add("strategyChartsBtnPress", [this] { strategyChartsBtnPress(); });
  t.add("strategyChartCloseBtnPress", [this] { strategyChartCloseBtnPress(); });
  t.add("StrategyChartBtnPress", [this](int n) { StrategyChartBtnPress(n); });
  t.add("legendCloseBtnPress", [this] { legendCloseBtnPress(); });
  t.add("helpBtnPress", [this] { helpBtnPress(); });
  t.add("helpCloseBtnPress", [this] { helpCloseBtnPress(); });
  t.add("SettingsHelpBtnPress", [this] { SettingsHelpBtnPress(); });
  t.add("SettingsHelpCloseBtnPress", [this] { SettingsHelpCloseBtnPress(); });
  t.add("soundBtnPress", [this] { soundBtnPress(); });
  t.add("backBtnPress", [this] { backBtnPress(); });
}

void BSStandardDrillController::awake() {
  using engine::require;
  // The first entry spells out std::pair to fix the element type; the plain braces after it
  // convert to that type.
  for (const auto& [name, panel] : {std::pair{"menuBG", &menuBG},
                                    {"settingsDisplay", &settingsDisplay},
                                    {"conditionsDisplay", &conditionsDisplay},
                                    {"handTypesDisplay", &handTypesDisplay},
                                    {"finishedDisplay", &finishedDisplay},
                                    {"bestActionDisplay", &bestActionDisplay},
                                    {"correctImg", &correctImg},
                                    {"wrongImg", &wrongImg},
                                    {"errorDisplay", &errorDisplay},
                                    {"errorContent", &errorContent},
                                    {"settingsHelpDisplay", &settingsHelpDisplay},
                                    {"mainHelpDisplay", &mainHelpDisplay},
                                    {"strategyChartsDisplay", &strategyChartsDisplay},
                                    {"BSChartLegendDisplay", &BSChartLegendDisplay},
                                    {"actionBtns", &actionBtns},
                                    {"surrenderBtn", &surrenderBtn},
                                    {"splitBtn", &splitBtn}})
    *panel = require(name);
  for (const auto& [name, button] : {std::pair{"DoubleDecksBtn", &DoubleDecksBtn},
                                     {"MultiDecksBtn", &MultiDecksBtn},
                                     {"H17YesBtn", &H17YesBtn},
                                     {"H17NoBtn", &H17NoBtn},
                                     {"DASYesBtn", &DASYesBtn},
                                     {"DASNoBtn", &DASNoBtn},
                                     {"LSYesBtn", &LSYesBtn},
                                     {"LSNoBtn", &LSNoBtn},
                                     {"resetBtn", &resetBtn}})
    *button = require<engine::Button>(name);
  for (const auto& [name, text] : {std::pair{"correctResultTxt", &correctResultTxt},
                                   {"wrongResultTxt", &wrongResultTxt},
                                   {"accuracyResultTxt", &accuracyResultTxt},
                                   {"handsLeftResultTxt", &handsLeftResultTxt},
                                   {"handTypeResultTxt", &handTypeResultTxt},
                                   {"handResultTxt", &handResultTxt},
                                   {"YouChoseResultTxt", &YouChoseResultTxt},
                                   {"YouShouldResultTxt", &YouShouldResultTxt},
                                   {"bestActionTxt", &bestActionTxt}})
    *text = require<engine::Text>(name);
  for (const auto& [name, image] : {std::pair{"soundBtn", &soundBtn},
                                    {"backCloseBtn", &backCloseBtn},
                                    {"pCard1", &pCard1},
                                    {"pCard2", &pCard2},
                                    {"dCard", &dCard},
                                    {"strategyChartImg", &strategyChartImg}})
    *image = require<engine::Image>(name);
  BSChartScrollView = require<engine::ScrollView>("BSChartScrollView");
  ErrorsScrollView = require<engine::ScrollView>("ErrorsScrollView");
  // The error lines are the list the errors view scrolls.
  ErrorsScrollView->content = errorContent;
  errorLineTemplate = engine::requireTemplate("errorLineTemplate");

  // The position in this list is suit * 13 + rank, with rank 0 for a two and 12 for an ace, so 25
  // is an ace of suit 1. The index helpers called by setupHand depend on this order.
  for (int sprite = 0; sprite < 52; ++sprite) cardSprites.push_back("card_" + std::to_string(sprite));
  strategyCharts = strategyChartPictureNames();
  for (const auto& [name, picture] : pictureSettings())
    if (picture->empty()) engine::reportMissing(std::string("BSStandardDrillController setting ") + name);
}

// The saved rules are loaded before the rule buttons and the chart picture are set from them.
// Sound is not among the saved values and comes back on at each start.
void BSStandardDrillController::start() {
  inGameSound = true;
  soundBtn->picture = soundOn;
  const AppController& app = *AppController::app;
  MultiDeck = app.BSStandard_MultiDeck;
  H17 = app.BSStandard_H17;
  DAS = app.BSStandard_DAS;
  LS = app.BSStandard_LS;
  handTypes = 0;
  numCorrect = 0;
  numWrong = 0;
  show(menuBG, true);
  show(settingsDisplay, true);
  show(conditionsDisplay, true);
  show(handTypesDisplay, false);
  setConditionsDisplay();
  hardHandsLeft.clear();
  softHandsLeft.clear();
  pairHandsLeft.clear();
  errorLines.clear();
  setStrategyChart();
  // Until a hand type is picked there is no chart to ask from: no hand, no answer, no reset.
  show(actionBtns, false);
  offerReset(false);
}

// ---- Handlers ----

void BSStandardDrillController::settingsBtnPress(int num) {
  playSound("switch");
  switch (num) {
    case 0:
      MultiDeck = false;
      break;
    case 1:
      MultiDeck = true;
      break;
    case 2:
      H17 = true;
      break;
    case 3:
      H17 = false;
      break;
    case 4:
      DAS = true;
      break;
    case 5:
      DAS = false;
      break;
    case 6:
      LS = true;
      break;
    // Button 7 lands here, as would any number outside 0 to 6.
    default:
      LS = false;
      break;
  }
  // The buttons and the chart picture follow at once, but the tables asked from are rebuilt only
  // at the next hand-type pick, and the app-wide copy changes only on Next.
  setConditionsDisplay();
  setStrategyChart();
}

void BSStandardDrillController::settingsNextBtnPress() {
  playSound("switch");
  alreadyLaunched = true;
  saveSettings();
  show(conditionsDisplay, false);
  show(handTypesDisplay, true);
}

// Starts a run, in an order that matters: the tables must exist before getRandomHand reads a cell,
// and the lists must be filled before setupDisplays counts them. Drawing comes after the count, so
// the number shown includes the hand on the table: 100 at the first hard question.
void BSStandardDrillController::handTypesBtnPress(int num) {
  playSound("button");
  handTypes = num;
  show(menuBG, false);
  show(settingsDisplay, false);
  // A pause from an earlier answer may still be waiting; showResult leaves the marks alone once
  // the generation has moved on, so they are removed here.
  hideFeedback();
  StrategyLists();
  setupHandsToShow();
  setupDisplays();
  setStrategyChart();
  getRandomHand();
  offerReset(true);
}

// Before Next has been pressed this leaves for the training menu; afterwards it only closes the
// settings.
void BSStandardDrillController::SettingsCloseBackBtnPress() {
  if (alreadyLaunched) {
    playSound("switch");
    show(menuBG, false);
    show(settingsDisplay, false);
  } else {
    backBtnPress();
  }
}

// Reopens the settings at the rules page and drops the score and the error lines. The hand lists
// stay until a hand type is picked, which refills them and redraws the score texts.
void BSStandardDrillController::settingsMenuBtnPress() {
  playSound("button");
  show(menuBG, true);
  show(settingsDisplay, true);
  backCloseBtn->picture = closeBtn;
  show(conditionsDisplay, true);
  show(handTypesDisplay, false);
  show(finishedDisplay, false);
  clearErrors();
  numCorrect = 0;
  numWrong = 0;
}

void BSStandardDrillController::actionBtnPress(int num) {
  const bool correct = num == currBestAction;
  if (correct) {
    playSound("win");
    numCorrect += 1;
  } else {
    playSound("lose");
    handResultTxt->text = currHandStr;
    YouChoseResultTxt->text = actionToString(num);
    YouShouldResultTxt->text = actionToString(currBestAction);
    // The hand goes back before updateHandsLeft counts, so a wrong answer leaves the number shown
    // unchanged while a right one lowers it by one. numWrong rises before createError, which
    // prints it as the line's number.
    addHandToWrongHandList();
    numWrong += 1;
    createError(num);
  }
  updateHandsLeft();
  updateInfoDisplay();
  (void)showResult(correct);
  // The buttons stay hidden until setupHand shows them for the next hand, so one hand cannot be
  // answered twice during the pause.
  show(actionBtns, false);
}

// Restarts with the tables of the last hand-type pick, and does nothing before the first one.
// setupHandsToShow raises the generation, which makes a pause still waiting end without drawing.
void BSStandardDrillController::resetBtnPress() {
  if (!tablesBuilt()) return;
  playSound("switch");
  show(actionBtns, false);
  hideFeedback();
  setupHandsToShow();
  updateHandsLeft();
  numCorrect = 0;
  numWrong = 0;
  updateInfoDisplay();
  clearWrongHandDisplay();
  clearErrors();
  show(finishedDisplay, false);
  getRandomHand();
}

void BSStandardDrillController::errorsBtnPress() {
  playSound("switch");
  // This backdrop is shared by the settings, the errors and the main help, so opening and closing
  // each of them switches it too.
  show(menuBG, true);
  show(errorDisplay, true);
  // The newest line is at the bottom.
  ErrorsScrollView->setVerticalNormalizedPosition(0);
}

void BSStandardDrillController::errorsCloseBtn() {
  playSound("switch");
  show(menuBG, false);
  show(errorDisplay, false);
}

void BSStandardDrillController::strategyChartsBtnPress() {
  playSound("switch");
  show(strategyChartsDisplay, true);
}

void BSStandardDrillController::strategyChartCloseBtnPress() {
  playSound("switch");
  show(strategyChartsDisplay, false);
}

void BSStandardDrillController::StrategyChartBtnPress(int num) {
  playSound("switch");
  // The chart pictures' hard, soft and pair sections lie at these positions (1 top, 0 bottom).
  switch (num) {
    case 0:
      BSChartScrollView->setVerticalNormalizedPosition(0.89f);
      break;
    case 1:
      BSChartScrollView->setVerticalNormalizedPosition(0.44f);
      break;
    case 2:
      BSChartScrollView->setVerticalNormalizedPosition(0);
      break;
    default:
      show(BSChartLegendDisplay, true);
      break;
  }
}

void BSStandardDrillController::legendCloseBtnPress() {
  playSound("switch");
  show(BSChartLegendDisplay, false);
}

void BSStandardDrillController::helpBtnPress() {
  playSound("switch");
  show(mainHelpDisplay, true);
  show(menuBG, true);
}

void BSStandardDrillController::helpCloseBtnPress() {
  playSound("switch");
  show(mainHelpDisplay, false);
  show(menuBG, false);
}

void BSStandardDrillController::SettingsHelpBtnPress() {
  playSound("switch");
  show(settingsHelpDisplay, true);
}

void BSStandardDrillController::SettingsHelpCloseBtnPress() {
  playSound("switch");
  show(settingsHelpDisplay, false);
}

// The flag is raised before playSound, so switching on is heard and switching off is silent.
void BSStandardDrillController::soundBtnPress() {
  if (inGameSound) {
    soundBtn->picture = soundOff;
    inGameSound = false;
  } else {
    soundBtn->picture = soundOn;
    inGameSound = true;
    playSound("switch");
  }
}

void BSStandardDrillController::backBtnPress() {
  playSound("button");
  // Set ahead of the load, so the value is in place when the next scene starts.
  AppController::app->trainingMenuToDisplay = "basicstrategy";
  engine::loadScene(kSceneTrainingMenu);
}

// ---- The drill's steps ----

void BSStandardDrillController::setConditionsDisplay() {
  // The two buttons of a rule get opposite values, so one of each pair shows as chosen.
  buttonSwitch(MultiDecksBtn, MultiDeck);
  buttonSwitch(DoubleDecksBtn, !MultiDeck);
  buttonSwitch(H17YesBtn, H17);
  buttonSwitch(H17NoBtn, !H17);
  buttonSwitch(DASYesBtn, DAS);
  buttonSwitch(DASNoBtn, !DAS);
  buttonSwitch(LSYesBtn, LS);
  buttonSwitch(LSNoBtn, !LS);
}

void BSStandardDrillController::saveSettings() {
  AppController& app = *AppController::app;
  app.BSStandard_MultiDeck = MultiDeck;
  app.BSStandard_H17 = H17;
  app.BSStandard_DAS = DAS;
  app.BSStandard_LS = LS;
  app.saveStats();
}

// Lists of kinds that are not asked stay empty, so counting and drawing need no extra check. Type
// 0 fills all three, 270 hands in total.
void BSStandardDrillController::setupHandsToShow() {
  ++handGeneration_;
  hardHandsLeft.clear();
  softHandsLeft.clear();
  pairHandsLeft.clear();
  if (handTypes == 0 || handTypes == 1) hardHandsLeft = shuffledHands(kHardHands);
  if (handTypes == 0 || handTypes == 2) softHandsLeft = shuffledHands(kSoftHands);
  if (handTypes != 1 && handTypes != 2) pairHandsLeft = shuffledHands(kPairHands);
}

void BSStandardDrillController::setupDisplays() {
  handTypeResultTxt->text = handTypes == 0   ? "All"
                            : handTypes == 1 ? "Hard"
                            : handTypes == 2 ? "Soft"
                                             : "Pair";
  updateHandsLeft();
  updateInfoDisplay();
  clearWrongHandDisplay();
}

void BSStandardDrillController::updateHandsLeft() {
  // The pair count is the starting value and stands for type 3; the branches replace it for the
  // other types.
  std::size_t left = pairHandsLeft.size();
  if (handTypes == 0)
    left = hardHandsLeft.size() + softHandsLeft.size() + pairHandsLeft.size();
  else if (handTypes == 1)
    left = hardHandsLeft.size();
  else if (handTypes == 2)
    left = softHandsLeft.size();
  handsLeftResultTxt->text = std::to_string(left);
}

void BSStandardDrillController::updateInfoDisplay() {
  correctResultTxt->text = std::to_string(numCorrect);
  wrongResultTxt->text = std::to_string(numWrong);
  // With no answers yet the share below would be 0 / 0.
  if (numCorrect == 0 && numWrong == 0) {
    accuracyResultTxt->text = "N/A";
    return;
  }
  const double share = static_cast<double>(numCorrect) / static_cast<double>(numCorrect + numWrong);
  // The second rounding is needed because the cast truncates: 0.29 * 100 falls just under 29 in
  // binary and would show as 28. Two right and one wrong give 0.67, shown as 67%.
  accuracyResultTxt->text =
      std::to_string(static_cast<int>(roundHalfEven(roundHalfEven(share, 2) * 100))) + "%";
}

void BSStandardDrillController::clearWrongHandDisplay() {
  handResultTxt->text = "N/A";
  YouChoseResultTxt->text = "N/A";
  YouShouldResultTxt->text = "N/A";
}

// Returns the list itself, not a copy, so callers can take hands out and put them back.
std::vector<int>& BSStandardDrillController::handsOfKind(int kind) {
  return kind == kHardKind ? hardHandsLeft : kind == kSoftKind ? softHandsLeft : pairHandsLeft;
}

bool BSStandardDrillController::anyHandLeft() const {
  return !hardHandsLeft.empty() || !softHandsLeft.empty() || !pairHandsLeft.empty();
}

// Takes the front number off a list and turns it into a chart cell. In the hard list 23 is row 2,
// column 3: total 11 against a 4, "11v4". In the soft list 23 is row 3, column 2: soft 15 against
// a 5, "S15v5".
void BSStandardDrillController::getRandomHand() {
  int kind = handTypes == 1 ? kHardKind : handTypes == 2 ? kSoftKind : kPairKind;
  // For All each kind is equally likely, whatever is left of it.
  if (handTypes == 0 && anyHandLeft()) {
    // The loop ends because at least one list has a hand; a kind already used up is simply picked
    // again.
    do kind = randomBelow(3);
    while (handsOfKind(kind).empty());
  }
  std::vector<int>& hands = handsOfKind(kind);
  if (hands.empty()) {
    engine::log::error("BSStandardDrillController: no hand left to draw");
    return;
  }
  ++handGeneration_;
  const int n = hands.front();
  hands.erase(hands.begin());

  // Must equal the width of the table read below, or the number would point at another cell.
  const int columns = kind == kSoftKind ? 7 : 10;
  const int row = n / columns, column = n % columns;
  std::string text;
  const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(column);
  if (kind == kHardKind) {
    // Column 0 is the lowest hand of its table: hard 8 here, soft 13 (an ace and a two) or a pair
    // of twos below.
    currPHandTotal = column + 8;
    text = std::to_string(currPHandTotal);
    currBestAction = hardBSList[r][c];
  } else if (kind == kSoftKind) {
    currPHandTotal = column + 13;
    text = "S" + std::to_string(currPHandTotal);
    currBestAction = softBSList[r][c];
  } else {
    currPHandTotal = column + 2;
    text = cardValToString(currPHandTotal) + "," + cardValToString(currPHandTotal);
    currBestAction = pairBSList[r][c];
  }
  // Resolves the raw cell just read. With LS off, a surrender cell becomes hit, stand or split, so
  // the result is a code that an action button can match.
  setBestAction();
  currHandStr = text + "v" + cardValToString(row + 2);
  currDCard = row + 2;
  currhandType = kind;
  // Together with the kind, this lets a wrong answer put the same hand back.
  currHandNumber = n;
  // Comes last because dealing reads the total, kind and up-card set above.
  setupHand();
}

// The cards are picked at random for the total, so a hand that comes back may look different. The
// player's cards are drawn before the dealer's; swapping them would change what a seeded run
// shows.
void BSStandardDrillController::setupHand() {
  const std::array<int, 2> player = currhandType == kHardKind   ? hardHandToIndexes(currPHandTotal)
                                    : currhandType == kSoftKind ? softHandToIndexes(currPHandTotal)
                                                                : pairHandToIndexes(currPHandTotal);
  pCard1->picture = cardSprites[static_cast<std::size_t>(player[0])];
  pCard2->picture = cardSprites[static_cast<std::size_t>(player[1])];
  dCard->picture = cardSprites[static_cast<std::size_t>(dealerCardToIndex())];
  showActionBtns();
}

// The split button stays in view for every hand but can be pressed only on a pair, while the
// surrender button disappears when the rule is off.
void BSStandardDrillController::showActionBtns() {
  show(actionBtns, true);
  const bool pair = currhandType == kPairKind;
  if (auto* image = splitBtn->get<engine::Image>()) image->picture = pair ? splitBtnOn : splitBtnOff;
  if (auto* button = splitBtn->get<engine::Button>()) button->interactable = pair;
  show(surrenderBtn, LS);
}

void BSStandardDrillController::addHandToWrongHandList() {
  std::vector<int>& hands = handsOfKind(currhandType);
  // Never last: the hand comes back before the others run out.
  const int at = randomBelow(static_cast<int>(hands.size()));
  // With three hands left the position is 0, 1 or 2, so at least one hand stays behind the
  // inserted one.
  hands.insert(hands.begin() + at, currHandNumber);
}

// Lines up the columns with spaces: the hand is padded to five characters, so "12v4" gets one in
// front, and numbers up to 9 get an extra one after the dot to match two-digit numbers.
void BSStandardDrillController::createError(int wrongaction) {
  std::string hand = currHandStr;
  while (hand.size() < 5) hand.insert(hand.begin(), ' ');
  const std::string line = std::to_string(numWrong) + ". " + (numWrong <= 9 ? " " : "") + hand + "      " +
                           actionColumnWord(wrongaction) + "        " + actionColumnWord(currBestAction);
  engine::Ref<engine::Object> error = engine::instantiate(errorLineTemplate, errorContent);
  if (auto* text = error->getInChildren<engine::Text>()) text->text = line;
  errorLines.push_back(error);
}

engine::Routine BSStandardDrillController::showResult(bool correct) {
  // Copied before the wait, since getRandomHand and setupHandsToShow raise the counter; a
  // difference afterwards means that another hand is on the table.
  const int generation = handGeneration_;
  show(correct ? correctImg : wrongImg, true);
  show(bestActionDisplay, true);
  bestActionTxt->text = "You should " + actionToString(currBestAction);
  // Handlers can run during this wait and change the fields, so the best-action text is set before
  // it. A wrong answer stays up twice as long.
  co_await engine::seconds(correct ? 1.0 : 2.0);
  // A reset or a hand-type pick during the pause has drawn a hand of its own.
  if (generation != handGeneration_) co_return;
  hideFeedback();
  finishActing();
}

// Types 1 to 3 map to kinds 0 to 2. A last hand answered wrong is already back in its list, so it
// is asked again instead of ending the run.
void BSStandardDrillController::finishActing() {
  bool handsLeft = true;
  if (handTypes == 0)
    handsLeft = anyHandLeft();
  else if (handTypes >= 1 && handTypes <= 3)
    handsLeft = !handsOfKind(handTypes - 1).empty();
  if (handsLeft)
    getRandomHand();
  else
    clearHandsShowFinishDisplay();
}

// The action buttons are still hidden from the last answer, so only a reset or a new hand-type
// pick brings up another question.
void BSStandardDrillController::clearHandsShowFinishDisplay() {
  playSound("blackjack");
  show(finishedDisplay, true);
  pCard1->picture = cardBack;
  pCard2->picture = cardBack;
  dCard->picture = cardBack;
}

// Destroying the objects removes the lines from the view; clearing the vector alone would only
// drop the references.
void BSStandardDrillController::clearErrors() {
  for (const auto& line : errorLines) engine::destroy(line);
  errorLines.clear();
}

// Reads the rules as a four-bit number in which a rule's first choice counts 0. Two decks, H17, no
// DAS and surrender give 8 + 2 = 10, so strategyCharts must keep its names in that order.
void BSStandardDrillController::setStrategyChart() {
  const int i = 8 * (MultiDeck ? 0 : 1) + 4 * (H17 ? 0 : 1) + 2 * (DAS ? 0 : 1) + (LS ? 0 : 1);
  strategyChartImg->picture = strategyCharts[static_cast<std::size_t>(i)];
}

// The drill's sounds all pass through here, so one flag mutes them.
void BSStandardDrillController::playSound(const std::string& sound) {
  if (inGameSound) SoundController::soundController->PlayClip(sound);
}

void BSStandardDrillController::offerReset(bool offered) {
  resetBtn->interactable = offered;
  // Dimmed while it cannot be pressed, as the option buttons are.
  if (auto* image = resetBtn->object().get<engine::Image>())
    image->color = offered ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
}

// Hides both marks, so callers need not know which one was shown.
void BSStandardDrillController::hideFeedback() {
  show(bestActionDisplay, false);
  show(correctImg, false);
  show(wrongImg, false);
}
