#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class Image;
class InputField;
class ScrollView;
class Text;
}  // namespace engine

/*
 * Everything around the game at the table: the table's eight settings as play reads them (the
 * dealer's speed, the insurance offer, hand totals, the discard tray's size, sound, rebet, the
 * table picture and gestures) and the settings page that changes and saves them, the in-game
 * menu with the table rules, the statistics page and the way back to the menus, the help pages,
 * the gesture notice, the get-chips panel with its rewarded videos, and the practice options.
 * None of its panels pauses a round. It publishes itself at its first frame step, after the
 * round controller's.
 */
class ZT_MenuController : public engine::Component {
 public:
  /// The table's menu controller, set at its first frame step.
  static ZT_MenuController* menu;

  ZT_MenuController();

  // The settings as play reads them: filled from the app at start-up, changed at once by the
  // settings page, written back to the app and saved when the page closes.
  /// 0 slow, 1 normal, 2 fast.
  int DealerSpeed = 0;
  /// Table picture 0 to 7.
  int TableImage = 0;
  bool OfferInsurance = true;
  bool ShowHandTotals = true;
  bool ShowDiscardSize = true;
  bool InGameSound = true;
  bool AutoRebet = true;
  bool Gestures = false;
  /// A panel covers the table (the touch gestures are off).
  bool menuOpen = false;
  /// Seats of basic-strategy practice: 1, 2, 3 seats, or 0 for a random choice.
  int BShandsToPlay = 1;
  /// The practice bankroll and bet unit.
  int StartingBankroll = 1000;
  int BettingUnit = 10;
  /// Counting practice's bets: 0 by hand, 1 a suggestion from the ramp, 2 placed by the ramp.
  int BettingRampOption = 0;
  /// The betting ramp, one entry per true-count bucket: -1 sit out, 0 the $5 minimum, 1 to 20
  /// units; and the hands to bet, 1 to 3. The defaults are the set-up page's own copies.
  using Ramp = std::array<int, 8>;
  static constexpr Ramp DefaultBetRamp{-1, 0, 0, 1, 3, 3, 4, 4};
  static constexpr Ramp DefaultBetRampMultiplier{1, 1, 1, 1, 1, 2, 2, 3};
  Ramp BetRamp = DefaultBetRamp;
  Ramp BetRampMultiplier = DefaultBetRampMultiplier;
  /// True count: 0 floored, 1 rounded half to even (else unrounded).
  int TCRounding = 0;
  /// Decks remaining: 0 whole, 1 half, else quarter decks.
  int DRRounding = 0;
  /// The best-action and error alerts: 0 never, 1 only for index plays, 2 always.
  int bestActionAlertOption = 0;
  int errorAlertOption = 0;
  /// The chart the player is advised by, 0 to 7 (ChartOptions.h).
  int BSChartOption = 0;
  /// `BSChartOption` when an options panel opened.
  int strategyOptionOnOpen = 0;
  /// The player's decks remaining as rounded for the true count (never 0).
  float currentDR = 1;
  bool showQuickDisplay = false;
  /// The basic-strategy score and the number of lines in the errors list.
  int correctActions = 0, wrongActions = 0, currentStreak = 0, numErrors = 0;
  /// A viewer opened from an options panel returns to it; the full index chart's tab.
  bool BSChartCloseBackToOptions = false, IndexChartCloseBackToOptions = false;
  int Full_ChartShowing = 0;

