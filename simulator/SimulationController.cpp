/*
 * Runs the simulator screen from loading to leaving, apart from the editors and the run and
 * results handlers, which are only published here. Control names are looked up in the scene, and
 * presses arrive through a handler table. Handlers write the shared settings record and restyle
 * their buttons, while styleOptions goes the other way, from record to buttons. A run is polled
 * each frame in update, which swaps the loading panel for the results once the run raises its
 * flag, and closeResults brings the settings back. The code needs configure before awake, because
 * awake reads the stored scene settings, and awake before start, because start writes to controls
 * that awake looks up.
 */
#include "simulator/SimulationController.h"

#include <array>
#include <sstream>

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "simulator/SimChartCells.h"
#include "simulator/SimulatorScreen.h"

using engine::Ref;

namespace {
constexpr int kSceneStartMenu = 0;

// Goes through the shared controller pointer without a test, so the sound controller has to exist
// before the first press is handled.
void playClip(const char* name) { SoundController::soundController->PlayClip(name); }

// Splits a comma-separated setting into names, trimming spaces, tabs and newlines at both ends and
// dropping blank entries. The value "A, , B" gives "A" and "B". A missing key gives an empty list,
// so the caller decides whether that matters.
std::vector<std::string> namesIn(const engine::Settings& settings, const char* key) {
  std::vector<std::string> names;
  const auto it = settings.find(key);
  if (it == settings.end()) return names;
  std::stringstream list(it->second);
  for (std::string name; std::getline(list, name, ',');) {
    const auto first = name.find_first_not_of(" \t\n");
    const auto last = name.find_last_not_of(" \t\n");
    // A blank entry has no first character to keep, so npos drops it. The +1 counts both ends: for
    // " ab " first is 1 and last is 2, so two characters are taken.
    if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
  }
  return names;
}

// Styles a two-way option: the first button chosen exactly when the code is 0.
void styleTwoWay(const Ref<engine::Button>& first, const Ref<engine::Button>& second, int code) {
  buttonSwitch(first, code == 0);
  buttonSwitch(second, code != 0);
}

// The button a three-way option's code chooses: codes 0 and 1 the first and second, any other the third.
int threeWayIndex(int code) { return code == 0 ? 0 : code == 1 ? 1 : 2; }

void styleThreeWay(const std::array<const Ref<engine::Button>*, 3>& buttons, int code) {
  // All three are switched off before one is switched on, so one button ends up chosen whatever
  // was lit before.
  for (const auto* b : buttons) buttonSwitch(*b, false);
  buttonSwitch(*buttons[static_cast<std::size_t>(threeWayIndex(code))], true);
}
}  // namespace

// Keeps a copy because the guide lists in it are not read until requireObjects runs.
void SimulationController::configure(const engine::Settings& s) { sceneSettings_ = s; }

// Registers the handlers under the names the scene uses for them. The stored functions capture
// this controller, so the table must not call them once it is gone.
void SimulationController::publishHandlers(engine::HandlerTable& t) {
  using IntHandler = std::function<void(int)>;
  // The strings are lookup keys, separate from the method names: renaming a method does not change
  // its key, and changing a key breaks whatever looks it up.
  const std::pair<const char*, void (SimulationController::*)(int)> withCode[] = {
      {"settingsButtonPress", &SimulationController::settingsButtonPress},
      {"DealerHitSoft17Press", &SimulationController::DealerHitSoft17Press},
      {"SplitsAllowedPress", &SimulationController::SplitsAllowedPress},
      {"DoubleAfterSplitPress", &SimulationController::DoubleAfterSplitPress},
      {"LateSurrenderPress", &SimulationController::LateSurrenderPress},
      {"DoubleOnPress", &SimulationController::DoubleOnPress},
      {"BJPayoutPress", &SimulationController::BJPayoutPress},
      {"UseIndexesPress", &SimulationController::UseIndexesPress},
      {"TrueCountRoundingPress", &SimulationController::TrueCountRoundingPress},
      {"AvgDecksRoundingPress", &SimulationController::AvgDecksRoundingPress},
      {"CamouflageButtonPress", &SimulationController::CamouflageButtonPress},
      {"BSPresetPress", &SimulationController::BSPresetPress},
      {"BSTypePress", &SimulationController::BSTypePress},
      {"BettingRampButtonPress", &SimulationController::BettingRampButtonPress},
      {"BetRampPresetPress", &SimulationController::BetRampPresetPress},
      {"resultsPagePress", &SimulationController::resultsPagePress},
  };
  // The method pointer is copied into the lambda because the array it comes from ends with this
  // function, while the table keeps the lambda.
  for (const auto& [name, handler] : withCode)
    t.add(name, IntHandler([this, h = handler](int code) { (this->*h)(code); }));
  const std::pair<const char*, void (SimulationController::*)()> plain[] = {
      {"decksinShoeEdited", &SimulationController::decksinShoeEdited},
      {"errorOkayPress", &SimulationController::errorOkayPress},
      {"clearResultsPress", &SimulationController::clearResultsPress},
      {"backButtonPress", &SimulationController::backButtonPress},
      {"GuideButtonPress", &SimulationController::GuideButtonPress},
      {"NextPagePress", &SimulationController::NextPagePress},
      {"PreviousPagePress", &SimulationController::PreviousPagePress},
      {"runSimButtonPress", &SimulationController::runSimButtonPress},
      {"sharePress", &SimulationController::sharePress},
  };
  for (const auto& [name, handler] : plain)
    t.add(name, std::function<void()>([this, h = handler] { (this->*h)(); }));
}

