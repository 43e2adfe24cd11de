// The practice set-up pages: the rules page with its penetration limits and error panel, the
// counting practice's bankroll, bet unit and betting ramp, and the reset that starts over.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "core/cards/RoundHalfEven.h"
#include "core/cards/TypedNumber.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"

namespace {
constexpr int kSceneTrainingMenu = 1;
constexpr int kScenePlayMode = 3;

void play(const char* clip) { SoundController::soundController->PlayClip(clip); }

std::string dollars(int value) { return "$" + std::to_string(value); }

// Matches how showAlert reads an entry: -1 is sitting out, 0 the flat $5 bet, and a higher number
// a multiple of the bet unit.
std::string rampText(int entry) { return entry == -1 ? "X" : entry == 0 ? "M" : std::to_string(entry); }

// Does nothing for a missing button or one without a text below it.
void setLabel(const engine::Ref<engine::Button>& button, const std::string& text) {
  if (button)
    if (auto* label = button->object().getInChildren<engine::Text>()) label->text = text;
}

/// Limits typed on the rules page pass its own checks.
bool goodLimits(int min, int max) { return 1 <= min && min <= max && max <= 95; }

/// A saved penetration as the page shows it, in whole percent; none for a value that is no
/// percentage at all (not a number, infinite, far past 100), which a damaged file can hold.
std::optional<int> shownPercent(float penetration) {
  // Rounded, not cut off, because a fraction such as 0.86 has no exact float and may come out just
  // under 86.
  const float percent = roundHalfEven(penetration * 100.0f);
  // Written as a negated comparison so that not-a-number, which fails every comparison, is caught
  // too. It must precede the cast, since converting a float outside int's range is undefined.
  if (!(std::fabs(percent) <= 1000.0f)) return std::nullopt;
  return static_cast<int>(percent);
}
}  // namespace

// Returns the first failing check's message, or an empty string when both limits are good. The
// order decides what the player reads: 96 and 50 break two rules, but the message is about the
// minimum being above the maximum.
std::string ZT_MenuController::penetrationError(const std::string& minText, const std::string& maxText) {
  const std::optional<int> a = parseTypedInt(minText), b = parseTypedInt(maxText);
  if (!a || !b) return "Pen inputs must be 2-digit numbers.";
  if (*a > *b) return "Pen minimum must not be above the maximum.";
  if (*a < 1 || *b < 1) return "Pen inputs must be greater than 0.";
  if (*a > 95 || *b > 95) return "Pen inputs must be less than 96.";
  return "";
}

void ZT_MenuController::showTableConditionsMenu() {
  TableConditionsDisplay->setActive(true);
  menuBG->setActive(true);
  // The leading :: is needed because a member of AppController bears the type's name; the same
  // holds for tableConditions below. Without a saved set-up the struct's own defaults apply.
  const ::CCTrainingSetupOptions saved =
      AppController::app->CCTrainingSetupOptions.value_or(::CCTrainingSetupOptions{});
  // The saved maximum is one percent above the largest penetration typed.
  const std::optional<int> shownMin = shownPercent(saved.minPen), shownMax = shownPercent(saved.maxPen);
  int min = shownMin.value_or(0);
  // Example: a saved 0.86 is shown as 85. An unusable value ends up as -1 here, which goodLimits
  // refuses.
  int max = shownMax.value_or(0) - 1;
  // A set-up that the page itself would refuse (a damaged or zeroed file) starts from the
  // defaults instead, so no shoe is built without decks or a cut card.
  if (!shownMin || !shownMax || !goodLimits(min, max)) {
    min = 75;
    max = 85;
  }
  MinPenInput->setText(std::to_string(min));
  MaxPenInput->setText(std::to_string(max));
  ::tableConditions& rules = ZT_MainController::main->tableConditions;
  // Two and six are kept and everything else becomes eight, so the shoe size is one of the three
  // the page offers.
  rules.shoeSize = saved.shoeSize == 2 || saved.shoeSize == 6 ? saved.shoeSize : 8;
  rules.penetrationMin = static_cast<float>(min) / 100.0f;
  // Adds back the one percent taken off above, so opening the page and pressing Next without
  // typing leaves the limits as they were. Both limits are rebuilt from the checked whole
  // percents, not copied from the saved floats.
  rules.penetrationMax = static_cast<float>(max + 1) / 100.0f;
  rules.H17 = saved.H17;
  rules.DAS = saved.DAS;
  rules.Surrender = saved.Surrender;
  rules.RSA = saved.RSA;
  markTableConditions();
}

