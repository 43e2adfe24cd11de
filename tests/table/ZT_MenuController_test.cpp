// The table's menu: the eight settings through the page, the save file and a restart, and what
// they change at the table; the table pictures and their arrows; the start-up of each mode; the
// rules lines, the help tabs, the gesture notice and the play-time clock under the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveFileCodec.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RoundFixture.h"

namespace {
using testing_support::cards;
using testing_support::RoundFixture;

// Works the table's menu and its pages as a player would and checks what they change. Presses go
// by handler name and number, and results are read from the controller's fields, the objects on
// show, the running app's settings and the saved file. A setting changes the controller at once
// but reaches the file when the settings page closes, and a later table starts from what was
// stored. Tests that need a particular stored value therefore put it into AppController::app
// before they open the table.
class TableMenu : public RoundFixture {
 protected:
  // The page that holds the button must be open, because the result of the lookup is dereferenced
  // at once.
  [[nodiscard]] static engine::Button& button(const std::string& name) {
    return *named(name)->get<engine::Button>();
  }
  /// A marked option is drawn white and cannot be pressed; the others can.
  [[nodiscard]] static bool marked(const std::string& name) { return !button(name).interactable; }
  [[nodiscard]] static std::string textOf(const std::string& name) {
    return named(name)->get<engine::Text>()->text;
  }
  [[nodiscard]] static std::string tablePicture() { return named("BJTable")->get<engine::Image>()->picture; }
  // Settings is reached through the menu, and closing it shows the menu again. A test that wants
  // to play on has to close both.
  void openSettings() {
    press("menuBtnPress");
    press("settingsBtnPress");
  }
};

TEST_F(TableMenu, EverySettingRoundTripsThroughThePageTheSaveFileAndARestart) {
  openForBetting();
  openSettings();
  // The defaults, as the page shows them.
  for (const char* name : {"SpeedAvgBtn", "InsuranceYesBtn", "handTotalsYesBtn", "discardSizeYesBtn",
                           "SoundYesBtn", "autorebetYesBtn", "gesturesOffBtn"})
    EXPECT_TRUE(marked(name)) << name;
  // Image 0 is the left end of the table pictures, so there is nothing to step to on that side.
  EXPECT_FALSE(button("TableColorLeft").interactable);
  EXPECT_TRUE(button("TableColorRight").interactable);
  EXPECT_EQ(textOf("TableColorText"), "Default");

  // The numbers pick fast dealing, then turn off insurance, hand totals, discard size, sound and
  // the automatic rebet. Three presses of 14 step the picture from 0 to 3, and 15 turns gestures
  // on. Each setting ends away from its default, so a value that was not stored would show up as a
  // default later.
  for (int num : {2, 4, 6, 8, 10, 12, 14, 14, 14, 15}) press("SettingsOptionBtnPress " + std::to_string(num));
  EXPECT_EQ(textOf("TableColorText"), "Green");
  EXPECT_EQ(tablePicture(), "table_green");
  press("settingsCloseBtnPress");
  EXPECT_TRUE(named("menuDisplay"));
  EXPECT_FALSE(named("settingsDisplay"));

  // Read after the settings page has closed, since that is the moment the choices are written.
  const AppStats file = saved();
  EXPECT_EQ(file.GameSpeed, std::optional<std::string>("Fast"));
  EXPECT_FALSE(file.AskInsurance);
  EXPECT_FALSE(file.HandTotalsDisplay);
  EXPECT_FALSE(file.ShowDiscardSize);
  EXPECT_FALSE(file.GameSound);
  EXPECT_FALSE(file.AutoBet);
  EXPECT_EQ(file.TableImg, 3);
  EXPECT_TRUE(file.useGestures);

  // The restart discards the running app's state, so the values below have to come from the file.
  restart();
  openForBetting(std::nullopt);
  const ZT_MenuController& m = menu();
  EXPECT_EQ(m.DealerSpeed, 2);
  EXPECT_FALSE(m.OfferInsurance || m.ShowHandTotals || m.ShowDiscardSize || m.InGameSound || m.AutoRebet);
  EXPECT_TRUE(m.Gestures);
  EXPECT_EQ(m.TableImage, 3);
  EXPECT_EQ(tablePicture(), "table_green");
  // The stored choice has to act on the table itself, not merely on the settings page.
  EXPECT_FALSE(named("DiscardTraySizeBox"));
  openSettings();
  for (const char* name : {"SpeedFastBtn", "InsuranceNoBtn", "handTotalsNoBtn", "discardSizeNoBtn",
                           "SoundNoBtn", "autorebetNoBtn", "gesturesOnBtn"})
    EXPECT_TRUE(marked(name)) << name;
  EXPECT_FALSE(marked("SpeedAvgBtn"));
  // Picture 3 lies between the ends 0 and 7, so both arrows work.
  EXPECT_TRUE(button("TableColorLeft").interactable && button("TableColorRight").interactable);
}

TEST_F(TableMenu, AnySpeedButFastOrNormalReadsAsSlowAndIsStoredAsSlow) {
  // A missing value, the proper word and an unknown word are all read as speed 0. Closing the page
  // then writes "Slow", so "Turbo" is replaced in the file even though the speed was not touched.
  for (std::optional<std::string> stored : {std::optional<std::string>(), std::optional<std::string>("Slow"),
                                            std::optional<std::string>("Turbo")}) {
    SCOPED_TRACE(stored.value_or("(absent)"));
    AppController::app->GameSpeed = stored;
    openForBetting();
    EXPECT_EQ(menu().DealerSpeed, 0);
    openSettings();
    EXPECT_TRUE(marked("SpeedSlowBtn"));
    press("settingsCloseBtnPress");
    EXPECT_EQ(saved().GameSpeed, std::optional<std::string>("Slow"));
  }
}

TEST_F(TableMenu, HandTotalsInsuranceAndSpeedChangeWhatTheTableDoes) {
  openForBetting();
  openSettings();
  press("SettingsOptionBtnPress 6");  // hand totals off
  press("SettingsOptionBtnPress 4");  // no insurance offer
  press("SettingsOptionBtnPress 2");  // fast
  press("settingsCloseBtnPress");
  press("menuCloseBtnPress");
  // The dealer holds a 9 with the ace, so the peek finds no blackjack and the player still gets a
  // decision.
  stackShoe(cards("T99A"));  // 19 against an ace up
  betAndDeal();
  until([this] { return main().playerActing; }, "the decision");
  // No offer: the dealer peeked at once, and the hand's total stays hidden.
  EXPECT_EQ(main().Pos2InsuranceFlag, InsuranceNone);
  EXPECT_FALSE(named("HT_Pos2Main"));
  press("StandBtnPress");
  untilNextBetting();

  // The initial deal's pauses follow the speed: 3 pauses of the speed's length and 1 s.
  const struct {
    int speed;
    double deal;
  } speeds[] = {{0, 3 * 0.8 + 1}, {1, 3 * 0.5 + 1}, {2, 3 * 0.4 + 1}};
  for (const auto& row : speeds) {
    SCOPED_TRACE(row.speed);
    openSettings();
    press("SettingsOptionBtnPress " + std::to_string(row.speed));
    press("settingsCloseBtnPress");
    press("menuCloseBtnPress");
    // There is no ace among the first four cards, so neither an insurance offer nor a blackjack
    // can alter the length of the deal.
    stackShoe(cards("T79T"));
    // The automatic rebet has to land before the clock is read, or its time would be counted as
    // part of the deal.
    until([this] { return pressable("betsReadyBtnPress"); }, "the rebet lands");
    const double dealt = engine::time::now();
    press("betsReadyBtnPress");
    until([this] { return main().playerActing; }, "the decision");
    // The margin is smaller than the 0.3 seconds between normal and fast, so a table dealing at
    // its neighbour's speed would fall outside it.
    EXPECT_NEAR(engine::time::now() - dealt, row.deal, 0.25);
    // The hand is played out so that the next row can open the settings from the betting stage
    // again.
    press("StandBtnPress");
    untilNextBetting();
  }
}

TEST_F(TableMenu, SoundActsAtOnceAndGesturesOnlyOnceThePageCloses) {
  openForBetting();
  openSettings();
  press("SettingsOptionBtnPress 10");
  press("SettingsOptionBtnPress 15");
  EXPECT_FALSE(AppController::app->GameSound);
  // Counted after sound was switched off, so any later clip would show that the switch had not
  // taken effect yet.
  const std::size_t clips = audio->played.size();
  press("SettingsOptionBtnPress 14");
  EXPECT_EQ(audio->played.size(), clips);  // the option's own clip is already silent
  EXPECT_TRUE(saved().GameSound);          // ...but the file learns it with the page's close
  // The controller has taken the new gesture choice, but the app's flag changes only when the page
  // closes. The sound flag above had already changed.
  EXPECT_FALSE(AppController::app->useGestures);
  press("settingsCloseBtnPress");
  EXPECT_TRUE(AppController::app->useGestures);
  EXPECT_FALSE(saved().GameSound);
}

TEST_F(TableMenu, TheTableArrowsStopOnlyAtAStepThatLandsOnAnEnd) {
  // An arrow goes off when the image is exactly 0 or exactly 7. The stored values 9 and -1 fall
  // back to the default picture, yet match neither end, so both arrows stay on.
  const struct {
    int stored;
    const char* picture;
    const char* name;
    bool left, right;
  } table[] = {{0, "table_default", "Default", false, true},
               {7, "table_blue", "Blue", true, false},
               {4, "table_orange", "Orange", true, true},
               {9, "table_default", "Default", true, true},
               {-1, "table_default", "Default", true, true}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.stored);
    // Stored before the table opens, because the controller takes its image from the app at
    // start-up.
    AppController::app->TableImage = row.stored;
    openForBetting();
    openSettings();
    EXPECT_EQ(tablePicture(), row.picture);
    EXPECT_EQ(textOf("TableColorText"), row.name);
    EXPECT_EQ(button("TableColorLeft").interactable, row.left);
    EXPECT_EQ(button("TableColorRight").interactable, row.right);
  }
  // From 1 a step left lands on 0; from 6 a step right on 7.
  menu().TableImage = 1;
  // Number 13 steps left and 14 right. Setting the field by hand redraws nothing, so the picture
  // and arrows checked here come from the press.
  press("SettingsOptionBtnPress 13");
  EXPECT_EQ(tablePicture(), "table_default");
  EXPECT_FALSE(button("TableColorLeft").interactable);
  EXPECT_TRUE(button("TableColorRight").interactable);
  menu().TableImage = 6;
  press("SettingsOptionBtnPress 14");
  EXPECT_EQ(tablePicture(), "table_blue");
  EXPECT_TRUE(button("TableColorLeft").interactable);
  EXPECT_FALSE(button("TableColorRight").interactable);
  // Every picture is a different felt.
  std::vector<std::string> seen;
  for (int image = 0; image <= 7; ++image) {
    menu().TableImage = image;
    // Draws straight from the field, which lets the loop visit every image without the arrows.
    menu().setTableGraphic();
    EXPECT_TRUE(engine::pictures().has(tablePicture()));
    // The search runs before the picture is added to the list, so it can only match a picture from
    // an earlier image.
    EXPECT_EQ(std::find(seen.begin(), seen.end(), tablePicture()), seen.end());
    seen.push_back(tablePicture());
  }
}

