// The keeping-count drill's layout on every screen, checked as a player sees it
// (support/LayoutCheck.h): the settings with their longest values, the table before a deal and
// with six hands dealt, both questions with their answers, both wrong-answer panels, the help,
// a reshuffle and a full discard tray, and the notice of a save that fails as the drill starts,
// over the table, a deal, the question and the settings the drill reloads into.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "support/DrillFixture.h"
#include "support/LayoutCheck.h"
#include "support/SaveFailure.h"
#include "training/KeepingCountController.h"

namespace {
using testing_support::card;
using testing_support::LayoutCheck;
using testing_support::LayoutRules;
using testing_support::LayoutScreen;

constexpr int kSceneKeepingCount = 5;

LayoutRules keepingCountRules() {
  LayoutRules rules;
  // Cards are dealt onto the printed spots and the dealer's arc.
  rules.backdrops = {"SpotRing*", "DealerArc"};
  rules.mayOverlap = {
      // A hand's second card lies over its first, as at a table.
      {"#Card", "#Card"},
      // The tray is drawn in layers: its base, the stack, the stack's edges, the top card and frame.
      {"DiscardTray*", "DiscardTray*"},
  };
  return rules;
}

class KeepingCountLayout : public testing_support::DrillFixture,
                           public testing::WithParamInterface<LayoutScreen> {
 protected:
  KeepingCountLayout() { open(kSceneKeepingCount); }

  static KeepingCountController& kc() {
    return *engine::find("KeepingCountController")->get<KeepingCountController>();
  }
  /// The shoe's next cards: six hands and the dealer of low cards, so the running count and the
  /// answers offered run to their longest.
  void stackLowCards() {
    const std::vector<CardId> low = {card('2', 0), card('3', 0), card('4', 0), card('5', 0), card('6', 0),
                                     card('2', 1), card('3', 1), card('4', 1), card('5', 1), card('6', 1),
                                     card('2', 2), card('3', 2), card('4', 2), card('5', 2)};
    for (CardId c : low) std::erase(kc().deck, c);
    kc().deck.insert(kc().deck.begin(), low.begin(), low.end());
  }
  /// Deals a round and runs until the cards lie face up on the table, then until the question.
  void dealUntilDealt() {
    step("click dealBtnPress");
    // Gradual speed deals a card a second at a streak of 0; the last lands within a second.
    run->seconds(15);
  }

  LayoutCheck layout{*engine, GetParam(), "KeepingCountLayout", keepingCountRules()};
};

TEST_P(KeepingCountLayout, EveryPanelAndStateOfTheDrill) {
  layout.check("settings",
               {"settingsTitle", "speedLeftBtn", "settings_speedResultTxt", "speedRightBtn",
                "settings_handsResultTxt", "settings_pauseResultTxt", "TCYesBtn", "TCNoBtn", "DRFullBtn",
                "DRHalfBtn", "TCFloorBtn", "TCRoundBtn", "settingsBackBtn", "startBtn", "BackBtn"});
  // The longest values: gradual speed, random hands, half a second face up, no true count.
  steps("click settingsBtnPress 0", 3);
  steps("click settingsBtnPress 2", 4);
  steps("click settingsBtnPress 4", 2);
  step("click settingsBtnPress 7");
  ASSERT_EQ(kc().settings_speedResultTxt->text, "Gradual Increase");
  ASSERT_EQ(kc().settings_handsResultTxt->text, "Random");
  ASSERT_EQ(kc().settings_pauseResultTxt->text, "0.5 seconds");
  layout.check("settings, longest", {"settings_speedResultTxt", "settings_handsResultTxt",
                                     "settings_pauseResultTxt", "TCNoBtn", "startBtn"});
  // Six hands, four seconds face up, the true count asked over half decks, rounded.
  steps("click settingsBtnPress 3", 6);
  steps("click settingsBtnPress 5", 4);
  for (const char* choice :
       {"click settingsBtnPress 6", "click settingsBtnPress 9", "click settingsBtnPress 11"})
    step(choice);
  layout.check("settings, true count", {"settings_handsResultTxt", "DRHalfBtn", "TCRoundBtn"});

  step("click startBtnPress");
  kc().numCorrect = 100;  // the info line at its longest
  kc().updateInfoDisplay();
  kc().previousCountResultTxt->text = "-12";
  kc().numCorrect = 0;
  layout.check("table", {"dealBtn", "SpotLabel1", "SpotLabel6", "speedResultTxt", "handsResultTxt",
                         "correctResultTxt", "previousCountResultTxt", "ShoeImg", "DiscardAmntTxt",
                         "SettingsBtn", "HelpBtn", "resetBtn", "soundBtn", "BackBtn"});

  stackLowCards();
  dealUntilDealt();
  ASSERT_EQ(engine::findWithTag("Card").size(), 14u);
  layout.check("dealt", {"SpotLabel1", "SpotLabel6", "DealerDownCard"});
  runUntilShown(kc().RCDisplay);
  layout.check("running count", {"RCQuestion", "RCBtn0", "RCBtn6", "SettingsBtn", "resetBtn"});
  step("click RCBtnPress " + std::to_string((kc().correctRCBtn + 1) % 7));
  run->seconds(2);  // the cards turn face up again
  layout.check("running count wrong", {"RCWrongTitle", "RCResultTxt", "RCWrongHint", "arrowImg"});

  step("click resetBtnPress");
  run->seconds(3);
  stackLowCards();
  dealUntilDealt();
  runUntilShown(kc().RCDisplay);
  step("click RCBtnPress " + std::to_string(kc().correctRCBtn));
  layout.check("true count", {"TCQuestion", "DRResultTxt", "TCRoundResultTxt", "TCBtn0", "TCBtn4"});
  step("click TCBtnPress " + std::to_string((kc().correctTCBtn + 1) % 5));
  run->seconds(2);
  kc().TC_ExactTCResultTxt->text = "-12.5";  // the longest exact count
  layout.check("true count wrong", {"TCWrongTitle", "TCResultTxt", "TC_RCResultTxt", "TC_DRResultTxt",
                                    "TC_ExactTCResultTxt", "TCWrongHint", "arrowImg"});

  // A right round goes to the tray; a shoe nearly dealt out is shuffled again.
  step("click resetBtnPress");
  run->seconds(3);
  dealUntilDealt();
  runUntilShown(kc().RCDisplay);
  step("click RCBtnPress " + std::to_string(kc().correctRCBtn));
  step("click TCBtnPress " + std::to_string(kc().correctTCBtn));
  kc().updateDiscardTray(299 - kc().cardsInDiscard);
  run->seconds(60);
  ASSERT_TRUE(shown(kc().dealBtn));
  layout.check("full tray", {"DiscardAmntTxt", "DiscardTrayTop", "dealBtn"});
  dealUntilDealt();
  runUntilShown(kc().RCDisplay);
  kc().deck.resize(60);
  step("click RCBtnPress " + std::to_string(kc().correctRCBtn));
  step("click TCBtnPress " + std::to_string(kc().correctTCBtn));
  runUntilShown(kc().shuffleDisplay);
  run->seconds(2);  // the round's cards are in the tray by then
  ASSERT_TRUE(shown(kc().shuffleDisplay));
  ASSERT_TRUE(engine::findWithTag("Card").empty());
  layout.check("shuffle", {"shuffleText"});
  run->seconds(4);

  step("click helpBtnPress");
  layout.check("help", {"helpTitle", "helpText", "helpCloseBtn"});
  step("click helpCloseBtnPress");

  // Settings again: the drill reloads with its back button gone.
  step("click settingsBtnPress");
  run->frame();
  layout.check("settings again", {"settingsTitle", "startBtn", "BackBtn"});
}

// Start saves the settings. When the save cannot be written, the notice lies clear of the table,
// of the cards as they are dealt and of the question that follows (one hand at the fastest
// speed, face up for the shortest time, so it comes within the notice's time), and of the settings the drill
// reloads into.
TEST_P(KeepingCountLayout, TheSaveNoticeAsTheDrillStarts) {
  testing_support::blockSaves(*engine);
  while (kc().dealerSpeedSetting != 6) step("click settingsBtnPress 1");
  while (kc().positionsToDeal != 1) step("click settingsBtnPress 2");
  while (kc().pauseBeforeFlipSetting != 0) step("click settingsBtnPress 4");
  step("click startBtnPress");
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, table", {engine::Notice::kObjectName, "dealBtn", "speedResultTxt", "ShoeImg",
                                      "SettingsBtn", "HelpBtn", "resetBtn", "BackBtn"});
  stackLowCards();
  step("click dealBtnPress");
  run->seconds(0.5);
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, dealing", {engine::Notice::kObjectName, "Card", "SpotLabel1"});
  runUntilShown(kc().RCDisplay);
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world))
      << "the question comes within the notice's time";
  layout.check("save notice, question", {engine::Notice::kObjectName, "RCQuestion", "RCBtn0", "RCBtn6"});
  step("click settingsBtnPress");
  run->frame();
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  layout.check("save notice, settings again",
               {engine::Notice::kObjectName, "settingsTitle", "settings_speedResultTxt", "TCYesBtn",
                "DRHalfBtn", "TCRoundBtn", "startBtn", "BackBtn"});
}

INSTANTIATE_TEST_SUITE_P(Screens, KeepingCountLayout, testing::ValuesIn(testing_support::kLayoutScreens),
                         testing_support::screenName);
}  // namespace