void ZT_MenuController::markTableConditions() {
  const ::tableConditions& rules = ZT_MainController::main->tableConditions;
  buttonSwitch(Decks2Btn, rules.shoeSize == 2);
  buttonSwitch(Decks6Btn, rules.shoeSize == 6);
  // The negative test makes exactly one of the three deck buttons lit, whatever the size holds.
  buttonSwitch(Decks8Btn, rules.shoeSize != 2 && rules.shoeSize != 6);
  // Each rule owns a yes and a no button that are set as opposites, so a new rule needs one more
  // tuple here and one more pair of numbers in tableConditionsBtnPress.
  for (auto [yes, no, on] :
       {std::tuple{&H17YesBtn, &H17NoBtn, rules.H17}, std::tuple{&DASYesBtn, &DASNoBtn, rules.DAS},
        std::tuple{&LSYesBtn, &LSNoBtn, rules.Surrender}, std::tuple{&RSAYesBtn, &RSANoBtn, rules.RSA}}) {
    buttonSwitch(*yes, on);
    buttonSwitch(*no, !on);
  }
}

// The choice goes directly into the main controller's rules. Of each yes and no pair the odd
// number means yes: 3 switches H17 on and 4 switches it off.
void ZT_MenuController::tableConditionsBtnPress(int num) {
  play("switch");
  ::tableConditions& rules = ZT_MainController::main->tableConditions;
  switch (num) {
    case 0:
    case 1:
    case 2:
      rules.shoeSize = num == 0 ? 2 : num == 1 ? 6 : 8;
      break;
    case 3:
    case 4:
      rules.H17 = num == 3;
      break;
    case 5:
    case 6:
      rules.DAS = num == 5;
      break;
    case 7:
    case 8:
      rules.Surrender = num == 7;
      break;
    case 9:
    case 10:
      rules.RSA = num == 9;
      break;
    default:
      return;
  }
  markTableConditions();
}

