/*
 * Wires one engine's services together, drives them through a frame and takes them down again. The
 * constructor publishes the services as the current ones for the free functions, and the
 * destructor withdraws them after the objects' last steps. The stop signal belongs to the whole
 * process instead, in one atomic shared by every engine.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <random>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
Engine* current = nullptr;

// A signal handler may only touch lock-free atomics.
std::atomic<int> stopSignalled{0};
static_assert(std::atomic<int>::is_always_lock_free);

std::string randomName() {
  static std::mt19937_64 g{std::random_device{}()};
  static const char* digits = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string s;
  for (int i = 0; i < 8; ++i) s += digits[g() % 36];
  s += '.';
  for (int i = 0; i < 3; ++i) s += digits[g() % 36];
  return s;
}
}  // namespace

void Engine::requestStop(int signal) noexcept { stopSignalled.store(signal); }
int Engine::stopSignal() noexcept { return stopSignalled.load(); }

Engine& engineInstance() {
  // Unlike Current<T>::get there is no default instance to fall back on, so a call with no engine
  // alive throws.
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

Engine::Engine(Platform platform) : platformServices(std::move(platform)) {
  // A platform that brings its own name source keeps it; only an empty one is filled in.
  if (!platformServices.info.randomFileName) platformServices.info.randomFileName = randomName;
  registry.add<Image>("Image");
  registry.add<Text>("Text");
  registry.add<Button>("Button");
  registry.add<InputField>("InputField");
  registry.add<ScrollView>("ScrollView");
  current = this;
  setCurrentClock(&clock);
  setCurrentScheduler(&routines);
  setCurrentWorld(&world);
  setCurrentInput(&input);
  setCurrentEventSystem(&events);
  setCurrentPictures(&pictureLibrary);
  setCurrentPlatform(&platformServices);
  setCurrentScenes(&sceneManager);
}

Engine::~Engine() {
  routines.endAll();
  // Objects go before the services they may call in their last steps.
  for (Object* root : world.roots()) world.destroy(root);
  world.flush();
  routines.collect();
  // If a newer engine has since made itself current, its pointers must survive the end of this
  // one.
  if (current == this) {
    current = nullptr;
    setCurrentClock(nullptr);
    setCurrentScheduler(nullptr);
    setCurrentWorld(nullptr);
    setCurrentInput(nullptr);
    setCurrentEventSystem(nullptr);
    setCurrentPictures(nullptr);
    setCurrentPlatform(nullptr);
    setCurrentScenes(nullptr);
  }
}

void Engine::frame(Micros delta, bool afterRest) {
  const Micros now = clock.beginFrame(delta, afterRest);
  while (clock.nextFixedStepDue()) routines.runFixedStep();
  clock.endFixedSteps();
  world.runFirstSteps();
  guarded("Pointer handling", [&] { events.process(world, input); });
  world.runFrameSteps();
  routines.runDueSeconds(now);
  world.flush();
  routines.collect();
  // Loading comes last, so a scene requested by a handler or step of this frame waits until those
  // steps are done.
  sceneManager.loadPending();
}

Micros Engine::restBefore(Micros longest) const {
  if (routines.fixedStepAwaited() || world.firstStepsDue() || sceneManager.hasPendingLoad()) return 0;
  // A waiter due at 5,000,000 with the frame time at 4,700,000 gives 300,000; an overdue one gives
  // a negative difference, clamped to 0.
  const std::optional<Micros> due = routines.nextSecondsDue();
  return due ? std::clamp<Micros>(*due - clock.frameTime(), 0, longest) : longest;
}

void Engine::focusChanged(bool hasFocus) { world.runFocus(hasFocus); }

}  // namespace engine
