// The training menu's charts: the basic-strategy chart picker with its four rule options, the
// chart picture and its legend; and the index charts, two top-22 charts and four full charts
// whose four tabs are surrenders, splits, doubles and stands.

#include <string>

#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "engine/Scene.h"
#include "training/TrainingMenuController.h"
#include "training/TrainingMenuPlaces.h"

namespace {
using Field = std::string TrainingMenuController::*;

// Ties a setting's name to the member that holds its picture name. The one table serves configure,
// the picture check in findChartObjects and the lookup in chosenChartPicture, so a new chart needs
// its row here to be loaded, checked and found.
struct PictureField {
  const char* name;
  Field field;
};

// The picture of each rule set and each index chart, as the scene names them.
constexpr PictureField kPictureFields[] = {
    {"H17_DAS_Surrender", &TrainingMenuController::H17_DAS_Surrender},
    {"H17_DAS_NoSurrender", &TrainingMenuController::H17_DAS_NoSurrender},
    {"H17_NoDAS_Surrender", &TrainingMenuController::H17_NoDAS_Surrender},
    {"H17_NoDAS_NoSurrender", &TrainingMenuController::H17_NoDAS_NoSurrender},
    {"S17_DAS_Surrender", &TrainingMenuController::S17_DAS_Surrender},
    {"S17_DAS_NoSurrender", &TrainingMenuController::S17_DAS_NoSurrender},
    {"S17_NoDAS_Surrender", &TrainingMenuController::S17_NoDAS_Surrender},
    {"S17_NoDAS_NoSurrender", &TrainingMenuController::S17_NoDAS_NoSurrender},
    {"Decks2_H17_DAS_Surrender", &TrainingMenuController::Decks2_H17_DAS_Surrender},
    {"Decks2_H17_DAS_NoSurrender", &TrainingMenuController::Decks2_H17_DAS_NoSurrender},
    {"Decks2_H17_NoDAS_Surrender", &TrainingMenuController::Decks2_H17_NoDAS_Surrender},
    {"Decks2_H17_NoDAS_NoSurrender", &TrainingMenuController::Decks2_H17_NoDAS_NoSurrender},
    {"Decks2_S17_DAS_Surrender", &TrainingMenuController::Decks2_S17_DAS_Surrender},
    {"Decks2_S17_DAS_NoSurrender", &TrainingMenuController::Decks2_S17_DAS_NoSurrender},
    {"Decks2_S17_NoDAS_Surrender", &TrainingMenuController::Decks2_S17_NoDAS_Surrender},
    {"Decks2_S17_NoDAS_NoSurrender", &TrainingMenuController::Decks2_S17_NoDAS_NoSurrender},
    {"Top22H17Sprite", &TrainingMenuController::Top22H17Sprite},
    {"Top22S17Sprite", &TrainingMenuController::Top22S17Sprite},
    {"FullSurrH17", &TrainingMenuController::FullSurrH17},
    {"FullSurrS17", &TrainingMenuController::FullSurrS17},
    {"FullSplitDAS", &TrainingMenuController::FullSplitDAS},
    {"FullSplitNoDAS", &TrainingMenuController::FullSplitNoDAS},
    {"FullDoubleH17", &TrainingMenuController::FullDoubleH17},
    {"FullDoubleS17", &TrainingMenuController::FullDoubleS17},
    {"FullStandH17", &TrainingMenuController::FullStandH17},
    {"FullStandS17", &TrainingMenuController::FullStandS17},
};

void playSwitch() { SoundController::soundController->PlayClip("switch"); }

// The argument order matters: the first button is lit and the second is put out, which keeps one
// button of each option pair lit.
void choose(const engine::Ref<engine::Button>& chosen, const engine::Ref<engine::Button>& other) {
  buttonSwitch(chosen, true);
  buttonSwitch(other, false);
}

// A full index chart: the pictures of its four tabs and its title.
struct FullChart {
  // These are pointers to members, not picture names, so a chart reads whatever the scene
  // configured at the moment it is opened.
  Field surrenders, splits, doubles, stands;
  const char* title;
};
// The order is fixed by IndexChartBtnPress, which takes entry num - 2. The soft 17 rule selects
// the surrender, double and stand pictures, and double after split selects just the split picture,
// so the four charts share eight pictures.
constexpr FullChart kFullCharts[] = {
    {&TrainingMenuController::FullSurrH17, &TrainingMenuController::FullSplitDAS,
     &TrainingMenuController::FullDoubleH17, &TrainingMenuController::FullStandH17, "Full Chart\nH17, DAS"},
    {&TrainingMenuController::FullSurrH17, &TrainingMenuController::FullSplitNoDAS,
     &TrainingMenuController::FullDoubleH17, &TrainingMenuController::FullStandH17,
     "Full Chart\nH17, No DAS"},
    {&TrainingMenuController::FullSurrS17, &TrainingMenuController::FullSplitDAS,
     &TrainingMenuController::FullDoubleS17, &TrainingMenuController::FullStandS17, "Full Chart\nS17, DAS"},
    {&TrainingMenuController::FullSurrS17, &TrainingMenuController::FullSplitNoDAS,
     &TrainingMenuController::FullDoubleS17, &TrainingMenuController::FullStandS17,
     "Full Chart\nS17, No DAS"},
};
}  // namespace

