/*
 * Picks the app's id for the platform when the scene wakes it, hands it to the rewarded-video
 * service with a listener, and logs the answer, which may come later.
 */
#include "core/AdsInitializer.h"

#include "engine/Log.h"
#include "engine/Platform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace {
#if defined(__APPLE__) && TARGET_OS_IOS
constexpr bool kRunsOnIOS = true;
#else
// Platforms other than iOS, macOS included, end up here and use the Android id.
constexpr bool kRunsOnIOS = false;
#endif

// Our service interface reports failures by text alone, without an error code.
constexpr const char* kUnknownError = "UNKNOWN";
}  // namespace

void AdsInitializer::configure(const engine::Settings& settings) {
  if (auto it = settings.find("androidGameId"); it != settings.end()) _androidGameId = it->second;
  if (auto it = settings.find("iOSGameId"); it != settings.end()) _iOSGameId = it->second;
  // Left out, the flag stays true; given, anything but "true" turns it off.
  if (auto it = settings.find("testMode"); it != settings.end()) _testMode = it->second == "true";
}

void AdsInitializer::InitializeAds() {
  _gameId = kRunsOnIOS ? _iOSGameId : _androidGameId;
  auto& service = engine::platform().ads;
  // Without a service nothing is started and nothing logged.
  if (!service) return;
  // The service may answer after this scene is gone; a dead handle drops the answer.
  const auto self = engine::refTo(this);
  engine::RewardedVideoService::InitListener listener;
  listener.initialized = [self] {
    if (auto* s = self.get()) s->OnInitializationComplete();
  };
  listener.failed = [self](const std::string& message) {
    if (auto* s = self.get()) s->OnInitializationFailed(kUnknownError, message);
  };
  // The id was assigned above on either branch, so dereferencing it holds even when the scene gave
  // an empty one.
  service->initialize(*_gameId, _testMode, std::move(listener));
}

void AdsInitializer::OnInitializationComplete() {
  engine::log::info("Rewarded-video service initialisation complete.");
}

void AdsInitializer::OnInitializationFailed(const std::string& error, const std::string& message) {
  engine::log::info("Rewarded-video service initialisation failed: " + error + " - " + message);
}
