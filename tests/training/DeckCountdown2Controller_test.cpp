// The deck-countdown drill on the headless clock: throws at the speed table's intervals, stops
// at every moment of a run, manual runs, the last card's class and its turn-over, the stopwatch,
// the fade of thrown cards, the settings screen's bounds, sound and back.

#include "training/DeckCountdown2Controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/AppController.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "support/DrillFixture.h"

namespace {
using testing_support::card;

// Passed to open() by SetUp, and again inside tests that run several cases, so that each case
// begins on a newly opened settings screen.
constexpr int kSceneDeckCountdown = 4;

class DeckCountdownTest : public testing_support::DrillFixture {
 protected:
  void SetUp() override { open(kSceneDeckCountdown); }

  // Looks the controller up on every call rather than keeping a reference, because several tests
  // reopen the scene half-way; a reference taken before open() would not follow the test to the
  // new scene's controller.
  DeckCountdown2Controller& dc() {
    return *engine::find("DeckCountdown2Controller")->get<DeckCountdown2Controller>();
  }

  /// Closes the settings screen with these settings; `deck` (when given) replaces the new shoe.
  void startRun(int mode, int speed, int cards, const std::vector<CardId>& deck = {}) {
    // Mode 1 throws by itself and mode 2 waits for nextBtn. Speed runs from 1 to 6, and cards is
    // 1, 2 or 0 for a random choice at each throw. The fields are written directly, before the tap
    // that starts the run with them.
    dc().Mode = mode;
    dc().Speed = speed;
    dc().NumCardsToThrow = cards;
    tap(dc().settingsStartBtn);
    // Must come after the tap, since starting a run fills the shoe. It is still in time: the first
    // automatic throw comes 3 s later and a manual one needs a press. Only the cards are swapped,
    // so displays that count down from a full deck still start at 52.
    if (!deck.empty()) dc().deck = deck;
    // Drops the clips of starting the run, so that a later takeSounds() returns only what the test
    // itself caused.
    takeSounds();
  }

  int cardsOnTable() { return static_cast<int>(engine::findWithTag("DeckCountdownCard").size()); }
  // The face-down card carries the same tag as the face-up ones, so it is told apart by its
  // picture. It also counts in cardsOnTable().
  bool faceDownCardOnTable() {
    for (const auto& picture : picturesWithTag("DeckCountdownCard"))
      if (picture == "card_back") return true;
    return false;
  }

  /// Frames of one fixed step until `done` or `limit` seconds.
  template <class Done>
  double runUntil(Done done, double limit) {
    // Time is counted in frames of 0.02 s. When the condition already holds, no frame is run and
    // the result is 0; when the limit is reached the loop just ends, so a caller has to check the
    // condition itself afterwards.
    double t = 0;
    while (!done() && t < limit) {
      run->frame();
      t += 0.02;
    }
    return t;
  }
};

// ---- Auto runs ----

struct SpeedCase {
  int speed;
  int cards;
  // Seconds from one throw to the next: half of speedTime for single cards, the whole of it for
  // pairs. Speed 3 gives 1.125 s and 2.25 s, so both settings deal cards at the same rate.
  float interval;
  float speedTime;
};

TEST_F(DeckCountdownTest, AutoThrowsFollowTheSpeedTableAndEndWithTheFaceDownCardAndTheQuestion) {
  const std::vector<SpeedCase> cases = {{1, 1, 1.5f, 3.0f},    {2, 1, 1.25f, 2.5f}, {3, 1, 1.125f, 2.25f},
                                        {4, 1, 0.875f, 1.75f}, {5, 1, 0.5f, 1.0f},  {6, 1, 0.375f, 0.75f},
                                        {1, 2, 3.0f, 3.0f},    {2, 2, 2.5f, 2.5f},  {3, 2, 2.25f, 2.25f},
                                        {4, 2, 1.75f, 1.75f},  {5, 2, 1.0f, 1.0f},  {6, 2, 0.75f, 0.75f}};
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + ", cards " + std::to_string(c.cards));
    open(kSceneDeckCountdown);
    startRun(1, c.speed, c.cards);
    EXPECT_FALSE(pressable(dc().ResetBtn)) << "off during the countdown";

