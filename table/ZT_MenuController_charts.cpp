// The strategy-chart and index-chart viewers of the table: opened from the practice bar or from
// an options panel, to which they return when closed.
#include <algorithm>
#include <array>

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"

namespace {
void play(const char* clip) { SoundController::soundController->PlayClip(clip); }

// The chart pictures by chart option, with late surrender and without.
constexpr std::array<std::array<const char*, 2>, 8> kStrategyCharts{{
    {"Chart_H17_DAS_Surr", "Chart_H17_DAS_NoSurr"},
    {"Chart_H17_NoDAS_Surr", "Chart_H17_NoDAS_NoSurr"},
    {"Chart_S17_DAS_Surr", "Chart_S17_DAS_NoSurr"},
    {"Chart_S17_NoDAS_Surr", "Chart_S17_NoDAS_NoSurr"},
    {"Chart_DD_H17_DAS_Surr", "Chart_DD_H17_DAS_NoSurr"},
    {"Chart_DD_H17_NoDAS_Surr", "Chart_DD_H17_NoDAS_NoSurr"},
    {"Chart_DD_S17_DAS_Surr", "Chart_DD_S17_DAS_NoSurr"},
    {"Chart_DD_S17_NoDAS_Surr", "Chart_DD_S17_NoDAS_NoSurr"},
}};

/// The full index chart's title and its four tabs' pictures for index sets 3 to 6.
struct FullChart {
  // Pictures depend on two rules here: the S17 sets swap the doubles, surrenders and stands, while
  // the sets without DAS swap just the splits. That is why Full_Splits appears in two rows.
  const char* title;
  const char* doubles;
  const char* surrenders;
  const char* stands;
  const char* splits;
};
// Row order follows indicesToUse from 3 upward, so set 5 reads row 2, "Full No DAS". Reordering
// the rows means changing SetupIndexChartDisplay and the option texts of the practice panel as
// well.
constexpr std::array<FullChart, 4> kFullCharts{{
    {"Full", "Full_Doubles", "Full_Surrenders", "Full_Stands", "Full_Splits"},
    {"Full S17", "Full_S17_Doubles", "Full_S17_Surrenders", "Full_S17_Stands", "Full_Splits"},
    {"Full No DAS", "Full_Doubles", "Full_Surrenders", "Full_Stands", "Full_NoDAS_Splits"},
    {"Full S17/NoDAS", "Full_S17_Doubles", "Full_S17_Surrenders", "Full_S17_Stands", "Full_NoDAS_Splits"},
}};
}  // namespace

// Returns null for an option outside 0 to 7, so callers must test the result. Option 3 without
// surrender reads row 3, column 1: Chart_S17_NoDAS_NoSurr.
const char* ZT_MenuController::strategyChartPicture(int chartOption, bool surrender) {
  if (chartOption < 0 || chartOption > 7) return nullptr;
  return kStrategyCharts[static_cast<std::size_t>(chartOption)][surrender ? 0 : 1];
}

void ZT_MenuController::SetupStrategyChart() {
  const char* picture =
      strategyChartPicture(BSChartOption, ZT_MainController::main->tableConditions.Surrender);
  // With no matching chart the picture shown before stays in place.
  if (picture) BSChartImg->picture = picture;
}

// Leaves BSChartCloseBackToOptions alone: it is false unless an options panel opened the chart, so
// closing from here goes back to the table.
void ZT_MenuController::StrategyChartBtnPress() {
  play("button");
  menuOpen = true;
  menuBG->setActive(true);
  StrategyChartDisplay->setActive(true);
  SetupStrategyChart();
}

// Swaps one panel for the other. The background and menuOpen were set when the options panel
// opened and stay as they are, and the flag tells the close button to bring that panel back.
void ZT_MenuController::openStrategyChartFrom(const engine::Ref<engine::Object>& panel) {
  panel->setActive(false);
  StrategyChartDisplay->setActive(true);
  BSChartCloseBackToOptions = true;
  SetupStrategyChart();
}

// The buttons inside the open chart: 0, 1 and 2 jump to fixed scroll positions, so 1 goes to 0.44,
// and any other number opens the legend.
void ZT_MenuController::StrategyChartBtnPress(int num) {
  play("switch");
  if (num >= 0 && num <= 2)
    BSChartScrollView->setVerticalNormalizedPosition(num == 0 ? 0.89f : num == 1 ? 0.44f : 0.0f);
  else
    BSChartLegendDisplay->setActive(true);
}