void ZT_MenuController::TabelCondNextBtnPress() {
  // Checked before anything is written, so a refused entry leaves the old limits in place and the
  // page open behind the error panel.
  const std::string error = penetrationError(MinPenInput->text(), MaxPenInput->text());
  if (!error.empty()) {
    play("blackjack");
    PenetrationErrorDisplay->setActive(true);
    PenErrorDescriptionTxt->text = error;
    return;
  }
  ZT_MainController& main = *ZT_MainController::main;
  // Reading the parsed values without a test is valid only because penetrationError has just
  // accepted the same two texts, and it rejects any that do not parse.
  main.tableConditions.penetrationMin = static_cast<float>(*parseTypedInt(MinPenInput->text())) / 100.0f;
  // Stored one percent above the typed number: 85 becomes 0.86. showTableConditionsMenu takes that
  // one off again, so the two must change together.
  main.tableConditions.penetrationMax = static_cast<float>(*parseTypedInt(MaxPenInput->text()) + 1) / 100.0f;
  play("button");
  if (main.PlayMode == PlayModeBSTraining) {
    menuBG->setActive(false);
    TableConditionsDisplay->setActive(false);
    main.SetupForTraining();
    setStrategyChartOption();
    return;
  }
  if (main.PlayMode != PlayModeCCTraining) return;
  TableConditionsDisplay->setActive(false);
  CCTrainingSetupDisplay->setActive(true);
  // Each opening starts again from the saved set-up, held to the page's own ranges.
  const ::CCTrainingSetupOptions saved =
      AppController::app->CCTrainingSetupOptions.value_or(::CCTrainingSetupOptions{});
  const std::vector<int> ramp = saved.BetRamp.value_or(::CCTrainingSetupOptions::defaultBetRamp());
  const std::vector<int> hands =
      saved.BetRampMultiplier.value_or(::CCTrainingSetupOptions::defaultBetRampMultiplier());
  for (std::size_t i = 0; i < BetRamp.size(); ++i) {
    // A saved ramp may be shorter than eight entries or hold values out of range. One with five
    // entries takes the last three from DefaultBetRamp, and an entry of 40 is held to 20.
    BetRamp[i] = i < ramp.size() ? std::clamp(ramp[i], -1, 20) : DefaultBetRamp[i];
    BetRampMultiplier[i] = i < hands.size() ? std::clamp(hands[i], 1, 3) : DefaultBetRampMultiplier[i];
  }
  // Held to the range but not to the step: a saved 150 stays 150, and the arrows move on from
  // there.
  StartingBankroll = std::clamp(saved.startingBankroll, 100, 5000);
  BettingUnit = std::clamp(saved.betUnit, 5, 100);
  StartingBankrollResultTxt->text = dollars(StartingBankroll);
  BettingUnitResultTxt->text = dollars(BettingUnit);
  // Both arrows are set outright, on or off, because an earlier visit may have left either of them
  // disabled.
  setPressable(BankrollLeftBtn, StartingBankroll > 100);
  setPressable(BankrollRightBtn, StartingBankroll < 5000);
  setPressable(BetUnitLeftBtn, BettingUnit > 5);
  setPressable(BetUnitRightBtn, BettingUnit < 100);
  SetupBetRamp();
}

void ZT_MenuController::TableCondBackBtnPress() {
  const int mode = ZT_MainController::main->PlayMode;
  // Normal play has no training menu to return to, so the press is ignored without a sound.
  if (mode == PlayModeNormal) return;
  play("button");
  // Chosen before the scene is loaded, so the menu to show is already set when the new scene
  // starts.
  AppController::app->trainingMenuToDisplay = mode == PlayModeBSTraining ? "basicstrategy" : "cardcounting";
  engine::loadScene(kSceneTrainingMenu);
}

void ZT_MenuController::PenetrationErrorDisplayCloseBtnPress() {
  play("switch");
  PenetrationErrorDisplay->setActive(false);
}

void ZT_MenuController::CCTrainingSetupBtnPress(int num) {
  play("switch");
  // One stepper: the value moves by its step, stops at its ends, and its arrows say so.
  auto step = [](int& value, int by, int low, int high, const engine::Ref<engine::Button>& down,
                 const engine::Ref<engine::Button>& up, const engine::Ref<engine::Text>& text) {
    // From 150 a step of -100 gives 50, which is pulled up to the low end of 100 and switches the
    // down arrow off. The opposite arrow is switched on after each step, since there is room that
    // way again.
    value += by;
    if (by < 0 && value <= low) {
      value = low;
      setPressable(down, false);
    }
    if (by > 0 && value >= high) {
      value = high;
      setPressable(up, false);
    }
    setPressable(by < 0 ? up : down, true);
    text->text = dollars(value);
  };
  switch (num) {
    case 0:
    case 1:
      step(StartingBankroll, num == 0 ? -100 : 100, 100, 5000, BankrollLeftBtn, BankrollRightBtn,
           StartingBankrollResultTxt);
      break;
    case 2:
    case 3:
      step(BettingUnit, num == 2 ? -5 : 5, 5, 100, BetUnitLeftBtn, BetUnitRightBtn, BettingUnitResultTxt);
      break;
    default:
      break;
  }
}

