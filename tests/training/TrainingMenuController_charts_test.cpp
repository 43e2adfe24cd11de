// The chart viewers: the strategy chart picker with its four options, the picture for each rule
// set and its size on the screen, and the index charts with their tabs and help.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "table/StrategyChartPictures.h"
#include "training/TrainingMenuFixture.h"

namespace {

// Opens the training menu's chart screens in the loaded scene and checks which picture, size,
// panel, button state and sound each press leaves behind. The strategy picker keeps its options in
// the controller and changes the picture only at the view press, while the index charts fill a
// viewer whose panels and tabs are switched on and off. Both openers load the scene anew and clear
// the played sounds, so a sound list holds just the test's own presses. Clicks go through the
// scene's buttons; direct handler calls are used where a button could not be pressed or has no
// such number.
class TrainingMenuChartsTest : public testing_support::TrainingMenuFixture {
 protected:
  // Take menu() after this call and not before: the scene load brings a fresh controller with
  // default options.
  void openPicker() {
    openTrainingMenu("basicstrategy");
    steps({"click BasicStrategyChartsPress"});
    // openTrainingMenu has cleared the list already; this second clear drops what the press that
    // opens the picker played.
    audio->played.clear();
  }
  void openIndexCharts() {
    openTrainingMenu("cardcounting");
    steps({"click IndexChartsGuidePress"});
    audio->played.clear();
  }
  // Reads the image on the display and not the option fields, so it tells what was last viewed
  // even when the options have changed since.
  [[nodiscard]] std::string chartShown() const {
    return menu().BSChartDisplay->get<engine::Image>()->picture;
  }
  /// Chosen: not pressable and drawn white; not chosen: pressable and grey.
  static void expectChosen(const engine::Ref<engine::Button>& button, bool chosen) {
    // The object's name goes into the message because callers loop over several buttons.
    EXPECT_EQ(button->interactable, !chosen) << button->object().name();
    const engine::Color colour = chosen ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(button->object().get<engine::Image>()->color, colour) << button->object().name();
  }
};

TEST_F(TrainingMenuChartsTest, EveryRuleSetShowsItsOwnChart) {
  struct Case {
    bool h17, das, ls;
    int decks;
    const char* picture;
  };
  // All 16 combinations of the four options. For {false, true, false, 2} the loop presses 2, 3, 6
  // and 7 and expects Chart_DD_S17_DAS_NoSurr.
  const Case cases[] = {
      {true, true, true, 4, "Chart_H17_DAS_Surr"},
      {true, true, false, 4, "Chart_H17_DAS_NoSurr"},
      {true, false, true, 4, "Chart_H17_NoDAS_Surr"},
      {true, false, false, 4, "Chart_H17_NoDAS_NoSurr"},
      {false, true, true, 4, "Chart_S17_DAS_Surr"},
      {false, true, false, 4, "Chart_S17_DAS_NoSurr"},
      {false, false, true, 4, "Chart_S17_NoDAS_Surr"},
      {false, false, false, 4, "Chart_S17_NoDAS_NoSurr"},
      {true, true, true, 2, "Chart_DD_H17_DAS_Surr"},
      {true, true, false, 2, "Chart_DD_H17_DAS_NoSurr"},
      {true, false, true, 2, "Chart_DD_H17_NoDAS_Surr"},
      {true, false, false, 2, "Chart_DD_H17_NoDAS_NoSurr"},
      {false, true, true, 2, "Chart_DD_S17_DAS_Surr"},
      {false, true, false, 2, "Chart_DD_S17_DAS_NoSurr"},
      {false, false, true, 2, "Chart_DD_S17_NoDAS_Surr"},
      {false, false, false, 2, "Chart_DD_S17_NoDAS_NoSurr"},
  };
  openPicker();
  TrainingMenuController& m = menu();
  // The options carry over from one case to the next, so each case sets all four. The handlers are
  // called directly because a case often repeats an option already chosen, and that option's
  // button cannot be pressed.
  for (const Case& c : cases) {
    m.ChartOptionsMenuButtonPress(c.h17 ? 1 : 2);
    m.ChartOptionsMenuButtonPress(c.das ? 3 : 4);
    m.ChartOptionsMenuButtonPress(c.ls ? 5 : 6);
    m.ChartOptionsMenuButtonPress(c.decks == 2 ? 7 : 8);
    m.ViewChartButtonPress();
    EXPECT_EQ(chartShown(), c.picture);
    // Returns from the chart to the picker, as a player would before choosing the next rule set.
    m.BackButtonPress();
  }
  // Any deck number but 4 is the two-deck chart.
  m.Decks = 6;
  // The last case left S17, no DAS and no surrender in place, so only the deck part of the name is
  // decided by the 6. The field is set by hand since the buttons give just 2 or 4.
  m.ViewChartButtonPress();
  EXPECT_EQ(chartShown(), "Chart_DD_S17_NoDAS_NoSurr");
}

TEST_F(TrainingMenuChartsTest, TheSceneStartsOnTheDefaultsAndViewingThemShowsH17DasNoSurrender) {
  openPicker();
  const TrainingMenuController& m = menu();
  EXPECT_TRUE(m.H17);
  EXPECT_TRUE(m.DAS);
  EXPECT_FALSE(m.LS);
  EXPECT_EQ(m.Decks, 4);
  // One option of each pair is chosen, and the loop after this one covers the four partners.
  for (const auto& b : {m.H17YesButton, m.DASYesButton, m.LSNoButton, m.Decks4Button}) expectChosen(b, true);
  for (const auto& b : {m.H17NoButton, m.DASNoButton, m.LSYesButton, m.Decks2Button}) expectChosen(b, false);
  steps({"click ViewChartButtonPress"});
  EXPECT_EQ(chartShown(), "Chart_H17_DAS_NoSurr");
  EXPECT_EQ(audio->played, Strings{"switch"});
}

// Odd and even numbers form pairs: 1 and 2 set H17, 3 and 4 DAS, 5 and 6 LS, 7 and 8 the decks.
// From the defaults only 2, 4, 5 and 7 are pressable, which is why the first round uses them.
TEST_F(TrainingMenuChartsTest, EachOptionButtonSetsItsRuleAndMarksItsPair) {
  openPicker();
  TrainingMenuController& m = menu();
  // The player's presses, through the scene: each option's other button, then back again.
  steps({"click ChartOptionsMenuButtonPress 2", "click ChartOptionsMenuButtonPress 4",
         "click ChartOptionsMenuButtonPress 5", "click ChartOptionsMenuButtonPress 7"});
  EXPECT_FALSE(m.H17);
  EXPECT_FALSE(m.DAS);
  EXPECT_TRUE(m.LS);
  EXPECT_EQ(m.Decks, 2);
  for (const auto& b : {m.H17NoButton, m.DASNoButton, m.LSYesButton, m.Decks2Button}) expectChosen(b, true);
  for (const auto& b : {m.H17YesButton, m.DASYesButton, m.LSNoButton, m.Decks4Button}) expectChosen(b, false);
  steps({"click ChartOptionsMenuButtonPress 1", "click ChartOptionsMenuButtonPress 3",
         "click ChartOptionsMenuButtonPress 6", "click ChartOptionsMenuButtonPress 8"});
  EXPECT_TRUE(m.H17);
  EXPECT_TRUE(m.DAS);
  EXPECT_FALSE(m.LS);
  EXPECT_EQ(m.Decks, 4);
  // Four presses away from the defaults and four back make eight sounds.
  EXPECT_EQ(audio->played, Strings(8, "switch"));

  audio->played.clear();
  // Numbers outside 1 to 8 change no option but still sound, hence three more entries. No button
  // sends them, so the handler is called directly.
  for (int num : {0, 9, -1}) m.ChartOptionsMenuButtonPress(num);
  EXPECT_TRUE(m.H17);
  EXPECT_TRUE(m.DAS);
  EXPECT_FALSE(m.LS);
  EXPECT_EQ(m.Decks, 4);
  expectChosen(m.H17YesButton, true);
  EXPECT_EQ(audio->played, Strings(3, "switch"));
}

// Pressing an option only stores it; the picture is chosen when the view button is pressed.
TEST_F(TrainingMenuChartsTest, OptionsChangedAfterViewingWaitForTheViewButton) {
  openPicker();
  steps({"click ViewChartButtonPress", "press BackButton", "click ChartOptionsMenuButtonPress 2"});
  EXPECT_EQ(menu().menu, "chartoptions");
  // H17 is already off here, yet the display still holds the picture of the earlier view.
  EXPECT_EQ(chartShown(), "Chart_H17_DAS_NoSurr");
  steps({"click ViewChartButtonPress"});
  EXPECT_EQ(chartShown(), "Chart_S17_DAS_NoSurr");
}

TEST_F(TrainingMenuChartsTest, TheOptionsLastUntilTheSceneLoadsAgain) {
  openPicker();
  // Leaving the picker and coming back within one scene keeps the surrender option.
  steps({"click ChartOptionsMenuButtonPress 5", "press BackButton", "click BasicStrategyChartsPress"});
  EXPECT_TRUE(menu().LS);
  openTrainingMenu("basicstrategy");
  EXPECT_FALSE(menu().LS);
}

// The chart fills the screen turned a quarter: its width follows the canvas's height and its
// height the canvas's width, and its centre lands on the screen's, whatever the screen's shape.
TEST_F(TrainingMenuChartsTest, TheChartIsSizedWithCrossedAxesAndCentredOnItsSheet) {
  // The canvas keeps a height of 1440 and takes its width from the screen's shape: 2400 x 1080 is
  // scaled by 1440 / 1080, giving 3200 x 1440.
  struct Case {
    int width, height;
    engine::Vec2 canvas;
  };
  for (const Case& c :
       {Case{2560, 1440, {2560, 1440}}, Case{1280, 720, {2560, 1440}}, Case{2400, 1080, {3200, 1440}}}) {
    SCOPED_TRACE(c.width);
    // The screen must be set before openPicker, whose scene load lays the menu out for it.
    engine->platformServices.info.screenWidth = c.width;
    engine->platformServices.info.screenHeight = c.height;
    openPicker();
    const TrainingMenuController& m = menu();
    EXPECT_EQ(m.canvasRect->size.x, c.canvas.x);
    EXPECT_EQ(m.canvasRect->size.y, c.canvas.y);
    // For the 3200 x 1440 canvas the chart is 1365 wide and 3125 high, 75 less than the crossed
    // canvas side each way.
    EXPECT_EQ(m.BSChartDisplay->size.x, c.canvas.y - 75);
    EXPECT_EQ(m.BSChartDisplay->size.y, c.canvas.x - 75);
    EXPECT_EQ(m.BSChartDisplay->localPosition, (engine::Vec3{c.canvas.x / 2, c.canvas.y / 2, 0}));
    EXPECT_TRUE(placed(m.ChartOptionsLayout));
    steps({"click ViewChartButtonPress"});
    // The sheet lies below the screen's centre, leaving the top row to Back and Legend.
    const engine::Object& sheet = *m.BSChartDisplay->parent();
    const engine::Vec3 centre = m.BSChartDisplay->position();
    EXPECT_EQ(sheet.size.x, c.canvas.x);
    EXPECT_EQ(sheet.size.y, c.canvas.y);
    // World positions are in screen pixels while sizes are in canvas units: on the 1280 screen the
    // centre lies at x 640 although the canvas is 2560 wide. Scaling can round, so these are
    // compared as near floats.
    EXPECT_FLOAT_EQ(centre.x, sheet.position().x);
    EXPECT_FLOAT_EQ(centre.y, sheet.position().y);
    EXPECT_FLOAT_EQ(centre.x, static_cast<float>(c.width) / 2);
    // World y grows upwards, so a smaller y is lower on the screen.
    EXPECT_LT(centre.y, static_cast<float>(c.height) / 2);
  }
}

TEST_F(TrainingMenuChartsTest, TheLegendOpensOverTheChartAndTheViewButtonPutsItAway) {
  openPicker();
  TrainingMenuController& m = menu();
  steps({"click ViewChartButtonPress"});
  EXPECT_EQ(m.menu, "displayingchart");
  // These panels are hidden by moving them to a far corner, so the check compares the world
  // position and not the active flag.
  EXPECT_TRUE(hiddenAt(m.ChartOptionsLayout, kChartHidden));
  EXPECT_TRUE(placed(m.ChartDisplayLayout));
  EXPECT_TRUE(hiddenAt(m.LegendDisplay, kChartHidden));
  steps({"click ViewLegendButtonPress"});
  EXPECT_TRUE(placed(m.LegendDisplay));
  // The legend every chart of the app shares, drawn from the same action styles.
  EXPECT_EQ(engine::require<engine::Image>("LegendImage")->picture, kChartLegendPicture);
  steps({"click LegendCloseButtonPress", "click ViewLegendButtonPress"});
  // Back leaves the legend where it is; the next view puts it away.
  steps({"press BackButton"});
  // Only the local position is compared, because placed would also require the panel to be active
  // in the hierarchy.
  EXPECT_EQ(m.LegendDisplay->localPosition, (engine::Vec3{0, 0, 0}));
  steps({"click ViewChartButtonPress"});
  EXPECT_TRUE(hiddenAt(m.LegendDisplay, kChartHidden));
  // View, open legend, close and open again give four switch sounds, Back gives the button sound
  // and the second view the last switch.
  EXPECT_EQ(audio->played, (Strings{"switch", "switch", "switch", "switch", "button", "switch"}));
}

// The page uses a menu key ending in "guide" like the real guides, but the guide flag stays off
// and the guide panel stays in its hidden corner.
TEST_F(TrainingMenuChartsTest, TheIndexChartsOpenWithoutAGuide) {
  openIndexCharts();
  const TrainingMenuController& m = menu();
  EXPECT_EQ(m.menu, "indexchartsguide");
  // This display is switched by its active flag, unlike the panels that are moved off the screen.
  EXPECT_TRUE(m.IndexChartsDisplay->activeSelf());
  EXPECT_FALSE(placed(m.CardCountingDisplay));
  EXPECT_FALSE(m.displayingGuide);
  EXPECT_TRUE(hiddenAt(m.GuideLayout, kMenuHidden));
  EXPECT_FALSE(m.IndexChartViewDisplay->activeSelf());
}

TEST_F(TrainingMenuChartsTest, EachIndexChartShowsItsPicturesAndTitle) {
  struct Case {
    int num;
    bool top22;
    Strings pictures;  // top 22: its picture; full: surrenders, splits, doubles, stands
    // Null for the top 22 charts, whose branch compares no title.
    const char* title;
  };
  // In the full charts, No DAS swaps only the splits picture and S17 swaps the other three, so
  // chart 5 differs from chart 2 in all four.
  const std::vector<Case> cases{
      {0, true, {"Top22_H17"}, nullptr},
      {1, true, {"Top22_S17"}, nullptr},
      {2, false, {"Full_Surrenders", "Full_Splits", "Full_Doubles", "Full_Stands"}, "Full Chart\nH17, DAS"},
      {3,
       false,
       {"Full_Surrenders", "Full_NoDAS_Splits", "Full_Doubles", "Full_Stands"},
       "Full Chart\nH17, No DAS"},
      {4,
       false,
       {"Full_S17_Surrenders", "Full_Splits", "Full_S17_Doubles", "Full_S17_Stands"},
       "Full Chart\nS17, DAS"},
      {5,
       false,
       {"Full_S17_Surrenders", "Full_NoDAS_Splits", "Full_S17_Doubles", "Full_S17_Stands"},
       "Full Chart\nS17, No DAS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    openIndexCharts();
    TrainingMenuController& m = menu();
    // A marker text, so that a top 22 chart can be seen to leave the full chart's title alone.
    m.FullChartDescription->text = "before";
    steps({"click IndexChartBtnPress " + std::to_string(c.num)});
    EXPECT_TRUE(m.IndexChartViewDisplay->activeSelf());
    EXPECT_EQ(m.Top22ChartsDisplay->activeSelf(), c.top22);
    EXPECT_EQ(m.FullChartsDisplay->activeSelf(), !c.top22);
    if (c.top22) {
      EXPECT_EQ(m.Top22Img->picture, c.pictures[0]);
      EXPECT_EQ(m.FullChartDescription->text, "before");
    } else {
      // The outer parentheses keep the commas of the braced list from splitting the macro's
      // arguments.
      EXPECT_EQ((Strings{m.SurrendersImg->picture, m.SplitsImg->picture, m.DoublesImg->picture,
                         m.StandsImg->picture}),
                c.pictures);
      EXPECT_EQ(m.FullChartDescription->text, c.title);
      EXPECT_TRUE(m.SurrendersDisplay->activeSelf());
    }
    EXPECT_EQ(audio->played, Strings{"switch"});
  }
}

TEST_F(TrainingMenuChartsTest, AnIndexChartNumberOutsideTheSixOpensTheViewerAsItWas) {
  openIndexCharts();
  TrainingMenuController& m = menu();
  // Chart 3 is opened and closed first so that the viewer holds known contents, which 6 and -1
  // must then show unchanged.
  m.IndexChartBtnPress(3);
  m.IndexChartCloseBtnPress();
  for (int num : {6, -1}) {
    m.IndexChartBtnPress(num);
    EXPECT_TRUE(m.IndexChartViewDisplay->activeSelf());
    EXPECT_TRUE(m.FullChartsDisplay->activeSelf());
    EXPECT_EQ(m.SplitsImg->picture, "Full_NoDAS_Splits");
    EXPECT_EQ(m.FullChartDescription->text, "Full Chart\nH17, No DAS");
  }
}

TEST_F(TrainingMenuChartsTest, TheTabsShowOnePanelEachAndANewFullChartOpensOnSurrenders) {
  struct Case {
    int num;
    int tab;
  };
  openIndexCharts();
  TrainingMenuController& m = menu();
  steps({"click IndexChartBtnPress 2"});
  // Both lists are in tab order, so the index t names the same tab in each.
  const std::vector<engine::Ref<engine::Object>> panels{m.SurrendersDisplay, m.SplitsDisplay,
                                                        m.DoublesDisplay, m.StandsDisplay};
  const std::vector<engine::Ref<engine::Button>> buttons{m.FullSurrBtn, m.FullSplitBtn, m.FullDoubleBtn,
                                                         m.FullStandBtn};
  // Tab 0 is open at the start, so the first press is 1 and 0 comes back after 3. Numbers without
  // a tab fall to Stands: 7 moves from tab 0 to tab 3, and -1 stays there.
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 0}, Case{7, 3}, Case{-1, 3}}) {
    SCOPED_TRACE(c.num);
    m.FullChartBtnPress(c.num);
    for (int t = 0; t < 4; ++t) {
      EXPECT_EQ(panels[static_cast<std::size_t>(t)]->activeSelf(), t == c.tab) << t;
      expectChosen(buttons[static_cast<std::size_t>(t)], t == c.tab);
    }
  }
  // The loop ends on Stands, so finding Surrenders open afterwards shows that opening a chart
  // resets the tab.
  steps({"click IndexChartCloseBtnPress", "click IndexChartBtnPress 3"});
  EXPECT_TRUE(m.SurrendersDisplay->activeSelf());
  EXPECT_FALSE(m.StandsDisplay->activeSelf());
  expectChosen(m.FullSurrBtn, true);
  expectChosen(m.FullStandBtn, false);
}