    // Each throw takes its cards from the shoe at once: record when and how many.
    std::vector<double> throwTimes;
    std::vector<int> throwSizes;
    double t = 0;
    std::size_t left = dc().deck.size();
    // The 200 s limit only keeps a stuck run from looping for ever. The slowest case, pairs at
    // speed 1, needs about 3 + 25 * 3 + 3 + 2.5 = 83.5 s.
    while (!shown(dc().lastCardDisplay) && t < 200) {
      run->frame();
      t += 0.02;
      if (dc().deck.size() != left) {
        throwTimes.push_back(t);
        throwSizes.push_back(static_cast<int>(left - dc().deck.size()));
        left = dc().deck.size();
      }
    }
    ASSERT_TRUE(shown(dc().lastCardDisplay));
    EXPECT_EQ(dc().deck.size(), 1u) << "the last card stays in the shoe";
    // The throws take 51 of the 52 cards. Singles need 51 throws; pairs need 25 for 50 cards, and
    // then one single, because a pair at two left would take the card kept for the question.
    const std::vector<int> expected = c.cards == 1 ? std::vector<int>(51, 1) : [] {
      std::vector<int> v(25, 2);
      v.push_back(1);  // a single card at 2 left
      return v;
    }();
    EXPECT_EQ(throwSizes, expected);
    EXPECT_NEAR(throwTimes.front(), 3.0, 0.021) << "after 3-2-1";
    // An interval need not be a whole number of frames: 1.125 s is 56.25 of them. A throw may
    // therefore come up to one frame late, which the tolerance allows for; the check after the
    // loop spans more than one wait and allows two frames.
    for (std::size_t i = 1; i < throwTimes.size(); ++i)
      ASSERT_NEAR(throwTimes[i] - throwTimes[i - 1], c.interval, 0.021) << "throw " << i;
    EXPECT_NEAR(t - throwTimes.back(), c.interval + 2.5, 0.041) << "interval, 1 s, face-down card, 1.5 s";
    EXPECT_FLOAT_EQ(dc().speedTime, c.speedTime);
    EXPECT_EQ(dc().cardsOutTxt->text, "0");
    EXPECT_TRUE(faceDownCardOnTable());
    // The stopwatch ran from the first throw to one interval after the last face-up throw.
    const double timed = dc().timer.elapsedSeconds();
    // At speed 1 with single cards this is 50 intervals between throws plus one more, 51 * 1.5 =
    // 76.5 s, and the display shows 76.
    EXPECT_NEAR(timed, throwTimes.back() - throwTimes.front() + c.interval, 0.021);
    // The tiny addition keeps a time that should be a whole second, but is stored a hair below it,
    // from being floored to the second before.
    EXPECT_EQ(dc().timerResultTxt->text, std::to_string(static_cast<int>(std::floor(timed + 1e-9))));
    const auto clips = takeSounds();
    // One clip for each throw, whether it is a single or a pair, and one more for the face-down
    // card.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), std::string("card")),
              static_cast<long>(throwTimes.size()) + 1);
    EXPECT_EQ(clips.back(), "blackjack");
  }
}

