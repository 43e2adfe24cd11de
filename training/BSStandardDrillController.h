#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

/*
 * The basic-strategy drill: the player sets the rules (multi-deck or two decks, H17 or S17,
 * double after split, late surrender) and a hand type (all, hard, soft or pairs), and the drill
 * asks every two-card hand of those tables once, in random order, against a dealer up-card. A
 * wrong answer says what the chart plays, goes on the errors list and comes back later; the run
 * ends when every hand has been answered right. It owns its own strategy tables (the chart
 * layout of the hands it asks), the score, the errors list and the chart viewer; the four rules
 * are kept in the app-wide state and saved.
 */
class BSStandardDrillController : public engine::Component {
 public:
  // Rules: the multi-deck charts (else two decks), the dealer hits soft 17, double after split,
  // late surrender. Surrender changes no table, only what a surrender cell asks.
  bool MultiDeck = true;
  bool H17 = true;
  bool DAS = true;
  bool LS = false;

  /// The drill's chart: rows by dealer up-card (2 to 9, ten, ace), columns by hand: hard totals 8
  /// to 17, soft A2 to A8, pairs 2-2 to 9-9, T-T and A-A. Built at each pick of a hand type.
  std::vector<std::vector<int>> hardBSList, softBSList, pairBSList;

  /// 0 All, 1 Hard, 2 Soft, 3 Pair.
  int handTypes = 0;
  /// Hand numbers not yet answered right, the front asked next: dealer row = n / columns and
  /// hand column = n % columns (10 columns for hard and pairs, 7 for soft).
  std::vector<int> hardHandsLeft, softHandsLeft, pairHandsLeft;
  int currHandNumber = 0;
  /// 0 hard, 1 soft, 2 pair.
  int currhandType = 0;
  /// The hard or soft total, or the pair's card value (2 to 11).
  int currPHandTotal = 0;
  /// The up-card's value, 2 to 11.
  int currDCard = 0;
  /// The action to press: a raw cell code until resolved, then 1, 2, 3, 5 or 7.
  int currBestAction = 0;
  /// "12v4", "S17vA", "8,8vA".
  std::string currHandStr;
  int numCorrect = 0, numWrong = 0;
  bool inGameSound = true;
  /// Next was pressed on the rules page in this visit.
  bool alreadyLaunched = false;
  std::vector<engine::Ref<engine::Object>> errorLines;

  // Panels and groups.
  engine::Ref<engine::Object> menuBG, settingsDisplay, conditionsDisplay, handTypesDisplay, finishedDisplay,
      bestActionDisplay, correctImg, wrongImg, errorDisplay, errorContent, settingsHelpDisplay,
      mainHelpDisplay, strategyChartsDisplay, BSChartLegendDisplay, actionBtns, surrenderBtn, splitBtn;
  // Rule buttons.
  engine::Ref<engine::Button> DoubleDecksBtn, MultiDecksBtn, H17YesBtn, H17NoBtn, DASYesBtn, DASNoBtn,
      LSYesBtn, LSNoBtn;
  /// Offered from the first hand-type pick of a visit, when there is a chart to ask from.
  engine::Ref<engine::Button> resetBtn;
  engine::Ref<engine::Image> soundBtn, backCloseBtn;
  engine::Ref<engine::Text> correctResultTxt, wrongResultTxt, accuracyResultTxt, handsLeftResultTxt,
      handTypeResultTxt, handResultTxt, YouChoseResultTxt, YouShouldResultTxt, bestActionTxt;
  engine::Ref<engine::Image> pCard1, pCard2, dCard, strategyChartImg;
  engine::Ref<engine::ScrollView> BSChartScrollView, ErrorsScrollView;
  engine::Ref<engine::Object> errorLineTemplate;
  // Picture names: the 52 faces by picture index, the 16 charts in setStrategyChart's order.
  std::vector<std::string> cardSprites, strategyCharts;
  std::string cardBack, splitBtnOn, splitBtnOff, soundOn, soundOff, closeBtn;

  // Handlers.
  /// Rule buttons 0 two decks, 1 multi-deck, 2 H17, 3 S17, 4 DAS, 5 no DAS, 6 surrender, 7 none.
  void settingsBtnPress(int num);
  void settingsNextBtnPress();
  void handTypesBtnPress(int num);
  void SettingsCloseBackBtnPress();
  void settingsMenuBtnPress();
  /// An answer: the ActionCode of the button (1, 2, 3, 5 or 7).
  void actionBtnPress(int num);
  void resetBtnPress();
  void errorsBtnPress();
  void errorsCloseBtn();
  void strategyChartsBtnPress();
  void strategyChartCloseBtnPress();
  /// 0, 1, 2 scroll the chart to the hard, soft and pair sections; any other number shows the legend.
  void StrategyChartBtnPress(int num);
  void legendCloseBtnPress();
  void helpBtnPress();
  void helpCloseBtnPress();
  void SettingsHelpBtnPress();
  void SettingsHelpCloseBtnPress();
  void soundBtnPress();
  void backBtnPress();

  // The tables.
  /// Builds the three tables of the rule variant now set (MultiDeck, H17, DAS).
  void StrategyLists();
  /// Turns the raw cell in currBestAction into the action to press, by LS.
  void setBestAction();
  /// 1 "Hit", 2 "Stand", 3 "Double", 5 "Split", anything else "Surrender".
  [[nodiscard]] static std::string actionToString(int action);
  /// 11 "A", 10 "T", else the digits.
  [[nodiscard]] static std::string cardValToString(int val);
  /// Two picture indexes showing the hand; each draws from the engine-wide generator in a set
  /// order, so a seeded run shows the same cards.
  [[nodiscard]] std::array<int, 2> hardHandToIndexes(int handtotal);
  [[nodiscard]] std::array<int, 2> softHandToIndexes(int handtotal);
  [[nodiscard]] std::array<int, 2> pairHandToIndexes(int handtotal);
  /// A picture index showing the up-card of value currDCard.
  [[nodiscard]] int dealerCardToIndex();

  // The drill's steps.
  void setConditionsDisplay();
  void saveSettings();
  void setupHandsToShow();
  void setupDisplays();
  void updateHandsLeft();
  void updateInfoDisplay();
  void clearWrongHandDisplay();
  void getRandomHand();
  void setupHand();
  void showActionBtns();
  void addHandToWrongHandList();
  void createError(int wrongaction);
  /// The pause after an answer: right or wrong and the best action, then the next hand.
  engine::Routine showResult(bool correct);
  void finishActing();
  void clearHandsShowFinishDisplay();
  void clearErrors();
  void setStrategyChart();
  void playSound(const std::string& sound);

  void configure(const engine::Settings& settings) override;
  void publishHandlers(engine::HandlerTable& table) override;
  void awake() override;
  void start() override;
  std::string typeName() const override { return "BSStandardDrillController"; }

 private:
  [[nodiscard]] bool tablesBuilt() const { return !hardBSList.empty(); }
  /// The picture names the scene gives, by setting name.
  [[nodiscard]] std::array<std::pair<const char*, std::string*>, 6> pictureSettings();
  [[nodiscard]] bool anyHandLeft() const;
  /// The hands left of a kind (0 hard, 1 soft, 2 pair).
  [[nodiscard]] std::vector<int>& handsOfKind(int kind);
  void offerReset(bool offered);
  void hideFeedback();
  /// Counts the hands drawn and hand lists made, so a feedback pause that outlives its hand
  /// (a reset or a hand-type pick during it) ends without drawing over the new one.
  int handGeneration_ = 0;
};
