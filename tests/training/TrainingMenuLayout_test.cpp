// The training menu's layout on every screen, checked as a player sees it (support/LayoutCheck.h):
// the chooser and both menus, every page of every guide, the strategy-chart picker with its
// options, every strategy chart with its legend, the index charts with their tabs and help, and
// the flash cards with the longest advice, and the notice of a save that failed in the scene just
// left over every page a press away while it shows. Every text of the scene fits its box,
// wherever its panel lies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "support/LayoutCheck.h"
#include "support/SaveFailure.h"
#include "training/TrainingMenuFixture.h"

namespace {
using testing_support::LayoutCheck;
using testing_support::LayoutScreen;

class TrainingMenuLayout : public testing_support::TrainingMenuFixture,
                           public testing::WithParamInterface<LayoutScreen> {
 protected:
  void click(const std::string& handler) { steps({"click " + handler}); }

  /// Every page of the guide that `handler` opens, turned with its Next button.
  void checkGuide(const std::string& handler, const std::string& key) {
    click(handler);
    const int pages = static_cast<int>(menu().guideList.size());
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) {
        click("NextPagePress");
        finishSlide();
      }
      // A page button with no page on its side cannot act, so it cannot be pressed.
      EXPECT_EQ(engine::require<engine::Button>("PreviousPageButton")->interactable, page > 1);
      EXPECT_EQ(engine::require<engine::Button>("NextPageButton")->interactable, page < pages);
      layout.check(key + " " + std::to_string(page),
                   {"GuideName", "GuidePages", "PreviousPageButton", "NextPageButton", "BackButton",
                    menu().guideList[static_cast<std::size_t>(page - 1)]->name()});
    }
    steps({"press BackButton"});
  }

  /// Presses the picker's option button `num` unless that option is already chosen (the chosen
  /// button cannot be pressed).
  void chooseOption(int num) {
    const TrainingMenuController& m = menu();
    const bool chosen[] = {m.H17, !m.H17, m.DAS, !m.DAS, m.LS, !m.LS, m.Decks == 2, m.Decks == 4};
    if (!chosen[num - 1]) click("ChartOptionsMenuButtonPress " + std::to_string(num));
  }

  LayoutCheck layout{*engine, GetParam(), "TrainingMenuLayout", rules()};

 private:
  static testing_support::LayoutRules rules() {
    testing_support::LayoutRules r;
    r.mayOverlap = {
        {"Card", "Card"},  // a guide's cards are fanned as a hand, each over the one before
    };
    return r;
  }
};

TEST_P(TrainingMenuLayout, TheMenus) {
  openTrainingMenu("types");
  layout.check("chooser", {"ChooserTitle", "StartCountingButton", "StartCountingAbout",
                           "StartBasicStrategyButton", "StartBasicStrategyAbout", "BackButton"});
  click("StartCountingPress");
  layout.check("counting", {"CardCountingTitle", "HowToCountButton", "CCStatisticsButton",
                            "IndexChartsButton", "DeckCountdownDrillButton", "BackButton"});
  steps({"press BackButton"});
  click("StartBasicStrategyPress");
  layout.check("basic strategy", {"BasicStrategyTitle", "HowToPlayButton", "BSStatisticsButton",
                                  "StrategyChartsButton", "StandardDrillButton", "BackButton"});
}

TEST_P(TrainingMenuLayout, EveryPageOfEveryGuide) {
  openTrainingMenu("cardcounting");
  for (const auto& [handler, key] : {std::pair{"CountingGuidePress", "how to count"},
                                     {"FindingATableGuidePress", "finding a table"},
                                     {"IndexGuidePress", "indexes"},
                                     {"CamouflageGuidePress", "camouflage"},
                                     {"CCStatisticsGuidePress", "cc statistics"}})
    checkGuide(handler, key);
  steps({"press BackButton"});
  click("StartBasicStrategyPress");
  for (const auto& [handler, key] : {std::pair{"HowToPlayGuidePress", "how to play"},
                                     {"BasicStrategyGuidePress", "basic strategy"},
                                     {"SideBetsGuidePress", "side bets"},
                                     {"RuleVariationsGuidePress", "rule variations"},
                                     {"BSStatisticsGuidePress", "bs statistics"}})
    checkGuide(handler, key);
}

