// The keeping-count drill on the headless clock: dealing and the count, the two questions and
// their candidates, the true count's roundings, the rounds' end with the tray and the reshuffle,
// resets, the settings with their save, reload and clamp, sound and back.

#include "training/KeepingCountController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/AppController.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "support/DrillFixture.h"

namespace {
using testing_support::card;

// The scene's build index, both for opening it and for checking which scene is active after a
// reload.
constexpr int kSceneKeepingCount = 5;

// Most tests follow one path: startDrill closes the settings, stack may arrange the shoe,
// dealRound runs the clock up to the running-count question, and answerRC and answerTC press a
// right or a wrong button. Time passes only through run, so the delays can be checked to a
// fraction of a second.
class KeepingCountTest : public testing_support::DrillFixture {
 protected:
  void SetUp() override { open(kSceneKeepingCount); }

  // Looks the controller up on each call, because opening or reloading the scene replaces it. A
  // reference kept from before would belong to the old scene.
  KeepingCountController& kc() {
    return *engine::find("KeepingCountController")->get<KeepingCountController>();
  }

  /// Closes the settings panel with these settings (speed "Average" deals a card each 0.75 s).
  void startDrill(int hands, bool askTC, int pause = 2, int speed = 3) {
    // The settings are written straight into the fields, past the arrow buttons and their limits.
    // The two rounding settings are left as they are, so a test that needs them sets them itself.
    kc().positionsToDeal = hands;
    kc().askTC = askTC;
    kc().pauseBeforeFlipSetting = pause;
    kc().dealerSpeedSetting = speed;
    tap(engine::find("startBtn")->getRef<engine::Button>());
    // Drops the clips of the start, so the next takeSounds returns only what was played after it.
    takeSounds();
  }
  /// The shoe's next cards become `top`, in order.
  void stack(const std::vector<CardId>& top) {
    // Each card leaves its old place before it goes to the front; otherwise the shoe would grow
    // and the card could be dealt a second time.
    for (CardId c : top) std::erase(kc().deck, c);
    kc().deck.insert(kc().deck.begin(), top.begin(), top.end());
  }
  /// Deals a round and runs until its running-count question is up.
  void dealRound() {
    tap(engine::find("dealBtn")->getRef<engine::Button>());
    // The frame limit ends the loop if the question fails to come up. The assertion after it
    // leaves only this helper, so the calling test goes on after such a failure.
    for (int i = 0; i < 3000 && !shown(kc().RCDisplay); ++i) run->frame();
    ASSERT_TRUE(shown(kc().RCDisplay));
  }
  static std::string label(const engine::Ref<engine::Button>& b) {
    return b->object().getInChildren<engine::Text>()->text;
  }
  void answerRC(bool right) {
    tap(kc().countBtns[static_cast<std::size_t>(rightOr(right, kc().correctRCBtn, 7))]);
  }
  void answerTC(bool right) {
    tap(kc().trueCountBtns[static_cast<std::size_t>(rightOr(right, kc().correctTCBtn, 5))]);
  }
  // A wrong answer is the button after the right one, wrapping at the end: with 7 buttons and the
  // right one at 6, (6 + 1) % 7 gives 0. This relies on no value being shown twice, which has a
  // test of its own below.
  static int rightOr(bool right, int correct, int buttons) {
    return right ? correct : (correct + 1) % buttons;
  }
  static std::vector<engine::Ref<engine::Object>> tableCards() { return engine::findWithTag("Card"); }
  engine::Ref<engine::Button> dealButton() { return engine::find("dealBtn")->getRef<engine::Button>(); }
};

// ---- Dealing and the count ----

TEST_F(KeepingCountTest, TheDealersFirstCardFliesFaceDownAndNeverEntersTheCount) {
  startDrill(1, false);
  // Spot 3's first card, the dealer's first, spot 3's second, the dealer's second.
  const CardId two = card('2'), ace = card('A', 1), five = card('5', 2, 3), king = card('K', 3);
  stack({two, ace, five, king});
  tap(dealButton());
  EXPECT_FALSE(shown(kc().dealBtn));
  // Four cards 0.75 s apart take 3 s, so at 3.5 s all are dealt and counted while the pause before
  // they turn down is still running.
  run->seconds(3.5);
  // The 2 and the 5 add one each and the king takes one away, which makes 1. Counting the ace as
  // another minus one would give 0.
  EXPECT_EQ(kc().runningCount, 1) << "2 and 5 up, the king down; the ace uncounted";

  // Where and how the cards rest.
  const engine::Vec3 spot3 = engine::find("Spot3")->position(),
                     dealer = engine::find("DealerSpot")->position();
  auto cardNamed = [](const std::string& name) { return engine::find(name); };
  // A card dealt face up is an object named by its id, but the dealer's first card goes by this
  // fixed name, so a lookup by the ace's id is not used here.
  ASSERT_TRUE(cardNamed("DealerDownCard"));
  EXPECT_EQ(cardNamed("DealerDownCard")->get<engine::Image>()->picture, "card_back");
  EXPECT_LT(engine::distance(cardNamed(std::to_string(two))->position(), spot3), 0.01f);
  const engine::Vec3 second = cardNamed(std::to_string(five))->position();
  // A player's second card lies 100 to the right of the first, while the dealer's second lies 200
  // to the right of the dealer's spot.
  EXPECT_NEAR(second.x, spot3.x + 100, 0.01f);
  EXPECT_NEAR(second.y, spot3.y, 0.01f);
  EXPECT_EQ(second.z, 0.0f);
  EXPECT_NEAR(cardNamed(std::to_string(king))->position().x, dealer.x + 200, 0.01f);
  const engine::Ref<engine::Object> card = cardNamed(std::to_string(two));
  EXPECT_EQ(card->localScale, (engine::Vec3{1.25f, 1.25f, 0}));
  EXPECT_EQ(card->rotation().degrees, 0.0f);
  EXPECT_EQ(card->get<engine::Image>()->picture, "card_" + std::to_string(spriteIndex(two)));

  run->seconds(3);
  ASSERT_TRUE(shown(kc().RCDisplay));
  for (const auto& c : tableCards()) EXPECT_EQ(c->get<engine::Image>()->picture, "card_back") << c->name();
  answerRC(true);
  run->seconds(0.8);
  EXPECT_EQ(cardNamed("DealerDownCard")->get<engine::Image>()->picture, "card_back")
      << "turning the round up passes the dealer's first card over";
  EXPECT_EQ(cardNamed(std::to_string(king))->get<engine::Image>()->picture,
            "card_" + std::to_string(spriteIndex(king)));
  EXPECT_EQ(kc().runningCount, 1);
  EXPECT_EQ(kc().previousCountResultTxt->text, "+1");
  run->seconds(2);
  // All four cards count as discards, although only three of them entered the running count.
  EXPECT_EQ(kc().cardsInDiscard, 4) << "the dealer's face-down card goes to the tray too";
}

TEST_F(KeepingCountTest, TheCardsStayFaceUpForThePauseSettingThenTurnDown) {
  struct Case {
    // Setting 0 stands for half a second; the other settings tried here equal their length in
    // seconds.
    int pause;
    double seconds;
  };
  for (const Case c : {Case{0, 0.5}, Case{1, 1}, Case{3, 3}, Case{4, 4}}) {
    SCOPED_TRACE("pause setting " + std::to_string(c.pause));
    open(kSceneKeepingCount);
    startDrill(1, false, c.pause);
    tap(dealButton());
    // Four cards 0.75 s apart and a pause after the last: the pause setting starts at 3 s.
    run->seconds(3 + c.seconds - 0.05);
    const auto pictures = picturesWithTag("Card");
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), std::string("card_back")), 1) << "face up still";
    run->seconds(0.3);
    const auto turned = picturesWithTag("Card");
    EXPECT_EQ(std::count(turned.begin(), turned.end(), std::string("card_back")), 4);
    EXPECT_FALSE(shown(kc().RCDisplay));
    run->seconds(0.8);
    EXPECT_TRUE(shown(kc().RCDisplay)) << "one second after the turn";
    EXPECT_TRUE(pressable(kc().resetBtn));
  }
}

