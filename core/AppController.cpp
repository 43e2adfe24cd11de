#include "core/AppController.h"

#include "core/SingleInstance.h"
#include "engine/Notice.h"
#include "engine/Time.h"
#include "engine/World.h"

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
  if (app != this) return;
  showSaveFailedNotice();
  if (allowAdForChips || !timer || !timer->isRunning()) return;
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

void AppController::saveFailed() {
  if (toldOfFailedSave_) return;
  toldOfFailedSave_ = true;
  saveFailedNoticeUntil_ = engine::time::now() + kSaveFailedNoticeSeconds;
}

void AppController::showSaveFailedNotice() {
  if (!saveFailedNoticeUntil_) return;
  const double left = *saveFailedNoticeUntil_ - engine::time::now();
  if (left <= 0) {
    saveFailedNoticeUntil_.reset();
    return;
  }
  // Shown from a frame step, never while a scene is built; a scene load ends it early, and the
  // next frame puts it up again in the new scene for the rest of its time.
  if (!saveFailedNotice_) saveFailedNotice_ = engine::Notice::show(engine::world(), kSaveFailedNotice, left);
}
