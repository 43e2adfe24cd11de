/*
 * Runs the pages laid over the table: the in-game menu, table rules, settings, help, the gesture
 * notice and the add-bot dialog. configure takes the picture names, awake looks up the scene
 * objects, publishHandlers binds button methods to names, and start publishes the static pointer
 * and loads the saved settings. From then on button presses drive it: the settings page edits the
 * members, and closing it copies them to the app object and saves. The menuOpen flag is shared
 * with the table's gesture code, which stays idle while it is up.
 */
#include "table/ZT_MenuController.h"

#include <initializer_list>

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

// Null until start runs and again after onDestroy, so code that can run outside that span must
// test it, as the table's gestureStep does.
ZT_MenuController* ZT_MenuController::menu = nullptr;

namespace {
constexpr int kSceneTrainingMenu = 1;

void play(const char* clip) { SoundController::soundController->PlayClip(clip); }

/// Marks the chosen button of a group and unmarks the others.
void mark(std::initializer_list<const engine::Ref<engine::Button>*> group,
          const engine::Ref<engine::Button>& chosen) {
  // The underlying buttons are compared, so chosen has to be one of the group; a button from
  // outside would leave the whole group unmarked.
  for (const engine::Ref<engine::Button>* b : group) buttonSwitch(*b, b->get() == chosen.get());
}
}  // namespace

ZT_MenuController::ZT_MenuController() : _adUnitId("rewardedVideo") {}

// Copies a picture name where the settings hold its key; a missing key leaves the field as it was.
// awake reports table pictures that are still empty, so this has to run before it.
void ZT_MenuController::configure(const engine::Settings& settings) {
  auto set = [&settings](const char* name, std::string& field) {
    if (auto it = settings.find(name); it != settings.end()) field = it->second;
  };
  set("EndTrainingSprite", EndTrainingSprite);
  set("DefaultSprite", DefaultSprite);
  set("BlackSprite", BlackSprite);
  set("TealSprite", TealSprite);
  set("GreenSprite", GreenSprite);
  set("OrangeSprite", OrangeSprite);
  set("RedSprite", RedSprite);
  set("GraySprite", GraySprite);
  set("BlueSprite", BlueSprite);
  set("UpArrowSprite", UpArrowSprite);
  set("DownArrowSprite", DownArrowSprite);
}

// Fills references that other methods use without further tests, such as menuBG in menuBtnPress,
// so it has to finish before start and before the first button press. The strings are the names of
// scene objects and must match them letter for letter.
void ZT_MenuController::awake() {
  using engine::Button;
  using engine::require;
  using engine::Text;
  menuBG = require("menuBG");
  menuDisplay = require("menuDisplay");
  MainMenuButton = require("MainMenuButton");
  addBotDisplay = require("addBotDisplay");
  addBot_Pos1 = require<Button>("addBot_Pos1");
  addBot_Pos3 = require<Button>("addBot_Pos3");
  addBot_SkillPloppy = require<Button>("addBot_SkillPloppy");
  addBot_SkillBS = require<Button>("addBot_SkillBS");
  addBot_SkillCC = require<Button>("addBot_SkillCC");
  tableRulesDisplay = require("tableRulesDisplay");
  settingsDisplay = require("settingsDisplay");
  statisticsDisplay = require("statisticsDisplay");
  HelpMenuDisplay = require("HelpMenuDisplay");
  HelpGeneral = require("HelpGeneral");
  HelpStats = require("HelpStats");
  HelpBots = require("HelpBots");
  HelpFAQ = require("HelpFAQ");
  HelpCCGeneral = require("HelpCCGeneral");
  HelpCCOptions = require("HelpCCOptions");
  BSGamePlayHelpDisplay = require("BSGamePlayHelpDisplay");
  GesturesHelpDisplay = require("GesturesHelpDisplay");
  GestureFeatureDisplay = require("GestureFeatureDisplay");
  StatisticsButton = require("StatisticsButton");
  GetChipsButton = require("GetChipsButton");
  bankrollDisplay = require("bankrollDisplay");
  H17Text = require<Text>("H17Text");
  DASText = require<Text>("DASText");
  SurrText = require<Text>("SurrText");
  RSAText = require<Text>("RSAText");
  // Each pair joins a scene name to the address of the member that receives the button, so a
  // further button needs one more row here. The members must be Button references;
  // findPracticeObjects keeps separate lists for plain objects, texts and images.
  for (auto [name, field] : std::initializer_list<std::pair<const char*, engine::Ref<Button>*>>{
           {"SpeedSlowBtn", &SpeedSlowBtn},
           {"SpeedAvgBtn", &SpeedAvgBtn},
           {"SpeedFastBtn", &SpeedFastBtn},
           {"InsuranceYesBtn", &InsuranceYesBtn},
           {"InsuranceNoBtn", &InsuranceNoBtn},
           {"handTotalsYesBtn", &handTotalsYesBtn},
           {"handTotalsNoBtn", &handTotalsNoBtn},
           {"discardSizeYesBtn", &discardSizeYesBtn},
           {"discardSizeNoBtn", &discardSizeNoBtn},
           {"SoundYesBtn", &SoundYesBtn},
           {"SoundNoBtn", &SoundNoBtn},
           {"autorebetYesBtn", &autorebetYesBtn},
           {"autorebetNoBtn", &autorebetNoBtn},
           {"gesturesOnBtn", &gesturesOnBtn},
           {"gesturesOffBtn", &gesturesOffBtn},
           {"TableColorLeft", &TableColorLeft},
           {"TableColorRight", &TableColorRight},
           {"Help_GeneralBtn", &Help_GeneralBtn},
           {"Help_StatisticsBtn", &Help_StatisticsBtn},
           {"Help_BotsBtn", &Help_BotsBtn},
           {"Help_FAQBtn", &Help_FAQBtn},
           {"generalStatsBtn", &generalStatsBtn},
           {"handStatsBtn", &handStatsBtn},
           {"betStatsBtn", &betStatsBtn},
           {"botStatsBtn", &botStatsBtn},
           {"resetStatsBtn", &resetStatsBtn},
           {"WatchAdButton", &WatchAdButton}})
    *field = require<Button>(name);
  BJTable = require("BJTable");
  TableColorText = require<Text>("TableColorText");
  tableSwatch_ = require<engine::Image>("TableColorName");
  generalStatsDisplay = require("generalStatsDisplay");
  handStatsDisplay = require("handStatsDisplay");
  betStatsDisplay = require("betStatsDisplay");
  botStatsDisplay = require("botStatsDisplay");
  resetStatsPopup = require("resetStatsPopup");
  resetStatsErrorPopup = require("resetStatsErrorPopup");
  findStatisticsTexts();
  findPracticeObjects();
  getChipsDisplay = require("getChipsDisplay");
  chipsAddedDisplay = require("chipsAddedDisplay");
  // The label is found through its button and not by name. getInChildren gives a plain pointer,
  // and pairing it with the life of the button's object makes it a Ref like the other members. A
  // missing button and a missing label both end in the same report below.
  if (WatchAdButton)
    if (auto* label = WatchAdButton->object().getInChildren<Text>())
      watchAdLabel_ = engine::Ref<Text>(label, WatchAdButton->object().life());
  if (!watchAdLabel_) engine::reportMissing("the label of 'WatchAdButton'");
  if (EndTrainingSprite.empty()) engine::reportMissing("setting 'EndTrainingSprite' of ZT_MenuController");
  for (const std::string* picture : {&DefaultSprite, &BlackSprite, &TealSprite, &GreenSprite, &OrangeSprite,
                                     &RedSprite, &GraySprite, &BlueSprite})
    if (picture->empty()) engine::reportMissing("the eight table pictures of ZT_MenuController");
}