  /// The menus' shared background and the in-game menu.
  engine::Ref<engine::Object> menuBG, menuDisplay;
  /// The in-game menu's pages and the help menu with its pages.
  engine::Ref<engine::Object> tableRulesDisplay, settingsDisplay, statisticsDisplay;
  engine::Ref<engine::Object> HelpMenuDisplay, HelpGeneral, HelpStats, HelpBots, HelpFAQ, HelpCCGeneral,
      HelpCCOptions, BSGamePlayHelpDisplay;
  engine::Ref<engine::Object> GesturesHelpDisplay, GestureFeatureDisplay;
  /// The player's index plays: 0 none, 1 and 2 the Top 22 sets, 3 to 6 the Full sets.
  int indicesToUse = 0;
  /// The player's true count in practice, rounded by `TCRounding`; the index plays drop any fraction.
  float currentTC = 0;
  /// The add-bot dialog's choices: seat 1 or 3, and a bot skill.
  int BotPosSelected = 1;
  int BotSkillSelected = 0;
  /// The add-bot dialog and its seat and skill buttons.
  engine::Ref<engine::Object> addBotDisplay;
  engine::Ref<engine::Button> addBot_Pos1, addBot_Pos3, addBot_SkillPloppy, addBot_SkillBS, addBot_SkillCC;
  /// Leaves the table; in the practice modes it shows `EndTrainingSprite`.
  engine::Ref<engine::Object> MainMenuButton;
  std::string EndTrainingSprite;
  /// Objects that the start-up shows or hides by mode.
  engine::Ref<engine::Object> StatisticsButton, GetChipsButton, bankrollDisplay;
  /// The rules lines that the practice modes may change.
  engine::Ref<engine::Text> H17Text, DASText, SurrText, RSAText;
  /// The settings page's option buttons and the table picture's arrows.
  engine::Ref<engine::Button> SpeedSlowBtn, SpeedAvgBtn, SpeedFastBtn, InsuranceYesBtn, InsuranceNoBtn,
      handTotalsYesBtn, handTotalsNoBtn, discardSizeYesBtn, discardSizeNoBtn, SoundYesBtn, SoundNoBtn,
      autorebetYesBtn, autorebetNoBtn, gesturesOnBtn, gesturesOffBtn, TableColorLeft, TableColorRight;
  /// The help menu's tabs.
  engine::Ref<engine::Button> Help_GeneralBtn, Help_StatisticsBtn, Help_BotsBtn, Help_FAQBtn;
  /// The table picture and its name on the settings page.
  engine::Ref<engine::Object> BJTable;
  engine::Ref<engine::Text> TableColorText;
  /// Picture names of the eight tables (scene settings).
  std::string DefaultSprite, BlackSprite, TealSprite, GreenSprite, OrangeSprite, RedSprite, GraySprite,
      BlueSprite;

