// The card objects of the shoe: their flights from the shoe, turns, the split's slides and the
// flight of cleared hands to the discard tray.
#include <algorithm>
#include <cmath>

#include "core/CardTurn.h"
#include "core/SoundController.h"
#include "core/SpeedBands.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "table/TablePlaces.h"
#include "table/ZT_MainController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

namespace {
using engine::Ref;
using engine::Vec3;

// Seat hands by number: 0 the main hand, 1 to 3 those split hands, any other split hand 4.
std::string seatHandTag(int pos, int hand) {
  // The result serves both as the tag of a hand's card objects and as the name of the place they
  // fly to. Hand 1 of seat 2 gives Pos2_Hand1.
  const std::string seat = "Pos" + std::to_string(pos);
  if (hand == 0) return seat + "_MainHand";
  return seat + "_Hand" + std::to_string(hand >= 1 && hand <= 3 ? hand : 4);
}

// Builds names such as Pos1_Main-0 or Pos2_Hand3-1, the last number being the card's place in its
// hand. splitCards finds cards by these names, so dealCard and splitCards must both build them
// here.
std::string seatCardName(int pos, int hand, int index) {
  const std::string seat = "Pos" + std::to_string(pos);
  const std::string h = hand == 0 ? "_Main" : "_Hand" + std::to_string(hand >= 1 && hand <= 3 ? hand : 4);
  return seat + h + "-" + std::to_string(index);
}

// A missing object, or one without an image, is passed over.
void setPicture(const Ref<engine::Object>& card, const std::string& picture) {
  if (auto* image = card ? card->get<engine::Image>() : nullptr) image->picture = picture;
}

// The limit is on the squared distance, so 1e-10 means the scales differ by less than 1e-5.
bool scaleIs(Vec3 scale, Vec3 target) { return engine::sqrMagnitude(scale - target) < 1e-10f; }

constexpr engine::Rotation kUpright{0};
}  // namespace

// Folds positions and hands into the keys of inFlight_: (2, 7) becomes (2, 4), and the dealer is
// (0, 0) whatever the hand number. dealCard and cardsDealtTo must both go through it to reach the
// same entry.
ZT_ShoeController::HandKey ZT_ShoeController::keyOf(int pos, int hand) {
  if (pos >= 1 && pos <= 3) return {pos, hand >= 0 && hand <= 3 ? hand : 4};
  if (pos == -1) return {-1, -1};
  return {0, 0};
}

int ZT_ShoeController::cardsDealtTo(int pos, int hand) {
  if (pos < 0 || pos > 3) return 0;
  const auto it = inFlight_.find(keyOf(pos, hand));
  // One card landed and one still flying give 2, so the next card gets index 2.
  return ZT_PlayerController::player->getSize(pos, hand) + (it == inFlight_.end() ? 0 : it->second);
}

// The cut card is not included, since dealCard does not enter it in inFlight_; the initial deal
// therefore does not wait for it to arrive.
int ZT_ShoeController::cardsInFlight() const {
  int n = 0;
  for (const auto& [key, count] : inFlight_) n += count;
  return n;
}