// Handlers are found by string, so these names are a contract with whatever looks them up: a
// method may be renamed, while a changed string, odd spellings such as TabelCondNextBtnPress
// included, breaks the link. The stored functions capture this object's address and must not be
// called after it is gone.
void ZT_MenuController::publishHandlers(engine::HandlerTable& table) {
  auto add = [&table, this](const char* name, void (ZT_MenuController::*handler)()) {
    table.add(name, std::function<void()>([this, handler] { (this->*handler)(); }));
  };
  auto addNum = [&table, this](const char* name, void (ZT_MenuController::*handler)(int)) {
    table.add(name, std::function<void(int)>([this, handler](int num) { (this->*handler)(num); }));
  };
  add("menuBtnPress", &ZT_MenuController::menuBtnPress);
  add("menuCloseBtnPress", &ZT_MenuController::menuCloseBtnPress);
  add("mainMenuBtnPress", &ZT_MenuController::mainMenuBtnPress);
  add("tableRulesBtnPress", &ZT_MenuController::tableRulesBtnPress);
  add("tableRulesCloseBtnPress", &ZT_MenuController::tableRulesCloseBtnPress);
  add("settingsBtnPress", &ZT_MenuController::settingsBtnPress);
  addNum("SettingsOptionBtnPress", &ZT_MenuController::SettingsOptionBtnPress);
  add("settingsCloseBtnPress", &ZT_MenuController::settingsCloseBtnPress);
  add("HelpMenuBtnPress", &ZT_MenuController::HelpMenuBtnPress);
  addNum("HelpMenuOptionBtnPress", &ZT_MenuController::HelpMenuOptionBtnPress);
  add("HelpMenuCloseBtnPress", &ZT_MenuController::HelpMenuCloseBtnPress);
  add("gesturesHelpBtnPress", &ZT_MenuController::gesturesHelpBtnPress);
  add("gesturesHelpCloseBtnPress", &ZT_MenuController::gesturesHelpCloseBtnPress);
  addNum("GestureFeatureBtnPress", &ZT_MenuController::GestureFeatureBtnPress);
  add("statisticsBtnPress", &ZT_MenuController::statisticsBtnPress);
  addNum("statsSubMenuPress", &ZT_MenuController::statsSubMenuPress);
  add("statisticsCloseBtnPress", &ZT_MenuController::statisticsCloseBtnPress);
  add("resetAllStatsPress", &ZT_MenuController::resetAllStatsPress);
  add("resetStatsNoBtnPress", &ZT_MenuController::resetStatsNoBtnPress);
  add("resetStatsErrorPopupClosePress", &ZT_MenuController::resetStatsErrorPopupClosePress);
  add("resetStatsYesBtnPress", &ZT_MenuController::resetStatsYesBtnPress);
  add("getChipsBtnPress", &ZT_MenuController::getChipsBtnPress);
  add("getChipsCloseBtnPress", &ZT_MenuController::getChipsCloseBtnPress);
  add("watchAdBtnPress", &ZT_MenuController::watchAdBtnPress);
  add("addBotBtnPress", &ZT_MenuController::addBotBtnPress);
  addNum("addBotPosBtnPress", &ZT_MenuController::addBotPosBtnPress);
  addNum("addBotSkillBtnPress", &ZT_MenuController::addBotSkillBtnPress);
  add("addBotCloseBtnPress", &ZT_MenuController::addBotCloseBtnPress);
  add("addBotFinishedBtnPress", &ZT_MenuController::addBotFinishedBtnPress);
  // The practice set-up pages.
  addNum("tableConditionsBtnPress", &ZT_MenuController::tableConditionsBtnPress);
  add("TabelCondNextBtnPress", &ZT_MenuController::TabelCondNextBtnPress);
  add("TableCondBackBtnPress", &ZT_MenuController::TableCondBackBtnPress);
  add("PenetrationErrorDisplayCloseBtnPress", &ZT_MenuController::PenetrationErrorDisplayCloseBtnPress);
  addNum("CCTrainingSetupBtnPress", &ZT_MenuController::CCTrainingSetupBtnPress);
  addNum("CCTrainingBetRampDwnBtnPress", &ZT_MenuController::CCTrainingBetRampDwnBtnPress);
  addNum("CCTrainingBetRampUpBtnPress", &ZT_MenuController::CCTrainingBetRampUpBtnPress);
  addNum("CCTrainingBetRampMultiplierBtnPress", &ZT_MenuController::CCTrainingBetRampMultiplierBtnPress);
  add("CCTrainingBetRampDefaultBtnPress", &ZT_MenuController::CCTrainingBetRampDefaultBtnPress);
  add("CCTrainingSetupBackBtnPress", &ZT_MenuController::CCTrainingSetupBackBtnPress);
  add("CCTrainingSetupNextBtnPress", &ZT_MenuController::CCTrainingSetupNextBtnPress);
  add("CCTrainingResetBtnPress", &ZT_MenuController::CCTrainingResetBtnPress);
  // Practice options, displays and the errors list.
  add("CCTrainingOptionsBtnPress", &ZT_MenuController::CCTrainingOptionsBtnPress);
  // This name is registered in two forms, with and without a number. The method is overloaded, and
  // the parameter type of add or addNum picks which overload the address means.
  // StrategyChartBtnPress is registered the same way.
  addNum("CCTrainingOptionsBtnPress", &ZT_MenuController::CCTrainingOptionsBtnPress);
  add("CCTrainingOptionsCloseBtnPress", &ZT_MenuController::CCTrainingOptionsCloseBtnPress);
  addNum("BSTrainingOptionsBtnPress", &ZT_MenuController::BSTrainingOptionsBtnPress);
  add("BSOptionDisplayCloseBtnPress", &ZT_MenuController::BSOptionDisplayCloseBtnPress);
  add("CCTrainingQuickDisplayShowHidePress", &ZT_MenuController::CCTrainingQuickDisplayShowHidePress);
  add("ErrorsBtnPress", &ZT_MenuController::ErrorsBtnPress);
  add("ErrorsCloseBtnPress", &ZT_MenuController::ErrorsCloseBtnPress);
  // The chart viewers.
  add("StrategyChartBtnPress", &ZT_MenuController::StrategyChartBtnPress);
  addNum("StrategyChartBtnPress", &ZT_MenuController::StrategyChartBtnPress);
  add("LegendCloseBtnPress", &ZT_MenuController::LegendCloseBtnPress);
  add("StrategyChartCloseBtnPress", &ZT_MenuController::StrategyChartCloseBtnPress);
  add("IndexChartBtnPress", &ZT_MenuController::IndexChartBtnPress);
  addNum("FullIndexBtnPress", &ZT_MenuController::FullIndexBtnPress);
  add("IndexChartCloseBtnPress", &ZT_MenuController::IndexChartCloseBtnPress);
  add("fullChartHelpBtnPress", &ZT_MenuController::fullChartHelpBtnPress);
  add("fullChartHelpCloseBtnPress", &ZT_MenuController::fullChartHelpCloseBtnPress);
}

