/*
 * Runs a study round as a queue of indexes into the controller's collection, and redraws the
 * labels from that queue after each press. Opening the panel or choosing again empties the
 * collection and shows the options. Starting then builds the queue, so the cards must be collected
 * before FlashCardsStartPress runs. Flips and answers change just the queue, the learned count and
 * the side shown, and showCard turns that state into text.
 */
#include "training/IndexFlashCardDisplay.h"

#include <string_view>

#include "core/SoundController.h"
#include "engine/Scene.h"

namespace {
void playClip(const char* name) { SoundController::soundController->PlayClip(name); }

// A card's advice names the count and then the play in one string ("True Count of +3 or higher
// Take insurance."); the back shows them on two lines so they do not read as one sentence.
std::string onTwoLines(std::string advice) {
  constexpr std::string_view kCountEnds = "or higher ";
  // The last character of the match is the space, so replacing it keeps the length: in "True Count
  // of +3 or higher Take insurance." the match starts at 17 and index 26 becomes the line break.
  // Advice without the phrase is returned unchanged.
  if (const auto at = advice.find(kCountEnds); at != std::string::npos)
    advice[at + kCountEnds.size() - 1] = '\n';
  return advice;
}
}  // namespace

void IndexFlashCardDisplay::publishHandlers(engine::HandlerTable& t) {
  t.add("FlashCardsOpenPress", [this] { FlashCardsOpenPress(); });
  t.add("FlashCardsClosePress", [this] { FlashCardsClosePress(); });
  t.add("FlashCardsStartPress", [this] { FlashCardsStartPress(); });
  t.add("FlashCardsChooseAgainPress", [this] { FlashCardsChooseAgainPress(); });
  t.add("FlashCardFlipPress", [this] { FlashCardFlipPress(); });
  t.add("FlashCardAnswerPress", std::function<void(int)>([this](int n) { FlashCardAnswerPress(n); }));
}

void IndexFlashCardDisplay::awake() {
  cards = engine::require<IndexFlashCardController>("IndexFlashCardController");
  FlashCardsDisplay = engine::require("FlashCardsDisplay");
  FlashCardView = engine::require("FlashCardView");
  FlashCardAnswers = engine::require("FlashCardAnswers");
}

void IndexFlashCardDisplay::FlashCardsOpenPress() {
  playClip("switch");
  FlashCardsDisplay->setActive(true);
  showChoices();
}

void IndexFlashCardDisplay::FlashCardsClosePress() {
  playClip("button");
  FlashCardsDisplay->setActive(false);
}

void IndexFlashCardDisplay::FlashCardsChooseAgainPress() {
  playClip("switch");
  showChoices();
}

void IndexFlashCardDisplay::showChoices() {
  // Each study round collects its cards afresh, so a second OK never doubles them.
  cards->flashCards.clear();
  cards->optionsMenu->setActive(true);
  FlashCardView->setActive(false);
}

void IndexFlashCardDisplay::FlashCardsStartPress() {
  // The old indexes may not fit the newly collected cards, so the queue is rebuilt before showCard
  // uses one.
  pile.clear();
  for (std::size_t i = 0; i < cards->flashCards.size(); ++i) pile.push_back(i);
  learned = 0;
  showingBack = false;
  FlashCardView->setActive(true);
  showCard();
}

void IndexFlashCardDisplay::FlashCardFlipPress() {
  playClip("cardflip");
  showingBack = !showingBack;
  showCard();
}

void IndexFlashCardDisplay::FlashCardAnswerPress(int known) {
  if (pile.empty()) return;
  const std::size_t card = pile.front();
  pile.erase(pile.begin());
  // With cards 0, 1, 2 queued, a 0 gives 1, 2, 0, while any other number gives 1, 2 and raises
  // learned to 1. During a round, learned plus the queue's size equals the number of cards.
  if (known)
    ++learned;
  else
    pile.push_back(card);
  playClip(pile.empty() ? "achievement" : "switch");
  showingBack = false;
  showCard();
}

void IndexFlashCardDisplay::showCard() {
  IndexFlashCardController& c = *cards;
  const int total = static_cast<int>(c.flashCards.size());
  c.TotalShowingText->text = "Cards: " + std::to_string(total);
  c.LearnedText->text = "Learned: " + std::to_string(learned);
  c.NotLearnedText->text = "To learn: " + std::to_string(total - learned);
  const bool studying = !pile.empty();
  FlashCardAnswers->setActive(studying);
  if (!studying) {
    c.FlashCardFrontBackText->text = "";
    c.FlashCardText->text = total == 0 ? "No cards" : "All learned!";
    c.FlashCardDescriptionText->text = total == 0 ? "Show at least one card on the choices to study it."
                                                  : "Choose the cards again to go over them once more.";
    return;
  }
  const IndexFlashCardController::Card& card = c.flashCards[pile.front()];
  // A card with fewer than three strings shows blanks instead of being read past its end.
  const auto part = [&](std::size_t i) { return i < card.size() ? card[i] : std::string(); };
  if (showingBack) {
    c.FlashCardFrontBackText->text = "Back: " + part(0);
    c.FlashCardText->text = part(1);
    c.FlashCardDescriptionText->text = onTwoLines(part(2));
  } else {
    c.FlashCardFrontBackText->text = "Front";
    c.FlashCardText->text = part(0);
    c.FlashCardDescriptionText->text = "At what true count does the play change, and to what?";
  }
}
