/*
 * Runs the training menu as a small state machine whose present place is the string `menu`. The
 * engine reaches it through named handlers for the buttons and through awake, start and update;
 * awake must find the scene's objects before start arranges them. The forward buttons change
 * `menu` and swap panels, and BackButtonPress reads `menu` to choose the way back. Practice and
 * drill buttons leave the menu by loading another scene, with the table's mode passed through the
 * shared AppController.
 */
#include "training/TrainingMenuController.h"

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "training/TrainingMenuPlaces.h"

namespace {
// These numbers go straight to engine::loadScene, so they must keep in step with the app's scene
// numbering.
constexpr int kSceneStartMenu = 0;
constexpr int kScenePlayMode = 3;
constexpr int kSceneDeckCountdown = 4;
constexpr int kSceneKeepingCount = 5;
constexpr int kSceneBSDrill = 6;

void launch(int scene) {
  SoundController::soundController->PlayClip("button");
  engine::loadScene(scene);
}

// Both practice modes use the same table scene and differ only in playModeSetting, which is stored
// before the load so that it is in place when the scene opens.
void openTable(int playMode) {
  SoundController::soundController->PlayClip("button");
  AppController::app->playModeSetting = playMode;
  engine::loadScene(kScenePlayMode);
}
}  // namespace

// Binds handler names to methods. The names are matched as text, so renaming a method does not
// rename its handler. The lambdas hold `this`, so they may be called only while the controller
// lives.
void TrainingMenuController::publishHandlers(engine::HandlerTable& t) {
  t.add("StartCountingPress", [this] { StartCountingPress(); });
  t.add("StartBasicStrategyPress", [this] { StartBasicStrategyPress(); });
  t.add("BackButtonPress", [this] { BackButtonPress(); });
  t.add("BasicStrategyPress", [this] { BasicStrategyPress(); });
  t.add("StandardDrillPress", [this] { StandardDrillPress(); });
  t.add("PracticePress", [this] { PracticePress(); });
  t.add("CountingDrillPress", [this] { CountingDrillPress(); });
  t.add("DeckCountdownDrillPress", [this] { DeckCountdownDrillPress(); });

  t.add("CountingGuidePress", [this] { CountingGuidePress(); });
  t.add("FindingATableGuidePress", [this] { FindingATableGuidePress(); });
  t.add("IndexGuidePress", [this] { IndexGuidePress(); });
  t.add("CamouflageGuidePress", [this] { CamouflageGuidePress(); });
  t.add("CCStatisticsGuidePress", [this] { CCStatisticsGuidePress(); });
  t.add("HowToPlayGuidePress", [this] { HowToPlayGuidePress(); });
  t.add("BasicStrategyGuidePress", [this] { BasicStrategyGuidePress(); });
  t.add("SideBetsGuidePress", [this] { SideBetsGuidePress(); });
  t.add("RuleVariationsGuidePress", [this] { RuleVariationsGuidePress(); });
  t.add("BSStatisticsGuidePress", [this] { BSStatisticsGuidePress(); });
  t.add("NextPagePress", [this] { NextPagePress(); });
  t.add("PreviousPagePress", [this] { PreviousPagePress(); });

  t.add("BasicStrategyChartsPress", [this] { BasicStrategyChartsPress(); });
  // The std::function type is spelled out to pick the form of add whose handler takes a number;
  // the button supplies it.
  t.add("ChartOptionsMenuButtonPress",
        std::function<void(int)>([this](int n) { ChartOptionsMenuButtonPress(n); }));
  t.add("ViewChartButtonPress", [this] { ViewChartButtonPress(); });
  t.add("ViewLegendButtonPress", [this] { ViewLegendButtonPress(); });
  t.add("LegendCloseButtonPress", [this] { LegendCloseButtonPress(); });
  t.add("IndexChartsGuidePress", [this] { IndexChartsGuidePress(); });
  t.add("IndexChartBtnPress", std::function<void(int)>([this](int n) { IndexChartBtnPress(n); }));
  t.add("FullChartBtnPress", std::function<void(int)>([this](int n) { FullChartBtnPress(n); }));
  t.add("IndexChartCloseBtnPress", [this] { IndexChartCloseBtnPress(); });
  t.add("FullChartHelpBtnPress", [this] { FullChartHelpBtnPress(); });
  t.add("FullChartHelpCloseBtnPress", [this] { FullChartHelpCloseBtnPress(); });
}

// Fills the object references that start and the handlers use without testing them.
void TrainingMenuController::awake() {
  canvasRect = engine::require("Canvas");
  ChooseTrainingMenu = engine::require("ChooseTrainingMenu");
  CardCountingDisplay = engine::require("CardCountingDisplay");
  BasicStrategyDisplay = engine::require("BasicStrategyDisplay");
  GuideLayout = engine::require("GuideLayout");
  findGuideObjects();
  findChartObjects();
}