TEST_F(KeepingCountTest, TheHandsSettingDealsItsSpotsAndRandomHandsAreNeverEmpty) {
  // Row n - 1 holds the spots for n hands. They spread out from spot 3 to both sides and are
  // listed in rising order.
  const std::vector<std::vector<int>> spots = {{3},          {3, 4},          {2, 3, 4},
                                               {2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}};
  for (int hands = 1; hands <= 6; ++hands) {
    kc().positionsToDeal = hands;
    EXPECT_EQ(kc().spotsToDeal(), spots[static_cast<std::size_t>(hands - 1)]);
  }
  kc().positionsToDeal = 0;
  // A fixed seed makes the 500 draws the same on each run. Six spots that are each in or out give
  // 64 sets, and leaving out the empty one makes the 63 expected below.
  engine::random::seed(11);
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 500; ++i) {
    const std::vector<int> drawn = kc().spotsToDeal();
    ASSERT_FALSE(drawn.empty());
    ASSERT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
    seen.insert(drawn);
  }
  EXPECT_EQ(seen.size(), 63u) << "every non-empty set of the six spots";
  // All six empty draws first, then spot 6 alone.
  engine::random::script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_EQ(kc().spotsToDeal(), std::vector<int>{6});
}

TEST_F(KeepingCountTest, TheDealersPaceFollowsTheSpeedSettingAndGradualQuickensWithTheStreak) {
  const float fixed[] = {1.5f, 1.0f, 0.75f, 0.5f, 0.4f, 0.3f};
  for (int speed = 1; speed <= 6; ++speed) {
    kc().dealerSpeedSetting = speed;
    EXPECT_FLOAT_EQ(kc().pauseBetweenDeal(), fixed[speed - 1]) << "speed " << speed;
  }
  kc().dealerSpeedSetting = 0;
  // The pairs sit on both sides of each step: a streak of 2 still has the slowest pace and 3 the
  // next one, and the pace changes again at 7, 11 and 15. From 15 on it stays at 0.3 s.
  const std::pair<int, float> gradual[] = {{0, 1.0f},  {2, 1.0f},  {3, 0.75f}, {6, 0.75f}, {7, 0.5f},
                                           {10, 0.5f}, {11, 0.4f}, {14, 0.4f}, {15, 0.3f}, {40, 0.3f}};
  for (const auto& [streak, pause] : gradual) {
    kc().numCorrect = streak;
    EXPECT_FLOAT_EQ(kc().pauseBetweenDeal(), pause) << "streak " << streak;
  }
}

