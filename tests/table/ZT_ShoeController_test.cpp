/*
 * Drives the shoe through building, drawing, running dry, timed deals and the discard tray. A test
 * fixes the random draws or stacks the deck first, starts an action, then steps the frames (0.02 s
 * each) and reads hands, labels and counters. The front of `deck` is the next card. A drawn card
 * is recorded in cardsInDiscardTray at once, while it may still be on the table; cardsInDiscard
 * goes up when cards are cleared away and feeds the tray's label.
 */
#include "table/ZT_ShoeController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "support/TableFixture.h"

namespace {
using testing_support::card;
using testing_support::cards;
using testing_support::TableFixture;

class ZT_ShoeControllerTest : public TableFixture {
 protected:
  ZT_ShoeControllerTest() { openQuietTable(); }
  std::string text(const std::string& name) { return named(name)->get<engine::Text>()->text; }
  // findAny also reaches the label while its box is hidden, which `named` would not.
  std::string discardLabel() { return engine::world().findAny("DiscardAmntTxt")->get<engine::Text>()->text; }
};

TEST_F(ZT_ShoeControllerTest, CutPointAndPenetrationInSinglePrecision) {
  const struct {
    int decks;
    float unit;  // where the draw falls in [penetrationMin, penetrationMax - 0.01]
    // Worked for six decks: a draw of 0 gives a penetration of 0.80 and 312 * 0.20 = 62.4, cut
    // down to 62; a draw of 1 gives 0.85 and 46.8, so 46.
    int cutPoint;
    std::string pen;
  } table[] = {{6, 0, 62, "Pen:\n4.8/6 (80%)"},      {6, 1, 46, "Pen:\n5.1/6 (85%)"},
               {6, 0.874f, 48, "Pen:\n5.1/6 (84%)"}, {6, 0.666f, 52, "Pen:\n5/6 (83%)"},
               {2, 0, 20, "Pen:\n1.6/2 (80%)"},      {2, 1, 15, "Pen:\n1.7/2 (85%)"},
               {8, 0, 83, "Pen:\n6.4/8 (80%)"},      {8, 1, 62, "Pen:\n6.8/8 (85%)"}};
  for (const auto& row : table) {
    // Has to come before createDecks, which uses up the draw while it places the cut card.
    engine::random::scriptFloats({row.unit});
    shoe().createDecks(row.decks);
    const int b = row.decks * 52;
    EXPECT_EQ(shoe().cardsLeftBeforeShuffle, row.cutPoint) << row.decks << " " << row.unit;
    const auto& deck = shoe().deck;
    ASSERT_EQ(static_cast<int>(deck.size()), b + 1);
    EXPECT_EQ(std::count(deck.begin(), deck.end(), CutCardId), 1);
    const auto cutAt = std::find(deck.begin(), deck.end(), CutCardId) - deck.begin();
    // For a cut point of 62 in 312 cards the cut card sits at index 249 with 63 cards behind it,
    // so one more card has to leave after it before 62 remain.
    EXPECT_EQ(cutAt, b - row.cutPoint - 1);
    EXPECT_EQ(b + 1 - cutAt - 1, row.cutPoint + 1);  // cards behind the cut card
    EXPECT_EQ(text("ShoePenTxt"), row.pen);
    EXPECT_EQ(text("ShoeSizeTxt"), std::to_string(row.decks) + " Decks");
  }
  engine::random::scriptFloats({0});
  shoe().createDecks(6);
  EXPECT_EQ(shoe().currentPenetration, 0.80f);
  engine::random::scriptFloats({1});
  shoe().createDecks(6);
  // Spelled as the float subtraction, because in single precision it need not equal 0.85f, and the
  // comparison is exact.
  EXPECT_EQ(shoe().currentPenetration, 0.86f - 0.01f);
}

TEST_F(ZT_ShoeControllerTest, ANewShoeHoldsEveryCardOfItsDecksOnceAndStartsItsCountersAgain) {
  player().runningCount = 7;
  shoe().cardsInDiscard = 40;
  shoe().createDecks(8);
  std::multiset<int> held(shoe().deck.begin(), shoe().deck.end());
  held.erase(CutCardId);
  std::multiset<int> expected;
  // A card's id is its deck times 100 plus 0 to 51, which keeps the same card of different decks
  // apart.
  for (int d = 0; d < 8; ++d)
    for (int i = 0; i < 52; ++i) expected.insert(d * 100 + i);
  EXPECT_EQ(held, expected);
  EXPECT_EQ(player().runningCount, 0);
  EXPECT_EQ(shoe().cardsInDiscard, 0);
  EXPECT_TRUE(shoe().cardsInDiscardTray.empty());
  EXPECT_FALSE(shoe().shoeOutOfCards);
  EXPECT_EQ(discardLabel(), " 0 Decks");
}

TEST_F(ZT_ShoeControllerTest, ReshuffleIsDueOnlyOnceTheCutCardIsOut) {
  engine::random::scriptFloats({0});
  shoe().createDecks(6);
  EXPECT_EQ(shoe().getDecksRemaining(), 313.0f / 52.0f);
  auto& deck = shoe().deck;
  // While the cut card is in the shoe, no number of cards drawn makes a reshuffle due, and each
  // draw goes to the back of the recorded cards.
  while (deck.front() != CutCardId) {
    EXPECT_FALSE(shoe().shouldReshuffle());
    const int c = shoe().deckPop();
    EXPECT_EQ(shoe().cardsInDiscardTray.back(), c);
  }
  EXPECT_FALSE(shoe().shouldReshuffle());  // the cut card is next
  const std::size_t pooled = shoe().cardsInDiscardTray.size();
  EXPECT_EQ(shoe().deckPop(), -1);
  EXPECT_EQ(shoe().cardsInDiscardTray.size(), pooled);  // the cut card is not recorded
  EXPECT_EQ(static_cast<int>(deck.size()), shoe().cardsLeftBeforeShuffle + 1);
  EXPECT_FALSE(shoe().shouldReshuffle());
  (void)shoe().deckPop();
  EXPECT_EQ(static_cast<int>(deck.size()), shoe().cardsLeftBeforeShuffle);
  EXPECT_TRUE(shoe().shouldReshuffle());  // at most, not below
  EXPECT_EQ(shoe().getDecksRemaining(), static_cast<float>(shoe().cardsLeftBeforeShuffle) / 52.0f);
}

TEST_F(ZT_ShoeControllerTest, ADryShoeDealsAgainOnlyCardsAlreadyClearedToTheTray) {
  shoe().createDecks(6);
  // Drawn cards in three states: one in flight, one held in a hand and two already cleared.
  const CardId flying = card('K', 0), held = card('Q', 1), cleared1 = card('5', 2), cleared2 = card('6', 3);
  shoe().deck = {flying};
  // A shoe of one card, so the deal below empties it and the next draw has to refill it from the
  // tray.
  shoe().cardsInDiscardTray.clear();
  shoe().cardsInDiscard = 30;
  shoe().deal(2, 0, 0);  // still in the air
  player().Pos1MainHand = {held};
  // The flying card was recorded by its own deal; these three are added by hand as if drawn
  // earlier.
  shoe().cardsInDiscardTray.insert(shoe().cardsInDiscardTray.end(), {held, cleared1, cleared2});
  // Moves the picture off its place, so that its return on the refill can be seen.
  engine::world().find("DiscardTrayCardImg")->localPosition.y += 50;

  std::set<int> drawn = {shoe().deckPop(), shoe().deckPop()};
  EXPECT_EQ(drawn, (std::set<int>{cleared1, cleared2}));
  EXPECT_TRUE(shoe().shoeOutOfCards);
  EXPECT_EQ(shoe().cardsInDiscard, 0);
  EXPECT_EQ(engine::world().find("DiscardTrayCardImg")->position().y, shoe().discardCardOriginalPos.y);
  EXPECT_EQ(shoe().cardsInDiscardTray, (std::vector<int>{flying, held}));  // each card comes back once
  EXPECT_THROW((void)shoe().deckPop(), std::logic_error);                  // only cards on the table are left
}

TEST_F(ZT_ShoeControllerTest, InitialDealGoesSeatBySeatThenTheDealerAndCountsAllButTheHoleCard) {
  // Seats 1 and 3 bet; seat 2 sits out.
  stackShoe(cards("23456A"));
  chips().Pos1ChipTotal = 25;
  chips().Pos3ChipTotal = 25;
  menu().DealerSpeed = 1;
  std::vector<std::string> joined;
  std::size_t seen[3] = {0, 0, 0};
  // Notes what joined each hand since the last look. It has to run after every frame, as cards
  // join when they land and a late look would lose the order between the hands.
  auto watch = [&] {
    const ZT_PlayerController::Hand* hands[3] = {&player().Pos1MainHand, &player().Pos3MainHand,
                                                 &player().DealerHand};
    const char* names[3] = {"1", "3", "D"};
    for (int h = 0; h < 3; ++h)
      for (; hands[h]->size() > seen[h]; ++seen[h])
        joined.push_back(names[h] + std::to_string((*hands[h])[seen[h]]));
  };
  shoe().startDeal();
  EXPECT_EQ(shoe().cardsDealtTo(1, 0), 1);
  for (int i = 0; i < 250; ++i) {
    run->frame();
    watch();
  }
  const auto order = cards("23456A");
  EXPECT_EQ(joined,
            (std::vector<std::string>{"1" + std::to_string(order[0]), "3" + std::to_string(order[1]),
                                      "D" + std::to_string(order[2]), "1" + std::to_string(order[3]),
                                      "3" + std::to_string(order[4]), "D" + std::to_string(order[5])}));
  EXPECT_EQ(tagged("Pos1_MainHand"), (std::vector<std::string>{"Pos1_Main-0", "Pos1_Main-1"}));
  EXPECT_EQ(tagged("Pos3_MainHand"), (std::vector<std::string>{"Pos3_Main-0", "Pos3_Main-1"}));
  EXPECT_EQ(tagged("DealerHand"), (std::vector<std::string>{"DealerHoleCard", "DealerCard"}));
  EXPECT_TRUE(tagged("Pos2_MainHand").empty());
  // 2, 3 and 5, 6 count +1 each, the ace up -1; the hole card 4 waits for its turn.
  EXPECT_EQ(player().runningCount, 3);
  EXPECT_EQ(stats().totalInitialHandsPlayed, 2);
  EXPECT_EQ(stats().totalHandsPlayed, 2);
  EXPECT_EQ(stats().totalRoundsSatOut, 0);
}

TEST_F(ZT_ShoeControllerTest, InitialDealPacesItsCardsByTheDealerSpeedAndTwoSecondsMoreForTheCutCard) {
  // Seat 2 bets; the cut card comes out where the hole card would.
  shoe().createDecks(6);
  const auto top = cards("9TJQK");
  auto& deck = shoe().deck;
  // These cards are taken out first, so that putting them at the front leaves no card in the shoe
  // twice.
  std::erase(deck, CutCardId);
  for (CardId c : top) std::erase(deck, c);
  // The 9 goes to seat 2, the cut card comes out next, then T is the hole card, J goes to seat 2
  // and Q is the dealer's up card.
  deck.insert(deck.begin(), {top[0], CutCardId, top[1], top[2], top[3]});
  chips().Pos2ChipTotal = 10;
  menu().DealerSpeed = 0;  // 0.8 s
  shoe().startDeal();
  EXPECT_EQ(shoe().cardsDealtTo(2, 0), 1);
  run->seconds(0.8);
  ASSERT_TRUE(named("CutCardName"));
  EXPECT_EQ(named("CutCardName")->tag(), "CutCard");
  // The cut card came out on the dealer's turn but does not count as a card dealt to the dealer.
  EXPECT_EQ(shoe().cardsDealtTo(0, 0), 0);
  run->seconds(1.98);
  EXPECT_EQ(shoe().cardsDealtTo(0, 0), 0);
  run->seconds(0.02);  // 2 s after the cut card the hole card follows to the dealer
  EXPECT_EQ(shoe().cardsDealtTo(0, 0), 1);
  EXPECT_EQ(shoe().cardsDealtTo(2, 0), 1);
  run->seconds(0.8);  // and the next seat 2 s plus the pause after the cut card
  EXPECT_EQ(shoe().cardsDealtTo(2, 0), 2);
  run->seconds(0.8);
  EXPECT_EQ(shoe().cardsDealtTo(0, 0), 2);
  landAll();
  EXPECT_EQ(player().DealerHand, (std::vector<CardId>{top[1], top[3]}));
  EXPECT_EQ(player().runningCount, -2);  // 9 counts 0; J and Q -1; the hole T waits
  EXPECT_EQ(named("CutCardName")->position().x, named("CutCard")->position().x);
  EXPECT_EQ(named("CutCardName")->localScale, (engine::Vec3{1, 1, 0}));
}

TEST_F(ZT_ShoeControllerTest, InitialHandsAndRoundsSatOutAreCountedInNormalPlayOnly) {
  const struct {
    bool pos1Bot;
    float pos1, pos2, pos3;
    // A bot's bet does not count as the player playing: in the first row seat 1's bot is alone, so
    // the round is sat out and the hand goes to the basic-strategy bots' count.
    int satOut, human, bsBot;
  } table[] = {{true, 25, 0, 0, 1, 0, 1},
               {true, 25, 10, 0, 0, 1, 1},
               {false, 25, 0, 0, 0, 1, 0},
               {false, 0, 0, 15, 0, 1, 0}};
  for (const auto& row : table) {
    stats() = {};
    stackShoe(cards("2345678"));
    main().Pos1AutoPlay = row.pos1Bot;
    main().Pos1BotSkill = BotSkillBasicStrategy;
    chips().Pos1ChipTotal = row.pos1;
    chips().Pos2ChipTotal = row.pos2;
    chips().Pos3ChipTotal = row.pos3;
    (void)shoe().dealRound();
    // Read before a frame has run: the sat-out round is counted in the call itself.
    EXPECT_EQ(stats().totalRoundsSatOut, row.satOut);
    run->seconds(5);
    EXPECT_EQ(stats().totalInitialHandsPlayed, row.human);
    EXPECT_EQ(stats().totalHandsPlayed, row.human);
    EXPECT_EQ(stats().bot_BSHandsPlayed, row.bsBot);
    for (int pos = 0; pos <= 3; ++pos) {
      // The card objects and the recorded hand are separate, so both are cleared, or the next row
      // would start with cards left over.
      shoe().clearCards(pos, 0);
      player().clearHand(pos, 0);
    }
  }
  main().PlayMode = PlayModeCCTraining;
  stats() = {};
  chips().Pos1ChipTotal = 25;
  chips().Pos2ChipTotal = 0;
  (void)shoe().dealRound();
  run->seconds(5);
  EXPECT_EQ(stats(), PlayModeStats{});
}

TEST_F(ZT_ShoeControllerTest, BasicStrategyPracticeChoosesItsSeatsAndNeverDealsNone) {
  main().PlayMode = PlayModeBSTraining;
  stats() = {};
  const struct {
    int handsToPlay;
    // With 0 hands asked for, one draw per seat decides whether it plays, 1 for yes. If all three
    // are 0, a fourth draw names the seat counting from 0, so 2 is seat 3.
    std::deque<int> draws;
    bool seat1, seat2, seat3;
  } table[] = {{1, {}, false, true, false},
               {2, {}, true, true, false},
               {3, {}, true, true, true},
               {0, {1, 0, 1}, true, false, true},
               {0, {0, 0, 0, 2}, false, false, true},
               {0, {0, 0, 0, 1}, false, true, false}};
  for (const auto& row : table) {
    stackShoe(cards("23456789"));
    menu().BShandsToPlay = row.handsToPlay;
    engine::random::script(row.draws);
    shoe().startDeal();
    EXPECT_EQ(player().Pos1Playing, row.seat1) << row.handsToPlay;
    EXPECT_EQ(player().Pos2Playing, row.seat2) << row.handsToPlay;
    EXPECT_EQ(player().Pos3Playing, row.seat3) << row.handsToPlay;
    // Cards go out from the lowest seat playing, and the first one leaves within startDeal itself.
    const int first = row.seat1 ? 1 : row.seat2 ? 2 : 3;
    EXPECT_EQ(shoe().cardsDealtTo(first, 0), 1);
    run->seconds(6);
    EXPECT_EQ(player().getSize(first, 0), 2);
    EXPECT_EQ(player().getSize(0, 0), 2);
    for (int pos = 0; pos <= 3; ++pos) {
      shoe().clearCards(pos, 0);
      player().clearHand(pos, 0);
    }
  }
  EXPECT_EQ(stats(), PlayModeStats{});
}

TEST_F(ZT_ShoeControllerTest, DiscardLabelCountsQuarterDecks) {
  const struct {
    // The count is rounded to the nearest quarter deck, 13 cards, so the label changes halfway: 6
    // cards still show 0 and 7 show 1/4, just as 110 show 2 and 111 show 2 1/4.
    int cards;
    std::string label;
  } table[] = {{0, " 0 Decks"},      {6, " 0 Decks"},    {7, " 1/4  Deck"}, {19, " 1/4  Deck"},
               {20, " 1/2  Deck"},   {33, " 3/4  Deck"}, {46, "1  Deck"},   {58, "1  Deck"},
               {59, "1 1/4  Decks"}, {98, "2  Decks"},   {110, "2  Decks"}, {111, "2 1/4  Decks"}};
  for (const auto& row : table) {
    // updateDiscardTray adds to the counter, so each row has to start it again from 0.
    shoe().cardsInDiscard = 0;
    shoe().updateDiscardTray(row.cards);
    EXPECT_EQ(discardLabel(), row.label) << row.cards;
  }
  // With the size box off nothing is written, until it is shown again.
  menu().ShowDiscardSize = false;
  shoe().showHideDiscardTraySize(false);
  shoe().cardsInDiscard = 0;
  shoe().updateDiscardTray(7);
  // Still the label of the table's last row, 111 cards; the 7 are counted without being shown.
  EXPECT_EQ(discardLabel(), "2 1/4  Decks");
  EXPECT_FALSE(named("DiscardTraySizeBox"));
  shoe().showHideDiscardTraySize(true);
  EXPECT_EQ(discardLabel(), " 1/4  Deck");
  EXPECT_TRUE(named("DiscardTraySizeBox"));
}

TEST_F(ZT_ShoeControllerTest, TrayGrowsOneStepPerDiscardAboutTenTimesASecond) {
  const auto card0 = named("DiscardTrayCardImg")->localPosition;
  auto square = [&] { return engine::world().findAny("discardTrayWhiteSquare")->localScale; };
  auto line = [&] { return engine::world().findAny("discardTrayLine")->localScale; };
  shoe().updateDiscardTray(3);
  EXPECT_FLOAT_EQ(named("DiscardTrayCardImg")->localPosition.y, card0.y + 0.21f);  // the first step at once
  run->seconds(0.1);
  EXPECT_FLOAT_EQ(named("DiscardTrayCardImg")->localPosition.y, card0.y + 0.21f);
  run->seconds(0.1);
  EXPECT_FLOAT_EQ(named("DiscardTrayCardImg")->localPosition.y, card0.y + 0.42f);
  run->seconds(0.3);
  // Three steps of 0.21 make 0.63. The square is stretched by the same 0.63, the line by 3 *
  // 0.1875 = 0.5625.
  EXPECT_FLOAT_EQ(named("DiscardTrayCardImg")->localPosition.y, card0.y + 0.63f);
  EXPECT_FLOAT_EQ(square().y, 1.63f);
  EXPECT_FLOAT_EQ(line().y, 1.5625f);
  EXPECT_EQ(square().z, 0.0f);
  shoe().resetDiscardTray();
  EXPECT_EQ(named("DiscardTrayCardImg")->position(), shoe().discardCardOriginalPos);
  EXPECT_EQ(square(), (engine::Vec3{1, 1, 0}));
  EXPECT_EQ(shoe().cardsInDiscard, 3);  // the counter stays

  main().tableConditions.shoeSize = 2;
  // Which tray pieces show is settled in this call from shoeSize, so the new size must be set
  // first.
  shoe().SetUpDiscardTray();
  EXPECT_FALSE(named("DiscardTray_6DeckTop"));
  EXPECT_TRUE(named("DiscardTray_DDTop"));
  EXPECT_TRUE(named("DiscardTray_DDBottom"));
  EXPECT_FALSE(named("DiscardTray_8DeckTop"));
}

}  // namespace
