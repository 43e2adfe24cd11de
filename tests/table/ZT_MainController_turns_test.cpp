// Seat turns: the buttons each hand may press, splits and their order, split aces, touch
// gestures, and the dealer's play-out under H17 or S17 and its pace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cards/ActionCode.h"
#include "engine/Time.h"
#include "support/RoundFixture.h"

namespace {
using testing_support::cards;
using testing_support::RoundFixture;
using Clips = std::vector<std::string>;

class SeatTurns : public RoundFixture {
 protected:
  /// Which of hit, stand, double, split and surrender a press would reach now.
  std::vector<bool> pressableActions() {
    return {pressable("HitBtnPress"), pressable("StandBtnPress"), pressable("DoubleBtnPress"),
            pressable("splitBtnPress"), pressable("surrenderBtnPress")};
  }
  void untilDecision() {
    until([this] { return main().playerActing && pressable("StandBtnPress"); }, "a decision");
  }
};

TEST_F(SeatTurns, TheButtonsFollowWhatTheHandMayDo) {
  const struct {
    const char* name;
    const char* shoe;
    float chipStack;
    bool surrenderRule;
    std::vector<bool> actions;  // hit, stand, double, split, surrender
    bool surrenderShown;
  } table[] = {
      {"two cards", "T769", 1000, true, {true, true, true, false, true}, true},
      {"a pair", "8789", 1000, true, {true, true, true, true, true}, true},
      {"the stake cannot be matched", "8789", 30, true, {true, true, false, false, true}, true},
      {"no surrender at this table", "T769", 1000, false, {true, true, true, false, false}, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    openForBetting(row.chipStack);
    main().tableConditions.Surrender = row.surrenderRule;
    stackShoe(cards(row.shoe));
    betAndDeal();
    untilDecision();
    EXPECT_EQ(pressableActions(), row.actions);
    EXPECT_EQ(main().surrenderBtn->object().activeSelf(), row.surrenderShown);
    press("StandBtnPress");
    EXPECT_EQ(pressableActions(), (std::vector<bool>{false, false, false, false, false}));
    untilNextBetting();
  }
}

TEST_F(SeatTurns, FourHandsPlayFromTheLastSplitBackToTheFirstAndSettleInThatOrder) {
  openForBetting();
  // 8, 8 against T, 7: every new hand draws another 8 until the seat has split three times.
  stackShoe(cards("8T878889T9"));
  betAndDeal();
  const std::size_t clipsFrom = audio->played.size();
  for (int split = 0; split < 3; ++split) press("splitBtnPress");
  untilDecision();
  // Hand 4 holds a pair, but a seat splits three times at most; after a split no surrender.
  EXPECT_EQ(pressableActions(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_TRUE(main().surrenderBtn->object().activeSelf());
  EXPECT_EQ(player().Pos2MainHand.size(), 0u);
  EXPECT_EQ(player().Pos2SplitHands[0].size(), 1u);
  EXPECT_EQ(player().Pos2SplitHands[1].size(), 1u);
  EXPECT_EQ(player().Pos2SplitHands[2].size(), 1u);
  EXPECT_EQ(player().Pos2SplitHands[3].size(), 2u);
  EXPECT_EQ(tagged("Pos2_Hand4"), (std::vector<std::string>{"Pos2_Hand4-0", "Pos2_Hand4-1"}));
  EXPECT_EQ(main().PrevHand, 3);
  EXPECT_EQ(main().PrevPrevHand, 2);
  for (float stake :
       {chips().Pos2H1ChipTotal, chips().Pos2H2ChipTotal, chips().Pos2H3ChipTotal, chips().Pos2H4ChipTotal})
    EXPECT_EQ(stake, 25.0f);
  EXPECT_EQ(main().bankroll, 900.0f);

  std::vector<int> played;
  for (int hand = 0; hand < 4; ++hand) {
    untilDecision();
    played.push_back(main().HandActing);
    // The hand returned to got its second card only now.
    EXPECT_EQ(player().getSize(2, main().HandActing), 2);
    press("StandBtnPress");
  }
  EXPECT_EQ(played, (std::vector<int>{4, 3, 2, 1}));
  untilNextBetting();
  // Hand 4 (16) loses, hand 3 (17) pushes, hand 2 (18) wins, hand 1 (17) pushes.
  // The turn, then hands 4, 3 and 2 handing back.
  EXPECT_EQ(clipsSince(clipsFrom), (Clips{"switch", "switch", "switch", "switch", "cardflip", "lose",
                                          "standoff", "win", "standoff", "switch"}));
  EXPECT_EQ(saved().currentChipStack, 1000.0f);
  EXPECT_EQ(player().runningCount, -2);  // the two tens; eights, sevens and nines count 0
  EXPECT_EQ(shoe().cardsInDiscard, 10);
}

TEST_F(SeatTurns, ASplitHandThatBustsReturnsTheSeatToHandOne) {
  openForBetting();
  stackShoe(cards("8T875TT"));
  betAndDeal();
  const std::size_t clipsFrom = audio->played.size();
  press("splitBtnPress");
  press("HitBtnPress");  // hand 2: 8, 5 and a ten
  untilDecision();
  EXPECT_EQ(main().HandActing, 1);
  EXPECT_EQ(player().Pos2SplitHands[1].size(), 0u);
  EXPECT_EQ(chips().Pos2H2ChipTotal, 0.0f);
  press("StandBtnPress");  // hand 1: 8 and a ten
  untilNextBetting();
  EXPECT_EQ(clipsSince(clipsFrom), (Clips{"switch", "bust", "cardflip", "win", "switch"}));
  EXPECT_EQ(saved().currentChipStack, 1000.0f);
  EXPECT_EQ(player().runningCount, -2);  // the five +1, three tens -1
  EXPECT_EQ(shoe().cardsInDiscard, 7);
}

TEST_F(SeatTurns, ASplitAceGetsOneCardUnlessReSplittingAllowsASecondAce) {
  for (bool rsa : {false, true}) {
    SCOPED_TRACE(rsa ? "RSA" : "no RSA");
    AppController::app->useGestures = true;
    openForBetting();
    main().tableConditions.RSA = rsa;
    // A, A against T, 7; hand 2 draws another ace, hand 1 a nine.
    stackShoe(cards("ATA7A9"));
    betAndDeal();
    press("splitBtnPress");
    until([this] { return player().Pos2SplitHands[1].size() == 2; }, "hand 2's card");
    if (!rsa) {
      // No buttons: 0.5 s later the hand is over and hand 1 gets its card.
      for (int i = 0; i < 30; ++i) {
        run->frame();
        EXPECT_FALSE(named("actionDisplay"));
      }
      EXPECT_EQ(main().HandActing, 1);
      untilNextBetting();
      EXPECT_EQ(saved().currentChipStack, 1000.0f);  // soft 12 loses and 20 wins against 17
      continue;
    }
    untilDecision();
    // Only Stand and Split, for the player, for advice and for a gesture alike.
    EXPECT_EQ(pressableActions(), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(player().getBestAction(2, 2), ActionSplit);
    player().Pos2NumSplits = 3;
    EXPECT_EQ(player().getBestAction(2, 2), ActionStand);
    player().Pos2NumSplits = 1;
    const engine::Vec3 box = main().Pos2TouchBox->position();
    run->frameWith([&](engine::Input& in) { in.pointerDown({box.x, box.y}); });
    run->frameWith([&](engine::Input& in) { in.pointerUp({box.x, box.y}); });
    EXPECT_FALSE(named("gestureNotifcationBox"));
    run->seconds(1);
    EXPECT_EQ(player().getSize(2, 2), 2);
    EXPECT_FALSE(main().gestureBeingUsed);
    press("StandBtnPress");
    untilNextBetting();
  }
}

struct GestureCase {
  const char* name;
  float downX, downY, upX, upY;  // from the acting seat's touch box
  bool menuOpen = false;
  bool gestures = true;
  /// A button pressed right after the gesture.
  const char* pressMeanwhile = nullptr;
  int cardsAfter;    // in seat 2's hand a moment later
  bool actingAfter;  // a decision still awaited
};
std::ostream& operator<<(std::ostream& out, const GestureCase& c) { return out << c.name; }

class Gestures : public SeatTurns, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gestures, ATapHitsAndASwipeToTheRightStands) {
  const GestureCase& c = GetParam();
  AppController::app->useGestures = c.gestures;
  openForBetting();
  stackShoe(cards("T7492"));  // 14 against 17
  betAndDeal();
  untilDecision();
  run->frame();  // the frame step shows the touch boxes
  EXPECT_EQ(main().touchControlBoxes->activeSelf(), c.gestures);
  ZT_MenuController::menu->menuOpen = c.menuOpen;
  const engine::Vec3 box = main().Pos2TouchBox->position();
  run->frameWith([&](engine::Input& in) { in.pointerDown({box.x + c.downX, box.y + c.downY}); });
  run->frameWith([&](engine::Input& in) { in.pointerUp({box.x + c.upX, box.y + c.upY}); });
  if (c.pressMeanwhile) press(c.pressMeanwhile);
  // Nothing happens before the notice's 0.5 s.
  if (!c.pressMeanwhile) {
    EXPECT_EQ(player().getSize(2, 0), 2);
  }
  run->seconds(1.5);  // the notice's half second, then the card's flight from the shoe
  EXPECT_EQ(player().getSize(2, 0), c.cardsAfter);
  EXPECT_EQ(main().playerActing, c.actingAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Gestures,
    ::testing::Values(GestureCase{"Tap", 0, 0, 4, -4, false, true, nullptr, 3, true},
                      GestureCase{"SwipeRight", -100, 0, 101, 0, false, true, nullptr, 2, false},
                      GestureCase{"SwipeRightTooShort", -100, 0, 100, 0, false, true, nullptr, 2, true},
                      GestureCase{"SwipeLeft", 100, 0, -101, 0, false, true, nullptr, 2, true},
                      GestureCase{"TapOutsideTheBox", 0, 300, 0, 300, false, true, nullptr, 2, true},
                      GestureCase{"TapWithTheMenuOpen", 0, 0, 0, 0, true, true, nullptr, 2, true},
                      GestureCase{"TapWithGesturesOff", 0, 0, 0, 0, false, false, nullptr, 2, true},
                      // The button took the decision first: the tap's action is dropped, also
                      // when the next decision is already open.
                      GestureCase{"TapThenStandButton", 0, 0, 0, 0, false, true, "StandBtnPress", 2, false},
                      GestureCase{"TapThenHitButton", 0, 0, 0, 0, false, true, "HitBtnPress", 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A press on a control within the touch box's reach (the seat's bet spot here; the action
// buttons on a smaller screen) is the control's: it neither hits nor holds the next tap.
TEST_F(SeatTurns, APressOnAControlNearTheHandIsNoGesture) {
  AppController::app->useGestures = true;
  openForBetting();
  stackShoe(cards("T7492"));
  betAndDeal();
  untilDecision();
  run->frame();
  const engine::Vec3 spot = named("Pos2BetCircle")->position(), box = main().Pos2TouchBox->position();
  ASSERT_LT(engine::distance(spot, {box.x, box.y, 0}), 300.0f);
  for (const engine::Vec3 at : {spot, box}) {
    run->frameWith([&](engine::Input& in) { in.pointerDown({at.x, at.y}); });
    run->frameWith([&](engine::Input& in) { in.pointerUp({at.x, at.y}); });
    run->seconds(1.5);
  }
  EXPECT_EQ(player().getSize(2, 0), 3) << "only the tap on the hand hits";
}

TEST_F(SeatTurns, TheDealerHitsSoft17OnlyUnderH17) {
  for (bool h17 : {true, false}) {
    SCOPED_TRACE(h17 ? "H17" : "S17");
    openForBetting();
    main().tableConditions.H17 = h17;
    // 18 against an ace in the hole and a six up: soft 17; a three would make it 20.
    stackShoe(cards("TA863"));
    betAndDeal();
    press("StandBtnPress");
    untilNextBetting();
    EXPECT_EQ(saved().currentChipStack, h17 ? 975.0f : 1025.0f);
    EXPECT_EQ(shoe().cardsInDiscard, h17 ? 5 : 4);
  }
}

TEST_F(SeatTurns, TheDealerDrawsACardASecondAndThreeSecondsAfterTheCutCard) {
  openForBetting();
  // 18 against 5 and 2: the dealer draws 2, the cut card, 3, then 4 and stands on 16 + A = 17.
  stackShoe(cards("T582234A"));
  placeCutCard(5);
  betAndDeal();
  untilDecision();
  press("StandBtnPress");
  const double stood = engine::time::now();
  std::vector<double> draws;
  int dealt = shoe().cardsDealtTo(0, 0);
  until(
      [&] {
        if (shoe().cardsDealtTo(0, 0) > dealt) {
          dealt = shoe().cardsDealtTo(0, 0);
          draws.push_back(engine::time::now() - stood);
        }
        dealt = shoe().cardsDealtTo(0, 0);
        return main().playerBetting;
      },
      "the round ends");
  // 0.5 s, the hole card, 0.4 s, the total, 0.6 s, then the draws.
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_NEAR(draws[0], 1.5, 0.03);
  EXPECT_NEAR(draws[1], 4.5, 0.03);  // the cut card came out: 2 s and 1 s
  EXPECT_NEAR(draws[2], 5.5, 0.03);
  EXPECT_NEAR(draws[3], 6.5, 0.03);
  EXPECT_EQ(player().runningCount, 0);  // a fresh shoe: the cut card was out
}

}  // namespace
