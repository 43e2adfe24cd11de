// The thrown cards of the deck countdown: auto and manual throws with their flights, the
// face-down last card, its turn-over and the sweep that clears the table.
#include <algorithm>

#include "core/ButtonSwitch.h"
#include "core/CardTurn.h"
#include "core/SpeedBands.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "training/CountdownCardScript.h"
#include "training/DeckCountdown2Controller.h"

namespace {
using engine::Ref;
using engine::Vec3;

constexpr float kRotateSpeed = 1000;
constexpr float kBandSpeeds[5] = {3500, 2200, 1500, 800, 500};
// Multiplies the band speed: 3500 becomes 4375 in a manual throw, while throwCard uses 2.25 at
// Speed 5 and 6, giving 7875.
constexpr float kManualFactor = 1.25f;

// Shifts the target by up to 20 units in x and y, so that cards thrown to the same place don't
// stack exactly.
Vec3 targetNear(const char* place) {
  const float dx = engine::random::range(-20.0f, 20.0f);
  const float dy = engine::random::range(-20.0f, 20.0f);
  return engine::find(place)->position() + Vec3{dx, dy, 0};
}
}  // namespace

// The cards, targets and turns of one throw, matched by index. The flying routine owns it, but the
// objects can be destroyed by a sweep or their own fade in the meantime.
struct DeckCountdown2Controller::Throw {
  std::vector<Ref<engine::Object>> cards;
  std::vector<Vec3> targets;
  std::vector<engine::Rotation> turns;
  float startingDistance = 0;

  // Has to be tested before landed or flyStep, which both reach through the references. With no
  // cards both tests are true, so an empty throw ends before flyStep reads the first card.
  [[nodiscard]] bool intact() const {
    return std::all_of(cards.begin(), cards.end(), [](const auto& c) { return static_cast<bool>(c); });
  }
  [[nodiscard]] bool landed() const {
    for (std::size_t i = 0; i < cards.size(); ++i)
      if (engine::distance(cards[i]->position(), targets[i]) >= 0.01f) return false;
    return true;
  }
  void destroyCards() const {
    for (const auto& c : cards) engine::destroy(c);
  }
};

// Takes from the front and stops early when the shoe runs out, so it may return fewer cards than
// asked for; cardsRemoved counts only those really taken.
std::vector<CardId> DeckCountdown2Controller::takeCards(int count) {
  std::vector<CardId> taken;
  for (int i = 0; i < count && !deck.empty(); ++i) {
    taken.push_back(deck.front());
    deck.erase(deck.begin());
    ++cardsRemoved;
  }
  return taken;
}

DeckCountdown2Controller::Throw DeckCountdown2Controller::makeThrow(bool twoCards, bool faceDown,
                                                                    const std::vector<CardId>& cards) {
  Throw t;
  if (twoCards) {
    t.targets.push_back(targetNear("Left"));
    t.targets.push_back(targetNear("Right"));
  } else {
    t.targets.push_back(targetNear("Center"));
  }
  const Ref<engine::Object> table = engine::find("TABLE");
  for (std::size_t i = 0; i < t.targets.size(); ++i) {
    Ref<engine::Object> card = engine::instantiate(cardTemplate, table);
    if (!card) continue;
    if (faceDown) {
      setCardPicture(*card, cardBack);
      // Kept for flipLastCard, which turns this card over, and clearRun, which destroys it.
      lastCardObject = card;
    } else {
      const int sprite = i < cards.size() ? spriteIndex(cards[i]) : 0;
      setCardPicture(*card, cardSprites[static_cast<std::size_t>(sprite)]);
      // The hold counts from creation, so the flight uses up part of it.
      if (auto* fade = card->get<CountdownCardScript>()) fade->startFade(speedTime);
    }
    t.cards.push_back(card);
  }
  for (std::size_t i = 0; i < t.cards.size(); ++i) t.turns.push_back({engine::random::range(-12.0f, 12.0f)});
  if (!t.cards.empty()) t.startingDistance = engine::distance(t.cards[0]->position(), t.targets[0]);
  // Drops targets left over when a card could not be created, keeping the lists equally long for
  // landed and flyStep.
  t.targets.resize(t.cards.size());
  return t;
}

