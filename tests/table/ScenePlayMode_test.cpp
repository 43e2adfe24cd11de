#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Script.h"
#include "engine/ui/Text.h"
#include "support/TableFixture.h"

namespace {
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

}  // namespace
