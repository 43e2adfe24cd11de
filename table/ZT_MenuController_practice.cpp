// The practice modes' options panels, the quick displays with the player's true count, the
// alerts (best action, insurance, bet suggestion and auto bet, mistakes), the errors list and
// the basic-strategy score.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "core/cards/NumberText.h"
#include "core/cards/RoundHalfEven.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "table/ChartOptions.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

namespace {
void play(const char* clip) { SoundController::soundController->PlayClip(clip); }

// An option's value is its position in these lists, so reordering one changes what a stored choice
// means. This list serves both the best-action and the error options.
constexpr std::array<const char*, 3> kAlertTexts{"Disable", "Only Indexes", "Show All"};
// Value 0 is the one entry without an index set, and indexViewersPressable tests for exactly that
// value.
constexpr std::array<const char*, 7> kIndexSetTexts{"Disable",    "Top 22",        "Top 22 (S17)",     "Full",
                                                    "Full (S17)", "Full (No DAS)", "Full (S17/No DAS)"};
constexpr std::array<const char*, 3> kRampTexts{"Disable", "Suggest", "Auto Bet"};
// The order follows the sum built in setStrategyChartOption: 4 for a shoe under three decks, 2 for
// a dealer who stands on soft 17, 1 for no double after split. Entry 5 is 4 + 1: two decks, dealer
// hits, no double after split.
constexpr std::array<const char*, 8> kChartDescriptions{
    "Multi-Deck, Dealer Hits Soft 17, Double After Split Allowed",
    "Multi-Deck, Dealer Hits Soft 17, Double After Split Not Allowed",
    "Multi-Deck, Dealer Stands Soft 17, Double After Split Allowed",
    "Multi-Deck, Dealer Stands Soft 17, Double After Split Not Allowed",
    "2-Deck, Dealer Hits Soft 17, Double After Split Allowed",
    "2-Deck, Dealer Hits Soft 17, Double After Split Not Allowed",
    "2-Deck, Dealer Stands Soft 17, Double After Split Allowed",
    "2-Deck, Dealer Stands Soft 17, Double After Split Not Allowed"};

/// The text of an option value, the nearest end for a value off the list.
template <std::size_t N>
const char* optionText(const std::array<const char*, N>& texts, int value) {
  // The clamp runs on signed ints before the cast, because a negative value turned into
  // std::size_t would become a huge index. With three texts, -1 reads entry 0 and 9 reads entry 2.
  return texts[static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(N) - 1))];
}

const char* chartText(int option) {
  // The basic-strategy panel shows this label beside kChartDescriptions for the same option, so
  // both tables must keep one order.
  return kChartOptions[static_cast<std::size_t>(std::clamp(option, 0, 7))].label;
}

// Only a value above zero gets a sign added; zero stays bare and a negative value brings its own
// minus.
std::string signedText(float value) { return value > 0 ? "+" + floatText(value) : floatText(value); }

/// A stepped option of the counting panel: its value, highest value, arrows and text.
struct Stepper {
  // A reference, so a step writes straight into the controller's option field. The other
  // references work the same way, which ties a Stepper's life to the controller whose members it
  // names.
  int& value;
  int highest;
  const engine::Ref<engine::Button>& down;
  const engine::Ref<engine::Button>& up;
  const engine::Ref<engine::Text>& text;
  // A plain function pointer: only lambdas that capture nothing convert to it.
  std::string (*label)(int);
};

/// One step: the text follows, the opposite arrow can be pressed, and this arrow stops at its end.
void stepOption(const Stepper& s, int by) {
  // The value is not clamped here; the arrow switched off at each end is what holds it in range.
  // Example: value 1 of highest 2 with a step of +1 becomes 2, the down arrow is switched on and
  // the up arrow off.
  s.value += by;
  s.text->text = s.label(s.value);
  setPressable(by < 0 ? s.up : s.down, true);
  if (by < 0 && s.value <= 0) setPressable(s.down, false);
  if (by > 0 && s.value >= s.highest) setPressable(s.up, false);
}
}  // namespace