// A setting that is absent leaves its member as it was, and names outside the table are passed
// over here. The values are stored unchecked; findChartObjects tests them later, so it has to run
// after this.
void TrainingMenuController::configure(const engine::Settings& settings) {
  for (const PictureField& p : kPictureFields)
    if (auto it = settings.find(p.name); it != settings.end()) this->*p.field = it->second;
}

void TrainingMenuController::findChartObjects() {
  ChartOptionsLayout = engine::require("ChartOptionsLayout");
  ChartDisplayLayout = engine::require("ChartDisplayLayout");
  LegendDisplay = engine::require("LegendDisplay");
  BSChartDisplay = engine::require("BSChartDisplay");
  // The picture is drawn by an image on this object, and ViewChartButtonPress skips setting it
  // when there is none. Reporting it here makes that visible at lookup time, and the null test
  // comes first because get is called through the reference.
  if (BSChartDisplay && !BSChartDisplay->get<engine::Image>())
    engine::reportMissing("the image of BSChartDisplay");
  H17YesButton = engine::require<engine::Button>("H17YesButton");
  H17NoButton = engine::require<engine::Button>("H17NoButton");
  DASYesButton = engine::require<engine::Button>("DASYesButton");
  DASNoButton = engine::require<engine::Button>("DASNoButton");
  LSYesButton = engine::require<engine::Button>("LSYesButton");
  LSNoButton = engine::require<engine::Button>("LSNoButton");
  Decks4Button = engine::require<engine::Button>("Decks4Button");
  Decks2Button = engine::require<engine::Button>("Decks2Button");

  IndexChartsDisplay = engine::require("IndexChartsDisplay");
  IndexChartViewDisplay = engine::require("IndexChartViewDisplay");
  Top22ChartsDisplay = engine::require("Top22ChartsDisplay");
  FullChartsDisplay = engine::require("FullChartsDisplay");
  SurrendersDisplay = engine::require("SurrendersDisplay");
  SplitsDisplay = engine::require("SplitsDisplay");
  DoublesDisplay = engine::require("DoublesDisplay");
  StandsDisplay = engine::require("StandsDisplay");
  fullChartHelpDisplay = engine::require("fullChartHelpDisplay");
  Top22Img = engine::require<engine::Image>("Top22Img");
  SurrendersImg = engine::require<engine::Image>("SurrendersImg");
  SplitsImg = engine::require<engine::Image>("SplitsImg");
  DoublesImg = engine::require<engine::Image>("DoublesImg");
  StandsImg = engine::require<engine::Image>("StandsImg");
  FullChartDescription = engine::require<engine::Text>("FullChartDescription");
  FullSurrBtn = engine::require<engine::Button>("FullSurrBtn");
  FullSplitBtn = engine::require<engine::Button>("FullSplitBtn");
  FullDoubleBtn = engine::require<engine::Button>("FullDoubleBtn");
  FullStandBtn = engine::require<engine::Button>("FullStandBtn");

  // A chart that names no picture, or one the app does not draw, would show an empty frame.
  for (const PictureField& p : kPictureFields) {
    // An empty name is reported without asking the picture store. The message gives both the
    // picture and the setting, since several settings may name the same picture.
    const std::string& picture = this->*p.field;
    if (picture.empty() || !engine::pictures().has(picture))
      engine::reportMissing(std::string("picture '") + picture + "' for setting " + p.name +
                            " of TrainingMenuController");
  }
}

