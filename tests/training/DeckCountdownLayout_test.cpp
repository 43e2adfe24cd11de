// The deck-countdown drill's layout on every screen, checked as a player sees it
// (support/LayoutCheck.h): the settings with their longest values and in manual mode, the 3-2-1
// countdown, cards thrown in auto and manual runs, the last card's question in both, the right
// and wrong badges, the cover of a reset, and the notice of a save that failed in the scene just
// left over the settings and the start of a run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "support/DrillFixture.h"
#include "support/LayoutCheck.h"
#include "support/SaveFailure.h"
#include "training/DeckCountdown2Controller.h"

namespace {
using testing_support::LayoutCheck;
using testing_support::LayoutRules;
using testing_support::LayoutScreen;

constexpr int kSceneDeckCountdown = 4;

LayoutRules deckCountdownRules() {
  LayoutRules rules;
  // Each throw lands on the pile of the last ones, which fade away under it.
  rules.mayOverlap = {{"#DeckCountdownCard", "#DeckCountdownCard"}};
  return rules;
}

class DeckCountdownLayout : public testing_support::DrillFixture,
                            public testing::WithParamInterface<LayoutScreen> {
 protected:
  DeckCountdownLayout() { open(kSceneDeckCountdown); }

  static DeckCountdown2Controller& dc() {
    return *engine::find("DeckCountdown2Controller")->get<DeckCountdown2Controller>();
  }
  /// Answers the last card's question, rightly or not, and waits for its badge.
  void answer(bool right) {
    const int rightClass = DeckCountdown2Controller::cardToLastCardVal(dc().deck.front());
    step("click lastCardBtnPress " + std::to_string(right ? rightClass : (rightClass + 1) % 3));
    run->seconds(3);
  }

  LayoutCheck layout{*engine, GetParam(), "DeckCountdownLayout", deckCountdownRules()};
};

TEST_P(DeckCountdownLayout, EveryPanelAndStateOfTheDrill) {
  layout.check("settings", {"settingsTitle", "settingsHint", "AutoBtn", "ManualBtn", "DecksLeftBtn",
                            "DecksSettingResultTxt", "DecksRightBtn", "SpeedLeftBtn", "SpeedSettingResultTxt",
                            "SpeedRightBtn", "OneCardBtn", "TwoCardBtn", "RandomCardBtn", "backCloseBtn",
                            "settingsStartBtn", "BackBtn"});
  // The longest values: eight decks, "Very Slow", one or two cards at random.
  steps("click SettingsBtnPress 3", 7);
  steps("click SettingsBtnPress 4", 2);
  step("click SettingsBtnPress 8");
  ASSERT_EQ(dc().SpeedSettingResultTxt->text, "Very Slow");
  layout.check("settings, longest", {"DecksSettingResultTxt", "SpeedSettingResultTxt", "RandomCardBtn"});
  step("click SettingsBtnPress 1");
  layout.check("settings, manual", {"ManualBtn", "DecksSettingResultTxt", "throwLabel", "settingsStartBtn"});
  step("click SettingsBtnPress 0");

  step("click settingsDoneBtnPress");
  layout.check("countdown", {"countDownTxt", "cardsOutTxt", "decksResultTxt", "speedResultTxt",
                             "timerResultTxt", "SettingsBtn", "ResetBtn", "soundBtn", "BackBtn", "Title"});
  run->seconds(12);
  ASSERT_GE(engine::findWithTag("DeckCountdownCard").size(), 2u);
  dc().timerResultTxt->text = "1000";  // a long run's seconds
  layout.check("auto run", {"cardsOutTxt", "speedResultTxt", "timerResultTxt", "SettingsBtn", "ResetBtn"});

  step("click ResetBtnPress");
  layout.check("reset", {"resetText", "BackBtn"});
  run->seconds(5);

  // The settings again, over a stopped run; then a short, fast run to its last card.
  step("click settingsBtnPress");
  run->seconds(1);
  layout.check("settings again", {"settingsTitle", "settingsStartBtn", "BackBtn"});
  steps("click SettingsBtnPress 2", 7);
  steps("click SettingsBtnPress 5", 5);
  step("click SettingsBtnPress 7");
  step("click settingsDoneBtnPress");
  runUntilShown(dc().lastCardDisplay);
  layout.check("last card", {"lastCardQuestion", "LowBtn", "NeutralBtn", "HighBtn"});
  answer(true);
  ASSERT_TRUE(shown(dc().correctImg));
  layout.check("right", {"correctImg", "SettingsBtn", "ResetBtn"});
  step("click ResetBtnPress");
  runUntilShown(dc().lastCardDisplay);
  answer(false);
  ASSERT_TRUE(shown(dc().wrongImg));
  layout.check("wrong", {"wrongImg"});

  // Manual: Next throws, and the question comes after the shoe's last card.
  step("click settingsBtnPress");
  run->seconds(1);
  step("click SettingsBtnPress 1");
  steps("click SettingsBtnPress 3", 7);
  step("click settingsDoneBtnPress");
  for (int i = 0; i < 4; ++i) {
    step("click nextCardBtnPress");
    run->seconds(1);
  }
  dc().timerResultTxt->text = "1000";
  layout.check("manual run", {"manualCardsOutResultTxt", "manualDecksResultTxt", "manualHint", "nextBtn",
                              "timerResultTxt", "SettingsBtn", "ResetBtn"});
  dc().deck.resize(2);
  for (int i = 0; i < 2; ++i) {
    step("click nextCardBtnPress");
    run->seconds(1);
  }
  runUntilShown(dc().lastCardDisplay);
  layout.check("manual last card", {"lastCardQuestion", "LowBtn", "HighBtn", "manualCardsOutResultTxt"});
  answer(true);
  layout.check("manual right", {"correctImg"});
  step("click ResetBtnPress");
  layout.check("manual reset", {"resetText"});
}

// The drill saves nothing, but a notice of a save that failed in the scene just left (a practice
// or a drill that saved as it started) comes back here for the rest of its time: over the
// settings the drill opens on, the countdown and the first throws.
TEST_P(DeckCountdownLayout, ASaveNoticeCarriedInOverTheSettingsAndTheStartOfARun) {
  testing_support::blockSaves(*engine);
  AppController::app->saveStats();
  open(kSceneDeckCountdown);
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, settings",
               {engine::Notice::kObjectName, "settingsTitle", "settingsHint", "AutoBtn", "ManualBtn",
                "DecksSettingResultTxt", "SpeedSettingResultTxt", "RandomCardBtn", "backCloseBtn",
                "settingsStartBtn", "BackBtn"});
  step("click settingsDoneBtnPress");
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, countdown", {engine::Notice::kObjectName, "countDownTxt", "cardsOutTxt",
                                          "timerResultTxt", "SettingsBtn", "ResetBtn", "BackBtn", "Title"});
  run->seconds(4);
  ASSERT_GE(engine::findWithTag("DeckCountdownCard").size(), 1u);
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, run",
               {engine::Notice::kObjectName, "DeckCountdownCard", "cardsOutTxt", "SettingsBtn"});
}

INSTANTIATE_TEST_SUITE_P(Screens, DeckCountdownLayout, testing::ValuesIn(testing_support::kLayoutScreens),
                         testing_support::screenName);
}  // namespace