  // The practice's scene objects.
  /// The rules page with its error panel, and the counting set-up page.
  engine::Ref<engine::Object> TableConditionsDisplay, PenetrationErrorDisplay, CCTrainingSetupDisplay;
  engine::Ref<engine::Button> Decks2Btn, Decks6Btn, Decks8Btn, H17YesBtn, H17NoBtn, DASYesBtn, DASNoBtn,
      LSYesBtn, LSNoBtn, RSAYesBtn, RSANoBtn;
  engine::Ref<engine::InputField> MinPenInput, MaxPenInput;
  engine::Ref<engine::Text> PenErrorDescriptionTxt, StartingBankrollResultTxt, BettingUnitResultTxt;
  engine::Ref<engine::Button> BankrollLeftBtn, BankrollRightBtn, BetUnitLeftBtn, BetUnitRightBtn;
  std::array<engine::Ref<engine::Text>, 8> BettingRampResultTxts;
  std::array<engine::Ref<engine::Button>, 8> BettingRampUpBtns, BettingRampDwnBtns, BettingRampMultiplierBtns;
  /// The practice's bar: options, reset, errors and the two chart viewers.
  engine::Ref<engine::Object> TrainingOptionsButton, ResetTrainingButton, ErrorsButton;
  engine::Ref<engine::Button> StrategyChartButton, IndexChartButton;
  /// The counting options panel.
  engine::Ref<engine::Object> CCTrainingOptionsDisplay;
  engine::Ref<engine::Button> TCFloorBtn, TCRoundBtn, DRFullBtn, DRHalfBtn, DRQtrBtn, BestActionOptionLeftBtn,
      BestActionOptionRightBtn, ErrorAlertOptionLeftBtn, ErrorAlertOptionRightBtn, IndicesToUseLeftBtn,
      IndicesToUseRightBtn, BetRampOptionLeftBtn, BetRampOptionRightBtn, BSChartOptionLeftBtn,
      BSChartOptionRightBtn, IndexChartViewBtn, IndexesViewBtn;
  engine::Ref<engine::Text> bestActionOptionTxt, errorAlertOptionTxt, IndicesToUseOptionTxt, BetRampOptionTxt,
      BSChartOptionTxt;
  /// The basic-strategy options panel.
  engine::Ref<engine::Object> BSTrainingOptionsDisplay;
  engine::Ref<engine::Button> BSTrainingHandsLeftBtn, BSTrainingHandsRightBtn, BSTrainingChartLeftBtn,
      BSTrainingChartRightBtn;
  engine::Ref<engine::Text> BSTrainingHandsResultTxt, BSTrainingChartResultTxt, BSTrainingChartDescriptionTxt;
  /// The quick displays with their collapsible boxes and toggles.
  engine::Ref<engine::Object> CCTrainingQuickDisplay, CCTrainingQuickDisplayBox,
      CCTrainingQuickDisplayShowHideBtn, BSTrainingQuickDisplay, BSTrainingQuickDisplayBox,
      BSTrainingQuickDisplayCollapseBtn;
  engine::Ref<engine::Text> CCQuickDisplayRCResultTxt, CCQuickDisplayDRResultTxt, CCQuickDisplayTCResultTxt;
  /// The toggles' pictures while the display is open and closed (scene settings).
  std::string UpArrowSprite = "arrow_up", DownArrowSprite = "arrow_down";
  /// The alerts: best action, mistake, bet-ramp suggestion or auto bet.
  engine::Ref<engine::Object> bestActionAlertDisplay, indexPlayAlertBox, errorAlertDisplay,
      errorIndexPlayAlertBox, betRampAlertDisplay, betRampAlertDescriptionBox;
  engine::Ref<engine::Text> bestActionAlertTxt, errorAlertTxt, betRampAlertDescriptionTxt, betRampAlertTxt;
  /// The errors list: its panel, scroll view, rows and row template, the true-count heading.
  engine::Ref<engine::Object> ErrorDisplay, errorContent, errorRowTemplate, errorTCHeader;
  engine::Ref<engine::ScrollView> errorScrollView;
  /// The basic-strategy score texts.
  engine::Ref<engine::Text> correctResultTxt, percentResultTxt, streakResultTxt, bestStreakResultTxt,
      decisionTimeResultTxt;
  /// The strategy-chart viewer.
  engine::Ref<engine::Object> StrategyChartDisplay, BSChartLegendDisplay;
  engine::Ref<engine::Image> BSChartImg;
  engine::Ref<engine::ScrollView> BSChartScrollView;
  /// The index-chart viewer: the top-22 chart, or the full chart's four tabs.
  engine::Ref<engine::Object> IndexChartDisplay, Top22ChartDisplay, FullChartDisplay, Full_SurrendersDisplay,
      Full_SplitsDisplay, Full_DoublesDisplay, Full_StandsDisplay, fullChartHelpDisplay;
  engine::Ref<engine::Image> Top22Img, Full_SurrendersImg, Full_SplitsImg, Full_DoublesImg, Full_StandsImg;
  engine::Ref<engine::Button> Full_SurrendersBtn, Full_SplitsBtn, Full_DoublesBtn, Full_StandsBtn;
  engine::Ref<engine::Text> Full_ChartDescriptionTxt;

