/*
 * Moves a card's turn on step by step and swaps the picture on its image.
 */
#include "core/CardTurn.h"

#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace {
constexpr float kTurnDuration = 0.5f;
}

// Only a reference to the curve is kept, so the curve must outlive the turn.
CardTurn::CardTurn(const engine::AnimationCurve& width, std::string picture, float swapAt, float endAfter,
                   float widthFactor)
    : width_(width),
      picture_(std::move(picture)),
      swapAt_(swapAt),
      endAfter_(endAfter),
      widthFactor_(widthFactor) {}

void CardTurn::step(engine::Object& card) {
  // Read before the time moves on, so the first step samples the curve at 0.
  const float w = width_.evaluate(time_);
  time_ += engine::time::deltaTime() / kTurnDuration;
  card.localScale.x = w * widthFactor_;
  if (time_ >= swapAt_) setCardPicture(card, picture_);
}

void setCardPicture(engine::Object& card, const std::string& picture) {
  if (auto* image = card.get<engine::Image>()) image->picture = picture;
}