// ---- The questions ----

TEST_F(KeepingCountTest, TheCandidatesShowTheRightAnswerExactlyOnceAndNeverAValueTwice) {
  engine::random::seed(2024);
  // Checks one set of buttons against the right value. Here spread is the furthest a candidate may
  // lie from it: 8 for the seven running-count buttons, 4 for the five true-count buttons.
  auto check = [](const std::vector<engine::Ref<engine::Button>>& buttons, int correct, int right,
                  int spread) {
    std::set<std::string> texts;
    int rightShown = 0;
    for (const auto& b : buttons) {
      const std::string t = label(b);
      texts.insert(t);
      rightShown += t == KeepingCountController::countToString(right);
      // A leading plus sign is accepted by stoi, so signed labels such as "+4" turn back into
      // numbers.
      const int v = std::stoi(t);
      EXPECT_LE(std::abs(v - right), spread);
    }
    EXPECT_EQ(texts.size(), buttons.size()) << "a value shown twice";
    EXPECT_EQ(rightShown, 1);
    EXPECT_EQ(label(buttons[static_cast<std::size_t>(correct)]),
              KeepingCountController::countToString(right));
  };
  std::set<int> rightButtons;
  for (int i = 0; i < 1000; ++i) {
    kc().runningCount = engine::random::range(-25, 26);
    kc().showRCDisplay();
    check(kc().countBtns, kc().correctRCBtn, kc().runningCount, 8);
    rightButtons.insert(kc().correctRCBtn);

    // The true count needs only the number of cards left, so the shoe is cut or padded to a size
    // without regard to which cards it holds.
    kc().deck.resize(static_cast<std::size_t>(engine::random::range(1, 313)));
    kc().deckRound = engine::random::range(0, 2);
    kc().trueRound = engine::random::range(0, 2);
    kc().showTCDisplay();
    check(kc().trueCountBtns, kc().correctTCBtn, kc().trueCount, 4);
    // Stops at the first bad round; otherwise one mistake could be reported a thousand times over.
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(rightButtons.size(), 7u) << "the right answer can sit on any button";
}

TEST_F(KeepingCountTest, CountsReadWithASignAboveZero) {
  EXPECT_EQ(KeepingCountController::countToString(0), "0");
  EXPECT_EQ(KeepingCountController::countToString(4), "+4");
  EXPECT_EQ(KeepingCountController::countToString(-3), "-3");
}

// The first four fields are the input, the rest what must come out. In deckRound 1 means half
// decks and 0 whole ones; in trueRound 1 means rounding and 0 flooring.
struct TrueCountCase {
  int cards, runningCount, deckRound, trueRound;
  float decks;
  int trueCount;
  const char* decksText;
  // The quotient before its last rounding, shown with one decimal after a wrong answer.
  const char* exactText;
};

TEST_F(KeepingCountTest, TheTrueCountUnderEachDeckAndCountRounding) {
  // Decks are cards divided by 52, and exact halves go to the even neighbour, so 4.5 becomes 4 but
  // 5.5 becomes 6. In the second row 234 cards make 4.5 decks, taken as 4; 9 / 4 is 2.25, floored
  // to 2. The decks left are at least one rounding unit, which keeps the divisor above zero.
  // Flooring goes down for negative counts too, so -1.5 becomes -2.
  const TrueCountCase cases[] = {
      {234, 9, 1, 0, 4.5f, 2, "4.5", "+2"},    // half decks: 4.5
      {234, 9, 0, 0, 4.0f, 2, "4", "+2.2"},    // whole decks: 4.5 goes to 4; 2.25 to 2.2
      {286, 12, 0, 1, 6.0f, 2, "6", "+2"},     // 5.5 goes to 6
      {26, 3, 0, 0, 1.0f, 3, "1", "+3"},       // half a deck rounds to 0: 1 instead
      {13, 3, 1, 0, 0.5f, 6, "0.5", "+6"},     // a quarter deck rounds to 0: 0.5 instead
      {104, 5, 0, 0, 2.0f, 2, "2", "+2.5"},    // floor 2.5
      {104, 5, 0, 1, 2.0f, 2, "2", "+2.5"},    // 2.5 halves to 2
      {104, 7, 0, 1, 2.0f, 4, "2", "+3.5"},    // 3.5 halves to 4
      {104, -3, 0, 0, 2.0f, -2, "2", "-1.5"},  // floor -1.5
      {104, -3, 0, 1, 2.0f, -2, "2", "-1.5"},  // -1.5 halves to -2
      {104, -5, 0, 1, 2.0f, -2, "2", "-2.5"},  // -2.5 halves to -2
      {78, 4, 1, 0, 1.5f, 2, "1.5", "+2.7"},   // 2.67 floored
      {78, 4, 1, 1, 1.5f, 3, "1.5", "+2.7"},   // 2.67 rounded
      {312, 0, 0, 0, 6.0f, 0, "6", "0"},
  };
  for (const TrueCountCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.cards) + " cards, count " + std::to_string(c.runningCount) + ", rounding " +
                 std::to_string(c.deckRound) + "/" + std::to_string(c.trueRound));
    // A wrong answer stops the drill until a reset, so each row needs a scene of its own.
    open(kSceneKeepingCount);
    startDrill(1, true);
    kc().deckRound = c.deckRound;
    kc().trueRound = c.trueRound;
    kc().deck.resize(static_cast<std::size_t>(c.cards));
    kc().runningCount = c.runningCount;
    kc().showTCDisplay();
    EXPECT_FLOAT_EQ(kc().decksRemaining, c.decks);
    EXPECT_EQ(kc().trueCount, c.trueCount);
    EXPECT_EQ(kc().DRResultTxt->text, c.decksText);
    EXPECT_EQ(kc().TCRoundResultTxt->text, c.trueRound == 1 ? "Round" : "Floor")
        << "the rule the answer is marked by";
    // Answered wrong on purpose, because the panel that explains the exact count and the decks
    // comes up after a wrong answer.
    answerTC(false);
    EXPECT_TRUE(shown(kc().TCIncorrectDisplay));
    EXPECT_EQ(kc().TC_ExactTCResultTxt->text, c.exactText);
    EXPECT_EQ(kc().TC_DRResultTxt->text, c.decksText);
    EXPECT_EQ(kc().TCResultTxt->text, KeepingCountController::countToString(c.trueCount));
    EXPECT_EQ(kc().TC_RCResultTxt->text, KeepingCountController::countToString(c.runningCount));
  }
}

