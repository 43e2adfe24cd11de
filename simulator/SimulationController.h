#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GuidePaging.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "simulator/engine/BettingRamp.h"
#include "simulator/engine/SimSettings.h"
#include "simulator/engine/SimStrategyChart.h"
#include "simulator/engine/SimulationRun.h"

/*
 * The simulator screen: five settings tabs (the shoe, the table rules, the bets and betting ramp,
 * the strategy chart cell by cell, the counting choices), the run with its progress bar, the
 * results with their share report, the error box for rejected inputs and a paged guide. It owns
 * the settings, the edited chart and the ramp for as long as the scene is open, and the run it
 * started: leaving the screen stops that run and waits for its threads, so nothing of it reaches
 * a later visit. It leaves only to the start menu.
 */
class SimulationController : public engine::Component, public GuidePaging {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using Button = engine::Button;

  // The settings area: tab buttons and the five tab pages with every control that edits a setting.
  Ref<engine::Object> SimSettingsDisplay;
  Ref<Button> BasicsBtn, TableRulesBtn, BettingBtn, BasicStrategyBtn, CardCountingBtn;
  Ref<engine::Object> BasicsSettingDisplay, TableRulesSettingDisplay, BettingSettingDisplay,
      BasicStrategySettingDisplay, CardCountingSettingDisplay;
  Ref<engine::InputField> ShoesToRunInput, DecksToUseInput, DeckPenetrationInput, BettingUnitInput,
      MinBetInput;
  Ref<engine::Text> deckPenetrationText;
  /// On the chart tab: says that a run will play the best chart, not the one shown.
  Ref<engine::Object> BestChartLine;

  // The option buttons, two or three per option.
  Ref<Button> H17YesButton, H17NoButton;
  Ref<Button> Splits3Button, Splits2Button, Splits1Button;
  Ref<Button> DASYesButton, DASNoButton;
  Ref<Button> LSYesButton, LSNoButton;
  Ref<Button> DoubleOnAnyButton, DoubleOn911Button, DoubleOn1011Button;
  Ref<Button> BJPayout21Button, BJPayout32Button, BJPayout65Button;
  Ref<Button> UseIndexesYesButton, UseIndexesNoButton;
  Ref<Button> RoundButton, FloorButton, TruncateButton;
  Ref<Button> QuarterDecksButton, HalfDecksButton, FullDecksButton;
  Ref<Button> CamouflageYesButton, CamouflageNoButton;
  Ref<Button> UseBestStrategyButton, CustomStrategyButton;

  Ref<Button> runSimButton, clearResultsButton, shareButton, backButton;
  Ref<engine::Object> LoadingSimDisplay, resultsDisplay, ErrorBoxDisplay;
  Ref<engine::Text> ErrorText;
  /// Grows from its left end: full width at horizontal scale 6.
  Ref<engine::Object> progressbar;
  Ref<engine::Text> simsRunText;

  // The guide: its panel, page counter and pages in order.
  Ref<engine::Object> GuideDisplay;
  Ref<engine::Text> GuidePages;

  // Layout scaling: the box whose width picks the band, and the groups it scales.
  Ref<engine::Object> displayBox;
  Ref<engine::Object> basicScalable, tableScalable, bettingScalable, bsScalable, countingScalable,
      resultsScalable;
  std::vector<Ref<engine::Object>> scaleGuideTexts;

  /// The chart cells (H0..H109, S0..S79, P0..P79) and the nine ramp steps.
  std::vector<Ref<Button>> hardButtons, softButtons, pairButtons, betRampButtons;

  // The results panel: value texts, one value per line (the panel's labels name them), its pages.
  Ref<engine::Text> BasicResultsText, HandResultsText, BetResultsText, ShoeResultsText, TCResultsFreq1Text,
      TCResultsEV1Text, dealerShowingOccText, dealerShowingBustText, dealerShowingPWinText, SimRulesText;
  std::vector<Ref<Button>> resultsPageButtons;
  std::vector<Ref<engine::Object>> resultsPages;
  /// The report the share button sends: the results on screen.
  std::string shareResultsString;

  // Screen state.
  bool showingResults = false;
  bool showingGuide = false;

  /// The settings record, the chart shown on the cells and the ramp shown on the steps; a run
  /// plays copies of them taken when it starts.
  SimSettings settings;
  SimStrategyChart strategyChart;
  BettingRamp betRamp;
  /// 0 to 100: what the progress bar draws.
  int progress = 0;
  /// How runs pace, time and seed themselves (tests make them quick and repeatable).
  RunOptions runOptions;

  // Handlers.
  void settingsButtonPress(int tab);
  void DealerHitSoft17Press(int code);
  void SplitsAllowedPress(int code);
  void DoubleAfterSplitPress(int code);
  void LateSurrenderPress(int code);
  void DoubleOnPress(int code);
  void BJPayoutPress(int code);
  void UseIndexesPress(int code);
  void TrueCountRoundingPress(int code);
  void AvgDecksRoundingPress(int code);
  void CamouflageButtonPress(int code);
  /// The decks input changed: the penetration hint follows it.
  void decksinShoeEdited();
  void errorOkayPress();
  void clearResultsPress();
  /// Closes the guide, else the results, else leaves for the start menu.
  void backButtonPress();
  void GuideButtonPress();
  void NextPagePress();
  void PreviousPagePress();
  /// Checks the inputs and starts a run, or shows the error box.
  void runSimButtonPress();
  void sharePress();
  /// Shows one page of the results panel.
  void resultsPagePress(int page);

  // The chart and ramp editors.
  void BSButtonPress(const std::string& type);
  void BSPresetPress(int num);
  void BSTypePress(int num);
  void BettingRampButtonPress(int num);
  void BetRampPresetPress(int num);
  /// Writes every chart cell's label onto its button.
  void setBSButtons();
  /// Writes the ramp's nine steps onto their buttons.
  void setBetRampButtons();
  /// Shows the Best line exactly while Best is chosen and the chart shown is not the best chart
  /// of the rules and decks as they stand (what a run would play in its place).
  void showBestChartLine();

  /// Shows the settings area at its place, or parks it off screen.
  void showBasicSettings(bool show);
  /// Fills the results panel from the run's results and shows it.
  void displayStats();
  /// Scales and shifts the layout groups by the band of `displayBox`'s width.
  void layoutScaling();
  /// Waits for the run thread to end, testing twice a second.
  engine::Routine WaitForThread();

  /// The run started last, if any (tests).
  [[nodiscard]] const SimulationRun* currentRun() const { return run_.get(); }
  /// Whether a run is going and its results are not shown yet.
  [[nodiscard]] bool runInProgress() const { return runInProgress_; }

  void configure(const engine::Settings& settings) override;
  void publishHandlers(engine::HandlerTable& table) override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  std::string typeName() const override { return "SimulationController"; }

 private:
  void requireObjects();
  void buildChartCells();
  void styleOptions();
  void openTab(int tab);
  void closeResults();
  void showGuidePageCount();
  void showResultsPage(int page);

  std::unique_ptr<SimulationRun> run_;
  int runsStarted_ = 0;
  bool runInProgress_ = false;
  engine::Settings sceneSettings_;
};
