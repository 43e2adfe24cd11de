// The keeping-count drill's cards on the table: the flight from the shoe, the turns, the move of
// a finished round to the discard tray, and the tray's growing stack and quarter-deck label.
#include <algorithm>
#include <cmath>

#include "core/CardTurn.h"
#include "core/SpeedBands.h"
#include "core/cards/RoundHalfEven.h"
#include "engine/Platform.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "training/KeepingCountController.h"

namespace {
using engine::Ref;
using engine::Vec3;

// Indexed by the band that speedBand returns, so a band must lie in 0 to 4. From index 0 to 4 the
// travel speed falls from 3500 to 500 units a second, while the scaling speeds in the next table
// rise from 3 to 9.
constexpr float kBandSpeeds[5] = {3500, 2200, 1500, 800, 500};
constexpr float kBandScaleSpeeds[5] = {3, 6, 7, 8, 9};
constexpr float kRotateSpeed = 500;
const std::string kCardTag = "Card";
const std::string kDealerDownCard = "DealerDownCard";

// Compares squared lengths, so 1e-10 means the two scales are less than 0.00001 apart.
bool scaleIs(Vec3 scale, Vec3 target) { return engine::sqrMagnitude(scale - target) < 1e-10f; }

// One step of a card toward where it rests: turned, scaled and moved at the band's speeds.
void stepToward(engine::Object& card, Vec3 endPos, Vec3 endScale, engine::Rotation endRotate, int band,
                float x) {
  // The speeds are per second, so each is multiplied by the step's time. Band 2 with a screen
  // factor of 0.5 and a step of 0.02 s moves the card 1500 * 0.5 * 0.02 = 15 units.
  const float dt = engine::time::deltaTime();
  card.setRotation(
      engine::rotateTowards(card.rotation(), endRotate, kRotateSpeed * engine::time::smoothDeltaTime()));
  card.localScale = engine::moveTowards(card.localScale, endScale, kBandScaleSpeeds[band] * dt);
  card.setPosition(engine::moveTowards(card.position(), endPos, kBandSpeeds[band] * x * dt));
}

// A Ref turns false once its object is gone. An empty list counts as alive, so moveCardsToDiscard
// tests for that case first.
bool allAlive(const std::vector<Ref<engine::Object>>& cards) {
  return std::all_of(cards.begin(), cards.end(), [](const auto& c) { return static_cast<bool>(c); });
}
}  // namespace

// Scales distances and speeds laid out for a screen 2560 wide: a width of 1280 gives 0.5. The cast
// comes before the division, which would otherwise drop the fraction.
float KeepingCountController::screenFactor() {
  return static_cast<float>(engine::platform().info.screenWidth) / 2560.0f;
}

// A place outside 1 to 7 is clamped to the nearest end, so `positions` needs at least seven live
// entries. A second card lands to the right of the first: at 1280 wide by 50 units, or by 100 at
// place 7.
Vec3 KeepingCountController::landingPoint(int pos, int cardPlace) const {
  Vec3 p = positions[static_cast<std::size_t>(std::clamp(pos, 1, 7) - 1)]->position();
  if (cardPlace == 2) {
    p.x += screenFactor() * (pos == 7 ? 200.0f : 100.0f);
    p.z = 0;
  }
  return p;
}

// Flies one card from the shoe to endPos, running until place, scale and rotation have all arrived
// or the card is destroyed. The screen factor and starting distance are taken once, before the
// first step, so the bands are measured against the whole flight.
engine::Routine KeepingCountController::deal(Vec3 endPos, CardId cardIndex, bool dealerdown) {
  Ref<engine::Object> card = engine::instantiate(cardTemplate, engine::find("BJTable"));
  if (!card) co_return;
  card->localScale = {0.6f, 0.6f, 0};
  card->setTag(kCardTag);
  // The name carries the card's number for flipAllCards, which reads it back. The dealer's down
  // card gets a fixed name instead, so that it can be told apart.
  card->setName(dealerdown ? kDealerDownCard : std::to_string(cardIndex));
  Vec3 start = engine::find("ShoeImg")->position() + Vec3{-45, -50, 0};
  start.z = 0;
  card->setPosition(start);
  card->setRotation({67});
  setCardPicture(*card, cardBack);
  const Vec3 endScale{1.25f, 1.25f, 0};
  const engine::Rotation upright{0};
  const float x = screenFactor();
  const float startingDistance = engine::distance(card->position(), endPos);
  playSound("card");
  // Not awaited, so the card turns over while it flies. A down card skips this and keeps the back
  // it was given above.
  if (!dealerdown) (void)Flip(card, cardIndex, true, true, false);
  while (card) {
    const float d = engine::distance(card->position(), endPos);
    if (d < 0.01f && scaleIs(card->localScale, endScale) &&
        engine::rotationDot(card->rotation(), upright) > 0.999999f)
      co_return;
    stepToward(*card, endPos, endScale, upright, speedBand(d, startingDistance), x);
    co_await engine::nextFixedStep();
  }
}

