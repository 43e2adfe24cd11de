#pragma once
// Timed routines: C++20 coroutines that the frame loop resumes after a wait.
//
//   engine::Routine dealCards() { ...; co_await engine::seconds(0.5); ...; co_await engine::nextFixedStep();
//   }
//
// A routine starts when it is called and runs its first step at once, up to its first wait,
// before the caller's next statement. A routine that is a member function of a component (or
// whose first parameter is a component) belongs to that component and ends when the component's
// object is destroyed; every routine ends with the scene it was started in, unless its owner
// is kept across loads. An ended routine is never resumed again; its frame (and its locals) is
// freed at the end of the frame, never while it runs.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/Ref.h"
#include "engine/Time.h"

namespace engine {

class Component;

namespace detail {
struct RoutineState {
  std::coroutine_handle<> handle;  // null once the frame is gone
  std::shared_ptr<LifeToken> ownerLife;
  const Component* owner = nullptr;
  int scene = -1;
  bool running = true;  // inside a step (the first step runs inside the start call)
  bool stopped = false;
  bool finished = false;
  std::uint64_t serial = 0;
};
void adopt(const std::shared_ptr<RoutineState>& state, const Component* owner);
void waitSeconds(const std::shared_ptr<RoutineState>& state, Micros duration);
void waitFixedStep(const std::shared_ptr<RoutineState>& state);
void routineThrew(const std::shared_ptr<RoutineState>& state);
void routineFinished(const std::shared_ptr<RoutineState>& state);
}  // namespace detail

class [[nodiscard("a routine runs on its own; keep or drop the handle with (void)")]] Routine {
 public:
  struct promise_type {
    std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();

    template <class... Args>
    explicit promise_type(Args&... args) {
      detail::adopt(state, ownerOf(args...));
    }
    promise_type() { detail::adopt(state, nullptr); }

    Routine get_return_object() {
      state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(state);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
      detail::routineFinished(state);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { detail::routineThrew(state); }

   private:
    template <class First, class... Rest>
    static const Component* ownerOf(First& first, Rest&...) {
      using F = std::remove_cvref_t<First>;
      if constexpr (std::is_base_of_v<Component, F>)
        return &first;
      else if constexpr (std::is_pointer_v<F> && std::is_base_of_v<Component, std::remove_pointer_t<F>>)
        return first;
      else
        return nullptr;
    }
    static const Component* ownerOf() { return nullptr; }
  };

  Routine() = default;

  /// True until the routine has returned or been stopped.
  [[nodiscard]] bool running() const { return state_ && !state_->finished && !state_->stopped; }
  /// Ends the routine: it is not resumed again.
  void stop() const;

 private:
  explicit Routine(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::RoutineState> state_;
};

struct SecondsWait {
  Micros duration;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::waitSeconds(h.promise().state, duration);
  }
  void await_resume() const noexcept {}
};

struct FixedStepWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::waitFixedStep(h.promise().state);
  }
  void await_resume() const noexcept {}
};

/// Resumes in the first frame whose time has reached now + `s` (game time).
[[nodiscard]] inline SecondsWait seconds(double s) {
  return SecondsWait{s <= 0 ? 0 : static_cast<Micros>(s * 1e6 + 0.5)};
}
/// Resumes at the next fixed step.
[[nodiscard]] inline FixedStepWait nextFixedStep() { return {}; }

/// Runs and tracks every routine: the frame loop calls it at its phases.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Resumes, in the order they began to wait, the routines that waited before this fixed step.
  void runFixedStep();
  /// Resumes the seconds waiters due at `now`, by due time then by order of waiting.
  void runDueSeconds(Micros now);
  /// Ends every routine of `scene` whose owner is not kept across loads.
  void endScene(int scene);
  /// Frees the frames of ended routines (call when no routine runs).
  void collect();
  /// Ends everything.
  void endAll();

  [[nodiscard]] std::size_t liveCount() const;
  /// True while some routine waits for the next fixed step (an animation is running).
  [[nodiscard]] bool fixedStepAwaited() const;
  /// The earliest time a seconds waiter is due, if any waits.
  [[nodiscard]] std::optional<Micros> nextSecondsDue() const;
  /// The scene new ownerless routines belong to.
  void setCurrentScene(int scene) { currentScene_ = scene; }
  [[nodiscard]] int currentScene() const { return currentScene_; }

  struct Impl;
  [[nodiscard]] Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  int currentScene_ = -1;
};

/// The scheduler routines register with (the engine sets it).
void setCurrentScheduler(RoutineScheduler* scheduler);

}  // namespace engine