void ZT_MenuController::setUpPracticeOptions(int playMode) {
  TrainingOptionsButton->setActive(true);
  ResetTrainingButton->setActive(true);
  ErrorsButton->setActive(true);
  StrategyChartButton->object().setActive(true);
  // Set before the displays are filled, since CCTrainingUpdateQuickDisplay writes no text while
  // this is false.
  showQuickDisplay = true;
  if (playMode == PlayModeBSTraining) {
    // Zero also makes the call at the end of this method switch the index viewers off.
    indicesToUse = 0;
    // Cleared before updateBSPlayModeDisplay below reads them, so the session opens at 0 of 0 with
    // a percentage of 0.
    currentStreak = correctActions = wrongActions = 0;
    BSTrainingQuickDisplay->setActive(true);
    errorTCHeader->setActive(false);
    // Basic-strategy practice plays no index sets, so it has no index viewer to open.
    IndexChartButton->object().setActive(false);
    updateBSPlayModeDisplay();
  } else if (playMode == PlayModeCCTraining) {
    CCTrainingQuickDisplay->setActive(true);
    // addError raises this before it numbers a row, so the first mistake of the session is number
    // 1.
    numErrors = 0;
    BSChartOption = 0;
    TCRounding = 0;
    DRRounding = 0;
    // The starting choices in the panel's words: index set 1 is "Top 22", best-action alert 1 is
    // "Only Indexes" and error alert 2 is "Show All".
    indicesToUse = 1;
    bestActionAlertOption = 1;
    errorAlertOption = 2;
    IndexChartButton->object().setActive(true);
  }
  // Runs last because it reads indicesToUse, which the branches above may just have changed.
  indexViewersPressable();
}

// Keeps the three index viewer buttons in step with indicesToUse. Call it after each change to
// that option; a stale state would leave a viewer open to a player who has no index set chosen.
void ZT_MenuController::indexViewersPressable() {
  for (const auto* button : {&IndexChartViewBtn, &IndexesViewBtn, &IndexChartButton})
    setPressable(*button, indicesToUse != 0);
}

// The options panels.

void ZT_MenuController::CCTrainingOptionsBtnPress() {
  play("button");
  menuOpen = true;
  menuBG->setActive(true);
  // Remembered so that the close handlers can tell whether the chart changed while the panel was
  // open, and hand the player a new strategy array only then.
  strategyOptionOnOpen = BSChartOption;
  const int mode = ZT_MainController::main->PlayMode;
  if (mode == PlayModeBSTraining) {
    BSTrainingOptionsDisplay->setActive(true);
    setupBSOptionsDisplay();
  } else if (mode == PlayModeCCTraining) {
    CCTrainingOptionsDisplay->setActive(true);
    setupCCTrainingOptionsDisplay();
  }
}

