// The training menu's navigation: the page it opens on, one level back from every place, and the
// launches of the practice modes and drills with the values they hand over.

#include "training/TrainingMenuController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "training/TrainingMenuFixture.h"

namespace {

// Checks the training menu as a set of places named by the controller's menu string: where it
// opens for a handed-over page, where each button and the back key lead, and what each launch
// leaves for the next scene. The page comes in through the app's trainingMenuToDisplay, which has
// to be set before scene 1 loads. Tests walk to a place with player presses and then compare the
// menu string with the panels, the sounds and the scene index, since all of these have to change
// together.
class TrainingMenuControllerTest : public testing_support::TrainingMenuFixture {};

TEST_F(TrainingMenuControllerTest, OpensOnTheAskedPageWithEverythingElsePutAway) {
  struct Case {
    const char* asked;
    const char* menu;
  };
  // The value handed over and the menu key are not the same word: cardcounting opens the place
  // called counting. The match is exact, so Types with a capital letter, like the empty text,
  // opens counting.
  for (const Case& c : {Case{"types", "types"}, Case{"basicstrategy", "basicstrategy"},
                        Case{"cardcounting", "counting"}, Case{"Types", "counting"}, Case{"", "counting"}}) {
    openTrainingMenu(c.asked);
    const TrainingMenuController& m = menu();
    const std::string menuName = c.menu;
    EXPECT_EQ(m.menu, menuName) << c.asked;
    // The chooser is switched on and off by its active flag, while the two menus are moved to and
    // from the parent's origin. That is why the checks differ.
    EXPECT_EQ(m.ChooseTrainingMenu->activeSelf(), menuName == "types") << c.asked;
    EXPECT_EQ(placed(m.CardCountingDisplay), menuName == "counting") << c.asked;
    EXPECT_EQ(placed(m.BasicStrategyDisplay), menuName == "basicstrategy") << c.asked;
    if (menuName != "counting") {
      EXPECT_TRUE(hiddenAt(m.CardCountingDisplay, kMenuHidden)) << c.asked;
    }
    EXPECT_TRUE(hiddenAt(m.GuideLayout, kMenuHidden)) << c.asked;
    EXPECT_TRUE(hiddenAt(m.ChartOptionsLayout, kChartHidden)) << c.asked;
    EXPECT_TRUE(hiddenAt(m.ChartDisplayLayout, kChartHidden)) << c.asked;
    EXPECT_FALSE(m.IndexChartsDisplay->activeSelf()) << c.asked;
    EXPECT_FALSE(m.displayingGuide) << c.asked;
    EXPECT_TRUE(m.guideList.empty()) << c.asked;
    EXPECT_EQ(app().trainingMenuToDisplay, c.asked) << "the menu only reads the value";
  }
}

TEST_F(TrainingMenuControllerTest, TheChooserLeadsToEitherMenu) {
  openTrainingMenu("types");
  steps({"click StartCountingPress"});
  EXPECT_EQ(menu().menu, "counting");
  EXPECT_TRUE(placed(menu().CardCountingDisplay));
  EXPECT_FALSE(menu().ChooseTrainingMenu->activeSelf());
  // Back from counting returns to the chooser, whose second button can be clicked only when it is
  // showing again.
  steps({"press BackButton", "click StartBasicStrategyPress"});
  EXPECT_EQ(menu().menu, "basicstrategy");
  EXPECT_TRUE(placed(menu().BasicStrategyDisplay));
  EXPECT_FALSE(placed(menu().CardCountingDisplay));
  EXPECT_EQ(audio->played, (Strings{"button", "button", "button"}));
}

// Every place of the menu, reached by the player's own presses, and where the back key leads.
TEST_F(TrainingMenuControllerTest, TheBackKeyGoesOneLevelUpFromEveryPlace) {
  // One place in the menu: its key, the page to open the scene with, the presses that lead there
  // and the key expected after one back press.
  struct Case {
    const char* state;
    const char* page;
    Strings way;
    const char* after;
  };
  const std::vector<Case> cases{
      {"counting", "cardcounting", {}, "types"},
      {"basicstrategy", "basicstrategy", {}, "types"},
      {"howtocountguide", "cardcounting", {"click CountingGuidePress"}, "counting"},
      {"findingatableguide", "cardcounting", {"click FindingATableGuidePress"}, "counting"},
      {"indexesguide", "cardcounting", {"click IndexGuidePress"}, "counting"},
      {"camouflageguide", "cardcounting", {"click CamouflageGuidePress"}, "counting"},
      {"ccstatisticsguide", "cardcounting", {"click CCStatisticsGuidePress"}, "counting"},
      {"indexchartsguide", "cardcounting", {"click IndexChartsGuidePress"}, "counting"},
      {"howtoplayguide", "basicstrategy", {"click HowToPlayGuidePress"}, "basicstrategy"},
      {"basicstrategyguide", "basicstrategy", {"click BasicStrategyGuidePress"}, "basicstrategy"},
      {"sidebetsguide", "basicstrategy", {"click SideBetsGuidePress"}, "basicstrategy"},
      {"rulevariationsguide", "basicstrategy", {"click RuleVariationsGuidePress"}, "basicstrategy"},
      {"bsstatisticsguide", "basicstrategy", {"click BSStatisticsGuidePress"}, "basicstrategy"},
      {"chartoptions", "basicstrategy", {"click BasicStrategyChartsPress"}, "basicstrategy"},
      {"displayingchart",
       "basicstrategy",
       {"click BasicStrategyChartsPress", "click ViewChartButtonPress"},
       "chartoptions"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    openTrainingMenu(c.page);
    steps(c.way);
    // Confirms that the presses arrived at the intended place, so a failure below is about the way
    // back and not the way in.
    ASSERT_EQ(menu().menu, c.state);
    audio->played.clear();
    // This goes through the key input, not the on-screen button, so it also covers the
    // controller's reading of the key.
    steps({"key escape"});
    const TrainingMenuController& m = menu();
    const std::string after = c.after;
    EXPECT_EQ(m.menu, after);
    EXPECT_EQ(audio->played, Strings{"button"});
    // Whatever the place was, one back press must leave no guide flag, guide panel or index chart
    // display behind.
    EXPECT_FALSE(m.displayingGuide);
    EXPECT_TRUE(hiddenAt(m.GuideLayout, kMenuHidden));
    EXPECT_FALSE(m.IndexChartsDisplay->activeSelf());
    EXPECT_EQ(m.ChooseTrainingMenu->activeSelf(), after == "types");
    EXPECT_EQ(placed(m.CardCountingDisplay), after == "counting");
    EXPECT_EQ(placed(m.BasicStrategyDisplay), after == "basicstrategy");
    // The options are in place only after stepping back from a picture. From every other place
    // both chart layouts must be at their hidden spot.
    EXPECT_EQ(placed(m.ChartOptionsLayout), after == "chartoptions");
    EXPECT_TRUE(hiddenAt(m.ChartDisplayLayout, kChartHidden));
    if (after != "chartoptions") {
      EXPECT_TRUE(hiddenAt(m.ChartOptionsLayout, kChartHidden));
    }
    // No place in the table leaves the training scene; only Back from the chooser does that.
    EXPECT_EQ(sceneIndex(), 1);
  }
}

TEST_F(TrainingMenuControllerTest, BackFromTheChooserIsTheStartMenuAndHandsNothingOver) {
  openTrainingMenu("types");
  // Both hand-off values are set to something recognisable after the scene has loaded, so any
  // write by the back press would show below.
  app().trainingMenuToDisplay = "cardcounting";
  app().playModeSetting = PlayModeCCTraining;
  steps({"key escape"});
  EXPECT_EQ(sceneIndex(), 0);
  EXPECT_EQ(app().trainingMenuToDisplay, "cardcounting");
  EXPECT_EQ(app().playModeSetting, PlayModeCCTraining);
  EXPECT_EQ(audio->played.front(), "button");
}

TEST_F(TrainingMenuControllerTest, BackInAPlaceOutsideTheMenuChangesNothingButTheGuideFlag) {
  openTrainingMenu("cardcounting");
  TrainingMenuController& m = menu();
  // No branch of the back press knows this key, so the place and the panels must stay. The guide
  // flag is set by hand to show that it is cleared whatever the key is.
  m.menu = "elsewhere";
  m.displayingGuide = true;
  m.BackButtonPress();
  run->frame();
  EXPECT_EQ(m.menu, "elsewhere");
  EXPECT_FALSE(m.displayingGuide);
  EXPECT_TRUE(placed(m.CardCountingDisplay));
  EXPECT_EQ(sceneIndex(), 1);
  EXPECT_EQ(audio->played, Strings{"button"});
}

// Goes through the whole climb without reloading, so each press starts from the state that the one
// before it left: picture, options, basic strategy, chooser, start menu.
TEST_F(TrainingMenuControllerTest, BackFromAChartPictureClimbsToTheStartMenuInFourPresses) {
  openTrainingMenu("basicstrategy");
  steps({"click BasicStrategyChartsPress", "click ViewChartButtonPress"});
  for (const char* expected : {"chartoptions", "basicstrategy", "types"}) {
    steps({"key escape"});
    EXPECT_EQ(menu().menu, expected);
  }
  steps({"key escape"});
  EXPECT_EQ(sceneIndex(), 0);
}

TEST_F(TrainingMenuControllerTest, EachLaunchHandsOverItsValueAndOpensItsScene) {
  struct Case {
    const char* handler;
    const char* page;
    int playMode;  // -1: left as it was
    int scene;
  };
  // A marker put in the play mode before each launch. The drills must leave it at 7, and the two
  // practice modes must replace it.
  constexpr int kUntouched = 7;
  // Both practice buttons open scene 3, so only the play mode tells that scene which training was
  // asked for. Each drill has a scene of its own and needs no mode.
  for (const Case& c : {Case{"BasicStrategyPress", "basicstrategy", PlayModeBSTraining, 3},
                        Case{"StandardDrillPress", "basicstrategy", -1, 6},
                        Case{"PracticePress", "cardcounting", PlayModeCCTraining, 3},
                        Case{"CountingDrillPress", "cardcounting", -1, 5},
                        Case{"DeckCountdownDrillPress", "cardcounting", -1, 4}}) {
    SCOPED_TRACE(c.handler);
    openTrainingMenu(c.page);
    app().playModeSetting = kUntouched;
    steps({std::string("click ") + c.handler});
    EXPECT_EQ(sceneIndex(), c.scene);
    EXPECT_EQ(app().playModeSetting, c.playMode < 0 ? kUntouched : c.playMode);
    // The page still names the menu that the launch came from.
    EXPECT_EQ(app().trainingMenuToDisplay, c.page);
    EXPECT_EQ(audio->played, Strings{"button"});
  }
}

TEST_F(TrainingMenuControllerTest, TheBackKeyComesBeforeTheSwipeInTheSameFrame) {
  openTrainingMenu("cardcounting");
  steps({"click CountingGuidePress"});
  audio->played.clear();
  run->frameWith([](engine::Input& in) { in.pointerDown({1800, 700}); });
  // The finger moves 300 pixels to the left, well over the 80 needed, so the swipe would turn to
  // the next page if the guide were still open.
  run->frameWith([](engine::Input& in) { in.pointerMove({1500, 700}); });
  // The back key and the lift arrive in the same frame, so the result depends on which the
  // controller handles first. With the swipe first, currPage would be 1 and a pageturn sound would
  // come before the button.
  run->frameWith([](engine::Input& in) {
    in.pressKey(engine::Key::Back);
    in.pointerUp({1500, 700});
  });
  EXPECT_EQ(menu().menu, "counting");
  EXPECT_EQ(menu().currPage, 0) << "the guide closed first, so the swipe turned no page";
  EXPECT_EQ(audio->played, Strings{"button"});
}
}  // namespace