TEST_F(KeepingCountTest, ARightRunningCountAloneDoesNotScoreAndAWrongTrueCountStopsTheDrill) {
  startDrill(2, true);
  dealRound();
  takeSounds();
  answerRC(true);
  EXPECT_TRUE(shown(kc().TCDisplay));
  // With the true count asked as well, the streak grows only after both answers are right, so it
  // is still 0 here.
  EXPECT_EQ(kc().numCorrect, 0);
  EXPECT_EQ(kc().previousCountResultTxt->text, KeepingCountController::countToString(kc().runningCount));
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"win", "switch"}));
  answerTC(false);
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"lose"});
  EXPECT_TRUE(shown(kc().TCIncorrectDisplay));
  EXPECT_TRUE(shown(kc().arrowImg));
  run->seconds(5);
  EXPECT_FALSE(shown(kc().dealBtn)) << "stopped until a reset";
  EXPECT_EQ(kc().numCorrect, 0);
  const auto pictures = picturesWithTag("Card");
  // The one card left face down is the dealer's first, which stays hidden when the round turns up.
  EXPECT_EQ(std::count(pictures.begin(), pictures.end(), std::string("card_back")), 1)
      << "the round turned up";

  tap(kc().resetBtn);
  EXPECT_FALSE(pressable(kc().resetBtn));
  // The reset takes one second; the extra 0.02 s leaves room for the frame in which it ends.
  run->seconds(1.02);
  EXPECT_TRUE(shown(kc().dealBtn));
  EXPECT_FALSE(shown(kc().TCIncorrectDisplay));
  EXPECT_FALSE(shown(kc().arrowImg));
  EXPECT_FALSE(pressable(kc().resetBtn)) << "off until the next question";
  EXPECT_EQ(kc().deck.size(), 312u);
  EXPECT_EQ(kc().runningCount, 0);
  EXPECT_EQ(kc().previousCountResultTxt->text, "0");
  run->seconds(1);
  EXPECT_TRUE(tableCards().empty());
  EXPECT_EQ(kc().cardsInDiscard, 0) << "cards cleared by a reset are not counted into the tray";
}