TEST_F(DeckCountdownTest, RandomThrowsShowEveryCardButTheLastOnceAndAPairAtThreeLeftEndsTheThrows) {
  // A fixed seed makes the mix of singles and pairs the same on each run of the test.
  engine::random::seed(7);
  startRun(1, 6, 0);
  int faceUp = 0, pairs = 0;
  std::size_t left = dc().deck.size();
  runUntil(
      [&] {
        if (dc().deck.size() != left) {
          const int n = static_cast<int>(left - dc().deck.size());
          // The drop in the shoe's size since the last frame is the size of the throw, so a drop
          // of two counts as a pair.
          faceUp += n;
          pairs += n == 2;
          left = dc().deck.size();
        }
        return shown(dc().lastCardDisplay);
      },
      60);
  ASSERT_TRUE(shown(dc().lastCardDisplay));
  EXPECT_EQ(faceUp, 51);
  // The bounds only show that both sizes really occur. Fifty-one cards can hold at most 25 pairs,
  // so fewer than 25 means at least three singles were thrown.
  EXPECT_GT(pairs, 5);
  EXPECT_LT(pairs, 25);

  // With three cards left a pair (the draw 1) leaves the last card and no single follows.
  open(kSceneDeckCountdown);
  startRun(1, 6, 0, {card('2'), card('3'), card('4'), card('5')});
  // Scripted after startRun, so the value is there for the first throw's draw.
  engine::random::script({1});  // a pair at 4 left; at 2 left one card follows without a draw
  run->seconds(3.01);
  EXPECT_EQ(dc().deck.size(), 2u);
  run->seconds(0.75);
  EXPECT_EQ(dc().deck.size(), 1u) << "the single at 2 left, whatever the setting";
  open(kSceneDeckCountdown);
  startRun(1, 6, 0, {card('2'), card('3'), card('4')});
  engine::random::script({1});
  run->seconds(3.01);
  EXPECT_EQ(dc().deck.size(), 1u);
  // One interval at the fastest speed, then 1 s to the face-down card and 1.5 s to the question,
  // with 0.1 s to spare.
  run->seconds(0.75 + 2.6);
  EXPECT_TRUE(shown(dc().lastCardDisplay));
  EXPECT_EQ(dc().cardsRemoved, 3) << "one pair and the face-down card";
}

// ---- Stops ----

// A four-card shoe at "Average", one card a throw: throws at 3, 4.125 and 5.25 s, the
// stopwatch stops at 6.375 s, the face-down card is thrown at 7.375 s, the question at 8.875 s.
struct StopCase {
  const char* moment;
  // Seconds from the start of the run, measured on the timeline above: 5.0 falls between the
  // second and third throws, 6.8 after the stopwatch has stopped, and 8.0 after the face-down card
  // is thrown.
  double at;
  // Whether Reset and Settings can be pressed at that moment. Where they cannot, the tests call
  // the handler directly, so the stop is tried during the countdown too.
  bool buttonsOn;
};
const StopCase kStopMoments[] = {{"during 3-2-1", 1.5, false},
                                 {"within 0.5 s of a throw's start", 3.2, true},
                                 {"mid-throws with cards on the table", 5.0, true},
                                 {"during the 1 s before the face-down card", 6.8, true},
                                 {"during the 1.5 s before the question", 8.0, true}};

TEST_F(DeckCountdownTest, ResetAtAnyMomentOfAnAutoRunLeavesNoQuestionNoSoundAndNoCardOfIt) {
  for (const StopCase& c : kStopMoments) {
    SCOPED_TRACE(c.moment);
    open(kSceneDeckCountdown);
    startRun(1, 3, 1, {card('2'), card('7'), card('T'), card('A')});
    run->seconds(c.at);
    EXPECT_EQ(pressable(dc().ResetBtn), c.buttonsOn);
    takeSounds();
    if (c.buttonsOn)
      tap(dc().ResetBtn);
    else
      dc().ResetBtnPress();  // refused by the button, and harmless all the same
    EXPECT_TRUE(shown(dc().resetDisplay));

    // Until the new run's first throw (stop + 0.5 s clearing + 3 s countdown + 0.5 s):
    const double window = 3.9;
    bool question = false, faceDown = false, cardsAfterSweep = false;
    for (double t = 0; t < window; t += 0.02) {
      run->frame();
      question = question || shown(dc().lastCardDisplay);
      // Cards of the stopped run may stay on the table for the 0.5 s of clearing, so the table is
      // checked only after that. The question gets no such grace and must not appear in any frame.
      faceDown = faceDown || (t > 0.51 && faceDownCardOnTable());
      cardsAfterSweep = cardsAfterSweep || (t > 0.51 && cardsOnTable() > 0);
    }
    EXPECT_FALSE(question);
    EXPECT_FALSE(faceDown);
    EXPECT_FALSE(cardsAfterSweep);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"button"});
    EXPECT_FALSE(shown(dc().resetDisplay));
    // The sum is 52 and not 4 because the reset replaced the test's short shoe with a full one.
    EXPECT_EQ(dc().deck.size() + static_cast<std::size_t>(dc().cardsRemoved), 52u)
        << "a new shuffle with the same settings, its first throw taken";
    EXPECT_EQ(dc().timerResultTxt->text, "0");
    // The new run goes on to throw.
    run->seconds(0.2);
    EXPECT_EQ(cardsOnTable(), 1);
  }
}