// Fills the control fields by scene name. The lists further down are appended to, not replaced, so
// this must run once per controller; a second call would double the ramp steps and pages.
void SimulationController::requireObjects() {
  using engine::require;
  using engine::Text;
  SimSettingsDisplay = require("SimSettingsDisplay");
  // Each row ties a field to the scene name it is filled from. A new button needs a row here as
  // well as a field, or its reference stays empty.
  const std::pair<Ref<Button>*, const char*> buttons[] = {
      {&BasicsBtn, "BasicsBtn"},
      {&TableRulesBtn, "TableRulesBtn"},
      {&BettingBtn, "BettingBtn"},
      {&BasicStrategyBtn, "BasicStrategyBtn"},
      {&CardCountingBtn, "CardCountingBtn"},
      {&H17YesButton, "H17YesButton"},
      {&H17NoButton, "H17NoButton"},
      {&Splits3Button, "Splits3Button"},
      {&Splits2Button, "Splits2Button"},
      {&Splits1Button, "Splits1Button"},
      {&DASYesButton, "DASYesButton"},
      {&DASNoButton, "DASNoButton"},
      {&LSYesButton, "LSYesButton"},
      {&LSNoButton, "LSNoButton"},
      {&DoubleOnAnyButton, "DoubleOnAnyButton"},
      {&DoubleOn911Button, "DoubleOn911Button"},
      {&DoubleOn1011Button, "DoubleOn1011Button"},
      {&BJPayout21Button, "BJPayout21Button"},
      {&BJPayout32Button, "BJPayout32Button"},
      {&BJPayout65Button, "BJPayout65Button"},
      {&UseIndexesYesButton, "UseIndexesYesButton"},
      {&UseIndexesNoButton, "UseIndexesNoButton"},
      {&RoundButton, "RoundButton"},
      {&FloorButton, "FloorButton"},
      {&TruncateButton, "TruncateButton"},
      {&QuarterDecksButton, "QuarterDecksButton"},
      {&HalfDecksButton, "HalfDecksButton"},
      {&FullDecksButton, "FullDecksButton"},
      {&CamouflageYesButton, "CamouflageYesButton"},
      {&CamouflageNoButton, "CamouflageNoButton"},
      {&UseBestStrategyButton, "UseBestStrategyButton"},
      {&CustomStrategyButton, "CustomStrategyButton"},
      {&runSimButton, "runSimButton"},
      {&clearResultsButton, "clearResultsButton"},
      {&shareButton, "shareButton"},
      {&backButton, "backButton"},
  };
  for (const auto& [field, name] : buttons) *field = require<Button>(name);
  const std::pair<Ref<engine::Object>*, const char*> objects[] = {
      {&BasicsSettingDisplay, "BasicsSettingDisplay"},
      {&TableRulesSettingDisplay, "TableRulesSettingDisplay"},
      {&BettingSettingDisplay, "BettingSettingDisplay"},
      {&BasicStrategySettingDisplay, "BasicStrategySettingDisplay"},
      {&CardCountingSettingDisplay, "CardCountingSettingDisplay"},
      {&LoadingSimDisplay, "LoadingSimDisplay"},
      {&resultsDisplay, "resultsDisplay"},
      {&ErrorBoxDisplay, "ErrorBoxDisplay"},
      {&progressbar, "progressbar"},
      {&GuideDisplay, "GuideDisplay"},
      {&displayBox, "displayBox"},
      {&basicScalable, "basicScalable"},
      {&tableScalable, "tableScalable"},
      {&bettingScalable, "bettingScalable"},
      {&bsScalable, "bsScalable"},
      {&countingScalable, "countingScalable"},
      {&resultsScalable, "resultsScalable"},
      {&BestChartLine, "BestChartLine"},
  };
  for (const auto& [field, name] : objects) *field = require(name);
  const std::pair<Ref<engine::InputField>*, const char*> inputs[] = {
      {&ShoesToRunInput, "ShoesToRunInput"},
      {&DecksToUseInput, "DecksToUseInput"},
      {&DeckPenetrationInput, "DeckPenetrationInput"},
      {&BettingUnitInput, "BettingUnitInput"},
      {&MinBetInput, "MinBetInput"},
  };
  for (const auto& [field, name] : inputs) *field = require<engine::InputField>(name);
  const std::pair<Ref<Text>*, const char*> texts[] = {
      {&deckPenetrationText, "deckPenetrationText"},
      {&ErrorText, "ErrorText"},
      {&simsRunText, "simsRunText"},
      {&GuidePages, "GuidePages"},
      {&BasicResultsText, "BasicResultsText"},
      {&HandResultsText, "HandResultsText"},
      {&BetResultsText, "BetResultsText"},
      {&ShoeResultsText, "ShoeResultsText"},
      {&TCResultsFreq1Text, "TCResultsFreq1Text"},
      {&TCResultsEV1Text, "TCResultsEV1Text"},
      {&dealerShowingOccText, "dealerShowingOccText"},
      {&dealerShowingBustText, "dealerShowingBustText"},
      {&dealerShowingPWinText, "dealerShowingPWinText"},
      {&SimRulesText, "SimRulesText"},
  };
  for (const auto& [field, name] : texts) *field = require<Text>(name);

  // The ramp editor indexes this list by step number, so the buttons go in by rising step and each
  // result is stored untested, which keeps a missing one from moving the others.
  for (int step = 0; step < BettingRamp::kSteps; ++step)
    betRampButtons.push_back(require<Button>("BetRampStep" + std::to_string(step)));
  // A page and its button share one index: ResultsPage0 goes with ResultsPageButton0.
  for (int page = 0; page < kResultsPages; ++page) {
    resultsPages.push_back(require("ResultsPage" + std::to_string(page)));
    resultsPageButtons.push_back(require<Button>("ResultsPageButton" + std::to_string(page)));
  }
  // The order of names in the setting becomes the order of the guide's pages.
  for (const auto& name : namesIn(sceneSettings_, "guideList")) guideList.push_back(require(name));
  for (const auto& name : namesIn(sceneSettings_, "scaleGuideTexts"))
    scaleGuideTexts.push_back(require(name));
  if (guideList.empty()) engine::reportMissing("SimulationController's guideList: the guide has no pages");
  findPageButtons();
}

