#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"

/*
 * Starts the rewarded-video service that pays chips for watched videos, with the app's ids at
 * that service and its test-mode flag (values of the scene), each time its scene loads, and
 * writes the outcome to the log. The table's videos rely on it having run first.
 */
class AdsInitializer : public engine::Component {
 public:
  /// Chooses the id for this platform and asks the service to start.
  void InitializeAds();
  /// The service has started.
  void OnInitializationComplete();
  /// Starting failed: `error` names the service's error code, `message` is its text.
  void OnInitializationFailed(const std::string& error, const std::string& message);

  void configure(const engine::Settings& settings) override;
  void awake() override { InitializeAds(); }
  std::string typeName() const override { return "AdsInitializer"; }

 private:
  std::string _androidGameId;
  std::string _iOSGameId;
  bool _testMode = true;
  std::optional<std::string> _gameId;
};
