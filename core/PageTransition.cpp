#include "core/PageTransition.h"

namespace {
// The speed for the incoming page's distance from its place; at 300 or more it keeps its value.
int slideSpeed(float distance, int current) {
  if (distance < 20) return 5;
  if (distance < 100) return 15;
  if (distance < 200) return 25;
  if (distance < 300) return 40;
  return current;
}
}  // namespace

engine::Routine pageTransition(engine::Component& /*owner*/, bool& transitioning,
                               engine::Ref<engine::Object> currPage, engine::Ref<engine::Object> nextPage,
                               bool forward) {
  const float side = forward ? 1.0f : -1.0f;
  nextPage->localPosition = {1100.0f * side, 0, 0};
  int speed = 60;
  // Forward, the incoming page's x falls from 1100 and the slide ends once it is below 0;
  // backward is the mirror image, so both are measured as a distance on the incoming side.
  while (side * nextPage->localPosition.x >= 0) {
    speed = slideSpeed(side * nextPage->localPosition.x, speed);
    const float move = static_cast<float>(speed) * side;
    nextPage->localPosition = {nextPage->localPosition.x - move, 0, 0};
    currPage->localPosition = {currPage->localPosition.x - move, 0, 0};
    co_await engine::nextFixedStep();
  }
  nextPage->localPosition = {0, 0, 0};
  transitioning = false;
}