// awake calls this whatever the play mode, so the scene has to hold the practice objects for a
// normal game too.
void ZT_MenuController::findPracticeObjects() {
  using engine::Button;
  using engine::require;
  using engine::Text;
  for (auto [name, field] : std::initializer_list<std::pair<const char*, engine::Ref<engine::Object>*>>{
           {"TableConditionsDisplay", &TableConditionsDisplay},
           {"PenetrationErrorDisplay", &PenetrationErrorDisplay},
           {"CCTrainingSetupDisplay", &CCTrainingSetupDisplay},
           {"TrainingOptionsButton", &TrainingOptionsButton},
           {"ResetTrainingButton", &ResetTrainingButton},
           {"ErrorsButton", &ErrorsButton},
           {"CCTrainingOptionsDisplay", &CCTrainingOptionsDisplay},
           {"BSTrainingOptionsDisplay", &BSTrainingOptionsDisplay},
           {"CCTrainingQuickDisplay", &CCTrainingQuickDisplay},
           {"CCTrainingQuickDisplayBox", &CCTrainingQuickDisplayBox},
           {"CCTrainingQuickDisplayShowHideBtn", &CCTrainingQuickDisplayShowHideBtn},
           {"BSTrainingQuickDisplay", &BSTrainingQuickDisplay},
           {"BSTrainingQuickDisplayBox", &BSTrainingQuickDisplayBox},
           {"BSTrainingQuickDisplayCollapseBtn", &BSTrainingQuickDisplayCollapseBtn},
           {"bestActionAlertDisplay", &bestActionAlertDisplay},
           {"indexPlayAlertBox", &indexPlayAlertBox},
           {"errorAlertDisplay", &errorAlertDisplay},
           {"errorIndexPlayAlertBox", &errorIndexPlayAlertBox},
           {"betRampAlertDisplay", &betRampAlertDisplay},
           {"betRampAlertDescriptionBox", &betRampAlertDescriptionBox},
           {"ErrorDisplay", &ErrorDisplay},
           {"errorContent", &errorContent},
           {"errorTCHeader", &errorTCHeader},
           {"StrategyChartDisplay", &StrategyChartDisplay},
           {"BSChartLegendDisplay", &BSChartLegendDisplay},
           {"IndexChartDisplay", &IndexChartDisplay},
           {"Top22ChartDisplay", &Top22ChartDisplay},
           {"FullChartDisplay", &FullChartDisplay},
           {"Full_SurrendersDisplay", &Full_SurrendersDisplay},
           {"Full_SplitsDisplay", &Full_SplitsDisplay},
           {"Full_DoublesDisplay", &Full_DoublesDisplay},
           {"Full_StandsDisplay", &Full_StandsDisplay},
           {"fullChartHelpDisplay", &fullChartHelpDisplay}})
    *field = require(name);
  for (auto [name, field] : std::initializer_list<std::pair<const char*, engine::Ref<Button>*>>{
           {"Decks2Btn", &Decks2Btn},
           {"Decks6Btn", &Decks6Btn},
           {"Decks8Btn", &Decks8Btn},
           {"H17YesBtn", &H17YesBtn},
           {"H17NoBtn", &H17NoBtn},
           {"DASYesBtn", &DASYesBtn},
           {"DASNoBtn", &DASNoBtn},
           {"LSYesBtn", &LSYesBtn},
           {"LSNoBtn", &LSNoBtn},
           {"RSAYesBtn", &RSAYesBtn},
           {"RSANoBtn", &RSANoBtn},
           {"BankrollLeftBtn", &BankrollLeftBtn},
           {"BankrollRightBtn", &BankrollRightBtn},
           {"BetUnitLeftBtn", &BetUnitLeftBtn},
           {"BetUnitRightBtn", &BetUnitRightBtn},
           {"StrategyChartButton", &StrategyChartButton},
           {"IndexChartButton", &IndexChartButton},
           {"TCFloorBtn", &TCFloorBtn},
           {"TCRoundBtn", &TCRoundBtn},
           {"DRFullBtn", &DRFullBtn},
           {"DRHalfBtn", &DRHalfBtn},
           {"DRQtrBtn", &DRQtrBtn},
           {"BestActionOptionLeftBtn", &BestActionOptionLeftBtn},
           {"BestActionOptionRightBtn", &BestActionOptionRightBtn},
           {"ErrorAlertOptionLeftBtn", &ErrorAlertOptionLeftBtn},
           {"ErrorAlertOptionRightBtn", &ErrorAlertOptionRightBtn},
           {"IndicesToUseLeftBtn", &IndicesToUseLeftBtn},
           {"IndicesToUseRightBtn", &IndicesToUseRightBtn},
           {"BetRampOptionLeftBtn", &BetRampOptionLeftBtn},
           {"BetRampOptionRightBtn", &BetRampOptionRightBtn},
           {"BSChartOptionLeftBtn", &BSChartOptionLeftBtn},
           {"BSChartOptionRightBtn", &BSChartOptionRightBtn},
           {"IndexChartViewBtn", &IndexChartViewBtn},
           {"IndexesViewBtn", &IndexesViewBtn},
           {"BSTrainingHandsLeftBtn", &BSTrainingHandsLeftBtn},
           {"BSTrainingHandsRightBtn", &BSTrainingHandsRightBtn},
           {"BSTrainingChartLeftBtn", &BSTrainingChartLeftBtn},
           {"BSTrainingChartRightBtn", &BSTrainingChartRightBtn},
           {"Full_SurrendersBtn", &Full_SurrendersBtn},
           {"Full_SplitsBtn", &Full_SplitsBtn},
           {"Full_DoublesBtn", &Full_DoublesBtn},
           {"Full_StandsBtn", &Full_StandsBtn}})
    *field = require<Button>(name);
  for (auto [name, field] : std::initializer_list<std::pair<const char*, engine::Ref<Text>*>>{
           {"PenErrorDescriptionTxt", &PenErrorDescriptionTxt},
           {"StartingBankrollResultTxt", &StartingBankrollResultTxt},
           {"BettingUnitResultTxt", &BettingUnitResultTxt},
           {"bestActionOptionTxt", &bestActionOptionTxt},
           {"errorAlertOptionTxt", &errorAlertOptionTxt},
           {"IndicesToUseOptionTxt", &IndicesToUseOptionTxt},
           {"BetRampOptionTxt", &BetRampOptionTxt},
           {"BSChartOptionTxt", &BSChartOptionTxt},
           {"BSTrainingHandsResultTxt", &BSTrainingHandsResultTxt},
           {"BSTrainingChartResultTxt", &BSTrainingChartResultTxt},
           {"BSTrainingChartDescriptionTxt", &BSTrainingChartDescriptionTxt},
           {"CCQuickDisplayRCResultTxt", &CCQuickDisplayRCResultTxt},
           {"CCQuickDisplayDRResultTxt", &CCQuickDisplayDRResultTxt},
           {"CCQuickDisplayTCResultTxt", &CCQuickDisplayTCResultTxt},
           {"bestActionAlertTxt", &bestActionAlertTxt},
           {"errorAlertTxt", &errorAlertTxt},
           {"betRampAlertDescriptionTxt", &betRampAlertDescriptionTxt},
           {"betRampAlertTxt", &betRampAlertTxt},
           {"correctResultTxt", &correctResultTxt},
           {"percentResultTxt", &percentResultTxt},
           {"streakResultTxt", &streakResultTxt},
           {"bestStreakResultTxt", &bestStreakResultTxt},
           {"decisionTimeResultTxt", &decisionTimeResultTxt},
           {"Full_ChartDescriptionTxt", &Full_ChartDescriptionTxt}})
    *field = require<Text>(name);
  MinPenInput = require<engine::InputField>("MinPenInput");
  MaxPenInput = require<engine::InputField>("MaxPenInput");
  errorScrollView = require<engine::ScrollView>("errorScrollView");
  // The list's rows live under errorContent; the view lays them out before its own creation step.
  if (errorScrollView) errorScrollView->content = errorContent;
  BSChartScrollView = require<engine::ScrollView>("BSChartScrollView");
  errorRowTemplate = engine::requireTemplate("errorRowTemplate");
  for (auto [name, field] : std::initializer_list<std::pair<const char*, engine::Ref<engine::Image>*>>{
           {"BSChartImg", &BSChartImg},
           {"Top22Img", &Top22Img},
           {"Full_SurrendersImg", &Full_SurrendersImg},
           {"Full_SplitsImg", &Full_SplitsImg},
           {"Full_DoublesImg", &Full_DoublesImg},
           {"Full_StandsImg", &Full_StandsImg}})
    *field = require<engine::Image>(name);
  // One betting-ramp row per entry of BetRamp, with its index from 0 up in the scene names: entry
  // 2 takes BettingRampResultTxt2, BettingRampUpBtn2, BettingRampDwnBtn2 and
  // BettingRampMultiplierBtn2. The four arrays need at least as many places as BetRamp.
  for (std::size_t i = 0; i < BetRamp.size(); ++i) {
    const std::string n = std::to_string(i);
    BettingRampResultTxts[i] = require<Text>("BettingRampResultTxt" + n);
    BettingRampUpBtns[i] = require<Button>("BettingRampUpBtn" + n);
    BettingRampDwnBtns[i] = require<Button>("BettingRampDwnBtn" + n);
    BettingRampMultiplierBtns[i] = require<Button>("BettingRampMultiplierBtn" + n);
  }
}