TEST_F(DeckCountdownTest, SettingsAtAnyMomentOfAnAutoRunStopsItForGood) {
  for (const StopCase& c : kStopMoments) {
    SCOPED_TRACE(c.moment);
    open(kSceneDeckCountdown);
    startRun(1, 3, 1, {card('2'), card('7'), card('T'), card('A')});
    run->seconds(c.at);
    takeSounds();
    if (c.buttonsOn)
      tap(dc().SettingsBtn);
    else
      dc().settingsBtnPress();
    EXPECT_TRUE(shown(dc().settingsDisplay));
    EXPECT_FALSE(shown(dc().backCloseBtn)) << "hidden once a run was set up";
    EXPECT_FALSE(pressable(dc().settingsStartBtn)) << "no new run before the stopped one is cleared";
    run->seconds(0.52);
    EXPECT_TRUE(pressable(dc().settingsStartBtn));
    // Long enough for leftovers of the stopped run to show themselves. A stop at 1.5 s is followed
    // to about 7.0 s, past all three throws; a stop at 5.0 s or later is followed beyond 8.875 s,
    // when the question would have come.
    run->seconds(5);
    EXPECT_FALSE(shown(dc().lastCardDisplay));
    EXPECT_EQ(cardsOnTable(), 0);
    EXPECT_FALSE(dc().lastCardObject);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"switch"});
    EXPECT_EQ(dc().timerResultTxt->text, "0");
    EXPECT_EQ(dc().cardsOutTxt->text, "0");
  }
}

TEST_F(DeckCountdownTest, AStopDuringAManualRunsLastWaitShowsNoQuestion) {
  for (const bool settings : {false, true}) {
    SCOPED_TRACE(settings ? "Settings" : "Reset");
    open(kSceneDeckCountdown);
    // Cards are taken from the front, so the last one listed is the face-down card. With two in
    // the shoe the first press throws the 5 and the second reaches the final wait.
    startRun(2, 3, 1, {card('5'), card('K')});
    tap(dc().nextBtn);
    run->seconds(1);
    tap(dc().nextBtn);  // the face-down card; the question is 0.5 s away
    run->seconds(0.2);
    takeSounds();
    tap(settings ? dc().SettingsBtn : dc().ResetBtn);
    run->seconds(2);
    EXPECT_FALSE(shown(dc().lastCardDisplay));
    EXPECT_FALSE(has(takeSounds(), "blackjack"));
    EXPECT_FALSE(dc().lastCardObject);
  }
}

// ---- Manual runs, the last card and its turn-over ----

