/*
 * Keeps game time in whole microseconds and serves it through engine::time from the current clock.
 * beginFrame() moves the frame time on; calling nextFixedStepDue() until it returns false then
 * lets the fixed time catch up, and meanwhile now() and deltaTime() answer for the fixed step.
 */
#include "engine/Time.h"

#include <algorithm>

namespace engine {
namespace {
Clock fallback;
Clock* current = &fallback;
}  // namespace

void setCurrentClock(Clock* clock) { current = clock ? clock : &fallback; }

Micros Clock::beginFrame(Micros delta, bool afterRest) {
  delta = std::clamp<Micros>(delta, 0, kMaxFrameMicros);
  delta_ = delta;
  frameTime_ += delta;
  ++frames_;
  if (afterRest) return frameTime_;
  // The last 8 frames are kept in a ring, and the mean covers only the slots filled so far.
  recent_[recentNext_] = static_cast<float>(delta) / 1e6f;
  recentNext_ = (recentNext_ + 1) % 8;
  recentCount_ = std::min(recentCount_ + 1, 8);
  float sum = 0;
  for (int i = 0; i < recentCount_; ++i) sum += recent_[i];
  smooth_ = std::clamp(sum / static_cast<float>(recentCount_), 1.0f / 60.0f, 0.1f);
  return frameTime_;
}

bool Clock::nextFixedStepDue() {
  // From zero, a frame of 50000 gives two steps, at 20000 and 40000; the remaining 10000 counts
  // towards the next frame.
  if (fixedTime_ + kFixedStepMicros > frameTime_) {
    inFixed_ = false;
    return false;
  }
  fixedTime_ += kFixedStepMicros;
  inFixed_ = true;
  return true;
}

void Clock::endFixedSteps() { inFixed_ = false; }

namespace time {
double now() { return static_cast<double>(current->now()) / 1e6; }
Micros nowMicros() { return current->now(); }
float deltaTime() {
  return current->inFixedStep() ? kFixedStep : static_cast<float>(current->delta()) / 1e6f;
}
float smoothDeltaTime() { return current->smoothDelta(); }
std::int64_t frameCount() { return current->frames(); }
bool inFixedStep() { return current->inFixedStep(); }
}  // namespace time
}  // namespace engine