bool DeckCountdown2Controller::flyStep(Throw& t, float factor) {
  // The first card's distance sets the speed of the pair, also once it has landed.
  const float d = engine::distance(t.cards[0]->position(), t.targets[0]);
  const float speed = kBandSpeeds[speedBand(d, t.startingDistance)] * factor;
  for (std::size_t i = 0; i < t.cards.size(); ++i) {
    engine::Object& card = *t.cards[i];
    card.setRotation(
        engine::rotateTowards(card.rotation(), t.turns[i], kRotateSpeed * engine::time::smoothDeltaTime()));
    card.setPosition(engine::moveTowards(card.position(), t.targets[i], speed * engine::time::deltaTime()));
  }
  return !t.landed();
}

engine::Routine DeckCountdown2Controller::throwCard(bool twoCards, bool throwBlank) {
  // The id is copied and the cards are taken before the first wait, so startAutoRound sees the
  // smaller shoe when it next checks its size.
  const int run = runId_;
  std::vector<CardId> cards;
  if (throwBlank)
    ++cardsRemoved;  // so the cards-left text reads 0 once the face-down card lands
  else
    cards = takeCards(twoCards ? 2 : 1);
  co_await engine::seconds(0.5);
  // A stop during the wait means no card is created; the cards already taken go with the shoe in
  // clearRun.
  if (!StopAuto && run == runId_) {
    playSound("card");
    Throw t = makeThrow(twoCards, throwBlank, cards);
    const float factor = Speed == 5 || Speed == 6 ? 2.25f : 1.0f;
    while (t.intact() && !t.landed()) {
      (void)flyStep(t, factor);
      co_await engine::nextFixedStep();
    }
    // Cards that come down after a stop was asked for are removed here, without waiting for the
    // sweep.
    if (StopAuto) t.destroyCards();
  }
  // A cleared run must not write over the text of the next one. After a first pair from one deck
  // this reads 50.
  if (run == runId_) cardsOutTxt->text = std::to_string(Decks * 52 - cardsRemoved);
}

engine::Routine DeckCountdown2Controller::manualThrowCard(bool twoCards, bool throwLast) {
  const int run = runId_;
  std::vector<CardId> cards;
  if (!throwLast) cards = takeCards(twoCards ? 2 : 1);
  playSound("card");
  Throw t = makeThrow(twoCards, throwLast, cards);
  while (true) {
    // A reset leaves the cards where they are for its sweep.
    if (StopAuto || !t.intact()) co_return;
    if (t.landed()) break;
    (void)flyStep(t, kManualFactor);
    co_await engine::nextFixedStep();
  }
  // Settings clears a manual run at once; its cards still land and fade, but nothing else.
  if (run != runId_) co_return;
  if (throwLast) {
    manualCardsOutResultTxt->text = "0";
  } else {
    // Only a face-up throw unlocks Next; after the last card it stays locked until SetUp.
    setPressable(nextBtn, true);
    manualCardsOutResultTxt->text = std::to_string(Decks * 52 - cardsRemoved);
  }
}

engine::Routine DeckCountdown2Controller::flipLastCard(CardId card, bool win) {
  // A copy of its own, since clearRun destroys the card and empties the field. Testing it after
  // each wait ends the turn without a verdict once the card is gone.
  const Ref<engine::Object> lastCard = lastCardObject;
  co_await engine::seconds(0.5);
  if (!lastCard) co_return;
  playSound("cardflip");
  CardTurn turn(scaleCurve, cardSprites[static_cast<std::size_t>(spriteIndex(card))], 0.75f, 1.5f);
  while (turn.running()) {
    if (!lastCard) co_return;
    turn.step(*lastCard);
    co_await engine::nextFixedStep();
  }
  if (!lastCard) co_return;
  playSound(win ? "win" : "lose");
  (win ? correctImg : wrongImg)->setActive(true);
}

void DeckCountdown2Controller::sweepTable() {
  // Searches by tag because finished throws no longer hold their cards; a card without this tag
  // would stay on the table.
  for (const auto& card : engine::findWithTag("DeckCountdownCard")) engine::destroy(card);
}
