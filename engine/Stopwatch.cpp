/*
 * Measures elapsed time on a monotonic microsecond clock whose source can be replaced by one
 * advanced by hand. Finished spans collect in banked_ and a running one is added when read, so 3
 * s, a stop and another 2 s read as 5 s.
 */
#include "engine/Stopwatch.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace engine {
namespace monotonic {
namespace {
std::mutex sourceMutex;
std::shared_ptr<std::function<std::int64_t()>> source;
}  // namespace

std::int64_t nowMicros() {
  std::shared_ptr<std::function<std::int64_t()>> s;
  {
    // The lock covers only the copy of the pointer. The source is then called unlocked, and the
    // copy keeps it alive if another thread replaces it meanwhile.
    std::lock_guard lock(sourceMutex);
    s = source;
  }
  if (s) return (*s)();
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void setSource(std::function<std::int64_t()> f) {
  std::lock_guard lock(sourceMutex);
  source = f ? std::make_shared<std::function<std::int64_t()>>(std::move(f)) : nullptr;
}
}  // namespace monotonic

DrivenMonotonicClock::DrivenMonotonicClock() {
  monotonic::setSource([this] { return now_.load(); });
}
DrivenMonotonicClock::~DrivenMonotonicClock() { monotonic::setSource(nullptr); }

void Stopwatch::start() {
  if (running_) return;
  running_ = true;
  startedAt_ = monotonic::nowMicros();
}
void Stopwatch::stop() {
  if (!running_) return;
  banked_ += monotonic::nowMicros() - startedAt_;
  running_ = false;
}
void Stopwatch::reset() {
  running_ = false;
  banked_ = 0;
}
void Stopwatch::restart() {
  reset();
  start();
}
std::int64_t Stopwatch::elapsedMicros() const {
  return banked_ + (running_ ? monotonic::nowMicros() - startedAt_ : 0);
}
}  // namespace engine