  // The statistics page: its tabs, the reset with its two pop-ups, and every number text.
  engine::Ref<engine::Object> generalStatsDisplay, handStatsDisplay, betStatsDisplay, botStatsDisplay;
  engine::Ref<engine::Button> generalStatsBtn, handStatsBtn, betStatsBtn, botStatsBtn, resetStatsBtn;
  engine::Ref<engine::Object> resetStatsPopup, resetStatsErrorPopup;
  engine::Ref<engine::Text> initialHandsResult, handsResult, roundsResult, roundsSatOutResult,
      shoesStartedResult, shoesFinishedResult, handsWonResult, handsLostResult, handsPushResult,
      handsSurrenderResult, handsBJWonResult, handsDealerBJResult, handsBJPushResult, handsBJTotalResult,
      totalInsuranceTakenResult, totalInsuranceWonResult, totalSessionsResults, totalTimePlayedResult,
      handsPerHourResult, handsBustResult, handsDealerBustResult, handsTotalDoublesResult,
      handsDoublesWonResult, handsDoublesLostResult, handsDoublesPushResult, handsTotalSplitsResult,
      handsTotalSplitOnceResult, handsTotalSplitTwiceResult, handsTotalSplitThreeResult,
      totalInitialWageredResult, totalWageredResult, totalWonResult, totalLostResult, totalWinLossResult,
      highestWagerResult, avgWLPerSessionResult, avgInitialWagerResult, chipsFromAdsResult,
      highestBankrollResult, WinLossPercentResult;
  engine::Ref<engine::Text> Ploppy_HandsPlayedResultTxt, BS_HandsPlayedResultTxt, CC_HandsPlayedResultTxt,
      Ploppy_TotalWagerResultTxt, BS_TotalWagerResultTxt, CC_TotalWagerResultTxt, Ploppy_TotalWonResultTxt,
      BS_TotalWonResultTxt, CC_TotalWonResultTxt, Ploppy_TotalWinLossPercentResultTxt,
      BS_TotalWinLossPercentResultTxt, CC_TotalWinLossPercentResultTxt;

  // Rewarded videos for chips.
  /// The rewarded-video placement.
  std::string _adUnitId;
  /// A video of the placement has loaded and has not been watched to its end yet.
  bool isAdReady = false;
  engine::Ref<engine::Object> getChipsDisplay, chipsAddedDisplay;
  engine::Ref<engine::Button> WatchAdButton;

  // The in-game menu and its pages.
  /// Opens the in-game menu; in normal play the play-time clock stands while it is open.
  void menuBtnPress();
  void menuCloseBtnPress();
  /// Leaves the table: to the start menu from normal play, to the training menu from a practice.
  void mainMenuBtnPress();
  void tableRulesBtnPress();
  void tableRulesCloseBtnPress();
  /// The rules lines: a practice table states each of its rules that is off.
  void SetupTableRulesDisplay();

  // Settings.
  void settingsBtnPress();
  /// Marks the settings page's buttons from the settings now in play.
  void setSettingsOptions();
  /// One option of the settings page (0 to 16), taking effect at once.
  void SettingsOptionBtnPress(int num);
  /// Writes the eight settings to the app and saves once.
  void settingsCloseBtnPress();
  /// Shows the table picture of `TableImage` and its name.
  void setTableGraphic();

  // Help and gestures.
  void HelpMenuBtnPress();
  /// Help tab 0 general, 1 statistics (counting practice: options), 2 bots, other FAQ.
  void HelpMenuOptionBtnPress(int num);
  void HelpMenuCloseBtnPress();
  void gesturesHelpBtnPress();
  void gesturesHelpCloseBtnPress();
  /// The answer to the gesture notice: 0 plays by gestures from now on, any other value not.
  void GestureFeatureBtnPress(int num);

  // The statistics page.
  void statisticsBtnPress();
  /// Tab 0 general, 1 hands, 2 bets, other bots.
  void statsSubMenuPress(int num);
  void statisticsCloseBtnPress();
  /// The reset asks first while betting is open, and is refused during a round.
  void resetAllStatsPress();
  void resetStatsNoBtnPress();
  void resetStatsErrorPopupClosePress();
  /// Resets the player's statistics, closes the menu and starts a new shoe.
  void resetStatsYesBtnPress();
  /// Fills every number text of the page from the statistics now.
  void updateStatsDisplays();
  /// 100 x val1 / val2 to two decimals, halves to even; 0 when either is 0.
  [[nodiscard]] static double getPercent(int val1, int val2);
  [[nodiscard]] static double getPercent(double val1, double val2);
  /// "-$12.5" for a loss, "$12.5" otherwise.
  [[nodiscard]] static std::string dollarsToString(double amount);

