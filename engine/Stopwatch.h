#pragma once
// A stopwatch on the monotonic clock (not game time): it keeps running while frames stall or
// the app is away. The headless backend drives that clock so tests read exact values.

#include <atomic>
#include <cstdint>
#include <functional>

namespace engine {

namespace monotonic {
/// Microseconds from an arbitrary start; safe from any thread.
[[nodiscard]] std::int64_t nowMicros();
/// Replaces the source (nullptr restores the system's steady clock).
void setSource(std::function<std::int64_t()> source);
}  // namespace monotonic

/// Replaces the monotonic clock with one a test or the headless backend advances by hand.
class DrivenMonotonicClock {
 public:
  DrivenMonotonicClock();
  ~DrivenMonotonicClock();
  DrivenMonotonicClock(const DrivenMonotonicClock&) = delete;
  DrivenMonotonicClock& operator=(const DrivenMonotonicClock&) = delete;
  void advance(std::int64_t micros) { now_.fetch_add(micros); }
  void advanceSeconds(double seconds) { advance(static_cast<std::int64_t>(seconds * 1e6)); }

 private:
  std::atomic<std::int64_t> now_{0};
};

class Stopwatch {
 public:
  void start();
  void stop();
  void reset();
  void restart();
  [[nodiscard]] bool isRunning() const { return running_; }
  [[nodiscard]] std::int64_t elapsedMicros() const;
  [[nodiscard]] double elapsedSeconds() const { return static_cast<double>(elapsedMicros()) / 1e6; }
  [[nodiscard]] std::int64_t elapsedMilliseconds() const { return elapsedMicros() / 1000; }
  /// The seconds component (0..59) of the elapsed time, not the total.
  [[nodiscard]] int secondsComponent() const { return static_cast<int>((elapsedMicros() / 1000000) % 60); }

 private:
  bool running_ = false;
  std::int64_t startedAt_ = 0;
  std::int64_t banked_ = 0;
};

}  // namespace engine