TEST_F(DeckCountdownTest, ManualPairsBecomeASingleAtTwoLeftAndTheLastPressThrowsTheFaceDownCard) {
  startRun(2, 3, 2, {card('2'), card('3'), card('4'), card('5')});
  EXPECT_EQ(dc().timerResultTxt->text, "0");
  tap(dc().nextBtn);
  EXPECT_FALSE(pressable(dc().nextBtn)) << "off while the throw flies";
  EXPECT_EQ(dc().deck.size(), 2u);
  run->seconds(1);
  EXPECT_TRUE(pressable(dc().nextBtn));
  EXPECT_EQ(dc().manualCardsOutResultTxt->text, "50") << "a one-deck shoe less the pair";
  tap(dc().nextBtn);
  EXPECT_EQ(dc().deck.size(), 1u) << "one card at two left";
  run->seconds(1);
  tap(dc().nextBtn);
  EXPECT_EQ(dc().deck.size(), 1u) << "the face-down card stays in the shoe";
  EXPECT_FALSE(dc().timer.isRunning());
  // The two waits, 0.46 s and then 0.06 s, lie on either side of the 0.5 s between the last press
  // and the question.
  run->seconds(0.46);
  EXPECT_FALSE(shown(dc().lastCardDisplay));
  run->seconds(0.06);
  EXPECT_TRUE(shown(dc().lastCardDisplay));
  EXPECT_TRUE(has(takeSounds(), "blackjack"));
  run->seconds(1);
  // The display is brought to 0 at the end of the run. Subtracting the four cards from one deck
  // would have left 48.
  EXPECT_EQ(dc().manualCardsOutResultTxt->text, "0");
  EXPECT_FALSE(pressable(dc().nextBtn)) << "stays off after the last throw";
}

TEST_F(DeckCountdownTest, TheLastCardsClassIsLowNeutralOrHighByRankWhateverItsDeck) {
  const std::string ranks = "23456789TJQKA";
  for (std::size_t r = 0; r < ranks.size(); ++r) {
    // The other two arguments change with the rank, so a class that depended on them would fail
    // for some of the cards.
    const CardId last = card(ranks[r], static_cast<int>(r % 4), static_cast<int>(r % 8));
    // Indexes 0 to 4 are the ranks 2 to 6, class 0; 5 to 7 are 7, 8 and 9, class 1; from 8 on they
    // are T to A, class 2.
    const int expectedClass = r <= 4 ? 0 : r <= 7 ? 1 : 2;
    SCOPED_TRACE(std::string("last card ") + ranks[r]);
    EXPECT_EQ(DeckCountdown2Controller::cardToLastCardVal(last), expectedClass);
    EXPECT_EQ(DeckCountdown2Controller::getCardVal(last), cardValue(last));

    // Played through: half the answers right, half wrong.
    const bool answerRight = r % 2 == 0;
    open(kSceneDeckCountdown);
    startRun(2, 3, 1, {card('9', 1), last});
    tap(dc().nextBtn);
    run->seconds(1);
    tap(dc().nextBtn);
    run->seconds(0.6);
    ASSERT_TRUE(shown(dc().lastCardDisplay));
    takeSounds();
    // Adding one modulo 3 always names another class, for example 0 in place of 2, so the wrong
    // answers are wrong for every rank.
    dc().lastCardBtnPress(answerRight ? expectedClass : (expectedClass + 1) % 3);
    EXPECT_FALSE(shown(dc().lastCardDisplay));
    // Hides the card() helper for the rest of the loop body. The reference is to the face-down
    // card already on the table, whose picture is read anew at each check.
    const engine::Ref<engine::Object> card = dc().lastCardObject;
    auto picture = [&] { return card->get<engine::Image>()->picture; };
    // Measured from the answer, the back still shows at 0.8 s, the face at 1.0 s without a mark,
    // and the mark by 1.4 s.
    run->seconds(0.8);
    EXPECT_EQ(picture(), "card_back") << "the face shows from half-way through the turn";
    run->seconds(0.2);
    EXPECT_EQ(picture(), "card_" + std::to_string(spriteIndex(last)));
    EXPECT_FALSE(shown(dc().correctImg) || shown(dc().wrongImg));
    run->seconds(0.4);
    EXPECT_EQ(shown(dc().correctImg), answerRight);
    EXPECT_EQ(shown(dc().wrongImg), !answerRight);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"button", "cardflip", answerRight ? "win" : "lose"}));
  }
}