engine::Routine ZT_ShoeController::dealCard(int cardIndex, int pos, int hand, int action) {
  const bool cutCard = pos == -1;
  const bool seat = pos >= 1 && pos <= 3;
  const float x = ZT_MainController::main->perfectRatioVector.x;
  // Cards are numbered by the cards dealt to their hand this round, landed or still flying, so
  // a slow flight never gives two cards one name.
  const int i = cutCard ? 0 : cardsDealtTo(seat ? pos : 0, hand);
  std::string tag, name;
  float offset = 0;
  bool holeCard = false;
  if (cutCard) {
    tag = "CutCard";
    name = "CutCardName";
  } else if (seat) {
    // The spacing is cut to a whole number before it is multiplied: with x at 0.5 a main hand gets
    // 37 rather than 37.5, and its third card sits 74 to the right.
    const int spacing = static_cast<int>(x * (hand == 0 ? 75.0f : 40.0f));
    offset = static_cast<float>(spacing * i);
    tag = seatHandTag(pos, hand);
    name = seatCardName(pos, hand, i);
  } else {
    const int spacing = static_cast<int>(x * 160.0f);
    offset = static_cast<float>(spacing * i);
    tag = "DealerHand";
    holeCard = i == 0;
    // flipDealerHoleCard looks the hole card up by this name, so the dealer's later cards must
    // carry a different one.
    name = holeCard ? "DealerHoleCard" : "DealerCard";
  }
  // The cut card comes with hand -1 and so keeps full size, like main hands and the dealer's.
  // Split hands are drawn smaller.
  const Vec3 endScale = hand <= 0 ? Vec3{1, 1, 0} : Vec3{0.85f, 0.85f, 0};
  SoundController::soundController->PlayClip("card");

  Ref<engine::Object> card = engine::instantiate(cardTemplate, engine::find("Cards"));
  // Leaving before the flight is counted keeps inFlight_ from holding a card that could not land.
  if (!card) co_return;
  card->setName(name);
  card->setTag(tag);
  card->setPosition(placeOf("ShoeImage") + Vec3{-70, -70, 0});
  card->localScale = {0.5f, 0.5f, 0};
  card->setRotation({40.0f});
  setPicture(card, cutCard ? cutCardSprite : cardBack);
  const Vec3 endPos = placeOf(tag) + Vec3{offset, 0, 0};
  const float startingDistance = engine::distance(card->position(), endPos);
  const float rotateSpeed = 100;
  // The hole card keeps its back showing until flipDealerHoleCard, and the cut card has no face to
  // turn to.
  if (!holeCard && !cutCard) (void)Flip(card, cardIndex, true, true);
  const HandKey key = keyOf(pos, hand);
  // Counted after the index i was taken; the other way round, the first card of a hand would get
  // index 1.
  if (!cutCard) {
    ++inFlight_[key];
    flyingCards_.push_back(cardIndex);
  }

  while (true) {
    // A card object destroyed on its way ends its flight too. Its count must still be taken back,
    // or dealInitialRound would wait for it without end, but it does not join the hand.
    const bool gone = !card;
    if (gone || (engine::distance(card->position(), endPos) < 0.01f && scaleIs(card->localScale, endScale) &&
                 engine::rotationDot(card->rotation(), kUpright) > 0.999999f)) {
      if (cutCard) co_return;
      // Nothing is awaited between taking the card out of the flight records and handing it over,
      // so no other routine runs while it is in neither place.
      --inFlight_[key];
      flyingCards_.erase(std::find(flyingCards_.begin(), flyingCards_.end(), cardIndex));
      if (!gone) ZT_PlayerController::player->pushCard(cardIndex, pos, hand, action);
      co_return;
    }
    const float d = engine::distance(card->position(), endPos);
    const float D = startingDistance;
    // The bands slow the movement from 3500 to 500 while the change of size gets quicker. The
    // movement is also multiplied by x, so it follows the screen's proportions as the spacing
    // does.
    static constexpr float kSpeeds[5] = {3500, 2200, 1500, 800, 500}, kScaleSpeeds[5] = {3, 6, 7, 8, 9};
    const int band = speedBand(d, D);
    const float speed = kSpeeds[band], scaleSpeed = kScaleSpeeds[band];
    card->setRotation(
        engine::rotateTowards(card->rotation(), kUpright, rotateSpeed * engine::time::smoothDeltaTime()));
    card->localScale = engine::moveTowards(card->localScale, endScale, scaleSpeed * engine::kFixedStep);
    card->setPosition(engine::moveTowards(card->position(), endPos, speed * x * engine::kFixedStep));
    co_await engine::nextFixedStep();
  }
}

engine::Routine ZT_ShoeController::Flip(Ref<engine::Object> card, int cardIndex, bool faceUp, bool moving) {
  // Removes the deck number: 305 becomes 5. A negative index such as -1 becomes 99, which is
  // outside the 52 pictures, so the back is shown.
  const int sprite = cardIndex - 100 * static_cast<int>(std::floor(static_cast<float>(cardIndex) / 100.0f));
  if (faceUp) setPicture(card, cardBack);
  const bool known = sprite >= 0 && sprite < static_cast<int>(cardSprites.size());
  CardTurn turn(scaleCurve, faceUp && known ? cardSprites[static_cast<std::size_t>(sprite)] : cardBack,
                0.375f, 0.75f, moving ? 0.5f : 1.0f);
  // The turn runs beside the card's flight, so it stops if the object is destroyed meanwhile.
  while (card && turn.running()) {
    turn.step(*card);
    co_await engine::nextFixedStep();
  }
}

void ZT_ShoeController::flipDealerHoleCard() {
  SoundController::soundController->PlayClip("cardflip");
  ZT_PlayerController& player = *ZT_PlayerController::player;
  if (player.DealerHand.empty()) {
    engine::log::warning("The dealer has no hole card to turn");
    return;
  }
  // Index 0 is the hole card only if it landed before the dealer's other cards, and it is in the
  // list only after landing.
  const CardId hole = player.DealerHand[0];
  (void)Flip(engine::find("DealerHoleCard"), hole, true, false);
  // deal left this card out of the count, so it is added here. A second call in the same round
  // would count it again.
  player.updateCount(hole);
}

// Moves the card objects and nothing else: the hand lists and the tray's counter are not changed
// here. Any position outside 1 to 3 means the dealer.
void ZT_ShoeController::clearCards(int pos, int hand) {
  const std::string tag = pos >= 1 && pos <= 3 ? seatHandTag(pos, hand) : "DealerHand";
  (void)moveCards(engine::findWithTag(tag), placeOf("DiscardTrayCardImg"));
}