void ZT_MenuController::LegendCloseBtnPress() {
  play("switch");
  BSChartLegendDisplay->setActive(false);
}

void ZT_MenuController::StrategyChartCloseBtnPress() {
  play("button");
  StrategyChartDisplay->setActive(false);
  // The play mode decides which options panel comes back. The early return keeps menuOpen and the
  // background on, because a panel is still showing.
  if (BSChartCloseBackToOptions) {
    (ZT_MainController::main->PlayMode == PlayModeCCTraining ? CCTrainingOptionsDisplay
                                                             : BSTrainingOptionsDisplay)
        ->setActive(true);
    // Cleared so that the next chart opened straight from the table closes to the table.
    BSChartCloseBackToOptions = false;
    return;
  }
  menuBG->setActive(false);
  menuOpen = false;
}

void ZT_MenuController::SetupIndexChartDisplay() {
  // Sets 1 and 2 share one panel and differ in picture, while 3 and up use the tabbed panel. Set 0
  // matches neither branch and changes no picture.
  if (indicesToUse == 1 || indicesToUse == 2) {
    Top22ChartDisplay->setActive(true);
    FullChartDisplay->setActive(false);
    Top22Img->picture = indicesToUse == 1 ? "Top22_H17" : "Top22_S17";
  } else if (indicesToUse >= 3) {
    Top22ChartDisplay->setActive(false);
    FullChartDisplay->setActive(true);
    // Capped at 6 before the offset so the row stays within the four: set 4 gives row 1, and 8
    // would give row 3.
    const FullChart& chart = kFullCharts[static_cast<std::size_t>(std::min(indicesToUse, 6) - 3)];
    Full_ChartDescriptionTxt->text = chart.title;
    Full_DoublesImg->picture = chart.doubles;
    Full_SurrendersImg->picture = chart.surrenders;
    Full_StandsImg->picture = chart.stands;
    Full_SplitsImg->picture = chart.splits;
  }
  SetFullChartBtns();
}

void ZT_MenuController::SetFullChartBtns() {
  // Values other than 0, 1 and 2 fall to tab 3, the stands, so exactly one tab is shown whatever
  // number is stored.
  const int tab = Full_ChartShowing >= 0 && Full_ChartShowing <= 2 ? Full_ChartShowing : 3;
  // The order here is the tab number and must match the buttons array below, since one loop index
  // serves both.
  const std::array<const engine::Ref<engine::Object>*, 4> panels{&Full_SurrendersDisplay, &Full_SplitsDisplay,
                                                                 &Full_DoublesDisplay, &Full_StandsDisplay};
  const std::array<const engine::Ref<engine::Button>*, 4> buttons{&Full_SurrendersBtn, &Full_SplitsBtn,
                                                                  &Full_DoublesBtn, &Full_StandsBtn};
  for (std::size_t i = 0; i < panels.size(); ++i) {
    (*panels[i])->setActive(static_cast<int>(i) == tab);
    buttonSwitch(*buttons[i], static_cast<int>(i) == tab);
  }
}

void ZT_MenuController::FullIndexBtnPress(int num) {
  play("switch");
  Full_ChartShowing = num;
  SetFullChartBtns();
}

void ZT_MenuController::IndexChartBtnPress() {
  play("button");
  menuOpen = true;
  menuBG->setActive(true);
  IndexChartDisplay->setActive(true);
  SetupIndexChartDisplay();
}

void ZT_MenuController::IndexChartCloseBtnPress() {
  play("button");
  IndexChartDisplay->setActive(false);
  // The flag is set by the counting options panel, so the return goes there without asking for the
  // play mode.
  if (IndexChartCloseBackToOptions) {
    CCTrainingOptionsDisplay->setActive(true);
    IndexChartCloseBackToOptions = false;
    return;
  }
  menuOpen = false;
  menuBG->setActive(false);
}

void ZT_MenuController::fullChartHelpBtnPress() {
  play("switch");
  fullChartHelpDisplay->setActive(true);
}

void ZT_MenuController::fullChartHelpCloseBtnPress() {
  play("switch");
  fullChartHelpDisplay->setActive(false);
}