// Redraws the panel from the option fields, so the fields are the one source and the widgets hold
// no state of their own.
void ZT_MenuController::setupCCTrainingOptionsDisplay() {
  buttonSwitch(TCFloorBtn, TCRounding == 0);
  buttonSwitch(TCRoundBtn, TCRounding == 1);
  buttonSwitch(DRFullBtn, DRRounding == 0);
  buttonSwitch(DRHalfBtn, DRRounding == 1);
  // Lit for whatever is neither 0 nor 1, in line with CCTrainingUpdateQuickDisplay, whose last
  // branch treats the same values as quarter decks.
  buttonSwitch(DRQtrBtn, DRRounding != 0 && DRRounding != 1);
  bestActionOptionTxt->text = optionText(kAlertTexts, bestActionAlertOption);
  IndicesToUseOptionTxt->text = optionText(kIndexSetTexts, indicesToUse);
  errorAlertOptionTxt->text = optionText(kAlertTexts, errorAlertOption);
  BetRampOptionTxt->text = optionText(kRampTexts, BettingRampOption);
  BSChartOptionTxt->text = chartText(BSChartOption);
  // Only an arrow at an end changes here; the option buttons move them otherwise.
  for (auto [value, highest, left, right] :
       {std::tuple{bestActionAlertOption, 2, &BestActionOptionLeftBtn, &BestActionOptionRightBtn},
        std::tuple{indicesToUse, 6, &IndicesToUseLeftBtn, &IndicesToUseRightBtn},
        std::tuple{errorAlertOption, 2, &ErrorAlertOptionLeftBtn, &ErrorAlertOptionRightBtn},
        std::tuple{BettingRampOption, 2, &BetRampOptionLeftBtn, &BetRampOptionRightBtn},
        std::tuple{BSChartOption, 7, &BSChartOptionLeftBtn, &BSChartOptionRightBtn}}) {
    // A value between its ends touches neither arrow. With the starting choices, index set 1
    // changes nothing here, while error alert 2 equals its highest value and switches its right
    // arrow off.
    if (value <= 0) setPressable(*left, false);
    if (value >= highest) setPressable(*right, false);
  }
  indexViewersPressable();
}

// One handler for the whole panel, told apart by button number: 0 and 1 set the true count
// rounding, 2 to 4 the deck rounding, 5 to 14 are arrow pairs, 15 and 16 open the charts. Other
// numbers only make the sound.
void ZT_MenuController::CCTrainingOptionsBtnPress(int num) {
  play("switch");
  auto alertText = [](int v) { return std::string(optionText(kAlertTexts, v)); };
  auto indexText = [](int v) { return std::string(optionText(kIndexSetTexts, v)); };
  auto rampText = [](int v) { return std::string(optionText(kRampTexts, v)); };
  auto chartLabel = [](int v) { return std::string(chartText(v)); };
  // The steppers are rebuilt on each press and hold references only, so nothing needs to be kept
  // in step between presses. The highest value of each must match the one in
  // setupCCTrainingOptionsDisplay.
  const Stepper bestAction{bestActionAlertOption, 2,        BestActionOptionLeftBtn, BestActionOptionRightBtn,
                           bestActionOptionTxt,   alertText};
  const Stepper indices{indicesToUse,          6,        IndicesToUseLeftBtn, IndicesToUseRightBtn,
                        IndicesToUseOptionTxt, indexText};
  const Stepper errors{errorAlertOption,    2,        ErrorAlertOptionLeftBtn, ErrorAlertOptionRightBtn,
                       errorAlertOptionTxt, alertText};
  const Stepper ramp{BettingRampOption, 2,       BetRampOptionLeftBtn, BetRampOptionRightBtn,
                     BetRampOptionTxt,  rampText};
  const Stepper chart{BSChartOption,    7,         BSChartOptionLeftBtn, BSChartOptionRightBtn,
                      BSChartOptionTxt, chartLabel};
  switch (num) {
    case 0:
    case 1:
      TCRounding = num;
      buttonSwitch(TCFloorBtn, TCRounding == 0);
      buttonSwitch(TCRoundBtn, TCRounding == 1);
      break;
    case 2:
    case 3:
    case 4:
      // Maps buttons 2, 3 and 4 to 0, 1 and 2, for whole, half and quarter decks.
      DRRounding = num - 2;
      buttonSwitch(DRFullBtn, DRRounding == 0);
      buttonSwitch(DRHalfBtn, DRRounding == 1);
      buttonSwitch(DRQtrBtn, DRRounding == 2);
      break;
    case 5:
    case 6:
      // This pair runs the other way round from the later ones: its lower number, 5, steps up.
      stepOption(bestAction, num == 5 ? 1 : -1);
      break;
    case 7:
    case 8:
      stepOption(indices, num == 7 ? -1 : 1);
      // A step from 0 to 1 must open the index viewers and a step back to 0 must close them.
      indexViewersPressable();
      break;
    case 9:
    case 10:
      stepOption(errors, num == 9 ? -1 : 1);
      break;
    case 11:
    case 12:
      stepOption(ramp, num == 11 ? -1 : 1);
      break;
    case 13:
    case 14:
      stepOption(chart, num == 13 ? -1 : 1);
      break;
    case 15:
      openStrategyChartFrom(CCTrainingOptionsDisplay);
      break;
    case 16:
      CCTrainingOptionsDisplay->setActive(false);
      IndexChartDisplay->setActive(true);
      // Recorded here because the options panel has just been hidden in favour of the chart, which
      // sets this route apart from opening the chart elsewhere.
      IndexChartCloseBackToOptions = true;
      SetupIndexChartDisplay();
      break;
    default:
      break;
  }
}