TEST_F(TableMenu, EachModeStartsWithItsOwnButtonsAndTabs) {
  // Each row lists what the mode shows in its menu and help panels. Counting practice keeps the
  // bankroll but relabels the second help tab, and both practices turn the main-menu button into
  // one that ends the training.
  const struct {
    int mode;
    bool statistics, getChips, bankroll, generalTab, faqTab;
    const char* secondTab;
    const char* mainMenuPicture;
  } table[] = {{PlayModeNormal, true, true, true, true, true, "STATISTICS", "main_menu"},
               {PlayModeCCTraining, false, false, true, true, false, "Options", "end_training"},
               {PlayModeBSTraining, false, false, false, false, false, "STATISTICS", "end_training"}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.mode);
    openTable(row.mode);
    // The shared pointer must follow the table just opened and not keep pointing at the one from
    // the row before.
    EXPECT_EQ(menu().menu, &menu());
    // Inside the closed menu and help panels: whether each would show with its panel.
    EXPECT_EQ(menu().StatisticsButton->activeSelf(), row.statistics);
    EXPECT_EQ(menu().GetChipsButton->activeSelf(), row.getChips);
    EXPECT_EQ(menu().bankrollDisplay->activeSelf(), row.bankroll);
    EXPECT_EQ(menu().Help_GeneralBtn->object().activeSelf(), row.generalTab);
    EXPECT_EQ(menu().Help_FAQBtn->object().activeSelf(), row.faqTab);
    EXPECT_EQ(menu().Help_StatisticsBtn->object().getInChildren<engine::Text>()->text, row.secondTab);
    EXPECT_EQ(menu().MainMenuButton->get<engine::Image>()->picture, row.mainMenuPicture);
    // Basic-strategy practice alone switches the offer off, whatever the stored setting says.
    EXPECT_EQ(menu().OfferInsurance, row.mode != PlayModeBSTraining);
    // Every mode asks for its first video.
    EXPECT_EQ(ads->calls.back(), "ads-load rewardedVideo");
  }
}