// Takes the saved choices from the app object into members, then adapts them and the display to
// the play mode. The static pointer is set first so that objects called from here can already
// reach the menu. The app and main controllers, and in some branches the shoe and chip
// controllers, must have published their own pointers by now.
void ZT_MenuController::start() {
  menu = this;
  AppController& app = *AppController::app;
  const std::string speed = app.GameSpeed.value_or("");
  // Speed is stored as text and used as 0, 1 or 2. Fast gives 2 and Normal 1; Slow, an unset value
  // or other text gives 0. settingsCloseBtnPress writes the same three words back, so both places
  // have to change together.
  DealerSpeed = speed == "Fast" ? 2 : speed == "Normal" ? 1 : 0;
  ShowDiscardSize = app.showDiscardSize;
  ShowHandTotals = app.HandTotalDisplay;
  OfferInsurance = app.AskInsurance;
  InGameSound = app.GameSound;
  AutoRebet = app.AutoBet;
  TableImage = app.TableImage;
  Gestures = app.useGestures;
  setTableGraphic();
  if (!ShowDiscardSize) ZT_ShoeController::shoe->showHideDiscardTraySize(false);

  const int mode = ZT_MainController::main->PlayMode;
  // Basic-strategy practice is played without bets, so the bankroll, the chip button and the
  // statistics button go and betting is closed. The four help tabs go too, because
  // HelpMenuBtnPress shows a single page in this mode.
  if (mode == PlayModeBSTraining) {
    showTableConditionsMenu();
    GetChipsButton->setActive(false);
    ZT_ChipController::chips->NotReadyToBet();
    bankrollDisplay->setActive(false);
    BShandsToPlay = 1;
    if (auto* image = MainMenuButton->get<engine::Image>()) image->picture = EndTrainingSprite;
    StatisticsButton->setActive(false);
    OfferInsurance = false;
    setUpPracticeOptions(mode);
    for (const auto* tab : {&Help_BotsBtn, &Help_FAQBtn, &Help_GeneralBtn, &Help_StatisticsBtn})
      if (*tab) (*tab)->object().setActive(false);
  } else if (mode == PlayModeCCTraining) {
    showTableConditionsMenu();
    GetChipsButton->setActive(false);
    StatisticsButton->setActive(false);
    // playerToBet calls trainingAutoBet only when this is 2, so at 1 a session begins without
    // those automatic bets.
    BettingRampOption = 1;
    setUpPracticeOptions(mode);
    if (auto* image = MainMenuButton->get<engine::Image>()) image->picture = EndTrainingSprite;
    if (Help_FAQBtn) Help_FAQBtn->object().setActive(false);
    // The statistics tab is reused in counting practice: HelpMenuOptionBtnPress opens
    // HelpCCOptions for number 1 there, so the label is changed to match.
    if (Help_StatisticsBtn)
      if (auto* label = Help_StatisticsBtn->object().getInChildren<engine::Text>()) label->text = "Options";
  }
  // The flag is lowered in the app object as the notice is shown, so a later start of this menu
  // does not show it again.
  if (app.showGestureFeature) {
    app.showGestureFeature = false;
    GestureFeatureDisplay->setActive(true);
  }
  LoadAd();
}