void ZT_MenuController::CCTrainingOptionsCloseBtnPress() {
  play("button");
  menuOpen = false;
  CCTrainingOptionsDisplay->setActive(false);
  menuBG->setActive(false);
  // Compares with the value stored at opening: stepping from 2 to 3 and back to 2 leaves the
  // player's strategy array alone.
  if (BSChartOption != strategyOptionOnOpen) ZT_PlayerController::player->setNewStrategyArray(BSChartOption);
  // A changed rounding option alters the divisor or the result, so the true count is worked out
  // again at once instead of waiting for the next card.
  CCTrainingUpdateQuickDisplay(ZT_PlayerController::player->runningCount);
  // A bet alert from before the option was switched to "Disable" may still be on the table.
  if (BettingRampOption == 0) hideBetRampAlert();
}

void ZT_MenuController::setupBSOptionsDisplay() {
  // The number of hands runs from 0 to 3, where 0 reads "Random". Left works from 1 to 3 and right
  // everywhere but at 3, so the arrows themselves enforce the range.
  setPressable(BSTrainingHandsLeftBtn, BShandsToPlay >= 1 && BShandsToPlay <= 3);
  setPressable(BSTrainingHandsRightBtn, BShandsToPlay != 3);
  BSTrainingHandsResultTxt->text =
      BShandsToPlay >= 1 && BShandsToPlay <= 3 ? std::to_string(BShandsToPlay) : std::string("Random");
  setPressable(BSTrainingChartLeftBtn, BSChartOption != 0);
  setPressable(BSTrainingChartRightBtn, BSChartOption >= 0 && BSChartOption <= 6);
  BSTrainingChartResultTxt->text = chartText(BSChartOption);
  BSTrainingChartDescriptionTxt->text =
      kChartDescriptions[static_cast<std::size_t>(std::clamp(BSChartOption, 0, 7))];
}

// Arrow presses change a field and then fall through to a full redraw, which sets the arrows for
// the new value. The chart button returns early, as it changes no option.
void ZT_MenuController::BSTrainingOptionsBtnPress(int num) {
  play("switch");
  switch (num) {
    case 0:
    case 1:
      BShandsToPlay += num == 0 ? -1 : 1;
      break;
    case 2:
    case 3:
      BSChartOption += num == 2 ? -1 : 1;
      break;
    case 4:
      openStrategyChartFrom(BSTrainingOptionsDisplay);
      return;
    default:
      return;
  }
  setupBSOptionsDisplay();
}

void ZT_MenuController::BSOptionDisplayCloseBtnPress() {
  play("switch");
  menuOpen = false;
  if (BSChartOption != strategyOptionOnOpen) ZT_PlayerController::player->setNewStrategyArray(BSChartOption);
  menuBG->setActive(false);
  BSTrainingOptionsDisplay->setActive(false);
}

// The true count and the quick displays.