TEST_F(KeepingCountTest, AWrongRunningCountShowsTheRightOneAndTheRoundFaceUp) {
  startDrill(4, false);
  dealRound();
  answerRC(false);
  EXPECT_TRUE(shown(kc().RCIncorrectDisplay));
  EXPECT_EQ(kc().RCResultTxt->text, KeepingCountController::countToString(kc().runningCount));
  EXPECT_TRUE(shown(kc().arrowImg));
  EXPECT_TRUE(pressable(kc().resetBtn));
  run->seconds(4);
  EXPECT_FALSE(shown(kc().dealBtn));
  // Four hands and the dealer with two cards each make ten, all still on the table because a wrong
  // answer does not clear it.
  EXPECT_EQ(tableCards().size(), 10u);
}

// ---- Between rounds ----

TEST_F(KeepingCountTest, ARightRoundGoesToTheTrayAndAShoeBelow78CardsIsShuffledAfterIt) {
  // The two sizes lie on either side of the limit: with 78 cards the same shoe goes on, with 77 it
  // is shuffled.
  for (const std::size_t leftAfterRound : {78u, 77u}) {
    SCOPED_TRACE(std::to_string(leftAfterRound) + " cards left after the round");
    open(kSceneKeepingCount);
    startDrill(1, false);
    // A streak above zero shows whether the shuffle leaves it alone; starting from 0, a lost
    // streak would be harder to tell apart.
    kc().numCorrect = 5;
    // One hand and the dealer use four cards, so the shoe is cut to four more than should be left
    // after the round.
    kc().deck.resize(leftAfterRound + 4);
    dealRound();
    const int count = kc().runningCount;
    takeSounds();
    answerRC(true);
    EXPECT_EQ(kc().numCorrect, 6);
    EXPECT_EQ(kc().correctResultTxt->text, "6");
    EXPECT_FALSE(pressable(kc().resetBtn));
    run->seconds(1.02);
    const bool shuffles = leftAfterRound < 78;
    EXPECT_EQ(shown(kc().shuffleDisplay), shuffles);
    if (shuffles) {
      EXPECT_TRUE(has(takeSounds(), "shuffle"));
      // The shuffle begins one second after the answer and lasts three. The notice is still up at
      // 3.92 s and gone at 4.07 s, when the deal button returns.
      run->seconds(2.9);
      EXPECT_FALSE(shown(kc().dealBtn));
      run->seconds(0.15);
      EXPECT_TRUE(shown(kc().dealBtn));
      EXPECT_FALSE(shown(kc().shuffleDisplay));
      EXPECT_EQ(kc().deck.size(), 312u);
      EXPECT_EQ(kc().runningCount, 0);
      EXPECT_EQ(kc().numCorrect, 6) << "the streak goes on";
      EXPECT_EQ(kc().previousCountResultTxt->text, "0");
      EXPECT_EQ(kc().cardsInDiscard, 0);
      // An emptied tray has no leading space in its label, while the label worked out from a small
      // number of cards does, as in the other branch.
      EXPECT_EQ(kc().discardAmntTxt->text, "0 Decks");
    } else {
      run->seconds(1.0);
      EXPECT_TRUE(shown(kc().dealBtn)) << "two seconds after the answer";
      EXPECT_TRUE(pressable(kc().resetBtn));
      EXPECT_EQ(kc().runningCount, count) << "the same shoe";
      EXPECT_EQ(kc().cardsInDiscard, 4);
      EXPECT_EQ(kc().discardAmntTxt->text, " 0 Decks");
    }
    run->seconds(1);
    EXPECT_TRUE(tableCards().empty());
  }
}