// The pointer is cleared only if it still names this object. If a newer menu has already run its
// start, that menu's pointer is left standing.
void ZT_MenuController::onDestroy() {
  if (menu == this) menu = nullptr;
}

// The in-game menu.

void ZT_MenuController::menuBtnPress() {
  play("button");
  // While this is set the table's gestureStep takes no touches, so a tap on the menu is not also
  // read as a hit.
  menuOpen = true;
  ZT_MainController& main = *ZT_MainController::main;
  // The clock feeds totalSecondsPlayed and stands still while the menu is open. It exists only
  // after startBetPause has created it, so it is tested first. menuCloseBtnPress has to keep the
  // same conditions, so that a stop here is matched by a start there.
  if (main.PlayMode == PlayModeNormal && !main.PlayerOutOfChips && main.stopwatch) main.stopwatch->stop();
  menuBG->setActive(true);
  menuDisplay->setActive(true);
}

void ZT_MenuController::menuCloseBtnPress() {
  play("button");
  menuOpen = false;
  ZT_MainController& main = *ZT_MainController::main;
  if (main.PlayMode == PlayModeNormal && !main.PlayerOutOfChips && main.stopwatch) main.stopwatch->start();
  menuBG->setActive(false);
  menuDisplay->setActive(false);
}

// Leaving normal play goes through clearAllBetsBeforeQuit, which returns open bets, adds the
// playing time, saves and loads the start scene itself; hence the return here. The practice modes
// load the training scene directly and leave it a word that tells which kind of practice was
// played.
void ZT_MenuController::mainMenuBtnPress() {
  play("button");
  ZT_MainController& main = *ZT_MainController::main;
  if (main.PlayMode == PlayModeNormal) {
    (void)main.clearAllBetsBeforeQuit();
    return;
  }
  AppController::app->trainingMenuToDisplay =
      main.PlayMode == PlayModeCCTraining ? "cardcounting" : "basicstrategy";
  engine::loadScene(kSceneTrainingMenu);
}

