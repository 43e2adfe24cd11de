#pragma once
// The engine of one run: clock, routines, objects, scenes, input and event system, pictures,
// component types and platform services, made current for the free functions of engine/.
//
// One frame, in order: (input already polled by the backend) advance the clock; run the due
// fixed steps (each resumes its waiters); first frame steps of new components; pointer events
// (clicks run handlers); frame steps; due seconds waiters; destroyed objects freed and a
// requested scene load; then the backend draws.

#include <memory>

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/Picture.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Engine {
 public:
  explicit Engine(Platform platform = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame that lasted `delta` microseconds; `afterRest` when the loop rested before it
  /// (see Clock::beginFrame).
  void frame(Micros delta, bool afterRest = false);
  /// How long the app may rest before its next frame when nothing on screen changes: 0 while a
  /// routine waits for fixed steps (an animation runs), the time to the first seconds waiter, and
  /// at most `longest` (frame steps may read clocks, which wake nothing).
  [[nodiscard]] Micros restBefore(Micros longest) const;
  /// The app gained or lost focus.
  void focusChanged(bool hasFocus);
  /// Set by Shell::quit stand-ins and the window's close button.
  void requestQuit() { quitRequested_ = true; }
  /// True once the app or a stop signal asked to quit: the loops end between frames, so a quit
  /// never cuts a step (or a save) short.
  [[nodiscard]] bool quitRequested() const { return quitRequested_ || stopSignal() != 0; }

  /// Records a stop asked from outside (SIGINT, SIGTERM) for every engine; safe to call from a
  /// signal handler.
  static void requestStop(int signal) noexcept;
  /// The signal that asked the program to stop, or 0.
  [[nodiscard]] static int stopSignal() noexcept;

  Clock clock;
  RoutineScheduler routines;
  World world;
  Input input;
  EventSystem events;
  PictureLibrary pictureLibrary;
  ComponentRegistry registry;
  Platform platformServices;
  SceneManager sceneManager{world, routines, registry};

 private:
  bool quitRequested_ = false;
};

/// The running engine.
[[nodiscard]] Engine& engineInstance();

}  // namespace engine