TEST_F(KeepingCountTest, AnAnswerGivenDuringAResetLeavesTheNextRoundAlone) {
  startDrill(2, false);
  dealRound();
  tap(kc().resetBtn);
  // Half way through the one-second reset. At 1.1 s the reset is over and the next round can be
  // dealt.
  run->seconds(0.5);
  answerRC(true);  // the question is still up while the reset clears the table
  run->seconds(0.6);
  tap(dealButton());
  EXPECT_FALSE(shown(kc().dealBtn));
  // The stale answer's pause would clear the table now and show the deal button a second later.
  run->seconds(2.5);
  // Cards leave at 0, 0.75, 1.5 and 2.25 s, so four are out after 2.5 s. The whole round has six,
  // for two hands and the dealer.
  EXPECT_EQ(tableCards().size(), 4u) << "the new round's cards so far";
  EXPECT_FALSE(shown(kc().dealBtn));
  for (int i = 0; i < 1000 && !shown(kc().RCDisplay); ++i) run->frame();
  EXPECT_TRUE(shown(kc().RCDisplay));
  EXPECT_EQ(tableCards().size(), 6u);
  EXPECT_EQ(kc().numCorrect, 0) << "the reset zeroed the streak";
}

TEST_F(KeepingCountTest, TheTrayLabelGivesTheDiscardsInQuarterDecks) {
  // Discards are rounded to the nearest quarter deck of 13 cards: 6 / 13 is below one half and
  // gives 0, while 7 / 13 is above it and gives 1/4. In the same way 58 still reads as one deck
  // and 59 as 1 1/4. The uneven spaces belong to the expected text.
  const std::pair<int, const char*> bands[] = {
      {0, " 0 Decks"},      {6, " 0 Decks"},       {7, " 1/4  Deck"},     {19, " 1/4  Deck"},
      {20, " 1/2  Deck"},   {32, " 1/2  Deck"},    {33, " 3/4  Deck"},    {45, " 3/4  Deck"},
      {46, "1  Deck"},      {52, "1  Deck"},       {58, "1  Deck"},       {59, "1 1/4  Decks"},
      {71, "1 1/4  Decks"}, {72, "1 1/2  Decks"},  {84, "1 1/2  Decks"},  {85, "1 3/4  Decks"},
      {98, "2  Decks"},     {234, "4 1/2  Decks"}, {305, "5 3/4  Decks"}, {306, "6  Decks"},
      {312, "6  Decks"}};
  for (const auto& [cards, text] : bands)
    EXPECT_EQ(KeepingCountController::discardLabel(cards), text) << cards;

  // Through the tray: it grows a step per card, and a reset empties it.
  const engine::Vec3 start = kc().discardTrayCardImg->position();
  // The calls add up: 4 cards are still below the first quarter, and 3 more make 7, which reaches
  // it.
  kc().updateDiscardTray(4);
  EXPECT_EQ(kc().discardAmntTxt->text, " 0 Decks");
  kc().updateDiscardTray(3);
  EXPECT_EQ(kc().discardAmntTxt->text, " 1/4  Deck");
  run->seconds(1);
  // Seven cards raise the top card by 7 * 0.21 = 1.47 and stretch the white square by as much. The
  // line grows by a smaller step of 0.1875 per card, to 2.3125.
  EXPECT_NEAR(kc().discardTrayCardImg->position().y - start.y, 7 * 0.21f, 1e-3f);
  EXPECT_NEAR(kc().discardTrayWhiteSquare->localScale.y, 1 + 7 * 0.21f, 1e-4f);
  EXPECT_NEAR(kc().discardTrayLine->localScale.y, 1 + 7 * 0.1875f, 1e-4f);
  kc().resetDiscardTray();
  EXPECT_EQ(kc().discardAmntTxt->text, "0 Decks");
  EXPECT_EQ(kc().cardsInDiscard, 0);
  EXPECT_EQ(kc().discardTrayCardImg->position(), start);
  EXPECT_EQ(kc().discardTrayWhiteSquare->localScale, (engine::Vec3{1, 1, 0}));
}

TEST_F(KeepingCountTest, TheMoveToTheTrayTurnsTheCardsDownHalfWayAndGivesThemAllTheFirstCardsBand) {
  startDrill(6, false);
  dealRound();
  answerRC(true);
  // The cards rest for one second after the answer, so their places are taken here, just before
  // they set off.
  run->seconds(1);
  const auto cards = tableCards();
  ASSERT_EQ(cards.size(), 14u);
  const engine::Vec3 tray = kc().discardTrayCardImg->position();
  const engine::Vec3 firstStart = cards.front()->position();
  std::vector<engine::Vec3> before;
  for (const auto& c : cards) before.push_back(c->position());
  run->frame();
  // Every card moved the same distance this step, the first card's band.
  const float step = engine::distance(cards.front()->position(), before.front());
  for (std::size_t i = 0; i < cards.size(); ++i)
    EXPECT_NEAR(engine::distance(cards[i]->position(), before[i]), step, 0.01f) << cards[i]->name();
  int frames = 0;
  // Half way is measured on the first card, against the distance it started from. The frame count
  // ends the loop if that card does not get there.
  while (cards.front() &&
         engine::distance(cards.front()->position(), tray) >= 0.5f * engine::distance(firstStart, tray) &&
         frames++ < 200) {
    EXPECT_NE(cards[1]->get<engine::Image>()->picture, "card_back") << "turned down only from half way";
    run->frame();
  }
  run->seconds(0.3);
  for (const auto& c : cards)
    if (c) {
      EXPECT_EQ(c->get<engine::Image>()->picture, "card_back");
    }
  run->seconds(2);
  EXPECT_TRUE(tableCards().empty());
  EXPECT_EQ(kc().cardsInDiscard, 14);
  // Six hands and the dealer make 14 cards, and 14 / 13 rounds to one quarter.
  EXPECT_EQ(kc().discardAmntTxt->text, " 1/4  Deck");
}