// Fills the three cell lists from shared templates, in the cell order that setBSButtons relies on
// when it turns a list index into a chart cell.
void SimulationController::buildChartCells() {
  const Ref<engine::Object> cell = engine::requireTemplate("ChartCellTemplate");
  const Ref<engine::Object> column = engine::requireTemplate("ChartCaptionTemplate");
  const Ref<engine::Object> row = engine::requireTemplate("ChartRowCaptionTemplate");
  const std::pair<std::vector<Ref<Button>>*, std::pair<const char*, ChartKind>> grids[] = {
      {&hardButtons, {"HardChartGrid", ChartKind::Hard}},
      {&softButtons, {"SoftChartGrid", ChartKind::Soft}},
      {&pairButtons, {"PairChartGrid", ChartKind::Pair}},
  };
  for (const auto& [buttons, grid] : grids) {
    const Ref<engine::Object> holder = engine::require(grid.first);
    // The template record holds references, so all four objects must exist before they are
    // dereferenced. A skipped grid leaves its button list empty, and setBSButtons then simply has
    // no cells to label. The leading colons on the call below select the free function; without
    // them the name would mean this method.
    if (!holder || !cell || !column || !row) continue;
    *buttons = ::buildChartCells(*holder, grid.second, {*cell, *column, *row});
  }
}