void ZT_MenuController::CCTrainingUpdateQuickDisplay(int runningCount) {
  // Divides the running count by the rounded decks remaining, then rounds the quotient. With a
  // count of 7 and 2.6 decks left, whole decks give 7 / 3 = 2.33, floored to 2; half decks give 7
  // / 2.5 = 2.8, which floors to 2 but rounds to 3.
  const double d = ZT_ShoeController::shoe->getDecksRemaining();
  float r = 0;
  if (DRRounding == 0) {
    r = static_cast<float>(roundHalfEven(d));
    // Near the end of the shoe the decks can round to zero, for instance 0.3, and the count would
    // be divided by zero. Each branch falls back to its own smallest unit.
    if (r == 0) r = 1;
  } else if (DRRounding == 1) {
    // Doubling, rounding and halving lands on the nearest half: 2.6 becomes 5.2, then 5, then 2.5.
    // The quarter branch does the same with four.
    r = static_cast<float>(roundHalfEven(2 * d) * 0.5);
    if (r == 0) r = 0.5f;
  } else {
    r = static_cast<float>(roundHalfEven(4 * d) * 0.25);
    if (r == 0) r = 0.25f;
  }
  float t = static_cast<float>(runningCount) / r;
  // The two modes part most visibly below zero: a count of -1 over 4 decks is -0.25, which floors
  // to -1 but rounds to zero.
  if (TCRounding == 1)
    t = roundHalfEven(t);
  else if (TCRounding == 0)
    t = std::floor(t);
  // Stored before the early return below, because betRampIndex reads currentTC whether or not the
  // quick display is shown.
  currentDR = r;
  currentTC = t;
  if (!showQuickDisplay) return;
  CCQuickDisplayRCResultTxt->text =
      runningCount > 0 ? "+" + std::to_string(runningCount) : std::to_string(runningCount);
  CCQuickDisplayDRResultTxt->text = floatText(r);
  CCQuickDisplayTCResultTxt->text = signedText(t);
}

void ZT_MenuController::CCTrainingQuickDisplayShowHidePress() {
  play("switch");
  const bool counting = ZT_MainController::main->PlayMode == PlayModeCCTraining;
  const engine::Ref<engine::Object>& box = counting ? CCTrainingQuickDisplayBox : BSTrainingQuickDisplayBox;
  const engine::Ref<engine::Object>& toggle =
      counting ? CCTrainingQuickDisplayShowHideBtn : BSTrainingQuickDisplayCollapseBtn;
  // The new state is taken from the box itself, so the flag, the box and the arrow picture agree
  // after each press even if they differed before.
  showQuickDisplay = !box->activeSelf();
  box->setActive(showQuickDisplay);
  if (auto* image = toggle->get<engine::Image>())
    image->picture = showQuickDisplay ? UpArrowSprite : DownArrowSprite;
  // The counting texts are not written while the box is hidden, so showing it again needs a fresh
  // calculation.
  if (!showQuickDisplay) return;
  if (counting)
    CCTrainingUpdateQuickDisplay(ZT_PlayerController::player->runningCount);
  else
    updateBSPlayModeDisplay();
}

// Alerts.

int ZT_MenuController::betRampIndex() const {
  // Maps the true count to one of the eight ramp entries: -1 and below is 0, 6 and above is 7.
  // Between them the cast drops the fraction, so -0.5 and 0.9 both land in entry 1, and 2.7 in
  // entry 3.
  if (currentTC <= -1) return 0;
  if (currentTC >= 6) return 7;
  return static_cast<int>(currentTC) + 1;
}