TEST_F(TrainingMenuChartsTest, TheViewerAndHelpCloseAndBackLeavesThemAsTheyAre) {
  openIndexCharts();
  TrainingMenuController& m = menu();
  steps({"click IndexChartBtnPress 4", "click FullChartHelpBtnPress"});
  EXPECT_TRUE(m.fullChartHelpDisplay->activeSelf());
  steps({"click FullChartHelpCloseBtnPress"});
  EXPECT_FALSE(m.fullChartHelpDisplay->activeSelf());
  steps({"click FullChartHelpBtnPress", "press BackButton"});
  EXPECT_EQ(m.menu, "counting");
  EXPECT_FALSE(m.IndexChartsDisplay->activeSelf());
  // activeSelf is the object's own flag, which stays true while an inactive parent hides it.
  EXPECT_TRUE(m.IndexChartViewDisplay->activeSelf()) << "back closes no panel of the display";
  EXPECT_TRUE(m.fullChartHelpDisplay->activeSelf());
  // Neither the chart nor its help is opened again here; both close buttons can be pressed because
  // the panels come back with the display.
  steps({"click IndexChartsGuidePress", "click FullChartHelpCloseBtnPress", "click IndexChartCloseBtnPress"});
  EXPECT_FALSE(m.IndexChartViewDisplay->activeSelf());
  EXPECT_EQ(audio->played,
            (Strings{"switch", "switch", "switch", "switch", "button", "switch", "switch", "switch"}));
}
}  // namespace