engine::Routine ZT_ShoeController::moveCards(std::vector<Ref<engine::Object>> cardObjects, Vec3 endPos) {
  if (cardObjects.empty()) co_return;
  // The first card stands for the whole hand: its distance sets the speed band and the moment of
  // the turn for all of them.
  const float startingDistance = engine::distance(cardObjects.front()->position(), endPos);
  bool hasFlipped = false, keepMoving = true;
  const float x = ZT_MainController::main->perfectRatioVector.x;
  const Vec3 endScale{0.75f, 0.75f, 0};
  const engine::Rotation endRotate{-45.0f};
  const float scaleSpeed = 5, speedMultiplier = 1.5f;
  float rotateSpeed = 50;
  while (true) {
    // Objects can disappear between steps, and the code below reads the first one, so the list is
    // cleaned and checked for being empty on every pass.
    std::erase_if(cardObjects, [](const Ref<engine::Object>& o) { return !o; });
    if (cardObjects.empty()) co_return;
    if (!keepMoving) {
      co_await engine::seconds(0.1);
      for (const auto& o : cardObjects) engine::destroy(o);
      co_return;
    }
    keepMoving = false;
    const float d = engine::distance(cardObjects.front()->position(), endPos);
    const float D = startingDistance;
    // From a start 300 away, the cards turn to their backs once the first is less than 150 from
    // the tray. The flag keeps later steps from starting the turn again.
    if (d < 0.5f * D && !hasFlipped) {
      hasFlipped = true;
      for (const auto& o : cardObjects) (void)Flip(o, 0, false, false);
    }
    static constexpr float kSpeeds[5] = {3000, 1500, 1000, 800, 800};
    const int band = speedBand(d, D);
    const float speed = kSpeeds[band];
    if (band == 3) rotateSpeed = 75;
    if (band == 4) rotateSpeed = 100;
    for (const auto& o : cardObjects) {
      o->setPosition(
          engine::moveTowards(o->position(), endPos, speed * x * speedMultiplier * engine::kFixedStep));
      o->localScale = engine::moveTowards(o->localScale, endScale, scaleSpeed * engine::kFixedStep);
      o->setRotation(
          engine::rotateTowards(o->rotation(), endRotate, rotateSpeed * engine::time::smoothDeltaTime()));
      // One card short of its place or size keeps the whole hand going. Rotation is not checked,
      // so cards may be removed before they reach the final angle.
      if (engine::distance(o->position(), endPos) > 0.01f ||
          engine::distance(o->localScale, endScale) > 0.01f)
        keepMoving = true;
    }
    co_await engine::nextFixedStep();
  }
}

engine::Routine ZT_ShoeController::splitCards(int pos, int hand) {
  const ZT_PlayerController& player = *ZT_PlayerController::player;
  const int splits = pos == 1 ? player.Pos1NumSplits : pos == 2 ? player.Pos2NumSplits : player.Pos3NumSplits;
  auto slide = [this, pos](const std::string& cardName, int newHand) {
    const Ref<engine::Object> card = engine::find(cardName);
    if (!card) return;
    // The moved card becomes card 0 of its new hand, so its old name is free for the next card
    // dealt there.
    card->setName(seatCardName(pos, newHand, 0));
    card->setTag(seatHandTag(pos, newHand));
    (void)moveCard(card, placeOf(seatHandTag(pos, newHand)), {0.85f, 0.85f, 0});
  };
  int nexthand = 0;
  if (hand == 0) {
    slide(seatCardName(pos, 0, 0), 1);
    slide(seatCardName(pos, 0, 1), 2);
    nexthand = 2;
  } else if (hand == 1 || hand == 2) {
    // Splitting hand 2 of seat 1 with one split recorded turns Pos1_Hand2-1 into Pos1_Hand3-0.
    // With any other number of splits the card goes to hand 4.
    nexthand = splits == 1 ? 3 : 4;
    slide(seatCardName(pos, hand, 1), nexthand);
  } else if (hand == 3) {
    nexthand = 4;
    slide(seatCardName(pos, 3, 1), nexthand);
  }
  // Gives the slides time before the new card leaves the shoe.
  co_await engine::seconds(1);
  if (nexthand == 0) co_return;
  // The new card is numbered by cardsDealtTo, so the player's list for the new hand must already
  // hold the moved card for this one to become card 1.
  deal(pos, nexthand, 1);
  co_await engine::seconds(1);
}

engine::Routine ZT_ShoeController::moveCard(Ref<engine::Object> card, Vec3 endPos, Vec3 endScale) {
  // Ends when both place and size are reached, or as soon as the object is gone, for example when
  // its hand is cleared during the slide.
  while (card &&
         !(engine::distance(card->position(), endPos) < 0.01f && scaleIs(card->localScale, endScale))) {
    card->setPosition(engine::moveTowards(card->position(), endPos, 500.0f * engine::kFixedStep));
    card->localScale =
        engine::moveTowards(card->localScale, endScale, 5.0f * engine::time::smoothDeltaTime());
    co_await engine::nextFixedStep();
  }
}
