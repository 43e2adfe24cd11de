#pragma once
// A card turning over where it lies or flies: each fixed step its width follows a curve, and from
// a set point of the turn on it shows its new picture. The table and the drills all turn cards
// this way; each sets its own curve, picture swap point and length.

#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Object.h"

class CardTurn {
 public:
  /// A turn to `picture` on `width` (sampled from time 0), the picture changing once the turn's
  /// time reaches `swapAt`; the width is scaled by `widthFactor` (halved while the card flies).
  CardTurn(const engine::AnimationCurve& width, std::string picture, float swapAt, float endAfter,
           float widthFactor = 1);

  /// False from the first step that finds the turn's time past its end.
  [[nodiscard]] bool running() const { return time_ <= endAfter_; }
  /// One step: the card's width from the curve, the time on by the frame time over the turn's
  /// half-second duration, and the new picture once the swap point is reached.
  void step(engine::Object& card);
  [[nodiscard]] float time() const { return time_; }

 private:
  const engine::AnimationCurve& width_;
  std::string picture_;
  float swapAt_, endAfter_, widthFactor_;
  float time_ = 0;
};

/// Shows `picture` on the card's image (a card without one is left alone).
void setCardPicture(engine::Object& card, const std::string& picture);