TEST_P(TrainingMenuLayout, TheStrategyChartPickerAndEveryChart) {
  openTrainingMenu("basicstrategy");
  click("BasicStrategyChartsPress");
  const std::vector<std::string> picker{
      "ChartOptionsTitle",  "ChartOptionsHint",      "Dealeronsoft17Label", "H17YesButton",
      "H17NoButton",        "DoubleaftersplitLabel", "DASYesButton",        "DASNoButton",
      "LatesurrenderLabel", "LSYesButton",           "LSNoButton",          "DecksLabel",
      "Decks4Button",       "Decks2Button",          "ViewChartButton",     "BackButton"};
  layout.check("chart picker", picker);
  // Each option: 1/2 soft 17, 3/4 double after split, 5/6 surrender, 8/7 decks; the first of each
  // pair is chosen in the outer loops.
  for (const int decks : {8, 7})
    for (const int soft17 : {1, 2})
      for (const int das : {3, 4})
        for (const int surrender : {5, 6}) {
          for (const int option : {decks, soft17, das, surrender}) chooseOption(option);
          if (decks == 7 && soft17 == 2 && das == 4 && surrender == 6)
            layout.check("chart picker, other options", picker);
          click("ViewChartButtonPress");
          const std::string chart = menu().chosenChartPicture();
          layout.check("chart " + chart, {"BSChartDisplay", "ViewLegendButton", "BackButton"});
          if (chart == menu().H17_DAS_Surrender || chart == menu().Decks2_S17_NoDAS_NoSurrender) {
            click("ViewLegendButtonPress");
            layout.check("legend over " + chart, {"LegendTitle", "LegendImage", "LegendCloseButton"});
            click("LegendCloseButtonPress");
          }
          steps({"press BackButton"});
        }
}

TEST_P(TrainingMenuLayout, TheIndexChartsWithTheirTabsAndHelp) {
  openTrainingMenu("cardcounting");
  click("IndexChartsGuidePress");
  layout.check("index charts", {"IndexChartsTitle", "IndexChartsHint", "Top22H17Button", "Top22S17Button",
                                "FlashCardsButton", "FullChart2Button", "FullChart5Button", "BackButton"});
  for (const int top22 : {0, 1}) {
    click("IndexChartBtnPress " + std::to_string(top22));
    layout.check(std::string("top 22 ") + (top22 == 0 ? "H17" : "S17"),
                 {"Top22Img", "IndexChartCloseButton"});
    click("IndexChartCloseBtnPress");
  }
  const char* tabs[] = {"surrenders", "splits", "doubles", "stands"};
  for (int full = 2; full <= 5; ++full) {
    click("IndexChartBtnPress " + std::to_string(full));
    for (int tab = 0; tab < 4; ++tab) {
      if (tab > 0) click("FullChartBtnPress " + std::to_string(tab));
      layout.check("full " + std::to_string(full) + " " + tabs[tab],
                   {"FullChartDescription", "FullSurrBtn", "FullSplitBtn", "FullDoubleBtn", "FullStandBtn",
                    std::string(tabs[tab]) == "surrenders" ? "SurrendersImg"
                    : std::string(tabs[tab]) == "splits"   ? "SplitsImg"
                    : std::string(tabs[tab]) == "doubles"  ? "DoublesImg"
                                                           : "StandsImg",
                    "FullChartHelpButton", "IndexChartCloseButton"});
    }
    if (full == 2) {
      click("FullChartHelpBtnPress");
      layout.check("full chart help",
                   {"FullChartHelpTitle", "FullChartHelpBody", "FullChartHelpCloseButton"});
      click("FullChartHelpCloseBtnPress");
    }
    click("IndexChartCloseBtnPress");
  }
}