// The order matters: controls and cells must exist before they get click handlers, and the chart
// and ramp must be set before their labels are written.
void SimulationController::awake() {
  requireObjects();
  buildChartCells();
  // Every cell tells the chart editor its own name.
  for (auto* cells : {&hardButtons, &softButtons, &pairButtons}) {
    for (const auto& cell : *cells) {
      if (!cell) continue;
      // The name is copied into the handler. A click on H37 calls BSButtonPress with "H37", whose
      // first letter picks the list and whose full name finds the cell, so a cell renamed later
      // would no longer be found.
      cell->onClick([this, name = cell->object().name()] { BSButtonPress(name); });
    }
  }
  // The opening chart comes from fixed arguments, not from the settings record, and later rule
  // presses do not rebuild it. That is why showBestChartLine compares it with the best chart for
  // the current rules.
  strategyChart = SimStrategyChart::GenerateStrategyLists(true, true, false, false, false);
  setBSButtons();
  betRamp = BettingRamp();
  setBetRampButtons();
  ErrorBoxDisplay->setPosition(kParked);
}

// Puts the screen in its opening state. openTab comes last because it refreshes the Best line,
// which reads both the settings record and the decks input filled in above it.
void SimulationController::start() {
  layoutScaling();
  settings = SimSettings{};
  progress = 0;
  // These are only the texts in the fields; nothing here copies them into the settings record.
  ShoesToRunInput->setText("10000");
  DecksToUseInput->setText("6");
  BettingUnitInput->setText("5");
  MinBetInput->setText("5");
  DeckPenetrationInput->setText("75");
  styleOptions();
  resultsDisplay->setPosition(kParked);
  setPressable(shareButton, false);
  openTab(0);
}

// Translates the settings record back into button codes, the reverse of the option handlers,
// without playing a sound or writing a setting. A change to a handler's coding must be made here
// too.
void SimulationController::styleOptions() {
  const SimSettings& s = settings;
  styleTwoWay(H17YesButton, H17NoButton, s.dealerSoft17 ? 0 : 1);
  // Three splits give code 0 and the first button, two give 1, and one gives 2, mirroring
  // SplitsAllowedPress.
  styleThreeWay({&Splits3Button, &Splits2Button, &Splits1Button}, 3 - s.numSplitsAllowed);
  styleTwoWay(UseBestStrategyButton, CustomStrategyButton, s.BasicStrategyType ? 0 : 1);
  styleTwoWay(DASYesButton, DASNoButton, s.doubleAfterSplit ? 0 : 1);
  styleTwoWay(LSYesButton, LSNoButton, s.surrenderAllowed ? 0 : 1);
  styleThreeWay({&DoubleOnAnyButton, &DoubleOn911Button, &DoubleOn1011Button}, s.doubleAllowed);
  // Exact comparison works because 2.0 and 1.5 have exact float forms and BJPayoutPress stores
  // those same constants. 1.2 is not compared; it falls to the third button with everything else.
  styleThreeWay({&BJPayout21Button, &BJPayout32Button, &BJPayout65Button}, s.blackjackPayout == 2.0f   ? 0
                                                                           : s.blackjackPayout == 1.5f ? 1
                                                                                                       : 2);
  styleTwoWay(UseIndexesYesButton, UseIndexesNoButton, s.useIndexes ? 0 : 1);
  styleThreeWay({&RoundButton, &FloorButton, &TruncateButton}, s.TrueCountRound);
  // This setting counts from 1 where the button codes count from 0, hence the subtraction;
  // AvgDecksRoundingPress adds the 1 back.
  styleThreeWay({&QuarterDecksButton, &HalfDecksButton, &FullDecksButton}, s.AvgDecksRound - 1);
  styleTwoWay(CamouflageYesButton, CamouflageNoButton, s.camouflageMode ? 0 : 1);
}