TEST_F(DeckCountdownTest, ASweepDuringTheTurnOverEndsItWithoutAMark) {
  startRun(2, 3, 1, {card('9'), card('2')});
  tap(dc().nextBtn);
  run->seconds(1);
  tap(dc().nextBtn);
  run->seconds(0.6);
  // Class 0 is the right answer for a 2, so a turn-over that survived the reset would show
  // correctImg and play "win", the two things checked below.
  dc().lastCardBtnPress(0);
  // Stops the turn while the back is still showing; the 1.5 s after the reset then run well past
  // the moment the mark would have appeared.
  run->seconds(0.6);
  tap(dc().ResetBtn);
  run->seconds(1.5);
  EXPECT_FALSE(shown(dc().correctImg));
  EXPECT_FALSE(has(takeSounds(), "win"));
}

TEST_F(DeckCountdownTest, TheStopwatchShowsWholeSecondsAndZeroAfterAReset) {
  startRun(2, 3, 1);
  tap(dc().nextBtn);
  // Just short of a minute, to show that the seconds are cut off and not rounded to 60.
  run->seconds(59.9);
  EXPECT_EQ(dc().timerResultTxt->text, "59");
  tap(dc().nextBtn);
  run->seconds(0.2);
  tap(dc().ResetBtn);
  run->seconds(0.6);
  EXPECT_EQ(dc().timerResultTxt->text, "0");
  EXPECT_EQ(dc().manualCardsOutResultTxt->text, "52");
  EXPECT_FALSE(dc().timer.isRunning());
  EXPECT_EQ(dc().timer.elapsedMicros(), 0);
}

// ---- Thrown cards ----

TEST_F(DeckCountdownTest, AFaceUpCardIsHeldThreeQuartersOfTheTimeBaseThenFadesForFourSeconds) {
  EXPECT_FLOAT_EQ(dc().speedTime, 1.5f) << "a manual run straight after the scene opens";
  // Set by hand because a manual run keeps the value it finds. The hold is then 0.75 * 3.0 = 2.25
  // s, and twenty fade steps of 0.2 s end at 6.25 s; the checks at 2.24, 2.48, 6.18 and 6.28 s sit
  // around these moments.
  dc().speedTime = 3.0f;
  startRun(2, 3, 1);
  tap(dc().nextBtn);
  // Unlike an automatic throw, a manual one puts its card on the table within the press itself, so
  // no frame is needed before looking for it.
  const engine::Ref<engine::Object> card = engine::findWithTag("DeckCountdownCard").front();
  auto alpha = [&] { return card->get<engine::Image>()->color.a; };
  run->seconds(2.24);
  EXPECT_EQ(alpha(), 1.0f);
  run->seconds(0.24);
  EXPECT_LT(alpha(), 1.0f);
  run->seconds(3.7);
  EXPECT_TRUE(card) << "the 20th step lands just below 0 at 6.25 s";
  run->seconds(0.1);
  EXPECT_FALSE(card);
}

TEST_F(DeckCountdownTest, AutoThrowsAtTheTwoFastestSpeedsFlyFasterAndManualOnesInBetween) {
  // The first step of a flight, made as the card is created, covers the first band's 3500 units
  // a second for one fixed step, times the throw's factor.
  auto firstStep = [&](int mode, int speed) {
    open(kSceneDeckCountdown);
    const engine::Vec3 start = engine::findTemplate("cardTemplate")->position();
    startRun(mode, speed, 1);
    if (mode == 2) tap(dc().nextBtn);
    // An automatic throw needs the countdown and a short delay before its card exists. In a manual
    // run the card is already there and this returns without running a frame, so either way the
    // card has made only its first step.
    runUntil([&] { return cardsOnTable() > 0; }, 5);
    return engine::distance(engine::findWithTag("DeckCountdownCard").front()->position(), start);
  };
  struct Case {
    int mode, speed;
    float factor;
  };
  // A fixed step of 0.02 s at 3500 units a second is 70 units. The factors make that 157.5 for
  // automatic throws at speeds 5 and 6, and 87.5 for the manual one, even at the top speed
  // setting.
  for (const Case c : {Case{1, 1, 1}, Case{1, 4, 1}, Case{1, 5, 2.25f}, Case{1, 6, 2.25f}, Case{2, 6, 1.25f}})
    EXPECT_NEAR(firstStep(c.mode, c.speed), 70.0f * c.factor, 0.05f)
        << "mode " << c.mode << ", speed " << c.speed;
}