void ZT_MenuController::tableRulesBtnPress() {
  play("switch");
  menuDisplay->setActive(false);
  tableRulesDisplay->setActive(true);
  SetupTableRulesDisplay();
}

void ZT_MenuController::tableRulesCloseBtnPress() {
  play("switch");
  menuDisplay->setActive(true);
  tableRulesDisplay->setActive(false);
}

// A line is rewritten just when its rule is off: RSA false, for instance, brings the text that
// aces may not be resplit. The scene's own lines must therefore state each rule as on.
void ZT_MenuController::SetupTableRulesDisplay() {
  const ZT_MainController& main = *ZT_MainController::main;
  // Normal play keeps the scene's lines, which state the table's fixed rules.
  if (main.PlayMode == PlayModeNormal) return;
  const tableConditions& rules = main.tableConditions;
  if (!rules.H17) H17Text->text = "Dealer Stands Soft 17 (S17)";
  if (!rules.DAS) DASText->text = "Double After Split Not Allowed (No DAS)";
  if (!rules.Surrender) SurrText->text = "Late Surrender Not Offered (No LS)";
  if (!rules.RSA) RSAText->text = "Resplit Aces Not Allowed (No RSA)";
}

// Settings.

void ZT_MenuController::settingsBtnPress() {
  play("switch");
  menuDisplay->setActive(false);
  setSettingsOptions();
  settingsDisplay->setActive(true);
}

// Redraws the page from the members and changes none of them, so it can run as often as needed: it
// is called when the page opens and again after a choice within a group of options.
void ZT_MenuController::setSettingsOptions() {
  mark({&SpeedSlowBtn, &SpeedAvgBtn, &SpeedFastBtn}, DealerSpeed == 0   ? SpeedSlowBtn
                                                     : DealerSpeed == 1 ? SpeedAvgBtn
                                                                        : SpeedFastBtn);
  if (ZT_MainController::main->PlayMode == PlayModeBSTraining) {
    // Basic-strategy practice never offers insurance and deals without bets.
    for (const auto* b : {&InsuranceYesBtn, &InsuranceNoBtn, &autorebetYesBtn, &autorebetNoBtn})
      setPressable(*b, false);
  } else {
    mark({&InsuranceYesBtn, &InsuranceNoBtn}, OfferInsurance ? InsuranceYesBtn : InsuranceNoBtn);
    mark({&autorebetYesBtn, &autorebetNoBtn}, AutoRebet ? autorebetYesBtn : autorebetNoBtn);
  }
  mark({&handTotalsYesBtn, &handTotalsNoBtn}, ShowHandTotals ? handTotalsYesBtn : handTotalsNoBtn);
  mark({&discardSizeYesBtn, &discardSizeNoBtn}, ShowDiscardSize ? discardSizeYesBtn : discardSizeNoBtn);
  mark({&SoundYesBtn, &SoundNoBtn}, InGameSound ? SoundYesBtn : SoundNoBtn);
  mark({&gesturesOnBtn, &gesturesOffBtn}, Gestures ? gesturesOnBtn : gesturesOffBtn);
  // Only a step that lands on an end makes its arrow not pressable; a stored picture outside
  // the range leaves both pressable.
  if (TableImage == 0) setPressable(TableColorLeft, false);
  if (TableImage == 7) setPressable(TableColorRight, false);
}

