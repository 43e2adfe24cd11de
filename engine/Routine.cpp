/*
 * Holds coroutines that wait for a time or a fixed step, resumes them when due, and frees the
 * frames of those ended early. A wait files a routine's shared state with the waiters, and a pass
 * takes it out before resuming it. Ending has two steps: the state is marked stopped, then collect
 * destroys the suspended frame.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <exception>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Current.h"
#include "engine/Log.h"

namespace engine {
using detail::RoutineState;
using StatePtr = std::shared_ptr<RoutineState>;

struct RoutineScheduler::Impl {
  std::vector<StatePtr> all;
  std::vector<StatePtr> fixedWaiters;
  // Keyed by due time, then wait number, so routines due at the same moment resume in the order
  // they began to wait.
  std::map<std::pair<Micros, std::uint64_t>, StatePtr> secondsWaiters;
  std::vector<StatePtr> graveyard;
  std::uint64_t serial = 0;

  static bool ended(const RoutineState& s) { return s.stopped || (s.ownerLife && !s.ownerLife->alive); }

  // A routine that ended while suspended is freed later, at a point where nothing runs.
  void bury(const StatePtr& s) {
    s->stopped = true;
    // A routine that is executing is only marked here and gets queued at its next wait, since
    // destroying a frame that is not suspended is undefined.
    if (!s->running && s->handle) graveyard.push_back(s);
  }

  void resume(const StatePtr& s) {
    if (!s->handle || s->finished) return;
    if (ended(*s)) {
      bury(s);
      return;
    }
    // Stays set until the routine waits again or finishes; waitSeconds, waitFixedStep and
    // routineFinished clear it.
    s->running = true;
    s->handle.resume();  // exceptions end in the promise, never here
  }
};

namespace {
RoutineScheduler& scheduler() { return Current<RoutineScheduler>::get(); }
}  // namespace

void setCurrentScheduler(RoutineScheduler* s) { Current<RoutineScheduler>::set(s); }

RoutineScheduler::RoutineScheduler() : impl_(std::make_unique<Impl>()) {}
RoutineScheduler::~RoutineScheduler() {
  endAll();
  Current<RoutineScheduler>::release(this);
}

void RoutineScheduler::runFixedStep() {
  std::vector<StatePtr> due;
  // With the list emptied first, a routine that awaits another fixed step lands in the next step,
  // and the loop never walks a growing vector.
  due.swap(impl_->fixedWaiters);
  for (const auto& s : due) impl_->resume(s);
}

void RoutineScheduler::runDueSeconds(Micros now) {
  // Only routines that began to wait before this pass may resume in it.
  const std::uint64_t before = impl_->serial;
  std::vector<StatePtr> due;
  for (auto it = impl_->secondsWaiters.begin(); it != impl_->secondsWaiters.end();) {
    // Due times ascend, so at now 2000 the waits due at 1500 and 2000 are taken and one due at
    // 2001 ends the search.
    if (it->first.first > now) break;
    if (it->first.second <= before) {
      due.push_back(it->second);
      it = impl_->secondsWaiters.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& s : due) impl_->resume(s);
}

void RoutineScheduler::endScene(int scene) {
  for (const auto& s : impl_->all) {
    if (s->finished || s->stopped) continue;
    // The owner is dereferenced only once its life token says it is alive.
    const bool ownerKept = s->owner && s->ownerLife && s->ownerLife->alive && s->owner->object().persistent();
    if (s->scene == scene && !ownerKept) impl_->bury(s);
  }
  collect();
}

void RoutineScheduler::collect() {
  auto& impl = *impl_;
  for (const auto& s : impl.all)
    if (!s->finished && !s->running && s->handle && Impl::ended(*s)) impl.bury(s);
  // Freeing a frame runs its locals' destructors, which may end further routines.
  while (!impl.graveyard.empty()) {
    std::vector<StatePtr> graves;
    graves.swap(impl.graveyard);
    for (const auto& s : graves) {
      // A state can be queued twice, by endScene and by the loop above; the cleared handle makes
      // the second turn do nothing.
      if (auto h = s->handle) {
        s->handle = nullptr;
        s->finished = true;
        h.destroy();
      }
    }
  }
  std::erase_if(impl.all, [](const StatePtr& s) { return s->finished || !s->handle; });
  std::erase_if(impl.fixedWaiters, [](const StatePtr& s) { return !s->handle; });
  std::erase_if(impl.secondsWaiters, [](const auto& kv) { return !kv.second->handle; });
}

void RoutineScheduler::endAll() {
  for (const auto& s : impl_->all)
    if (!s->finished) {
      // Makes bury queue every unfinished frame, so no routine may be executing when this is
      // called.
      s->running = false;
      impl_->bury(s);
    }
  collect();
}

std::size_t RoutineScheduler::liveCount() const {
  return static_cast<std::size_t>(std::count_if(impl_->all.begin(), impl_->all.end(), [](const StatePtr& s) {
    return !s->finished && !Impl::ended(*s);
  }));
}

bool RoutineScheduler::fixedStepAwaited() const {
  return std::any_of(impl_->fixedWaiters.begin(), impl_->fixedWaiters.end(),
                     [](const StatePtr& s) { return s->handle && !Impl::ended(*s); });
}

std::optional<Micros> RoutineScheduler::nextSecondsDue() const {
  // Ended waiters stay in the map until collect, so they are passed over here.
  for (const auto& [due, s] : impl_->secondsWaiters)
    if (s->handle && !Impl::ended(*s)) return due.first;
  return std::nullopt;
}

void Routine::stop() const {
  if (!state_ || state_->finished) return;
  state_->stopped = true;
}

namespace detail {
void adopt(const StatePtr& state, const Component* owner) {
  auto& s = scheduler();
  state->serial = ++s.impl().serial;
  state->owner = owner;
  if (owner) {
    state->ownerLife = owner->object().life();
    state->scene = owner->object().sceneHandle();
    // An object in no scene (-1) lends its routine the current scene, so endScene can still end
    // it.
    if (state->scene < 0) state->scene = s.currentScene();
  } else {
    state->scene = s.currentScene();
  }
  s.impl().all.push_back(state);
}

void waitSeconds(const StatePtr& state, Micros duration) {
  auto& impl = scheduler().impl();
  state->running = false;
  if (RoutineScheduler::Impl::ended(*state)) {
    impl.bury(state);
    return;
  }
  impl.secondsWaiters.emplace(std::make_pair(time::nowMicros() + duration, ++impl.serial), state);
}

void waitFixedStep(const StatePtr& state) {
  auto& impl = scheduler().impl();
  state->running = false;
  if (RoutineScheduler::Impl::ended(*state)) {
    impl.bury(state);
    return;
  }
  ++impl.serial;
  impl.fixedWaiters.push_back(state);
}

void routineThrew(const StatePtr&) {
  try {
    // Rethrows the exception being handled; called outside a handler, it would terminate the
    // program.
    throw;
  } catch (const std::exception& e) {
    log::error(std::string("A timed routine failed and ended: ") + e.what());
  } catch (...) {
    log::error("A timed routine failed and ended");
  }
}

void routineFinished(const StatePtr& state) {
  state->finished = true;
  state->running = false;
  // Cleared without a destroy, so collect drops the state and leaves the frame alone.
  state->handle = nullptr;
}
}  // namespace detail
}  // namespace engine