// ---- Settings, sound and back ----

TEST_F(DeckCountdownTest, TheArrowsStopTheDecksAtOneAndEightAndTheSpeedAtItsEnds) {
  EXPECT_FALSE(pressable(dc().DecksLeftBtn));
  // The drill opens with one deck, so seven presses reach eight, where the right arrow goes off.
  for (int decks = 2; decks <= 8; ++decks) {
    tap(dc().DecksRightBtn);
    EXPECT_EQ(dc().DecksSettingResultTxt->text, std::to_string(decks));
  }
  EXPECT_FALSE(pressable(dc().DecksRightBtn));
  EXPECT_TRUE(pressable(dc().DecksLeftBtn));

  // In the order of the speed values: the first label is speed 1 and the last speed 6.
  const std::vector<std::string> labels = {"Very Slow", "Slow", "Average", "Fast", "Very Fast", "Insane"};
  tap(dc().SpeedLeftBtn);
  tap(dc().SpeedLeftBtn);
  EXPECT_EQ(dc().SpeedSettingResultTxt->text, labels[0]);
  EXPECT_FALSE(pressable(dc().SpeedLeftBtn));
  for (std::size_t s = 1; s < labels.size(); ++s) {
    tap(dc().SpeedRightBtn);
    EXPECT_EQ(dc().SpeedSettingResultTxt->text, labels[s]);
  }
  EXPECT_FALSE(pressable(dc().SpeedRightBtn));

  tap(dc().ManualBtn);
  EXPECT_EQ(dc().Mode, 2);
  EXPECT_FALSE(shown(dc().speedSettings));
  tap(dc().RandomCardBtn);
  EXPECT_EQ(dc().NumCardsToThrow, 0);
  EXPECT_FALSE(pressable(dc().RandomCardBtn)) << "the chosen option";
  EXPECT_TRUE(pressable(dc().OneCardBtn));
  tap(dc().settingsStartBtn);
  // The shoe is built from the deck count chosen with the arrows above, 8 * 52 = 416 cards.
  EXPECT_EQ(dc().deck.size(), 8u * 52u);
  EXPECT_EQ(dc().manualCardsOutResultTxt->text, "416");
  EXPECT_EQ(dc().manualDecksResultTxt->text, "8");
}

TEST_F(DeckCountdownTest, WithTheDrillsSoundOffNoClipPlaysAndTurningItOnPlaysSwitch) {
  dc().soundBtnPress();
  EXPECT_EQ(dc().soundBtn->picture, "sound_off");
  takeSounds();
  dc().SettingsBtnPress(3);
  tap(dc().settingsStartBtn);
  run->seconds(5);
  EXPECT_EQ(takeSounds(), std::vector<std::string>{});
  dc().soundBtnPress();
  EXPECT_EQ(dc().soundBtn->picture, "sound_on");
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"switch"});
}

TEST_F(DeckCountdownTest, BackOpensTheTrainingMenusCardCountingPage) {
  // Starts from another page name, so that "cardcounting" at the end can only have been set by
  // going back.
  AppController::app->trainingMenuToDisplay = "types";
  startRun(1, 3, 1);
  // Leaves in the middle of an automatic run, after the first throw and with more still to come.
  run->seconds(4);
  dc().backBtnPress();
  // The scene change is looked for only after a frame has run.
  run->frame();
  EXPECT_EQ(engine->sceneManager.activeBuildIndex(), 1);
  EXPECT_EQ(AppController::app->trainingMenuToDisplay, "cardcounting");
}

}  // namespace