engine::Routine KeepingCountController::Flip(Ref<engine::Object> card, int cardIndex, bool faceUp,
                                             bool moving, bool bigcard) {
  // Keeps the last two digits and brings negatives into 0 to 99: 213 gives 13 and -1 gives 99. A
  // result past the end of cardSprites shows the card back.
  const int sprite = ((cardIndex % 100) + 100) % 100;
  if (faceUp && card) setCardPicture(*card, cardBack);
  const std::string& picture = faceUp && sprite < static_cast<int>(cardSprites.size())
                                   ? cardSprites[static_cast<std::size_t>(sprite)]
                                   : cardBack;
  CardTurn turn(scaleCurve, picture, 0.375f, bigcard ? 1.5f : 0.75f, moving ? 0.5f : 1.0f);
  // The card is tested before every step because a discard can destroy it while this routine is
  // suspended.
  while (card && turn.running()) {
    turn.step(*card);
    co_await engine::nextFixedStep();
  }
}

void KeepingCountController::flipAllCards(bool faceup) {
  for (const auto& card : engine::findWithTag(kCardTag)) {
    // This name holds no number: atoi would make it 0 and turn up the picture of card 0.
    if (card->name() == kDealerDownCard) continue;
    (void)Flip(card, std::atoi(card->name().c_str()), faceup, false, true);
  }
}

// Takes every object tagged as a card at this moment, the dealer's down card included.
void KeepingCountController::clearCardsOnTable(bool resetAfter) {
  (void)moveCardsToDiscard(engine::findWithTag(kCardTag), resetAfter);
}

engine::Routine KeepingCountController::moveCardsToDiscard(std::vector<Ref<engine::Object>> cardsOnTable,
                                                           bool resetAfter) {
  // The first card is used below for the distance, so an empty table must leave here.
  if (cardsOnTable.empty()) co_return;
  const Vec3 endPos = discardTrayCardImg->position();
  const engine::Rotation endRotate{-50};
  const Vec3 endScale{0.7f, 0.7f, 0};
  const float x = screenFactor();
  const float startingDistance = engine::distance(cardsOnTable.front()->position(), endPos);
  bool hasFlipped = false;
  bool keepMoving = true;
  while (keepMoving) {
    // Another routine that took one of these cards has taken them all.
    if (!allAlive(cardsOnTable)) co_return;
    keepMoving = false;
    const float d = engine::distance(cardsOnTable.front()->position(), endPos);
    // Turns the cards face down once, when the first has covered more than half the way: from 800
    // units off, at the first step that finds it under 400.
    if (d < 0.5f * startingDistance && !hasFlipped) {
      for (const auto& card : cardsOnTable) (void)Flip(card, 0, false, false, false);
      hasFlipped = true;
    }
    // The first card sets the band for all of them.
    const int band = speedBand(d, startingDistance);
    for (const auto& card : cardsOnTable) {
      stepToward(*card, endPos, endScale, endRotate, band, x);
      if (engine::distance(card->position(), endPos) > 0.01f ||
          engine::distance(card->localScale, endScale) > 0.01f)
        keepMoving = true;
    }
    co_await engine::nextFixedStep();
  }
  co_await engine::seconds(0.1);
  // The wait lets other routines run. If another clear has destroyed the cards meanwhile, leaving
  // here keeps them from being counted in the tray twice.
  if (!allAlive(cardsOnTable)) co_return;
  if (!resetAfter) updateDiscardTray(static_cast<int>(cardsOnTable.size()));
  for (const auto& card : cardsOnTable) engine::destroy(card);
}

std::string KeepingCountController::discardLabel(int cards) {
  // Counts in quarter decks of 13 cards. Six cards round to 0 and seven to one quarter; 60 cards
  // give 4.6, rounded to 5, so r is 1.25 and the label reads one and a quarter decks. Quarters are
  // exact in a float, so the == tests below hold.
  const float q = static_cast<float>(cards) / 52.0f * 4.0f;
  const float r = roundHalfEven(q) * 0.25f;
  const float w = std::floor(r);
  std::string amount = w >= 1 ? std::to_string(static_cast<int>(w)) : "";
  const float part = r - w;
  if (part == 0.25f) amount += " 1/4";
  if (part == 0.5f) amount += " 1/2";
  if (part == 0.75f) amount += " 3/4";
  const std::string word = r == 0 ? "0 Decks" : r <= 1 ? " Deck" : " Decks";
  return amount + " " + word;
}

// The count and label change at once, while the stack grows card by card behind them.
void KeepingCountController::updateDiscardTray(int totalDiscards) {
  cardsInDiscard += totalDiscards;
  (void)growDiscardTray(totalDiscards);
  discardAmntTxt->text = discardLabel(cardsInDiscard);
}

// Adds to the present sizes, so successive rounds pile up. Ten cards raise the image by 2.1 units,
// and moveCardsToDiscard aims at that raised image next time.
engine::Routine KeepingCountController::growDiscardTray(int amnt) {
  for (int i = 0; i < amnt; ++i) {
    discardTrayCardImg->localPosition.y += 0.21f;
    discardTrayCardImg->localPosition.z = 0;
    discardTrayWhiteSquare->localScale = {discardTrayWhiteSquare->localScale.x,
                                          discardTrayWhiteSquare->localScale.y + 0.21f, 0};
    discardTrayLine->localScale = {discardTrayLine->localScale.x, discardTrayLine->localScale.y + 0.1875f, 0};
    co_await engine::nextFixedStep();
    co_await engine::seconds(0.1);
  }
}

// Growth is kept only as added steps, so each part is put back to a fixed starting value along
// with the count.
void KeepingCountController::resetDiscardTray() {
  cardsInDiscard = 0;
  discardTrayCardImg->setPosition(trayCardStartPosition_);
  discardTrayWhiteSquare->localScale = {1, 1, 0};
  discardTrayLine->localScale = {1, 1, 0};
  discardAmntTxt->text = "0 Decks";
}