void TrainingMenuController::BasicStrategyChartsPress() {
  playSwitch();
  menu = "chartoptions";
  showBasicStrategy(false);
  // The chart's sheet is canvas-sized and the chart is anchored at its bottom-left corner, so
  // the canvas's top-right corner in its own coordinates puts the chart's centre on the sheet's.
  const engine::Vec2 canvas = canvasRect->size;
  // On a canvas of 1920 by 1080 this gives (960, 540). It is worked out on each opening, so it
  // follows the canvas's current size.
  BSChartDisplay->localPosition = {canvas.x / 2, canvas.y / 2, 0};
  ChartOptionsLayout->localPosition = training_places::kShown;  // the canvas's centre
}

// Each case changes the rule and its pair of buttons together, so the lit button matches the rule.
// The chart picture is not touched here: the choice takes effect when ViewChartButtonPress reads
// the four rules. Any other number plays the sound and changes nothing.
void TrainingMenuController::ChartOptionsMenuButtonPress(int num) {
  playSwitch();
  switch (num) {
    case 1:
      H17 = true;
      choose(H17YesButton, H17NoButton);
      break;
    case 2:
      H17 = false;
      choose(H17NoButton, H17YesButton);
      break;
    case 3:
      DAS = true;
      choose(DASYesButton, DASNoButton);
      break;
    case 4:
      DAS = false;
      choose(DASNoButton, DASYesButton);
      break;
    case 5:
      LS = true;
      choose(LSYesButton, LSNoButton);
      break;
    case 6:
      LS = false;
      choose(LSNoButton, LSYesButton);
      break;
    // The deck pair runs the other way from the rest of the options: the lower number is two decks
    // and the higher one four.
    case 7:
      Decks = 2;
      choose(Decks2Button, Decks4Button);
      break;
    case 8:
      Decks = 4;
      choose(Decks4Button, Decks2Button);
      break;
    default:
      break;
  }
}

// Builds the setting name from the four rules and looks it up in the table. Two decks, H17 true,
// DAS false and LS true give "Decks2_H17_NoDAS_Surrender". The result refers to a member of this
// component, not to the local name, so it stays valid after the return.
const std::string& TrainingMenuController::chosenChartPicture() const {
  // The first part is made a std::string because two character pointers cannot be joined with +.
  // Any deck count but 4, including the initial 0, takes the "Decks2_" prefix.
  const std::string name = std::string(Decks == 4 ? "" : "Decks2_") + (H17 ? "H17" : "S17") +
                           (DAS ? "_DAS" : "_NoDAS") + (LS ? "_Surrender" : "_NoSurrender");
  for (const PictureField& p : kPictureFields)
    if (name == p.name) return this->*p.field;
  return H17_DAS_NoSurrender;  // not reached: every option set names a field
}