TEST_F(TableMenu, BasicStrategyPracticeOffersNoInsuranceAndStoresThatWhenThePageCloses) {
  openPractice(PlayModeBSTraining);
  press("menuBtnPress");
  press("settingsBtnPress");
  // Both buttons of each pair are off, so here an unpressable button means a fixed setting and not
  // a marked choice.
  for (const char* name : {"InsuranceYesBtn", "InsuranceNoBtn", "autorebetYesBtn", "autorebetNoBtn"})
    EXPECT_FALSE(button(name).interactable) << name;
  press("settingsCloseBtnPress");
  // Closing the page writes the table's own value, which this practice has set to false, although
  // neither insurance button could be pressed.
  EXPECT_FALSE(saved().AskInsurance);
}

TEST_F(TableMenu, APracticeTableStatesEachRuleThatIsOff) {
  using Line = engine::Ref<engine::Text> ZT_MenuController::*;
  // Member pointers let one list serve every table: the labels are looked up in the current menu()
  // each time, so no reference to an earlier table's texts is kept.
  const Line lines[] = {&ZT_MenuController::H17Text, &ZT_MenuController::DASText,
                        &ZT_MenuController::SurrText, &ZT_MenuController::RSAText};
  // Both text lists follow the order of the member pointers above, since whole lists are compared
  // by position.
  const std::vector<std::string> sceneText = {"Dealer Hits Soft 17 (H17)", "Double After Split Allowed (DAS)",
                                              "Late Surrender Offered (LS)", "Resplit Aces Allowed (RSA)"};
  const std::vector<std::string> offText = {
      "Dealer Stands Soft 17 (S17)", "Double After Split Not Allowed (No DAS)",
      "Late Surrender Not Offered (No LS)", "Resplit Aces Not Allowed (No RSA)"};
  auto shown = [&] {
    std::vector<std::string> out;
    for (Line line : lines) out.push_back((menu().*line)->text);
    return out;
  };
  for (int mode : {PlayModeNormal, PlayModeCCTraining}) {
    SCOPED_TRACE(mode);
    if (mode == PlayModeNormal)
      openTable(mode);
    else
      openPractice(mode);
    // The rules are changed after the table has opened, so the page has to work out its lines when
    // it is shown.
    main().tableConditions.H17 = main().tableConditions.DAS = false;
    main().tableConditions.Surrender = main().tableConditions.RSA = false;
    press("menuBtnPress");
    press("tableRulesBtnPress");
    EXPECT_FALSE(named("menuDisplay"));
    // Normal play keeps the scene's four lines even with these rules off. Only the practice table
    // rewrites them.
    EXPECT_EQ(shown(), mode == PlayModeNormal ? sceneText : offText);
    press("tableRulesCloseBtnPress");
    EXPECT_TRUE(named("menuDisplay"));
  }
  // A rule that is on keeps the scene's line.
  openPractice(PlayModeCCTraining);
  main().tableConditions.Surrender = main().tableConditions.RSA = true;
  main().tableConditions.DAS = false;
  // Called directly on a newly opened table, whose labels still hold the scene's text. H17 is left
  // at its default, which is on, so double after split is the one line that changes.
  menu().SetupTableRulesDisplay();
  EXPECT_EQ(shown(), (std::vector<std::string>{sceneText[0], offText[1], sceneText[2], sceneText[3]}));
}