void SimulationController::update() {
  // The key calls the handler directly, so the on-screen button's pressable state does not hold it
  // back. Leaving during a run then relies on onDestroy to stop it.
  if (engine::input().keyDown(engine::Key::Back)) backButtonPress();
  // A finished run stays in run_, so without the first test its progress could refill the bar
  // after closeResults has set it to 0.
  if (runInProgress_ && run_) progress = run_->progress();
  const engine::Vec3 barScale = progressbar->localScale;
  // The cast keeps the division from being done in integers, which would give 0 for anything below
  // 100. A progress of 50 gives a scale of 3, and 100 gives the full 6.
  progressbar->localScale = {static_cast<float>(progress) / 100.0f * 6.0f, barScale.y, 0};
  simsRunText->text = "Sims Run: " + std::to_string(AppController::app->totalSimulations);
  // Handles the end of a run on the screen's own update, by polling a flag instead of being called
  // from the run.
  if (run_ && run_->shouldDisplayStats()) {
    setPressable(clearResultsButton, true);
    setPressable(backButton, true);
    LoadingSimDisplay->setPosition(kParked);
    runInProgress_ = false;
    displayStats();
    // Moves the bar down in the drawing order while the results are up; closeResults sets it back
    // to 10.
    setDrawingOrder(*progressbar, -1);
    // Lowering the flag makes this block run once per finished run; left raised, the results would
    // be filled in again on the next frame.
    run_->lowerResultsFlag();
  }
  // Swipes go through the same handlers as the page buttons, and only while the guide is open.
  if (showingGuide) swipePages([this] { NextPagePress(); }, [this] { PreviousPagePress(); });
}

void SimulationController::onDestroy() {
  // Leaving mid-run: the run stops between shoes and every thread is joined here, so none
  // outlives the screen and nothing of the run reaches a later visit.
  run_.reset();
}

// Results take precedence: if they are showing, they are closed even when the guide is marked
// open. The guide is closed only without results, and the start menu is loaded when neither is
// showing.
void SimulationController::backButtonPress() {
  playClip("button");
  if (showingGuide && !showingResults) {
    GuideDisplay->setActive(false);
    // The guide cannot open during a run, so the settings it covered are free to edit.
    if (!runInProgress_) showBasicSettings(true);
    showingGuide = false;
  } else if (!showingResults) {
    engine::loadScene(kSceneStartMenu);
  } else {
    closeResults();
  }
}

void SimulationController::clearResultsPress() {
  playClip("button");
  closeResults();
}

// Shared by the back and clear buttons. It undoes the results state and makes the run button
// pressable again, but keeps run_, so currentRun still returns the finished run.
void SimulationController::closeResults() {
  progress = 0;
  setDrawingOrder(*progressbar, 10);
  resultsDisplay->setPosition(kParked);
  setPressable(clearResultsButton, false);
  setPressable(runSimButton, true);
  setPressable(shareButton, false);
  showBasicSettings(true);
  showingResults = false;
}

void SimulationController::errorOkayPress() {
  playClip("button");
  ErrorBoxDisplay->setPosition(kParked);
}

// Hiding moves the area away instead of deactivating it, so the open tab and the button styles are
// still there when it comes back.
void SimulationController::showBasicSettings(bool show) {
  if (show)
    SimSettingsDisplay->localPosition = {0, 0, 0};
  else
    SimSettingsDisplay->setPosition({-1000, -1000, 0});
}

// Adds the click sound to openTab, which start calls directly to open the first tab silently.
void SimulationController::settingsButtonPress(int tab) {
  playClip("switch");
  openTab(tab);
}

void SimulationController::openTab(int tab) {
  const std::array<Ref<Button>*, 5> buttons = {&BasicsBtn, &TableRulesBtn, &BettingBtn, &BasicStrategyBtn,
                                               &CardCountingBtn};
  const std::array<Ref<engine::Object>*, 5> pages = {&BasicsSettingDisplay, &TableRulesSettingDisplay,
                                                     &BettingSettingDisplay, &BasicStrategySettingDisplay,
                                                     &CardCountingSettingDisplay};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttonSwitch(*buttons[i], false);
    (*pages[i])->setActive(false);
  }
  // Tested after the loop, so an index such as -1 or 5 leaves every tab closed instead of keeping
  // the previous one open.
  if (tab < 0 || tab >= static_cast<int>(buttons.size())) return;
  buttonSwitch(*buttons[static_cast<std::size_t>(tab)], true);
  (*pages[static_cast<std::size_t>(tab)])->setActive(true);
  // The rules and decks it depends on are set on the other tabs.
  showBestChartLine();
}

// The option handlers: each plays "switch", restyles its buttons and writes one setting.

void SimulationController::DealerHitSoft17Press(int code) {
  // In the two-way handlers code 0 means yes and any other code no. The Best line is not refreshed
  // here; openTab does that when the chart tab is next opened.
  playClip("switch");
  styleTwoWay(H17YesButton, H17NoButton, code);
  settings.dealerSoft17 = code == 0;
}