// Redraws all eight entries from the two arrays. It serves both the opening of the page and the
// return to the defaults, so it sets each arrow outright.
void ZT_MenuController::SetupBetRamp() {
  for (std::size_t i = 0; i < BetRamp.size(); ++i) {
    BettingRampResultTxts[i]->text = rampText(BetRamp[i]);
    setPressable(BettingRampDwnBtns[i], BetRamp[i] > -1);
    setPressable(BettingRampUpBtns[i], BetRamp[i] < 20);
    const int hands = BetRampMultiplier[i];
    setLabel(BettingRampMultiplierBtns[i], hands == 3 ? "x3" : hands == 2 ? "x2" : "x1");
  }
}

void ZT_MenuController::CCTrainingBetRampDwnBtnPress(int num) {
  play("switch");
  // Guards the array access below; 0 to 7 are the same entries that betRampIndex selects from the
  // true count.
  if (num < 0 || num > 7) return;
  const auto i = static_cast<std::size_t>(num);
  BetRamp[i] -= 1;
  BettingRampResultTxts[i]->text = rampText(BetRamp[i]);
  // Testing for equality is enough as entries move by one and start inside -1 to 20. Stepping down
  // from 0 changes "M" to "X" and ends there.
  if (BetRamp[i] == -1) setPressable(BettingRampDwnBtns[i], false);
  setPressable(BettingRampUpBtns[i], true);
}

void ZT_MenuController::CCTrainingBetRampUpBtnPress(int num) {
  play("switch");
  if (num < 0 || num > 7) return;
  const auto i = static_cast<std::size_t>(num);
  BetRamp[i] += 1;
  BettingRampResultTxts[i]->text = rampText(BetRamp[i]);
  // The same rule at the top end: 19 becomes 20 and the up arrow goes off, while the down arrow is
  // switched on for an entry that has just left -1.
  if (BetRamp[i] == 20) setPressable(BettingRampUpBtns[i], false);
  setPressable(BettingRampDwnBtns[i], true);
}

void ZT_MenuController::CCTrainingBetRampMultiplierBtnPress(int num) {
  play("switch");
  if (num < 0 || num > 7) return;
  int& hands = BetRampMultiplier[static_cast<std::size_t>(num)];
  // Cycles 1, 2, 3 and back to 1, so one button covers the range that the saved multipliers are
  // clamped to.
  hands = hands == 1 ? 2 : hands == 2 ? 3 : 1;
  setLabel(BettingRampMultiplierBtns[static_cast<std::size_t>(num)], "x" + std::to_string(hands));
}

void ZT_MenuController::CCTrainingBetRampDefaultBtnPress() {
  play("switch");
  // Overwrites both arrays by value, leaving the defaults untouched for the next press. Bankroll
  // and bet unit stay as they are.
  BetRamp = DefaultBetRamp;
  BetRampMultiplier = DefaultBetRampMultiplier;
  SetupBetRamp();
}

void ZT_MenuController::CCTrainingSetupBackBtnPress() {
  play("button");
  // Going forward again from the rules page reloads this page from the saved set-up, so changes
  // made here do not by themselves survive the trip back.
  TableConditionsDisplay->setActive(true);
  CCTrainingSetupDisplay->setActive(false);
}

void ZT_MenuController::CCTrainingSetupNextBtnPress() {
  play("button");
  CCTrainingSetupDisplay->setActive(false);
  menuBG->setActive(false);
  setStrategyChartOption();
  ZT_MainController::main->SetupForTraining();
}

void ZT_MenuController::setStrategyChartOption() {
  const ::tableConditions& rules = ZT_MainController::main->tableConditions;
  // Three yes or no rules become a number from 0 to 7. Eight decks, dealer stands and double after
  // split give 2; two decks, dealer stands and no double after split give 4 + 2 + 1 = 7. The
  // weights must follow the order of the chart tables.
  BSChartOption = (rules.H17 ? 0 : 2) + (rules.DAS ? 0 : 1) + (rules.shoeSize < 3 ? 4 : 0);
}

void ZT_MenuController::CCTrainingResetBtnPress() {
  play("button");
  engine::loadScene(kScenePlayMode);
}