  // Chips from rewarded videos.
  void getChipsBtnPress();
  void getChipsCloseBtnPress();
  /// Shows the loaded video; does nothing while none is loaded.
  void watchAdBtnPress();
  /// Asks the advertising service for a video of the placement.
  void LoadAd();
  void onAdLoaded(const std::string& adUnitId);
  void onAdLoadFailed(const std::string& adUnitId, const std::string& error, const std::string& message);
  void onAdShowStart(const std::string& adUnitId);
  void onAdShowClick(const std::string& adUnitId);
  /// A video watched to its end adds $40 to the bankroll and saves at once.
  void onAdShowComplete(const std::string& adUnitId,
                        engine::RewardedVideoService::ShowResult showCompletionState);
  void onAdShowFailed(const std::string& adUnitId, const std::string& error, const std::string& message);
  /// Starts the cool-down and the chips-added notice.
  void finishedShowingAd();
  /// The notice for 2 s, then play resumes if it had stopped for lack of chips.
  engine::Routine showChipsAdded();

  // The practice set-up pages (ZT_MenuController_setup.cpp).
  /// Opens the practice rules page, from which a practice starts.
  void showTableConditionsMenu();
  /// A rules button: 0 / 1 / 2 two, six, eight decks; 3 / 4 H17 on / off; 5 / 6 DAS; 7 / 8 late
  /// surrender; 9 / 10 re-split aces.
  void tableConditionsBtnPress(int num);
  /// Checks the typed penetration limits; good ones lead on to the counting set-up page or
  /// start basic-strategy practice.
  void TabelCondNextBtnPress();
  /// Back to the training menu's page of this practice; nothing is saved.
  void TableCondBackBtnPress();
  void PenetrationErrorDisplayCloseBtnPress();
  /// The bankroll (0 down, 1 up, by $100) and the bet unit (2 down, 3 up, by $5).
  void CCTrainingSetupBtnPress(int num);
  /// Shows the eight ramp entries and their multipliers.
  void SetupBetRamp();
  void CCTrainingBetRampDwnBtnPress(int num);
  void CCTrainingBetRampUpBtnPress(int num);
  /// Hands per bet of the step: 1, 2, 3, then 1 again.
  void CCTrainingBetRampMultiplierBtnPress(int num);
  void CCTrainingBetRampDefaultBtnPress();
  void CCTrainingSetupBackBtnPress();
  void CCTrainingSetupNextBtnPress();
  /// The chart option of the table's rules: (H17 ? 0 : 2) + (DAS ? 0 : 1) + (two decks ? 4 : 0).
  void setStrategyChartOption();
  /// Starts the same practice again from its set-up pages.
  void CCTrainingResetBtnPress();
  /// The message of the first penetration check that fails, or "" for limits 1 <= a <= b <= 95.
  [[nodiscard]] static std::string penetrationError(const std::string& minText, const std::string& maxText);