TEST_P(TrainingMenuLayout, TheFlashCards) {
  openTrainingMenu("cardcounting");
  click("IndexChartsGuidePress");
  click("FlashCardsOpenPress");
  std::vector<std::string> choices{"FlashCardOptionsTitle", "FlashCardOptionsHint", "ShowAllButton",
                                   "HideAllButton",         "FlashCardsOkButton",   "FlashCardsCloseButton"};
  for (int i = 0; i <= 10; ++i) {
    choices.push_back("IndexLabel" + std::to_string(i));
    choices.push_back("IndexButton" + std::to_string(i));
  }
  layout.check("flash card choices", choices);
  // The card with the longest advice (11 vs A) comes first; one more card keeps a pile to learn.
  steps({"click showHideAllPress 1", "click indexButtonPress 8", "click indexButtonPress 10",
         "click optionsOkayPress"});
  const std::vector<std::string> counts{"TotalShowingText", "LearnedText", "NotLearnedText",
                                        "FlashCardsChooseButton", "FlashCardsCloseButton"};
  auto withCounts = [&](std::vector<std::string> names) {
    names.insert(names.end(), counts.begin(), counts.end());
    return names;
  };
  layout.check("flash card front",
               withCounts({"FlashCardFrontBackText", "FlashCardText", "FlashCardDescriptionText",
                           "FlashCardFlipButton", "FlashCardNotLearnedButton", "FlashCardLearnedButton"}));
  click("FlashCardFlipPress");
  layout.check("flash card back, longest advice",
               withCounts({"FlashCardFrontBackText", "FlashCardText", "FlashCardDescriptionText",
                           "FlashCardFlipButton", "FlashCardNotLearnedButton", "FlashCardLearnedButton"}));
  steps({"click FlashCardAnswerPress 1", "click FlashCardAnswerPress 1"});
  layout.check("flash cards all learned", withCounts({"FlashCardText", "FlashCardDescriptionText"}));
  steps({"click FlashCardsChooseAgainPress", "click showHideAllPress 1", "click optionsOkayPress"});
  layout.check("flash cards none chosen", withCounts({"FlashCardText", "FlashCardDescriptionText"}));
}

// The menu saves nothing, but the drills and the practice tables save as they start, and a
// notice of a save that failed there comes back here for the rest of its time when the player
// leaves at once: over the menu the scene hands back to and every page a press away.
TEST_P(TrainingMenuLayout, ASaveNoticeCarriedInOverEveryPageAPressAway) {
  testing_support::blockSaves(*engine);
  ASSERT_TRUE(engine->sceneManager.loadNow(6));  // the drill, which saves as it starts
  AppController::app->saveStats();
  openTrainingMenu("basicstrategy");
  const auto check = [&](const std::string& state, std::vector<std::string> shown) {
    ASSERT_TRUE(testing_support::saveNoticeShown(engine->world)) << state;
    shown.push_back(engine::Notice::kObjectName);
    layout.check("save notice, " + state, shown);
  };
  check("basic strategy",
        {"BasicStrategyTitle", "HowToPlayButton", "BSStatisticsButton", "StandardDrillButton"});
  click("RuleVariationsGuidePress");
  check("guide", {"GuideName", "GuidePages", "PreviousPageButton", "NextPageButton", "BackButton"});
  steps({"press BackButton"});
  click("BasicStrategyChartsPress");
  check("chart picker", {"ChartOptionsTitle", "ChartOptionsHint", "Decks2Button", "ViewChartButton"});
  click("ViewChartButtonPress");
  check("chart", {"BSChartDisplay", "ViewLegendButton", "BackButton"});
  steps({"press BackButton", "press BackButton", "press BackButton"});
  check("chooser", {"ChooserTitle", "StartCountingButton", "StartBasicStrategyAbout"});
  click("StartCountingPress");
  check("counting", {"CardCountingTitle", "CCStatisticsButton", "DeckCountdownDrillButton"});
  click("IndexChartsGuidePress");
  check("index charts", {"IndexChartsTitle", "FlashCardsButton", "FullChart5Button", "BackButton"});
}

TEST_P(TrainingMenuLayout, EveryTextFitsItsBox) {
  openTrainingMenu("cardcounting");
  // The card with the longest advice, back up.
  steps({"click IndexChartsGuidePress", "click FlashCardsOpenPress", "click showHideAllPress 1",
         "click indexButtonPress 8", "click optionsOkayPress", "click FlashCardFlipPress"});
  // Every panel on at once: the drawing measures every text, wherever its panel lies.
  for (const auto& o : engine::world().objects())
    if (o->alive() && !o->isTemplate()) o->setActive(true);
  layout.backend().draw();
  for (const auto& o : layout.backend().textOverflows())
    ADD_FAILURE() << "the text '" << o.text << "' of " << o.object << " needs " << o.width << " x "
                  << o.height << " pixels in a box of " << o.boxWidth << " x " << o.boxHeight;
}

INSTANTIATE_TEST_SUITE_P(Screens, TrainingMenuLayout, testing::ValuesIn(testing_support::kLayoutScreens),
                         testing_support::screenName);
}  // namespace
