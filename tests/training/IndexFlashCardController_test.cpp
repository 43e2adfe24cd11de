// The index flash cards: the Show/Hide choice of each card, show-all and hide-all, and what OK
// collects; then studying the collected cards.

#include "training/IndexFlashCardController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "training/IndexFlashCardDisplay.h"
#include "training/TrainingMenuFixture.h"

namespace {
using Card = IndexFlashCardController::Card;

// The place of a card here is the number of its index button, so the tests name cards by these
// numbers. Each card holds its front, the count on its back and the full sentence, with count and
// play still on one line.
const std::vector<Card> kAllCards{
    {"Insurance", "+3", "True Count of +3 or higher Take insurance."},
    {"16 vs T", "0", "True Count of 0 or higher Stand."},
    {"15 vs T", "+4", "True Count of +4 or higher Stand."},
    {"T-T vs 5", "+5", "True Count of +5 or higher Split."},
    {"T-T vs 6", "+4", "True Count of +4 or higher Split."},
    {"10 vs T", "+4", "True Count of +4 or higher Double."},
    {"12 vs 3", "+2", "True Count of +2 or higher Stand."},
    {"12 vs 2", "+3", "True Count of +3 or higher Stand."},
    {"11 vs A", "+1",
     "True Count of +1 or higher Double. (When dealer Hits on Soft 17 you should always Double)."},
    {"9 vs 2", "+1", "True Count of +1 or higher Double."},
    {"10 vs A", "+4", "True Count of +4 or higher Double."},
};

class IndexFlashCardTest : public testing_support::TrainingMenuFixture {
 protected:
  // Goes in through the menu as a player does, then forgets the sounds of those clicks, so that a
  // test comparing the played clips sees only its own presses.
  void openFlashCards() {
    openTrainingMenu("cardcounting");
    steps({"click IndexChartsGuidePress", "click FlashCardsOpenPress"});
    audio->played.clear();
  }
  // Looked up again on each call, because opening the menu again can replace the object. The
  // object must exist: the result is dereferenced without a check.
  [[nodiscard]] IndexFlashCardDisplay& display() const {
    return *engine::world().find("IndexFlashCardDisplay")->get<IndexFlashCardDisplay>();
  }
  // The Show or Hide choice is read from the text under the button, the same text the tests
  // overwrite to try other spellings.
  [[nodiscard]] static std::string label(const engine::Ref<engine::Button>& button) {
    return button->object().getInChildren<engine::Text>()->text;
  }
};

TEST_F(IndexFlashCardTest, OkCollectsTheShownCardsInOrder) {
  struct Case {
    const char* what;
    Strings presses;
    std::vector<std::size_t> cards;
  };
  // The mixed choice, traced: all are hidden, 8 is shown, 1 is shown, 10 is shown, and the second
  // press on 1 hides it again, which leaves 8 and 10. In the two cases before it, the opposite
  // choice is made first, so the last press has to undo it.
  const std::vector<Case> cases{
      {"as the scene starts: all shown", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"after hide-all", {"click showHideAllPress 0", "click showHideAllPress 1"}, {}},
      {"after show-all",
       {"click showHideAllPress 1", "click showHideAllPress 0"},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"a mixed choice",
       {"click showHideAllPress 1", "click indexButtonPress 8", "click indexButtonPress 1",
        "click indexButtonPress 10", "click indexButtonPress 1"},
       {8, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Opening again for each case brings back the all-shown start; the first case, with no
    // presses, depends on it.
    openFlashCards();
    steps(c.presses);
    steps({"click optionsOkayPress"});
    std::vector<Card> expected;
    for (std::size_t i : c.cards) expected.push_back(kAllCards[i]);
    EXPECT_EQ(flashCards().flashCards, expected);
    EXPECT_FALSE(flashCards().optionsMenu->activeSelf());
    // One "switch" for each choice pressed, then one "button" for OK: the mixed choice, with five
    // presses, expects five and one.
    Strings clips(c.presses.size(), "switch");
    clips.push_back("button");
    EXPECT_EQ(audio->played, clips);
  }
}

TEST_F(IndexFlashCardTest, ShowAllAndHideAllSetEveryLabel) {
  openFlashCards();
  IndexFlashCardController& f = flashCards();
  ASSERT_EQ(f.indexButtons.size(), 11u);
  // Zero shows all and the other numbers tried here hide all, not just 1. The show-all at the end
  // of each round puts every label back to "Show", so the next number has something to change.
  for (int num : {1, 5, -2}) {
    f.showHideAllPress(num);
    for (const auto& b : f.indexButtons) EXPECT_EQ(label(b), "Hide") << num;
    f.showHideAllPress(0);
    for (const auto& b : f.indexButtons) EXPECT_EQ(label(b), "Show") << num;
  }
}

TEST_F(IndexFlashCardTest, OnlyALabelReadingExactlyShowCountsAndAPressMakesItShow) {
  openFlashCards();
  IndexFlashCardController& f = flashCards();
  f.showHideAllPress(1);
  // These two differ from "Show" only by a small letter and by a space at the end. All the other
  // labels read "Hide", so a looser comparison would collect card 2 or 3 and the list would not be
  // empty.
  f.indexButtons[2]->object().getInChildren<engine::Text>()->text = "show";
  f.indexButtons[3]->object().getInChildren<engine::Text>()->text = "Show ";
  f.loadCards();
  EXPECT_TRUE(f.flashCards.empty());
  // The press does not swap two states blindly: a label reading "show" is not "Show", so the first
  // press makes it "Show" and only the second turns it to "Hide".
  f.indexButtonPress(2);
  EXPECT_EQ(label(f.indexButtons[2]), "Show");
  f.indexButtonPress(2);
  EXPECT_EQ(label(f.indexButtons[2]), "Hide");
}

TEST_F(IndexFlashCardTest, ASecondOkAppendsTheChosenCardsAgain) {
  openFlashCards();
  IndexFlashCardController& f = flashCards();
  f.showHideAllPress(1);
  f.indexButtonPress(0);
  f.optionsOkayPress();
  // Nothing is cleared between the two presses, so card 0 is in the list twice. A fresh list comes
  // from choosing again, which the studying test covers.
  f.optionsOkayPress();
  EXPECT_EQ(f.flashCards, (std::vector<Card>{kAllCards[0], kAllCards[0]}));
}

TEST_F(IndexFlashCardTest, ThereAreElevenCardsAndNoSurrenderCards) {
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(IndexFlashCardController::getFlashCardStrings(false, i), kAllCards[static_cast<std::size_t>(i)])
        << i;
  // Card numbers run from 0 to 10. A number just outside, 11 or -1, gives an empty card, and so do
  // the surrender numbers tried, even 0 and 3, which are valid for the other kind.
  for (auto [surrender, i] : {std::pair{true, 3}, {true, 0}, {false, 11}, {false, -1}})
    EXPECT_TRUE(IndexFlashCardController::getFlashCardStrings(surrender, i).empty()) << surrender << " " << i;
}

// A scene of its own with a twelfth index button and a surrender button.
TEST_F(IndexFlashCardTest, ExtraButtonsAddEmptyCardsAndSurrenderButtonsOnlyToggle) {
  std::string buttons;
  for (int i = 0; i < 12; ++i)
    buttons += "<object name='IndexButton" + std::to_string(i) + "'><button onClick='indexButtonPress(" +
               std::to_string(i) + ")'/><object name='Label" + std::to_string(i) +
               "'><text>Show</text></object></object>";
  // The objects carry the names of the text fields that the studying tests read from the
  // controller. The scene must load without problems, which the last line of the test checks.
  const std::string labels =
      "<object name='FlashCardText'><text/></object><object name='FlashCardFrontBackText'><text/></object>"
      "<object name='FlashCardDescriptionText'><text/></object><object "
      "name='TotalShowingText'><text/></object>"
      "<object name='NotLearnedText'><text/></object><object name='LearnedText'><text/></object>";
  engine->sceneManager.addText(
      9, "Cards",
      "<scene><object name='C'><component type='IndexFlashCardController'/></object>"
      "<object name='optionsMenu'>" +
          buttons +
          "<object name='SurrIndexButton0'><button onClick='surrIndexButtonPress(0)'/>"
          "<object name='SurrLabel'><text>Hide</text></object></object></object>" +
          labels + "</scene>");
  ASSERT_TRUE(engine->sceneManager.loadNow(9));
  run->frame();
  auto& f = *engine::world().find("C")->get<IndexFlashCardController>();
  ASSERT_EQ(f.indexButtons.size(), 12u);
  ASSERT_EQ(f.surrIndexButtons.size(), 1u);
  // The surrender button starts at "Hide" and is turned to "Show" before OK. If it were collected
  // too, the list would hold thirteen cards instead of twelve.
  f.surrIndexButtonPress(0);
  EXPECT_EQ(label(f.surrIndexButtons[0]), "Show");
  f.optionsOkayPress();
  ASSERT_EQ(f.flashCards.size(), 12u);
  EXPECT_EQ(f.flashCards[10], kAllCards[10]);
  // The twelfth button has no card behind it, yet it still adds an empty entry.
  EXPECT_TRUE(f.flashCards[11].empty());
  EXPECT_TRUE(engine->sceneManager.problems().empty());
}

TEST_F(IndexFlashCardTest, StudyingShowsEachCardFrontThenBackUntilAllAreLearned) {
  openFlashCards();
  // Hiding all and then showing 1 and 6 leaves a pile of two: "16 vs T" in front and "12 vs 3"
  // behind it.
  steps({"click showHideAllPress 1", "click indexButtonPress 1", "click indexButtonPress 6",
         "click optionsOkayPress"});
  const IndexFlashCardController& f = flashCards();
  EXPECT_TRUE(display().FlashCardView->activeSelf());
  EXPECT_EQ(f.FlashCardFrontBackText->text, "Front");
  EXPECT_EQ(f.FlashCardText->text, "16 vs T");
  EXPECT_EQ(f.TotalShowingText->text, "Cards: 2");
  EXPECT_EQ(f.NotLearnedText->text, "To learn: 2");
  steps({"click FlashCardFlipPress"});
  EXPECT_EQ(f.FlashCardFrontBackText->text, "Back: 16 vs T");
  EXPECT_EQ(f.FlashCardText->text, "0");
  EXPECT_EQ(f.FlashCardDescriptionText->text, "True Count of 0 or higher\nStand.");
  // Not learned: the card goes behind the other one.
  steps({"click FlashCardAnswerPress 0"});
  // The next card comes up front first, although the one before it was left turned to its back.
  EXPECT_EQ(f.FlashCardText->text, "12 vs 3");
  EXPECT_EQ(f.FlashCardFrontBackText->text, "Front");
  // This learns "12 vs 3" and takes it out of the pile, so the card put back earlier is the only
  // one left and comes up again.
  steps({"click FlashCardAnswerPress 1"});
  EXPECT_EQ(f.FlashCardText->text, "16 vs T");
  EXPECT_EQ(f.LearnedText->text, "Learned: 1");
  steps({"click FlashCardAnswerPress 1"});
  EXPECT_EQ(f.FlashCardText->text, "All learned!");
  EXPECT_EQ(f.NotLearnedText->text, "To learn: 0");
  EXPECT_FALSE(display().FlashCardAnswers->activeSelf());
  // Choosing again starts a fresh collection.
  steps({"click FlashCardsChooseAgainPress", "click optionsOkayPress"});
  // The labels keep their choice through the study, so OK finds the same two cards. A list that
  // was not emptied would hold four.
  EXPECT_EQ(f.flashCards.size(), 2u);
  EXPECT_EQ(f.FlashCardText->text, "16 vs T");
}

// A card's back gives the count on one line and the play on the next, not run together.
TEST_F(IndexFlashCardTest, EachBackShowsTheCountAndThePlayOnTwoLines) {
  // In the order of kAllCards, as the loop uses one number for both. The only break is after the
  // count: the ninth card's remark on soft 17 stays on the line of its play.
  const std::vector<std::string> backs{
      "True Count of +3 or higher\nTake insurance.",
      "True Count of 0 or higher\nStand.",
      "True Count of +4 or higher\nStand.",
      "True Count of +5 or higher\nSplit.",
      "True Count of +4 or higher\nSplit.",
      "True Count of +4 or higher\nDouble.",
      "True Count of +2 or higher\nStand.",
      "True Count of +3 or higher\nStand.",
      "True Count of +1 or higher\nDouble. (When dealer Hits on Soft 17 you should always Double).",
      "True Count of +1 or higher\nDouble.",
      "True Count of +4 or higher\nDouble.",
  };
  openFlashCards();
  steps({"click optionsOkayPress"});
  const IndexFlashCardController& f = flashCards();
  for (std::size_t i = 0; i < backs.size(); ++i) {
    SCOPED_TRACE(kAllCards[i][0]);
    ASSERT_EQ(f.FlashCardText->text, kAllCards[i][0]);
    steps({"click FlashCardFlipPress"});
    EXPECT_EQ(f.FlashCardDescriptionText->text, backs[i]);
    // Answering 1 takes the card out, so the next one is in front for the next round and the pile
    // is empty after the eleventh. Answering 0 would send each card to the back and never reach
    // "All learned!".
    steps({"click FlashCardAnswerPress 1"});
  }
  EXPECT_EQ(f.FlashCardText->text, "All learned!");
}

TEST_F(IndexFlashCardTest, NoChosenCardLeavesNothingToStudy) {
  openFlashCards();
  steps({"click showHideAllPress 1", "click optionsOkayPress"});
  // An empty choice has its own message, distinct from the "All learned!" of a finished pile, and
  // offers no answer buttons as there is no card to judge.
  EXPECT_EQ(flashCards().FlashCardText->text, "No cards");
  EXPECT_FALSE(display().FlashCardAnswers->activeSelf());
  steps({"click FlashCardsClosePress"});
  EXPECT_FALSE(display().FlashCardsDisplay->activeSelf());
}
}  // namespace
