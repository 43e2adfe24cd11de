// Chips from rewarded videos: the get-chips panel, the Watch Ad button with its cool-down, the
// advertising service's answers, the $40 credit and the chips-added notice that lets a table
// halted for lack of chips play on.
#include "core/AppController.h"
#include "core/SavedCounts.h"
#include "core/SoundController.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"

namespace {
constexpr int kChipsPerVideo = 40;
constexpr int kCoolDownSeconds = 45;
// Our service reports failures with a message only.
constexpr const char* kUnknownError = "UNKNOWN";
}  // namespace

void ZT_MenuController::update() {
  if (!WatchAdButton || !watchAdLabel_) return;
  const AppController& app = *AppController::app;
  if (app.allowAdForChips) {
    WatchAdButton->interactable = isAdReady;
    watchAdLabel_->text = isAdReady ? "Watch Ad" : "Please wait...";
    return;
  }
  WatchAdButton->interactable = false;
  const int s = app.timer ? app.timer->secondsComponent() : 0;
  watchAdLabel_->text = "Please wait... " + std::to_string(kCoolDownSeconds - s);
}

void ZT_MenuController::getChipsBtnPress() {
  SoundController::soundController->PlayClip("switch");
  menuOpen = true;
  menuBG->setActive(true);
  getChipsDisplay->setActive(true);
}

void ZT_MenuController::getChipsCloseBtnPress() {
  SoundController::soundController->PlayClip("switch");
  menuOpen = false;
  menuBG->setActive(false);
  getChipsDisplay->setActive(false);
}

void ZT_MenuController::watchAdBtnPress() {
  if (!isAdReady) return;
  if (auto& service = engine::platform().ads) service->show(_adUnitId, showListener());
}

// The service may answer after the table is gone; a dead handle drops the answer.
engine::RewardedVideoService::LoadListener ZT_MenuController::loadListener() {
  const auto self = engine::refTo(this);
  engine::RewardedVideoService::LoadListener listener;
  listener.loaded = [self](const std::string& placement) {
    if (auto* s = self.get()) s->onAdLoaded(placement);
  };
  listener.failed = [self](const std::string& placement, const std::string& message) {
    if (auto* s = self.get()) s->onAdLoadFailed(placement, kUnknownError, message);
  };
  return listener;
}

engine::RewardedVideoService::ShowListener ZT_MenuController::showListener() {
  const auto self = engine::refTo(this);
  engine::RewardedVideoService::ShowListener listener;
  listener.started = [self](const std::string& placement) {
    if (auto* s = self.get()) s->onAdShowStart(placement);
  };
  listener.clicked = [self](const std::string& placement) {
    if (auto* s = self.get()) s->onAdShowClick(placement);
  };
  listener.completed = [self](const std::string& placement, engine::RewardedVideoService::ShowResult result) {
    if (auto* s = self.get()) s->onAdShowComplete(placement, result);
  };
  listener.failed = [self](const std::string& placement, const std::string& message) {
    if (auto* s = self.get()) s->onAdShowFailed(placement, kUnknownError, message);
  };
  return listener;
}

void ZT_MenuController::LoadAd() {
  engine::log::info("Loading Ad: " + _adUnitId);
  if (auto& service = engine::platform().ads) service->load(_adUnitId, loadListener());
}

void ZT_MenuController::onAdLoaded(const std::string& adUnitId) {
  engine::log::info("Ad Loaded: " + adUnitId);
  if (adUnitId == _adUnitId) isAdReady = true;
}

void ZT_MenuController::onAdLoadFailed(const std::string& adUnitId, const std::string& error,
                                       const std::string& message) {
  engine::log::info("Error loading Ad Unit " + adUnitId + ": " + error + " - " + message);
}

void ZT_MenuController::onAdShowStart(const std::string& /*adUnitId*/) {}

void ZT_MenuController::onAdShowClick(const std::string& /*adUnitId*/) {}

void ZT_MenuController::onAdShowComplete(const std::string& adUnitId,
                                         engine::RewardedVideoService::ShowResult showCompletionState) {
  if (adUnitId != _adUnitId || showCompletionState != engine::RewardedVideoService::ShowResult::Completed)
    return;
  isAdReady = false;
  engine::log::info("Rewarded video completed: $" + std::to_string(kChipsPerVideo) + " in chips");
  AppController& app = *AppController::app;
  countUp(app.adsForChips);
  if (app.playModeStats) countUp(app.playModeStats->totalChipsFromAds, kChipsPerVideo);
  ZT_MainController& main = *ZT_MainController::main;
  const bool normalPlay = main.PlayMode == PlayModeNormal;
  // A practice table plays with its own bankroll, which must never reach the file: the chips go
  // to the saved stack alone.
  if (normalPlay) {
    main.bankroll += static_cast<float>(kChipsPerVideo);
    main.updateBankroll();
  }
  // During betting the chips on the spots are off the bankroll but not yet spent in the file:
  // the credit is added to the saved stack so those chips are not lost from it.
  if (normalPlay && !main.playerBetting)
    app.currentChipStack = main.bankroll;
  else
    app.currentChipStack += static_cast<float>(kChipsPerVideo);
  app.saveStats();
  finishedShowingAd();
  if (auto& service = engine::platform().ads) service->load(_adUnitId, loadListener());
}

void ZT_MenuController::onAdShowFailed(const std::string& adUnitId, const std::string& error,
                                       const std::string& message) {
  engine::log::info("Error showing Ad Unit " + adUnitId + ": " + error + " - " + message);
}

void ZT_MenuController::finishedShowingAd() {
  AppController::app->startAdForChipTimer();
  (void)showChipsAdded();
}

engine::Routine ZT_MenuController::showChipsAdded() {
  co_await engine::nextFixedStep();
  SoundController::soundController->PlayClip("achievement");
  chipsAddedDisplay->setActive(true);
  co_await engine::seconds(2);
  chipsAddedDisplay->setActive(false);
  ZT_MainController& main = *ZT_MainController::main;
  if (main.PlayerStartedOutOfChips)
    main.GotChipsAfterStartedOutOfChips();
  else if (main.PlayerOutOfChips)
    main.GotChipsAfterRunningOutOfChips();
}