// One handler serves the whole page. 0 to 2 are the speeds; 3 to 12 and 15 to 16 are yes and no
// pairs with yes on the odd number, so 5 shows hand totals and 6 hides them; 13 and 14 step the
// table picture. Members change at once, but apart from the sound switch the app object gets them
// when the page closes.
void ZT_MenuController::SettingsOptionBtnPress(int num) {
  play("switch");
  switch (num) {
    case 0:
    case 1:
    case 2:
      DealerSpeed = num;
      break;
    case 3:
    case 4:
      OfferInsurance = num == 3;
      break;
    case 5:
    case 6:
      ShowHandTotals = num == 5;
      // Totals already on the table change with the choice and do not wait for the next hand; the
      // discard tray size below works the same way.
      if (ShowHandTotals)
        ZT_PlayerController::player->showAllHandTotals();
      else
        ZT_PlayerController::player->hideAllHandTotals();
      break;
    case 7:
    case 8:
      ShowDiscardSize = num == 7;
      ZT_ShoeController::shoe->showHideDiscardTraySize(ShowDiscardSize);
      break;
    case 9:
    case 10:
      // The sound service reads the app's switch, so the sound changes at once; the file
      // learns it when the page closes.
      InGameSound = num == 9;
      AppController::app->GameSound = InGameSound;
      break;
    case 11:
    case 12:
      AutoRebet = num == 11;
      break;
    case 13:
      // The arrows keep the number in range. From 1 this step gives 0 and turns the left arrow
      // off; the right arrow is turned on because a step down leaves room to go up again. The
      // return skips setSettingsOptions, as no marked group has changed. Case 14 is the mirror,
      // ending at 7.
      TableImage -= 1;
      if (TableImage == 0) setPressable(TableColorLeft, false);
      setPressable(TableColorRight, true);
      setTableGraphic();
      return;
    case 14:
      TableImage += 1;
      if (TableImage == 7) setPressable(TableColorRight, false);
      setPressable(TableColorLeft, true);
      setTableGraphic();
      return;
    case 15:
    case 16:
      Gestures = num == 15;
      break;
    default:
      return;
  }
  // The option's group shows its new choice; the other groups are marked as they were.
  setSettingsOptions();
}

// Closing the page is what stores the choices. They are copied first and saveStats comes after
// them, so that the save can include them all. A new setting needs a line here and one in start,
// or the choice would not come back when the table is next opened.
void ZT_MenuController::settingsCloseBtnPress() {
  play("switch");
  AppController& app = *AppController::app;
  app.showDiscardSize = ShowDiscardSize;
  app.HandTotalDisplay = ShowHandTotals;
  app.AskInsurance = OfferInsurance;
  app.GameSound = InGameSound;
  app.AutoBet = AutoRebet;
  app.GameSpeed = DealerSpeed == 0 ? "Slow" : DealerSpeed == 1 ? "Normal" : "Fast";
  app.TableImage = TableImage;
  app.useGestures = Gestures;
  app.saveStats();
  menuDisplay->setActive(true);
  settingsDisplay->setActive(false);
}

void ZT_MenuController::setTableGraphic() {
  struct Table {
    const std::string* picture;
    const char* name;
  };
  // The position in this list is the number the settings store, so the order has to stay as it is;
  // swapping two rows would change the felt for players who chose them. A number outside 0 to 7
  // falls back to the Default row without altering TableImage.
  const Table tables[8] = {{&DefaultSprite, "Default"}, {&BlackSprite, "Black"},   {&TealSprite, "Teal"},
                           {&GreenSprite, "Green"},     {&OrangeSprite, "Orange"}, {&RedSprite, "Red"},
                           {&GraySprite, "Gray"},       {&BlueSprite, "Blue"}};
  const Table& table = TableImage >= 0 && TableImage <= 7 ? tables[TableImage] : tables[0];
  if (auto* image = BJTable ? BJTable->get<engine::Image>() : nullptr) image->picture = *table.picture;
  // The settings page covers the table, so its name sits on a swatch of the same felt.
  if (tableSwatch_) tableSwatch_->picture = *table.picture;
  if (TableColorText) TableColorText->text = table.name;
}

// Help, the gestures help and the gesture notice.

void ZT_MenuController::HelpMenuBtnPress() {
  play("switch");
  // Help raises menuOpen and the background itself and so does not depend on the menu having been
  // opened; HelpMenuCloseBtnPress takes both down.
  menuOpen = true;
  menuBG->setActive(true);
  HelpMenuDisplay->setActive(true);
  const int mode = ZT_MainController::main->PlayMode;
  if (mode == PlayModeBSTraining) {
    BSGamePlayHelpDisplay->setActive(true);
    return;
  }
  // Help opens on the general tab whatever was read last. The other pages are switched off here
  // because HelpMenuCloseBtnPress hides the display and leaves the last page active inside it.
  mark({&Help_GeneralBtn, &Help_StatisticsBtn, &Help_BotsBtn, &Help_FAQBtn}, Help_GeneralBtn);
  (mode == PlayModeCCTraining ? HelpCCGeneral : HelpGeneral)->setActive(true);
  for (const auto* page : {&HelpStats, &HelpBots, &HelpFAQ, &HelpCCOptions}) (*page)->setActive(false);
}

