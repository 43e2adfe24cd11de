#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "support/TableFixture.h"

namespace {
using testing_support::card;
using testing_support::cards;
using testing_support::TableFixture;

class CardObjectsTest : public TableFixture {
 protected:
  CardObjectsTest() { openQuietTable(); }
  static std::string pictureOf(const std::string& name) { return named(name)->get<engine::Image>()->picture; }
  static std::string sprite(CardId c) { return "card_" + std::to_string(spriteIndex(c)); }
};

TEST_F(CardObjectsTest, CardsAreNamedByTheirPlaceInTheHandEvenWhileEarlierOnesStillFly) {
  const auto top = cards("9T5A2");
  stackShoe(top);
  // Three cards to seat 2 in one frame: none has landed when the next is named.
  for (int i = 0; i < 3; ++i) shoe().deal(2, 0, 0);
  EXPECT_EQ(tagged("Pos2_MainHand"), (std::vector<std::string>{"Pos2_Main-0", "Pos2_Main-1", "Pos2_Main-2"}));
  // Two dealer cards in flight: only the first is the hole card, and the second is counted.
  shoe().deal(0, 0, 0);
  shoe().deal(0, 0, 0);
  EXPECT_EQ(tagged("DealerHand"), (std::vector<std::string>{"DealerHoleCard", "DealerCard"}));
  EXPECT_EQ(player().runningCount, 1);  // 9 and T: 0 - 1; 5 +1; hole A not yet; 2 +1
  EXPECT_EQ(audio->played, (std::vector<std::string>(5, "card")));
  landAll();
  // Each joins the hand as it lands, the nearest first.
  auto hand = player().Pos2MainHand;
  std::sort(hand.begin(), hand.end());
  EXPECT_EQ(hand, (std::vector<CardId>{top[0], top[1], top[2]}));
  const float place = named("Pos2_MainHand")->position().x;
  EXPECT_EQ(named("Pos2_Main-2")->position().x, place + 2 * 75);
  EXPECT_EQ(named("Pos2_Main-2")->localScale, (engine::Vec3{1, 1, 0}));
  EXPECT_EQ(named("Pos2_Main-2")->rotation().degrees, 0.0f);
  EXPECT_EQ(pictureOf("Pos2_Main-2"), sprite(top[2]));
  EXPECT_EQ(pictureOf("DealerHoleCard"), "card_back");  // never turned in flight
  EXPECT_EQ(pictureOf("DealerCard"), sprite(top[4]));
  EXPECT_EQ(named("DealerCard")->position().x, named("DealerHand")->position().x + 160);
  EXPECT_EQ(named("Pos2_Main-0")->parent()->name(), "Cards");
}

TEST_F(CardObjectsTest, ACardJoinsItsHandOnlyOnceItStandsUprightAtItsPlace) {
  stackShoe(cards("K"));
  // A place right beside the shoe: the card is there in a few steps but still turning.
  const engine::Vec3 shoeAt = named("ShoeImage")->position();
  named("Pos1_MainHand")->setPosition({shoeAt.x - 70, shoeAt.y - 40, 0});
  shoe().deal(1, 0, 1);
  run->frames(10);
  EXPECT_EQ(named("Pos1_Main-0")->position(), (engine::Vec3{shoeAt.x - 70, shoeAt.y - 40, 0}));
  EXPECT_TRUE(player().Pos1MainHand.empty());
  EXPECT_NE(named("Pos1_Main-0")->rotation().degrees, 0.0f);
  int frames = 10;
  while (player().Pos1MainHand.empty() && frames < 100) {
    run->frame();
    ++frames;
  }
  EXPECT_GE(frames, 20);  // 40 degrees at 100 a second take twenty steps
  EXPECT_EQ(player().Pos1MainHand.size(), 1u);
  EXPECT_EQ(shoe().cardsInFlight(), 0);
}

TEST_F(CardObjectsTest, ACardTurnsByTheCurveAndShowsItsFaceHalfWay) {
  stackShoe(cards("Q"));
  shoe().deal(3, 0, 0);
  const auto flying = named("Pos3_Main-0");
  EXPECT_EQ(pictureOf("Pos3_Main-0"), "card_back");
  run->frames(8);
  EXPECT_LT(flying->localScale.x, 0.2f);
  EXPECT_EQ(pictureOf("Pos3_Main-0"), "card_back");
  run->frames(1);
  EXPECT_EQ(pictureOf("Pos3_Main-0"), sprite(cards("Q")[0]));
  landAll();

  // A turn whose card goes meanwhile ends quietly.
  (void)shoe().Flip(flying, cards("Q")[0], false, false);
  engine::destroy(flying);
  run->frames(30);
  EXPECT_FALSE(flying);
}

TEST_F(CardObjectsTest, TheCutCardFliesToItsPlaceAndStays) {
  shoe().createDecks(6);
  shoe().deck.insert(shoe().deck.begin(), CutCardId);
  EXPECT_TRUE(shoe().deal(2, 0, 0));
  EXPECT_EQ(pictureOf("CutCardName"), "card_cut");
  EXPECT_EQ(audio->played, (std::vector<std::string>{"card"}));
  run->seconds(1.9);
  EXPECT_EQ(named("CutCardName")->position(), named("CutCard")->position());
  EXPECT_EQ(named("CutCardName")->localScale, (engine::Vec3{1, 1, 0}));
  EXPECT_EQ(shoe().cardsDealtTo(2, 0), 0);
  run->seconds(0.1);  // the card it stood for follows 2 s after it
  EXPECT_EQ(shoe().cardsDealtTo(2, 0), 1);
  landAll();
  run->seconds(3);
  EXPECT_TRUE(named("CutCardName"));
  EXPECT_EQ(player().Pos2MainHand.size(), 1u);
}

TEST_F(CardObjectsTest, TheHoleCardIsTurnedInPlaceAndCountedOnce) {
  const auto top = cards("TA");
  stackShoe(top);
  shoe().deal(0, 0, 0);
  landAll();
  shoe().deal(0, 0, 0);
  landAll();
  EXPECT_EQ(player().runningCount, -1);
  audio->played.clear();
  shoe().flipDealerHoleCard();
  EXPECT_EQ(audio->played, (std::vector<std::string>{"cardflip"}));
  EXPECT_EQ(player().runningCount, -2);
  const engine::Vec3 at = named("DealerHoleCard")->position();
  run->frames(20);
  EXPECT_EQ(pictureOf("DealerHoleCard"), sprite(top[0]));
  EXPECT_EQ(named("DealerHoleCard")->localScale.x, 1.0f);  // turned at full size, where it lies
  EXPECT_EQ(named("DealerHoleCard")->position(), at);
  EXPECT_EQ(player().runningCount, -2);
}

TEST_F(CardObjectsTest, ClearedCardsTurnFaceDownHalfWayAndVanishAtTheTray) {
  stackShoe(cards("789"));
  shoe().deal(2, 0, 0);
  shoe().deal(2, 0, 0);
  shoe().deal(0, 0, 0);
  landAll();
  const engine::Vec3 tray = named("DiscardTrayCardImg")->position();
  shoe().clearCards(2, 0);
  player().clearHand(2, 0);
  EXPECT_EQ(shoe().cardsInDiscard, 2);
  const auto first = named("Pos2_Main-0");
  const float start = engine::distance(first->position(), tray);
  bool facedDown = false, reachedTray = false;
  for (int i = 0; i < 200 && first; ++i) {
    run->frame();
    if (!first) break;
    const float d = engine::distance(first->position(), tray);
    if (!facedDown && pictureOf("Pos2_Main-0") == "card_back") {
      facedDown = true;
      EXPECT_LT(d, start * 0.5f);
    }
    reachedTray = reachedTray || d <= 0.01f;
  }
  EXPECT_TRUE(facedDown);
  EXPECT_TRUE(reachedTray);
  EXPECT_FALSE(first);
  EXPECT_TRUE(tagged("Pos2_MainHand").empty());
  EXPECT_EQ(tagged("DealerHand").size(), 1u);  // the dealer's cards have their own tag
  shoe().clearCards(0, 0);
  run->seconds(2);
  EXPECT_TRUE(tagged("DealerHand").empty());
}

TEST_F(CardObjectsTest, SplitCardsTakeTheNamesOfTheirNewHandsAndTheNewHandGetsItsCardFirst) {
  stackShoe(cards("88853"));
  shoe().deal(3, 0, 0);
  shoe().deal(3, 0, 0);
  landAll();
  // As the round does: the cards move, then the hands record the split.
  (void)shoe().splitCards(3, 0);
  EXPECT_EQ(player().playerSplit(3, 0), 2);
  EXPECT_EQ(tagged("Pos3_Hand1"), std::vector<std::string>{"Pos3_Hand1-0"});
  EXPECT_EQ(tagged("Pos3_Hand2"), std::vector<std::string>{"Pos3_Hand2-0"});
  EXPECT_TRUE(tagged("Pos3_MainHand").empty());
  run->seconds(0.98);
  EXPECT_EQ(shoe().cardsDealtTo(3, 2), 1);
  run->frame();  // one second on: hand 2 is dealt its second card
  EXPECT_EQ(shoe().cardsDealtTo(3, 2), 2);
  landAll();
  // The slide (500 units a second, as far as the table's places lie apart) is over by then.
  EXPECT_EQ(named("Pos3_Hand2-0")->position(), named("Pos3_Hand2")->position());
  EXPECT_EQ(named("Pos3_Hand2-0")->localScale, (engine::Vec3{0.85f, 0.85f, 0}));
  EXPECT_EQ(player().Pos3SplitHands[1].size(), 2u);
  EXPECT_EQ(named("Pos3_Hand2-1")->localScale, (engine::Vec3{0.85f, 0.85f, 0}));
  EXPECT_EQ(named("Pos3_Hand2-1")->position().x, named("Pos3_Hand2")->position().x + 40);

  // Hand 1 gets its second card and splits again: its second card goes to hand 3.
  shoe().deal(3, 1, 1);
  landAll();
  (void)shoe().splitCards(3, 1);
  EXPECT_EQ(player().playerSplit(3, 1), 3);
  EXPECT_EQ(tagged("Pos3_Hand3"), std::vector<std::string>{"Pos3_Hand3-0"});
  EXPECT_EQ(tagged("Pos3_Hand1"), std::vector<std::string>{"Pos3_Hand1-0"});
  run->seconds(3);
  EXPECT_EQ(player().Pos3SplitHands[2].size(), 2u);
  // A third split, of hand 2, sends its second card to hand 4.
  (void)shoe().splitCards(3, 2);
  EXPECT_EQ(player().playerSplit(3, 2), 4);
  EXPECT_EQ(tagged("Pos3_Hand4"), std::vector<std::string>{"Pos3_Hand4-0"});
}

}  // namespace
