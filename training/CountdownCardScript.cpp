/*
 * Holds a card in view, then lowers its picture's alpha step by step and destroys the card.
 */
#include "training/CountdownCardScript.h"

#include "engine/World.h"
#include "engine/ui/Image.h"

namespace {
constexpr double kFadeStep = 0.2;
constexpr float kAlphaStep = 0.05f;
}  // namespace

void CountdownCardScript::startFade(float speed) { (void)removeCard(speed); }

engine::Routine CountdownCardScript::removeCard(float speed) {
  co_await engine::seconds(speed * 0.75);
  engine::Image* image = object().get<engine::Image>();
  if (!image) co_return;
  // Single precision on purpose: from 1 the twentieth step lands just below 0.
  float a = image->color.a;
  // At speed 2.25 the hold is 1.6875 s; twenty steps of 0.2 s then add about 4 s.
  while (a >= 0) {
    co_await engine::seconds(kFadeStep);
    a = image->color.a - kAlphaStep;
    image->color.a = a;
  }
  engine::destroy(objectRef());
}