// ---- Settings ----

TEST_F(KeepingCountTest, SettingsAreSavedWhenTheDrillStartsAndTheStreakStartsAnewAfterARestart) {
  const auto button = [](const char* name) { return engine::find(name)->getRef<engine::Button>(); };
  // The taps take each setting to its end, speed up to 6 and hands and pause down to 0, where the
  // arrow switches off. The same numbers are read back after the restart.
  for (int i = 0; i < 3; ++i) tap(kc().speedRightBtn);
  EXPECT_FALSE(pressable(kc().speedRightBtn));
  for (int i = 0; i < 4; ++i) tap(kc().handsLeftBtn);
  EXPECT_FALSE(pressable(kc().handsLeftBtn));
  for (int i = 0; i < 2; ++i) tap(kc().pauseLeftBtn);
  tap(kc().DRHalfBtn);
  tap(kc().TCRoundBtn);
  EXPECT_EQ(kc().settings_speedResultTxt->text, "Insane");
  EXPECT_EQ(kc().settings_handsResultTxt->text, "Random");
  EXPECT_EQ(kc().settings_pauseResultTxt->text, "0.5 seconds");
  tap(button("startBtn"));
  EXPECT_TRUE(AppController::app->alreadyStartedKeepingCountDrill);
  // The panel's own texts change with each tap, but the line shown during the drill takes the new
  // settings over only once a round has been answered.
  EXPECT_EQ(kc().speedResultTxt->text, "Average") << "the info line waits for the next round";
  dealRound();
  answerRC(true);
  answerTC(true);
  EXPECT_EQ(kc().numCorrect, 1);
  EXPECT_EQ(kc().speedResultTxt->text, "Insane");
  EXPECT_EQ(kc().handsResultTxt->text, "Random");

  restart();
  open(kSceneKeepingCount);
  EXPECT_EQ(kc().dealerSpeedSetting, 6);
  EXPECT_EQ(kc().positionsToDeal, 0);
  EXPECT_EQ(kc().pauseBeforeFlipSetting, 0);
  EXPECT_TRUE(kc().askTC);
  EXPECT_EQ(kc().deckRound, 1);
  EXPECT_EQ(kc().trueRound, 1);
  // The button of the chosen rounding is the one that cannot be pressed, so this also shows which
  // option was loaded.
  EXPECT_FALSE(pressable(kc().DRHalfBtn)) << "the chosen option";
  EXPECT_FALSE(pressable(kc().TCRoundBtn));
  EXPECT_EQ(kc().settings_speedResultTxt->text, "Insane");
  EXPECT_EQ(kc().numCorrect, 0);
  EXPECT_EQ(kc().correctResultTxt->text, "0");
  EXPECT_TRUE(shown(kc().settingsBackBtn)) << "a new run of the app starts the drill afresh";

  // Turning the true count off hides its options and reaches the file too.
  tap(button("TCNoBtn"));
  EXPECT_FALSE(shown(kc().TCSettings));
  // Starting the drill is what saves the settings, so the switched-off true count needs this press
  // before the restart.
  tap(button("startBtn"));
  restart();
  open(kSceneKeepingCount);
  EXPECT_FALSE(kc().askTC);
  EXPECT_FALSE(shown(kc().TCSettings));
}

