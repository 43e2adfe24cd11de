#pragma once

#include <string>
#include <vector>

#include "core/GuidePaging.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/*
 * The training menu: a chooser between card counting and basic strategy, the two menus with
 * their guides, the basic-strategy chart picker, the index charts, and the ways into the table's
 * two practice modes and the three drills. The player goes forward with the buttons and back one
 * level at a time with the back button or the back key; back from the chooser is the start menu.
 * The page on which the menu opens is handed over by the scene that opens it.
 */
class TrainingMenuController : public engine::Component, public GuidePaging {
 public:
  // Menus. The chooser and the index-chart display are switched on and off; the other panels are
  // placed on screen to show them and moved off it to hide them.
  engine::Ref<engine::Object> ChooseTrainingMenu;
  engine::Ref<engine::Object> CardCountingDisplay;
  engine::Ref<engine::Object> BasicStrategyDisplay;
  engine::Ref<engine::Object> GuideLayout;
  engine::Ref<engine::Object> ChartOptionsLayout;
  engine::Ref<engine::Object> ChartDisplayLayout;
  engine::Ref<engine::Object> IndexChartsDisplay;
  /// The screen's canvas: the chart picture is sized and placed from its rectangle.
  engine::Ref<engine::Object> canvasRect;

  /// Where the player is: "types", "counting", "basicstrategy", a guide's key, "indexchartsguide",
  /// "chartoptions" or "displayingchart".
  std::string menu;
  /// A guide is open: the page swipe works only then.
  bool displayingGuide = false;

  // Guides: the shared panel with its title and page counter, each guide's group of pages (its
  // pages are the group's children, in order), and the open guide's pages.
  engine::Ref<engine::Text> GuideName;
  engine::Ref<engine::Text> GuidePages;
  engine::Ref<engine::Object> HowToCountTexts, FindingaTableTexts, IndexesTexts, CamouflageTexts,
      CCStatisticsTexts, IndexChartsTexts, HowtoPlayTexts, BasicStrategyTexts, SideBetsTexts,
      RuleVariationsTexts, BSStatisticsTexts;
  std::vector<engine::Ref<engine::Object>> HowtoCount, FindingaTable, Indexes, Camouflage, CCStatistics,
      IndexCharts, HowtoPlay, BasicStrategy, SideBets, RuleVariations, BSStatistics;

  // The basic-strategy chart picker: four rule options in pairs of buttons, the chart picture
  // and its legend.
  engine::Ref<engine::Object> BSChartDisplay;
  engine::Ref<engine::Object> LegendDisplay;
  engine::Ref<engine::Button> H17YesButton, H17NoButton, DASYesButton, DASNoButton, LSYesButton, LSNoButton,
      Decks4Button, Decks2Button;
  /// The dealer hits soft 17, doubles after splits are allowed, late surrender is offered, and
  /// the number of decks (4 for four or more, anything else for two).
  bool H17 = false, DAS = false, LS = false;
  int Decks = 0;
  /// Picture names of the sixteen strategy charts, one per rule set, set in the scene.
  std::string H17_DAS_Surrender, H17_DAS_NoSurrender, H17_NoDAS_Surrender, H17_NoDAS_NoSurrender,
      S17_DAS_Surrender, S17_DAS_NoSurrender, S17_NoDAS_Surrender, S17_NoDAS_NoSurrender,
      Decks2_H17_DAS_Surrender, Decks2_H17_DAS_NoSurrender, Decks2_H17_NoDAS_Surrender,
      Decks2_H17_NoDAS_NoSurrender, Decks2_S17_DAS_Surrender, Decks2_S17_DAS_NoSurrender,
      Decks2_S17_NoDAS_Surrender, Decks2_S17_NoDAS_NoSurrender;

