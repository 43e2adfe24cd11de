/*
 * Runs the app-wide object's life: creation claims the single slot, the first enable loads the
 * save, and frame updates end the rewarded-video cool-down once the stopwatch shows 45 seconds.
 */
#include "core/AppController.h"

#include "core/SingleInstance.h"

AppController* AppController::app = nullptr;
const float AppController::CURR_APPVERSION = 1.3f;

void AppController::awake() {
  if (!takeSingleInstance(app, *this)) return;
  timer.emplace();
}

void AppController::onEnable() {
  // Neither a second instance nor a repeated enable may load over live state.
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

void AppController::onDestroy() { releaseSingleInstance(app, *this); }

void AppController::startAdForChipTimer() {
  if (timer) timer->start();
  allowAdForChips = false;
}