// Code 0 is the bet suggestion, 1 the best action and 2 the insurance decision. The last two share
// one display, so each sets both the text and the index box, or the previous alert's would remain.
void ZT_MenuController::showAlert(int alertCode) {
  const ZT_PlayerController& player = *ZT_PlayerController::player;
  switch (alertCode) {
    case 1:
      bestActionAlertDisplay->setActive(true);
      indexPlayAlertBox->setActive(player.playerShouldDeviate);
      bestActionAlertTxt->text = player.getBestActionStr();
      break;
    case 2:
      bestActionAlertDisplay->setActive(true);
      indexPlayAlertBox->setActive(player.playerShouldInsure);
      bestActionAlertTxt->text = player.playerShouldInsure ? "Take Insurance" : "Don't Insure";
      break;
    case 0: {
      // Only "Suggest" shows its text here; the automatic bet has its own method,
      // trainingAutoBetAlert.
      if (BettingRampOption != 1) return;
      const auto bucket = static_cast<std::size_t>(betRampIndex());
      const int entry = BetRamp[bucket];
      // An entry of 0 stands for a flat $5 and other entries multiply the unit. Entry 3 with a $25
      // unit and two hands reads "Bet: 2 x $75". For -1 the product is meaningless, and the text
      // below replaces it with "Sit Out".
      const int amount = entry == 0 ? 5 : entry * BettingUnit;
      betRampAlertDisplay->setActive(true);
      betRampAlertDescriptionBox->setActive(true);
      betRampAlertDescriptionTxt->text = "Suggested";
      // An auto bet's red must not carry over into a plain suggestion.
      betRampAlertTxt->color = {1, 1, 1, 1};
      betRampAlertTxt->text =
          entry == -1 ? std::string("Sit Out")
                      : "Bet: " + std::to_string(BetRampMultiplier[bucket]) + " x $" + std::to_string(amount);
      break;
    }
    default:
      break;
  }
}

// Here the amount arrives as final dollars, not as a ramp entry, with -1 for sitting out.
void ZT_MenuController::trainingAutoBetAlert(int amount, int multiplier, bool botsInWay, bool notEnoughCash,
                                             bool noBetsPlaced) {
  betRampAlertDisplay->setActive(true);
  betRampAlertDescriptionBox->setActive(true);
  betRampAlertDescriptionTxt->text = "Auto Bet";
  // Each of the three flags turns the text red, but only two add a suffix. Lack of cash wins over
  // bots: an amount of 50 with multiplier 2 and both flags set reads "2 x $50 ($)".
  const bool anyFlag = botsInWay || notEnoughCash || noBetsPlaced;
  betRampAlertTxt->color = anyFlag ? engine::Color{1, 0.2627451f, 0.2627451f, 1} : engine::Color{1, 1, 1, 1};
  if (amount == -1) {
    betRampAlertTxt->text = "Sit Out";
    return;
  }
  betRampAlertTxt->text = std::to_string(multiplier) + " x $" + std::to_string(amount) +
                          (notEnoughCash ? " ($)"
                           : botsInWay   ? " (Bots)"
                                         : "");
}

void ZT_MenuController::hideBetRampAlert() { betRampAlertDisplay->setActive(false); }

void ZT_MenuController::hideBestActionAlert() { bestActionAlertDisplay->setActive(false); }

std::string ZT_MenuController::errorAlertPlace(int pos, int hand, bool splitRowFree) {
  // A seat outside 1 to 3 uses the middle one's places, so position 0 gives names starting with
  // "Pos2".
  const std::string seat = "Pos" + std::to_string(pos < 1 || pos > 3 ? 2 : pos) + "MistakeAlert";
  if (hand == 0) return seat + "Main";
  // Two split hands leave the row above them free; with more, each column has a side of its own.
  if (splitRowFree && hand <= 2) return seat + "SplitRow";
  // Odd split hands sit on the left and even ones on the right: position 3, hand 4 gives
  // "Pos3MistakeAlertRight".
  return seat + (hand % 2 == 1 ? "Left" : "Right");
}