void TrainingMenuController::ViewChartButtonPress() {
  playSwitch();
  showBasicStrategy(false);
  menu = "displayingchart";
  // The picture is set before the sheet is moved into place, so the sheet appears with the chart
  // for the current rules.
  if (auto* image = BSChartDisplay->get<engine::Image>()) image->picture = chosenChartPicture();
  ChartOptionsLayout->setPosition(training_places::kChartHidden);
  ChartDisplayLayout->localPosition = training_places::kShown;
  // Parking the legend makes each chart open without it, even if it was left open over the
  // previous one. In these functions kShown is assigned to localPosition and kChartHidden goes
  // through setPosition; keep each constant with its own way of placing.
  LegendDisplay->setPosition(training_places::kChartHidden);
}

// The legend is laid out without changing menu, so the player's place is still the displayed
// chart.
void TrainingMenuController::ViewLegendButtonPress() {
  playSwitch();
  LegendDisplay->localPosition = training_places::kShown;
}

void TrainingMenuController::LegendCloseButtonPress() {
  playSwitch();
  LegendDisplay->setPosition(training_places::kChartHidden);
}

void TrainingMenuController::IndexChartsGuidePress() {
  playSwitch();
  menu = "indexchartsguide";
  IndexChartsDisplay->setActive(true);
  showCardCounting(false);
}

void TrainingMenuController::IndexChartBtnPress(int num) {
  playSwitch();
  IndexChartViewDisplay->setActive(true);
  // Both branches set both displays, so the viewer never shows the top-22 picture and the full
  // chart together, whichever was open before.
  if (num == 0 || num == 1) {
    Top22ChartsDisplay->setActive(true);
    FullChartsDisplay->setActive(false);
    Top22Img->picture = num == 0 ? Top22H17Sprite : Top22S17Sprite;
  } else if (num >= 2 && num <= 5) {
    // Numbers 2 to 5 become entries 0 to 3: 4, for example, takes entry 2, "S17, DAS". The range
    // test above keeps the index inside the table.
    const FullChart& chart = kFullCharts[num - 2];
    Top22ChartsDisplay->setActive(false);
    FullChartsDisplay->setActive(true);
    // Without this, a newly opened chart would come up on the tab last used for another chart.
    resetFullChartsDisplay();
    SurrendersImg->picture = this->*chart.surrenders;
    SplitsImg->picture = this->*chart.splits;
    DoublesImg->picture = this->*chart.doubles;
    StandsImg->picture = this->*chart.stands;
    FullChartDescription->text = chart.title;
  }
}

void TrainingMenuController::resetFullChartsDisplay() { showFullChartTab(0); }

void TrainingMenuController::FullChartBtnPress(int num) {
  playSwitch();
  // Numbers outside 0 to 2 are folded into 3 because showFullChartTab matches exact values and
  // would hide all four tabs for, say, 7.
  showFullChartTab(num >= 0 && num <= 2 ? num : 3);
}

// Expects 0 to 3. Each panel and its button use the same comparison, so the lit button names the
// tab on screen. It plays no sound, which lets resetFullChartsDisplay use it while a chart opens
// without a second click.
void TrainingMenuController::showFullChartTab(int tab) {
  SurrendersDisplay->setActive(tab == 0);
  SplitsDisplay->setActive(tab == 1);
  DoublesDisplay->setActive(tab == 2);
  StandsDisplay->setActive(tab == 3);
  buttonSwitch(FullSurrBtn, tab == 0);
  buttonSwitch(FullSplitBtn, tab == 1);
  buttonSwitch(FullDoubleBtn, tab == 2);
  buttonSwitch(FullStandBtn, tab == 3);
}

void TrainingMenuController::IndexChartCloseBtnPress() {
  playSwitch();
  // Closing hides just the viewer. The chart chooser was left active underneath and menu still
  // reads "indexchartsguide", so the player is back at the six charts.
  IndexChartViewDisplay->setActive(false);
}

void TrainingMenuController::FullChartHelpBtnPress() {
  playSwitch();
  // The help has its own switch, so the chart's tab and pictures are the same when it closes.
  fullChartHelpDisplay->setActive(true);
}

void TrainingMenuController::FullChartHelpCloseBtnPress() {
  playSwitch();
  fullChartHelpDisplay->setActive(false);
}