void SimulationController::DoubleAfterSplitPress(int code) {
  playClip("switch");
  styleTwoWay(DASYesButton, DASNoButton, code);
  settings.doubleAfterSplit = code == 0;
}

void SimulationController::LateSurrenderPress(int code) {
  playClip("switch");
  styleTwoWay(LSYesButton, LSNoButton, code);
  settings.surrenderAllowed = code == 0;
}

void SimulationController::UseIndexesPress(int code) {
  playClip("switch");
  styleTwoWay(UseIndexesYesButton, UseIndexesNoButton, code);
  settings.useIndexes = code == 0;
}

void SimulationController::CamouflageButtonPress(int code) {
  playClip("switch");
  styleTwoWay(CamouflageYesButton, CamouflageNoButton, code);
  settings.camouflageMode = code == 0;
}

void SimulationController::SplitsAllowedPress(int code) {
  playClip("switch");
  styleThreeWay({&Splits3Button, &Splits2Button, &Splits1Button}, code);
  // Code 0 stores 3, code 1 stores 2, and any other code stores 1.
  settings.numSplitsAllowed = 3 - threeWayIndex(code);
}

void SimulationController::DoubleOnPress(int code) {
  playClip("switch");
  styleThreeWay({&DoubleOnAnyButton, &DoubleOn911Button, &DoubleOn1011Button}, code);
  // Stores the limited index, not the raw code, so the setting stays within 0 to 2 and agrees with
  // the lit button.
  settings.doubleAllowed = threeWayIndex(code);
}

void SimulationController::BJPayoutPress(int code) {
  playClip("switch");
  styleThreeWay({&BJPayout21Button, &BJPayout32Button, &BJPayout65Button}, code);
  // The order must match the buttons above. styleOptions recognises the first two values by
  // equality, so changing one means changing it there as well.
  constexpr std::array<float, 3> payouts = {2.0f, 1.5f, 1.2f};
  settings.blackjackPayout = payouts[static_cast<std::size_t>(threeWayIndex(code))];
}

void SimulationController::TrueCountRoundingPress(int code) {
  playClip("switch");
  styleThreeWay({&RoundButton, &FloorButton, &TruncateButton}, code);
  settings.TrueCountRound = threeWayIndex(code);
}

void SimulationController::AvgDecksRoundingPress(int code) {
  playClip("switch");
  styleThreeWay({&QuarterDecksButton, &HalfDecksButton, &FullDecksButton}, code);
  // Stores 1 to 3 instead of 0 to 2, as styleOptions expects.
  settings.AvgDecksRound = threeWayIndex(code) + 1;
}

void SimulationController::decksinShoeEdited() {
  // Works from the text as typed and changes only the hint; the settings record is left alone.
  deckPenetrationText->text = penetrationHint(DecksToUseInput->text());
}

// Scales are set outright but shifts are added to the current position, so a second call would
// move the groups again. start calls it once.
void SimulationController::layoutScaling() {
  const std::vector<LayoutChange> changes = layoutBand(displayBox->size.x);
  const auto apply = [](const Ref<engine::Object>& o, const LayoutChange& change) {
    if (!o) return;
    o->localScale = {change.scale, change.scale, 0};
    // With no shift the position is left entirely alone. Otherwise x moves by the shift, y stays,
    // and z becomes 0: an object at x 100 with a shift of -20 ends at 80.
    if (change.shift != 0) {
      const engine::Vec3 p = o->position();
      o->setPosition({p.x + change.shift, p.y, 0});
    }
  };
  for (const LayoutChange& change : changes) {
    switch (change.group) {
      case LayoutGroup::Basics:
        apply(basicScalable, change);
        break;
      case LayoutGroup::TableRules:
        apply(tableScalable, change);
        break;
      case LayoutGroup::Betting:
        apply(bettingScalable, change);
        break;
      case LayoutGroup::BasicStrategy:
        apply(bsScalable, change);
        break;
      case LayoutGroup::Counting:
        apply(countingScalable, change);
        break;
      case LayoutGroup::Results:
        apply(resultsScalable, change);
        break;
      case LayoutGroup::RunCounter:
        // The counter is held as a text component, so the object carrying it has to be fetched
        // before it can be scaled.
        apply(simsRunText->objectRef(), change);
        break;
      case LayoutGroup::GuideTexts:
        // Each text is shifted from its own position, so the spacing between them is kept.
        for (const auto& text : scaleGuideTexts) apply(text, change);
        break;
    }
  }
}