void ZT_MenuController::placeErrorAlert(int pos, int hand, bool splitting) {
  // A main hand that splits moves to the split row; a split hand that splits fills the row above,
  // which is free while neither of its hands holds cards.
  ZT_PlayerController& hands = *ZT_PlayerController::player;
  const bool splitRowFree =
      hands.getSize(pos, 3) == 0 && hands.getSize(pos, 4) == 0 && !(splitting && hand != 0);
  // A main hand about to split is looked up as hand 1, so with hands 3 and 4 empty it lands on the
  // split row.
  const engine::Ref<engine::Object> place =
      engine::find(errorAlertPlace(pos, splitting && hand == 0 ? 1 : hand, splitRowFree));
  // Without such a place in the scene the alert keeps its last position and size.
  if (!place) return;
  errorAlertDisplay->setPosition(place->position());
  // errorAlertRoutine lays out its words from this size, so an alert has to be placed before it is
  // shown.
  errorAlertDisplay->size = place->size;
}

void ZT_MenuController::showErrorAlert(const std::string& alert, bool index) {
  (void)errorAlertRoutine(alert, index);
}

// The text is taken by value because the routine goes on after its caller has returned; a
// reference could be dangling by the time it is used.
engine::Routine ZT_MenuController::errorAlertRoutine(std::string alert, bool index) {
  errorAlertDisplay->setActive(true);
  errorIndexPlayAlertBox->setActive(index);
  // The words take the whole plate, or what the INDEX tab at its left end leaves.
  const engine::Vec2 plate = errorAlertDisplay->size;
  // The tab's width plus margins. On a plate 400 wide with a tab of 80 this is 100: the tab's
  // centre goes to -150, the words' centre to 50 and their width to 276, which leaves 12 at the
  // right edge.
  const float tab = index ? errorIndexPlayAlertBox->size.x + 20 : 0;
  errorIndexPlayAlertBox->localPosition = {-plate.x / 2 + 10 + errorIndexPlayAlertBox->size.x / 2, 0, 0};
  engine::Object& words = errorAlertTxt->object();
  words.localPosition = {tab / 2, 0, 0};
  words.size = {plate.x - 24 - tab, plate.y - 12};
  errorAlertTxt->text = alert;
  co_await engine::seconds(3);
  // Each alert's own wait ends it, even while a later one is still counting.
  errorAlertDisplay->setActive(false);
}

// The errors list and the score.

void ZT_MenuController::addError(const std::string& errorStr) {
  numErrors += 1;
  const engine::Ref<engine::Object> row = engine::instantiate(errorRowTemplate, errorContent);
  // Fewer spaces follow as the number gains digits, so the descriptions start at about the same
  // column: three after 9, two after 10, one after 100.
  const char* separator = numErrors < 10 ? ".   " : numErrors < 100 ? ".  " : ". ";
  if (auto* text = row ? row->getInChildren<engine::Text>() : nullptr)
    text->text = std::to_string(numErrors) + separator + errorStr;
}

void ZT_MenuController::ErrorsBtnPress() {
  play("button");
  menuOpen = true;
  menuBG->setActive(true);
  ErrorDisplay->setActive(true);
  errorScrollView->setVerticalNormalizedPosition(0);
}

void ZT_MenuController::ErrorsCloseBtnPress() {
  play("button");
  menuOpen = false;
  ErrorDisplay->setActive(false);
  menuBG->setActive(false);
}

void ZT_MenuController::updateBSPlayModeDisplay() {
  // The total is derived rather than stored, so it cannot drift from its parts. With 17 right and
  // 3 wrong the texts show 17 of 20 and 85 percent.
  const int decisions = correctActions + wrongActions;
  correctResultTxt->text = std::to_string(correctActions) + " of " + std::to_string(decisions);
  percentResultTxt->text = doubleText15(getPercent(correctActions, decisions)) + "%";
  streakResultTxt->text = std::to_string(currentStreak);
  AppController& app = *AppController::app;
  // The best streak reaches the file with the app's next save.
  if (currentStreak > app.BSGamePlayBestStreak) app.BSGamePlayBestStreak = currentStreak;
  // Read after the record has been raised, so a new best appears together with the decision that
  // set it.
  bestStreakResultTxt->text = std::to_string(app.BSGamePlayBestStreak);
  decisionTimeResultTxt->text = floatText(ZT_PlayerController::player->avgDecisionTime);
}