  // Practice options, quick displays, advice and the errors list (ZT_MenuController_practice.cpp).
  /// The practice's own start-up: its options, displays and scores, and the buttons of its bar.
  void setUpPracticeOptions(int playMode);
  /// Opens the options panel of the practice played.
  void CCTrainingOptionsBtnPress();
  void setupCCTrainingOptionsDisplay();
  /// A counting option, 0 to 16.
  void CCTrainingOptionsBtnPress(int num);
  void CCTrainingOptionsCloseBtnPress();
  void setupBSOptionsDisplay();
  /// A basic-strategy option, 0 to 4.
  void BSTrainingOptionsBtnPress(int num);
  void BSOptionDisplayCloseBtnPress();
  /// The player's decks remaining and true count from a running count, and the counting display.
  void CCTrainingUpdateQuickDisplay(int runningCount);
  void CCTrainingQuickDisplayShowHidePress();
  /// Practice alerts: 0 the suggested bet, 1 the best action, 2 insurance.
  void showAlert(int alertCode);
  /// The auto bet's alert: red when a flag says fewer hands went down than the ramp asks.
  void trainingAutoBetAlert(int amount, int multiplier, bool botsInWay, bool notEnoughCash,
                            bool noBetsPlaced);
  void hideBetRampAlert();
  void hideBestActionAlert();
  /// Moves the mistake's alert beside seat `pos`'s hand `hand` (0 the main hand), where the felt
  /// stays clear while play goes on; `splitting` when the mistake splits that hand.
  void placeErrorAlert(int pos, int hand, bool splitting);
  /// The scene place of that alert (an empty object whose rectangle the alert takes).
  [[nodiscard]] static std::string errorAlertPlace(int pos, int hand, bool splitRowFree);
  /// Shows a mistake's alert for 3 s.
  void showErrorAlert(const std::string& alert, bool index);
  engine::Routine errorAlertRoutine(std::string alert, bool index);
  /// A numbered line at the end of the errors list.
  void addError(const std::string& errorStr);
  void ErrorsBtnPress();
  void ErrorsCloseBtnPress();
  /// The basic-strategy score, streaks and average decision time.
  void updateBSPlayModeDisplay();
  /// Bucket 0 to 7 of the betting ramp for the player's true count.
  [[nodiscard]] int betRampIndex() const;

  // The strategy-chart and index-chart viewers (ZT_MenuController_charts.cpp).
  void StrategyChartBtnPress();
  /// 0, 1, 2 scroll the chart to its top, middle and bottom part; any other shows the legend.
  void StrategyChartBtnPress(int num);
  void LegendCloseBtnPress();
  void StrategyChartCloseBtnPress();
  void IndexChartBtnPress();
  /// The full chart's tab: 0 surrenders, 1 splits, 2 doubles, 3 stands.
  void FullIndexBtnPress(int num);
  void IndexChartCloseBtnPress();
  void fullChartHelpBtnPress();
  void fullChartHelpCloseBtnPress();
  /// Shows the strategy chart of `BSChartOption` and the table's surrender rule.
  void SetupStrategyChart();
  /// Shows the pictures of `indicesToUse`.
  void SetupIndexChartDisplay();
  void SetFullChartBtns();
  /// The strategy-chart picture of a chart option (0 to 7) and surrender rule.
  [[nodiscard]] static const char* strategyChartPicture(int chartOption, bool surrender);

  /// Opens the add-bot dialog on seat 1 (seat 3 when a bot already sits at 1) and Ploppy.
  void addBotBtnPress();
  /// Chooses seat 1 (`num` 1) or seat 3 (any other).
  void addBotPosBtnPress(int num);
  /// Chooses Ploppy (0), Basic Strat (1) or Card Counter (any other).
  void addBotSkillBtnPress(int num);
  void addBotCloseBtnPress();
  /// Closes the dialog and seats the chosen bot.
  void addBotFinishedBtnPress();

  void configure(const engine::Settings& settings) override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  void publishHandlers(engine::HandlerTable& table) override;
  std::string typeName() const override { return "ZT_MenuController"; }

 private:
  void findStatisticsTexts();
  void findPracticeObjects();
  /// Marks the rules page's buttons from the table's rules.
  void markTableConditions();
  /// An options panel gives way to the strategy-chart viewer, which returns to it when closed.
  void openStrategyChartFrom(const engine::Ref<engine::Object>& panel);
  /// The index viewer's buttons can be pressed only while an index set is chosen.
  void indexViewersPressable();
  /// The video's listeners, bound to this controller while its object lives.
  [[nodiscard]] engine::RewardedVideoService::LoadListener loadListener();
  [[nodiscard]] engine::RewardedVideoService::ShowListener showListener();
  /// The Watch Ad button's label.
  engine::Ref<engine::Text> watchAdLabel_;
  /// The felt behind the table's name on the settings page.
  engine::Ref<engine::Image> tableSwatch_;
};