// 0 to 2 choose general, statistics and bots, and other numbers go to the FAQ. Counting practice
// has its own pages for the first two: 1 opens HelpCCOptions there and HelpStats in a normal game.
void ZT_MenuController::HelpMenuOptionBtnPress(int num) {
  play("switch");
  const bool counting = ZT_MainController::main->PlayMode == PlayModeCCTraining;
  const engine::Ref<engine::Button>& tab = num == 0   ? Help_GeneralBtn
                                           : num == 1 ? Help_StatisticsBtn
                                           : num == 2 ? Help_BotsBtn
                                                      : Help_FAQBtn;
  mark({&Help_GeneralBtn, &Help_StatisticsBtn, &Help_BotsBtn, &Help_FAQBtn}, tab);
  const engine::Ref<engine::Object>& page = num == 0   ? (counting ? HelpCCGeneral : HelpGeneral)
                                            : num == 1 ? (counting ? HelpCCOptions : HelpStats)
                                            : num == 2 ? HelpBots
                                                       : HelpFAQ;
  // All six pages are visited, those of the other mode included, and the one that is the chosen
  // object stays on. This keeps a single page visible without a list for each mode.
  for (const auto* p : {&HelpGeneral, &HelpStats, &HelpBots, &HelpFAQ, &HelpCCGeneral, &HelpCCOptions})
    (*p)->setActive(p->get() == page.get());
}

void ZT_MenuController::HelpMenuCloseBtnPress() {
  play("switch");
  menuOpen = false;
  menuBG->setActive(false);
  HelpMenuDisplay->setActive(false);
}

// Touches neither menuOpen nor the background, so closing this help returns to the state it was
// opened from.
void ZT_MenuController::gesturesHelpBtnPress() {
  play("switch");
  GesturesHelpDisplay->setActive(true);
}

void ZT_MenuController::gesturesHelpCloseBtnPress() {
  play("switch");
  GesturesHelpDisplay->setActive(false);
}

// 0 turns gestures on and another number turns them off. Unlike the settings page, this writes the
// choice to the app object and saves at once; gestureStep reads the app's copy, so it follows
// right away.
void ZT_MenuController::GestureFeatureBtnPress(int num) {
  play("button");
  GestureFeatureDisplay->setActive(false);
  Gestures = num == 0;
  AppController::app->useGestures = Gestures;
  AppController::app->saveStats();
}

// The add-bot dialog.

namespace {
// The dialog offers seats 1 and 3. A value other than 1 marks seat 3, so exactly one of the two
// buttons is marked.
void markSeat(ZT_MenuController& m) {
  buttonSwitch(m.addBot_Pos1, m.BotPosSelected == 1);
  buttonSwitch(m.addBot_Pos3, m.BotPosSelected != 1);
}
void markSkill(ZT_MenuController& m) {
  buttonSwitch(m.addBot_SkillPloppy, m.BotSkillSelected == BotSkillPloppy);
  buttonSwitch(m.addBot_SkillBS, m.BotSkillSelected == BotSkillBasicStrategy);
  buttonSwitch(m.addBot_SkillCC, m.BotSkillSelected == BotSkillCardCounter);
}
}  // namespace

// Each opening starts from fresh choices: the Ploppy skill, and seat 1 unless a bot already plays
// there, in which case seat 3. The marks are drawn from the members, so both are set before
// markSeat and markSkill run.
void ZT_MenuController::addBotBtnPress() {
  SoundController::soundController->PlayClip("button");
  menuOpen = true;
  menuBG->setActive(true);
  addBotDisplay->setActive(true);
  BotSkillSelected = BotSkillPloppy;
  BotPosSelected = ZT_MainController::main->Pos1AutoPlay ? 3 : 1;
  markSeat(*this);
  markSkill(*this);
}

// Maps the number onto the two seats on offer: 1 stays 1, while 2 or 3 gives 3.
void ZT_MenuController::addBotPosBtnPress(int num) {
  SoundController::soundController->PlayClip("switch");
  BotPosSelected = num == 1 ? 1 : 3;
  markSeat(*this);
}

// A number that is neither of the first two skills becomes the card counter, so BotSkillSelected
// holds one of the three known values when addBot receives it.
void ZT_MenuController::addBotSkillBtnPress(int num) {
  SoundController::soundController->PlayClip("switch");
  BotSkillSelected = num == BotSkillPloppy || num == BotSkillBasicStrategy ? num : BotSkillCardCounter;
  markSkill(*this);
}

// The chosen seat and skill stay in the members, which addBotFinishedBtnPress relies on.
// Cancelling needs no reset, because addBotBtnPress sets both again at the next opening.
void ZT_MenuController::addBotCloseBtnPress() {
  SoundController::soundController->PlayClip("button");
  menuOpen = false;
  menuBG->setActive(false);
  addBotDisplay->setActive(false);
}

// The dialog is closed first, so menuOpen is already down when the main controller adds the bot.
// The close also plays the click, so none is played here.
void ZT_MenuController::addBotFinishedBtnPress() {
  addBotCloseBtnPress();
  ZT_MainController::main->addBot(BotPosSelected, BotSkillSelected);
}
