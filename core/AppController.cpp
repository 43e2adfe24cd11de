#include "core/AppController.h"

#include "engine/World.h"

AppController* AppController::app = nullptr;
const float AppController::CURR_APPVERSION = 1.3f;

void AppController::awake() {
  if (app && app != this) {
    // The start menu was opened again: the first instance stays the only one.
    engine::destroy(objectRef());
    return;
  }
  app = this;
  engine::keepAcrossLoads(objectRef());
  timer.emplace();
}

void AppController::onEnable() {
  if (app != this || loaded_) return;
  loaded_ = true;
  load();
}

void AppController::update() {
  if (app != this || allowAdForChips || !timer || !timer->isRunning()) return;
  if (timer->secondsComponent() >= 45) {
    allowAdForChips = true;
    timer->stop();
    timer->reset();
  }
}

void AppController::onDestroy() {
  // Only an engine that shuts down destroys the live instance; a later run starts afresh.
  if (app == this) app = nullptr;
}

void AppController::startAdForChipTimer() {
  if (timer) timer->start();
  allowAdForChips = false;
}