void TrainingMenuController::start() {
  // The sides are crossed: the canvas's height sets the chart's width. A canvas of 1920 by 1080
  // gives a chart of 1005 by 1845.
  BSChartDisplay->size = {canvasRect->size.y - 75, canvasRect->size.x - 75};
  guideList.clear();
  // Set before the branches because the chooser has no show method to set it. Hiding a menu leaves
  // `menu` alone, and showing one overwrites this value.
  menu = "types";
  // Read only: the value stays as the opening scene left it.
  const std::string& asked = AppController::app->trainingMenuToDisplay;
  if (asked == "types") {
    ChooseTrainingMenu->setActive(true);
    showCardCounting(false);
    showBasicStrategy(false);
  } else if (asked == "basicstrategy") {
    ChooseTrainingMenu->setActive(false);
    showCardCounting(false);
    showBasicStrategy(true);
  } else {
    // Any value other than the two above, an empty one included, opens the counting menu.
    ChooseTrainingMenu->setActive(false);
    showCardCounting(true);
    showBasicStrategy(false);
  }
  showGuideLayout(false);
  ChartDisplayLayout->setPosition(training_places::kChartHidden);
  ChartOptionsLayout->setPosition(training_places::kChartHidden);
  // The flags and the lit buttons must agree, since chosenChartPicture reads only the flags. These
  // defaults select H17_DAS_NoSurrender.
  H17 = true;
  DAS = true;
  LS = false;
  Decks = 4;
  buttonSwitch(H17YesButton, true);
  buttonSwitch(LSNoButton, true);
  buttonSwitch(DASYesButton, true);
  buttonSwitch(Decks4Button, true);
}

void TrainingMenuController::update() {
  if (engine::input().keyDown(engine::Key::Back)) BackButtonPress();
  // Runs after the back key, which clears displayingGuide, so a guide closed in this update takes
  // no swipe.
  if (displayingGuide) swipePages([this] { NextPagePress(); }, [this] { PreviousPagePress(); });
}

// Only showing changes `menu`. Callers can therefore set their own place and then hide this menu
// without losing it.
void TrainingMenuController::showCardCounting(bool show) {
  if (show) {
    menu = "counting";
    CardCountingDisplay->localPosition = training_places::kShown;
  } else {
    CardCountingDisplay->setPosition(training_places::kMenuHidden);
  }
}

// Follows the same rule as showCardCounting: hiding leaves `menu` as the caller set it.
void TrainingMenuController::showBasicStrategy(bool show) {
  if (show) {
    menu = "basicstrategy";
    BasicStrategyDisplay->localPosition = training_places::kShown;
  } else {
    BasicStrategyDisplay->setPosition(training_places::kMenuHidden);
  }
}

void TrainingMenuController::StartCountingPress() {
  SoundController::soundController->PlayClip("button");
  showCardCounting(true);
  ChooseTrainingMenu->setActive(false);
}

void TrainingMenuController::StartBasicStrategyPress() {
  SoundController::soundController->PlayClip("button");
  showBasicStrategy(true);
  ChooseTrainingMenu->setActive(false);
}

void TrainingMenuController::BackButtonPress() {
  SoundController::soundController->PlayClip("button");
  // A copy, because `menu` is changed below before the old place is tested again to decide which
  // menu to hide.
  const std::string m = menu;
  if (m == "types") {
    engine::loadScene(kSceneStartMenu);
  } else if (m == "counting" || m == "basicstrategy") {
    ChooseTrainingMenu->setActive(true);
    menu = "types";
    if (m == "counting")
      showCardCounting(false);
    else
      showBasicStrategy(false);
  } else if (m == "howtocountguide" || m == "indexesguide" || m == "findingatableguide" ||
             m == "camouflageguide" || m == "ccstatisticsguide") {
    showGuideLayout(false);
    showCardCounting(true);
  } else if (m == "indexchartsguide") {
    // Index charts have a panel of their own rather than the shared guide panel, so this place is
    // handled apart from the other counting guides.
    IndexChartsDisplay->setActive(false);
    showCardCounting(true);
  } else if (m == "howtoplayguide" || m == "basicstrategyguide" || m == "sidebetsguide" ||
             m == "rulevariationsguide" || m == "bsstatisticsguide") {
    showGuideLayout(false);
    showBasicStrategy(true);
  } else if (m == "chartoptions") {
    ChartOptionsLayout->setPosition(training_places::kChartHidden);
    showBasicStrategy(true);
  } else if (m == "displayingchart") {
    ChartDisplayLayout->setPosition(training_places::kChartHidden);
    // Goes back to the picker, not to the strategy menu. The rule flags are untouched, so the
    // player can change one option and view again.
    ChartOptionsLayout->localPosition = training_places::kShown;
    menu = "chartoptions";
  }
  // Cleared whatever the place was, so that no swipe turns pages after a guide has closed.
  displayingGuide = false;
}

// The two practice buttons go through openTable, since the table needs a mode; the drills have
// scenes of their own and need only launch.
void TrainingMenuController::BasicStrategyPress() { openTable(PlayModeBSTraining); }
void TrainingMenuController::StandardDrillPress() { launch(kSceneBSDrill); }
void TrainingMenuController::PracticePress() { openTable(PlayModeCCTraining); }
void TrainingMenuController::CountingDrillPress() { launch(kSceneKeepingCount); }
void TrainingMenuController::DeckCountdownDrillPress() { launch(kSceneDeckCountdown); }