  // The index charts: a chooser of six charts, the viewer with the top-22 picture or the full
  // chart's four tabs, and the full chart's help.
  engine::Ref<engine::Object> IndexChartViewDisplay, Top22ChartsDisplay, FullChartsDisplay;
  engine::Ref<engine::Object> SurrendersDisplay, SplitsDisplay, DoublesDisplay, StandsDisplay;
  engine::Ref<engine::Object> fullChartHelpDisplay;
  engine::Ref<engine::Image> Top22Img, SurrendersImg, SplitsImg, DoublesImg, StandsImg;
  engine::Ref<engine::Text> FullChartDescription;
  engine::Ref<engine::Button> FullSurrBtn, FullSplitBtn, FullDoubleBtn, FullStandBtn;
  /// Picture names of the index charts, set in the scene.
  std::string Top22H17Sprite, Top22S17Sprite, FullSurrH17, FullSurrS17, FullSplitDAS, FullSplitNoDAS,
      FullDoubleH17, FullDoubleS17, FullStandH17, FullStandS17;

  // Navigation.
  /// Shows the counting menu (and makes it the place) or hides it.
  void showCardCounting(bool show);
  /// Shows the basic-strategy menu (and makes it the place) or hides it.
  void showBasicStrategy(bool show);
  /// The chooser's two entries.
  void StartCountingPress();
  void StartBasicStrategyPress();
  /// One level back; from the chooser, the start menu. The back key does the same.
  void BackButtonPress();
  /// Basic-strategy practice at the table, and the basic-strategy drill.
  void BasicStrategyPress();
  void StandardDrillPress();
  /// Card-counting practice at the table, the keeping-count drill and the deck-countdown drill.
  void PracticePress();
  void CountingDrillPress();
  void DeckCountdownDrillPress();

  // Guides.
  /// Opens the guide that `menu` names on its first page, or hides the guide panel.
  void showGuideLayout(bool show);
  /// Makes `guidearray` the open guide: every page parked beside the panel, the first on it.
  void loadGuide(const std::vector<engine::Ref<engine::Object>>& guidearray);
  /// Turn one page on or back, sliding the new page in; ignored at the ends and during a slide.
  void NextPagePress();
  void PreviousPagePress();
  /// The guide buttons of the two menus.
  void CountingGuidePress();
  void FindingATableGuidePress();
  void IndexGuidePress();
  void CamouflageGuidePress();
  void CCStatisticsGuidePress();
  void HowToPlayGuidePress();
  void BasicStrategyGuidePress();
  void SideBetsGuidePress();
  void RuleVariationsGuidePress();
  void BSStatisticsGuidePress();

  // Basic-strategy charts.
  /// Opens the chart picker with the options as they were left.
  void BasicStrategyChartsPress();
  /// Sets one option: 1/2 dealer hits or stands on soft 17, 3/4 double after split or not, 5/6
  /// late surrender or not, 7/8 two or four decks.
  void ChartOptionsMenuButtonPress(int num);
  /// Shows the chart of the chosen options.
  void ViewChartButtonPress();
  void ViewLegendButtonPress();
  void LegendCloseButtonPress();
  /// The picture name for the chosen options.
  [[nodiscard]] const std::string& chosenChartPicture() const;

  // Index charts.
  void IndexChartsGuidePress();
  /// Opens index chart `num` in the viewer: 0/1 top 22 for H17/S17, 2 to 5 the full charts for
  /// H17 DAS, H17 no DAS, S17 DAS, S17 no DAS.
  void IndexChartBtnPress(int num);
  /// The full chart's tab: 0 surrenders, 1 splits, 2 doubles, anything else stands.
  void FullChartBtnPress(int num);
  void IndexChartCloseBtnPress();
  void FullChartHelpBtnPress();
  void FullChartHelpCloseBtnPress();
  /// Puts the full chart on its surrenders tab.
  void resetFullChartsDisplay();

  void configure(const engine::Settings& settings) override;
  void publishHandlers(engine::HandlerTable& table) override;
  void awake() override;
  void start() override;
  void update() override;
  std::string typeName() const override { return "TrainingMenuController"; }

 private:
  void findGuideObjects();
  void findChartObjects();
  void openGuide(const char* key, bool countingMenu);
  void showPageCounter();
  void showFullChartTab(int tab);
};
