#pragma once
// Game time as the frame loop sees it. Time is kept in whole microseconds so that tests step it
// exactly; every routine in a frame reads the same instant. Inside a fixed step the frame time is
// the fixed step's length and "now" is the fixed step's own time.

#include <cstdint>

namespace engine {

using Micros = std::int64_t;

/// Length of one fixed step: 0.02 s.
inline constexpr Micros kFixedStepMicros = 20000;
inline constexpr float kFixedStep = 0.02f;

/// The longest frame the clock accepts; a longer gap (a stall, the app in the background) is cut.
inline constexpr Micros kMaxFrameMicros = 250000;

namespace time {
/// Current game time in seconds: the frame's time, or the fixed step's time inside a fixed step.
[[nodiscard]] double now();
[[nodiscard]] Micros nowMicros();
/// Length of this frame in seconds, or of the fixed step inside one.
[[nodiscard]] float deltaTime();
/// Mean of recent frame times, clamped to [1/60 s, 0.1 s].
[[nodiscard]] float smoothDeltaTime();
/// Frames run since the engine started.
[[nodiscard]] std::int64_t frameCount();
[[nodiscard]] bool inFixedStep();
}  // namespace time

/// The frame clock: advanced once per frame by the engine, read through engine::time.
class Clock {
 public:
  /// Starts a new frame that lasted `delta` (cut to kMaxFrameMicros). Returns the frame time. A
  /// frame that follows a rest of the window's loop (nothing moved, so it waited) does not count
  /// in the smoothed frame time, which tells how fast frames are shown while things move.
  Micros beginFrame(Micros delta, bool afterRest = false);
  /// True while a fixed step is due; each call moves the fixed time one step on.
  bool nextFixedStepDue();
  void endFixedSteps();

  [[nodiscard]] Micros frameTime() const { return frameTime_; }
  [[nodiscard]] Micros fixedTime() const { return fixedTime_; }
  [[nodiscard]] Micros delta() const { return delta_; }
  [[nodiscard]] float smoothDelta() const { return smooth_; }
  [[nodiscard]] bool inFixedStep() const { return inFixed_; }
  [[nodiscard]] std::int64_t frames() const { return frames_; }
  [[nodiscard]] Micros now() const { return inFixed_ ? fixedTime_ : frameTime_; }

 private:
  Micros frameTime_ = 0;
  Micros fixedTime_ = 0;
  Micros delta_ = 0;
  bool inFixed_ = false;
  std::int64_t frames_ = 0;
  float recent_[8] = {};
  int recentCount_ = 0;
  int recentNext_ = 0;
  float smooth_ = 1.0f / 60.0f;
};

/// Makes `clock` the one engine::time reads (the engine does this; tests may too).
void setCurrentClock(Clock* clock);

}  // namespace engine
