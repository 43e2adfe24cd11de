#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Script.h"
#include "engine/ui/Text.h"
#include "support/TableFixture.h"

namespace {
using testing_support::cards;
using testing_support::TableFixture;

class ScenePlayModeTest : public TableFixture {};

TEST_F(ScenePlayModeTest, OpensWithEveryControllerPublishedAndNothingMissing) {
  openTable();
  EXPECT_NE(ZT_MainController::main, nullptr);
  EXPECT_NE(ZT_ShoeController::shoe, nullptr);
  EXPECT_NE(ZT_ChipController::chips, nullptr);
  EXPECT_NE(ZT_PlayerController::player, nullptr);
  EXPECT_NE(ZT_MenuController::menu, nullptr);
  EXPECT_EQ(engine->sceneManager.activeName(), "ScenePlayMode");
  EXPECT_EQ(main().bankroll, 1000.0f);
  EXPECT_EQ(named("BankrollAmount")->get<engine::Text>()->text, "$1000");
  // The round controller set the ratio before the chips read it.
  EXPECT_EQ(chips().chipOffset, 10.0f);
  // Six-deck tray pieces show; the others wait for a practice table.
  EXPECT_TRUE(named("DiscardTray_6DeckTop"));
  EXPECT_FALSE(named("DiscardTray_8DeckTop"));
  EXPECT_FALSE(named("DiscardTray_DDBottom"));
  // The shoe's labels stay blank until the shoe is made, never a "Pen:" without its figure.
  EXPECT_EQ(shoe().ShoePenTxt->text, "");
  EXPECT_EQ(shoe().ShoeSizeTxt->text, "");
  run->seconds(0.5);
  EXPECT_EQ(shoe().ShoePenTxt->text.rfind("Pen:\n", 0), 0u);
  EXPECT_GT(shoe().ShoePenTxt->text.size(), 5u);
  EXPECT_EQ(shoe().ShoeSizeTxt->text, "6 Decks");
}

TEST_F(ScenePlayModeTest, TagListHoldsEveryTagSetOnCardsAndChipsAndNoPlaceCarriesOne) {
  openTable();
  const auto& tags = engine->sceneManager.tagList();
  std::vector<std::string> wanted = {"DealerHand", "CutCard"};
  for (int seat = 1; seat <= 3; ++seat) {
    const std::string s = "Pos" + std::to_string(seat);
    wanted.push_back(s + "_MainHand");
    wanted.push_back(s + "BetChips");
    wanted.push_back(s + "InsuranceChips");
    for (int h = 1; h <= 4; ++h) {
      wanted.push_back(s + "_Hand" + std::to_string(h));
      wanted.push_back(s + "H" + std::to_string(h) + "Chips");
    }
  }
  for (const auto& tag : wanted) {
    EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag;
    EXPECT_TRUE(engine::findWithTag(tag).empty()) << tag;
  }
}

TEST_F(ScenePlayModeTest, ClosingTheTableClearsEveryPublishedController) {
  openTable();
  engine->sceneManager.addText(5, "Elsewhere", "<scene/>");
  ASSERT_TRUE(engine->sceneManager.loadNow(5));
  EXPECT_EQ(ZT_MainController::main, nullptr);
  EXPECT_EQ(ZT_ShoeController::shoe, nullptr);
  EXPECT_EQ(ZT_ChipController::chips, nullptr);
  EXPECT_EQ(ZT_PlayerController::player, nullptr);
  EXPECT_EQ(ZT_MenuController::menu, nullptr);
}

TEST_F(ScenePlayModeTest, ARoundsChipsAndCardsGoOutAndComeBackThroughTheScenesButtons) {
  openQuietTable();
  // As the round's opening will: betting opens on the middle seat.
  main().BetPosSelected = 2;
  chips().readyToBet();
  const auto top = cards("T79A");
  stackShoe(top);
  std::ostringstream messages;
  engine::ScriptRunner script(*engine, *run, nullptr, messages);
  ASSERT_TRUE(
      script.run("click chipButtonPress 25\nwait 1\nclick chipButtonPress 5\nwait 1\n"
                 "click betsReadyBtnPress\nwait 4\n"))
      << messages.str();
  EXPECT_EQ(main().bankroll, 970.0f);
  EXPECT_EQ(chips().Pos2PrevBet, 30.0f);
  EXPECT_EQ(player().Pos2MainHand, (std::vector<CardId>{top[0], top[2]}));
  EXPECT_EQ(player().DealerHand, (std::vector<CardId>{top[1], top[3]}));
  EXPECT_EQ(tagged("Pos2_MainHand"), (std::vector<std::string>{"Pos2_Main-0", "Pos2_Main-1"}));
  EXPECT_EQ(named("Cards")->children().size(), 4u);
  EXPECT_EQ(named("HT_Pos2MainTxt")->get<engine::Text>()->text, "19");
  EXPECT_EQ(named("HT_DealerTxt")->get<engine::Text>()->text, "11");

  // The hand wins: the win comes from the tray and both go home to the bankroll.
  chips().playerWonBet(2, 0);
  run->seconds(3);
  EXPECT_EQ(main().bankroll, 1030.0f);
  EXPECT_TRUE(tagged("Pos2BetChips").empty());
  EXPECT_EQ(named("BankrollAmount")->get<engine::Text>()->text, "$1030");

  // The cards turn and clear to the tray.
  shoe().flipDealerHoleCard();
  run->seconds(1);
  for (int pos : {2, 0}) {
    shoe().clearCards(pos, 0);
    player().clearHand(pos, 0);
  }
  run->seconds(3);
  EXPECT_TRUE(named("Cards")->children().empty());
  EXPECT_EQ(shoe().cardsInDiscard, 4);
  EXPECT_EQ(player().runningCount, -2);  // T and A -1 each, the hole 7 and the 9 none
  EXPECT_NE(std::find(audio->played.begin(), audio->played.end(), "chip"), audio->played.end());
  EXPECT_NE(std::find(audio->played.begin(), audio->played.end(), "card"), audio->played.end());
}

}  // namespace