TEST_F(TableMenu, HelpTabsShowOnePageEachAndReopenOnTheFirst) {
  const char* const pages[] = {"HelpGeneral", "HelpStats",     "HelpBots",
                               "HelpFAQ",     "HelpCCGeneral", "HelpCCOptions"};
  // A page counts as shown when named finds it, so the list would also expose two pages open at
  // the same time.
  auto shownPages = [&] {
    std::vector<std::string> out;
    for (const char* page : pages)
      if (named(page)) out.emplace_back(page);
    return out;
  };
  using Pages = std::vector<std::string>;
  openForBetting();
  press("HelpMenuBtnPress");
  EXPECT_TRUE(menu().menuOpen && named("menuBG"));
  EXPECT_EQ(shownPages(), Pages{"HelpGeneral"});
  // The rows end with 9, a number no tab has, which lands on the same page as 3. The general page
  // comes after the others so that returning to it is tested too.
  const struct {
    int num;
    const char* tab;
    const char* page;
  } tabs[] = {{1, "Help_StatisticsBtn", "HelpStats"},
              {2, "Help_BotsBtn", "HelpBots"},
              {3, "Help_FAQBtn", "HelpFAQ"},
              {0, "Help_GeneralBtn", "HelpGeneral"},
              {9, "Help_FAQBtn", "HelpFAQ"}};
  for (const auto& t : tabs) {
    menu().HelpMenuOptionBtnPress(t.num);
    EXPECT_EQ(shownPages(), Pages{t.page}) << t.num;
    // The chosen tab is marked in the same way as a chosen setting, by a button that cannot be
    // pressed.
    EXPECT_TRUE(marked(t.tab)) << t.num;
  }
  press("HelpMenuCloseBtnPress");
  EXPECT_FALSE(menu().menuOpen || named("menuBG") || named("HelpMenuDisplay"));

  openPractice(PlayModeCCTraining);
  press("HelpMenuBtnPress");
  // Counting practice has two help pages of its own, and tab 1 leads to its options page instead
  // of the statistics.
  EXPECT_EQ(shownPages(), Pages{"HelpCCGeneral"});
  press("HelpMenuOptionBtnPress 1");
  EXPECT_EQ(shownPages(), Pages{"HelpCCOptions"});
  press("HelpMenuCloseBtnPress");
  press("HelpMenuBtnPress");
  // The options page was open when the panel closed, so this shows that reopening starts over and
  // does not return to the last tab.
  EXPECT_EQ(shownPages(), Pages{"HelpCCGeneral"});

  openPractice(PlayModeBSTraining);
  press("HelpMenuBtnPress");
  // Basic-strategy practice opens a panel of its own in place of the tabbed help.
  EXPECT_TRUE(named("BSGamePlayHelpDisplay"));
}