TEST_F(KeepingCountTest, LoadedSettingsOutOfRangeAreClampedAtSceneStart) {
  struct Case {
    // The first row holds the loaded values, the next one what they become: speed and hands are
    // held to 0 to 6 and the pause to 0 to 4, so 9, 17 and 5 turn into 6, 6 and 4.
    int speed, hands, pause, decksRound, trueRound;
    int clampedSpeed, clampedHands, clampedPause;
    const char *speedText, *handsText, *pauseText;
  };
  const Case cases[] = {{9, 17, 5, 3, 2, 6, 6, 4, "Insane", "6 hands", "4 seconds"},
                        {-2, -1, -7, -1, -4, 0, 0, 0, "Gradual Increase", "Random", "0.5 seconds"}};
  for (const Case& c : cases) {
    AppController& app = *AppController::app;
    // Written into the app object before the scene opens, because the controller takes its
    // settings from there as it starts.
    app.KeepingCount_speed = c.speed;
    app.KeepingCount_hands = c.hands;
    app.KeepingCount_pause = c.pause;
    app.KeepingCount_decksRound = c.decksRound;
    app.KeepingCount_trueRound = c.trueRound;
    open(kSceneKeepingCount);
    EXPECT_EQ(kc().dealerSpeedSetting, c.clampedSpeed);
    EXPECT_EQ(kc().positionsToDeal, c.clampedHands);
    EXPECT_EQ(kc().pauseBeforeFlipSetting, c.clampedPause);
    EXPECT_EQ(kc().settings_speedResultTxt->text, c.speedText);
    EXPECT_EQ(kc().settings_handsResultTxt->text, c.handsText);
    EXPECT_EQ(kc().settings_pauseResultTxt->text, c.pauseText);
    const bool high = c.clampedSpeed == 6;
    // At the upper end only the left arrow can be pressed, at the lower end only the right one.
    EXPECT_EQ(pressable(kc().speedRightBtn), !high);
    EXPECT_EQ(pressable(kc().speedLeftBtn), high);
    EXPECT_EQ(pressable(kc().pauseRightBtn), !high);
    EXPECT_FALSE(pressable(kc().DRFullBtn)) << "any value but 1 rounds to whole decks";
    EXPECT_FALSE(pressable(kc().TCFloorBtn)) << "any value but 1 floors";
    startDrill(kc().positionsToDeal, false, kc().pauseBeforeFlipSetting, kc().dealerSpeedSetting);
    dealRound();
    // Random hands include at least one spot, which with the dealer makes four cards the fewest
    // possible.
    EXPECT_GE(tableCards().size(), 4u);
  }
}

TEST_F(KeepingCountTest, TheSettingsReloadHidesThePanelsBackButtonUntilTheDrillIsLeft) {
  EXPECT_TRUE(shown(kc().settingsBackBtn));
  startDrill(2, false);
  dealRound();
  answerRC(true);
  EXPECT_EQ(kc().numCorrect, 1);
  tap(engine::find("SettingsBtn")->getRef<engine::Button>());
  // The reload keeps the same build index, so the index alone cannot prove it; the new shoe, the
  // zero streak and the empty table checked below do.
  run->frame();
  EXPECT_EQ(engine->sceneManager.activeBuildIndex(), kSceneKeepingCount);
  run->frame();
  EXPECT_TRUE(shown(kc().settingsDisplay));
  // The app object outlives the reload and still records that the drill was started, which hides
  // this button. Leaving through backBtnPress clears the record, so the button is back at the next
  // visit.
  EXPECT_FALSE(shown(kc().settingsBackBtn));
  EXPECT_EQ(kc().numCorrect, 0);
  EXPECT_EQ(kc().deck.size(), 312u) << "a new shoe";
  EXPECT_EQ(kc().positionsToDeal, 2) << "the settings last started with";
  EXPECT_TRUE(tableCards().empty());

  // Set to another menu first, so the check below can tell that the back button really writes
  // "cardcounting".
  AppController::app->trainingMenuToDisplay = "types";
  kc().backBtnPress();
  run->frame();
  EXPECT_EQ(engine->sceneManager.activeBuildIndex(), 1);
  EXPECT_EQ(AppController::app->trainingMenuToDisplay, "cardcounting");
  EXPECT_FALSE(AppController::app->alreadyStartedKeepingCountDrill);
  open(kSceneKeepingCount);
  EXPECT_TRUE(shown(kc().settingsBackBtn));
}

TEST_F(KeepingCountTest, WithTheDrillsSoundOffNoClipPlaysAndTurningItOnPlaysSwitch) {
  kc().soundBtnPress();
  EXPECT_EQ(kc().soundBtn->picture, "sound_off");
  takeSounds();
  startDrill(1, false);
  dealRound();
  answerRC(true);
  kc().helpBtnPress();
  kc().helpCloseBtnPress();
  run->seconds(3);
  // Covers the deal, the answer, both help presses and the move to the tray; the clips of the
  // start were already dropped inside startDrill.
  EXPECT_EQ(takeSounds(), std::vector<std::string>{});
  kc().soundBtnPress();
  EXPECT_EQ(kc().soundBtn->picture, "sound_on");
  // The press that turns the sound on is heard itself, so the new setting must be in force before
  // its clip is played.
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"switch"});
}

}  // namespace