TEST_F(TableMenu, TheGestureNoticeShowsOnceAndItsAnswerIsSavedAtOnce) {
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    keepGestureNotice = true;
    AppController::app->showGestureFeature = true;
    // Starts at the opposite of what the answer should give. Answer 0 turns gestures on and starts
    // from off, so a press that did nothing would fail the checks below.
    AppController::app->useGestures = answer != 0;
    openTable();
    EXPECT_TRUE(named("GestureFeatureDisplay"));
    // The flag is cleared as soon as the notice appears, before any answer, so the notice counts
    // as seen even if the player leaves it unanswered.
    EXPECT_FALSE(AppController::app->showGestureFeature);
    press("GestureFeatureBtnPress " + std::to_string(answer));
    EXPECT_FALSE(named("GestureFeatureDisplay"));
    EXPECT_EQ(menu().Gestures, answer == 0);
    // No settings page is closed here, so the answer's own handler must write the file.
    EXPECT_EQ(saved().useGestures, answer == 0);
    // The next visit in the same run shows no notice.
    openTable();
    EXPECT_FALSE(named("GestureFeatureDisplay"));
  }
}

TEST_F(TableMenu, TheMenuStopsThePlayTimeClockInNormalPlayAndCoversTheTable) {
  openForBetting();
  press("menuBtnPress");
  EXPECT_TRUE(menu().menuOpen);
  EXPECT_FALSE(main().stopwatch->isRunning());
  // The menu's backdrop lies over the table, so a chip that could be pressed during betting is now
  // out of reach.
  EXPECT_FALSE(pressable("chipButtonPress", 25));  // under the backdrop
  // The reading is taken with the menu already open, so three more seconds of play must leave it
  // exactly equal.
  const double stood = main().stopwatch->elapsedSeconds();
  run->seconds(3);
  EXPECT_EQ(main().stopwatch->elapsedSeconds(), stood);
  press("menuCloseBtnPress");
  EXPECT_FALSE(menu().menuOpen);
  EXPECT_TRUE(main().stopwatch->isRunning());

  // Pressed before the session has made its clock, the menu has none to stop.
  restart();
  openTable();
  // Direct calls right after the table opens come before the session has made its stopwatch. Both
  // handlers must cope with the null pointer, and neither may create a clock itself.
  menu().menuBtnPress();
  menu().menuCloseBtnPress();
  EXPECT_FALSE(main().stopwatch);
  // The early open and close must not hold up the session, which still has to reach its first
  // betting stage.
  untilBetting();
}

}  // namespace
