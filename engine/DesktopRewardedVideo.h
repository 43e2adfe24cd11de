#pragma once
// The desktop's stand-in for rewarded videos, so the reward flow can be tried without an ad
// network: loading always succeeds, and showing puts up a panel over the whole screen that
// counts a short "video" down and offers to skip it or to make it fail. The panel is made of
// scene objects, blocks presses to the scene beneath, and goes when the video ends.

#include <string>

#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Ref.h"

namespace engine {

class DesktopRewardedVideo : public RewardedVideoService {
 public:
  /// Succeeds at once.
  void initialize(const std::string& appId, bool testMode, InitListener listener) override;
  [[nodiscard]] bool initialized() const override { return initialized_; }
  /// Reports the placement loaded at once.
  void load(const std::string& placement, LoadListener listener) override;
  /// Reports started and puts the panel up. After kSeconds of game time it reports completed;
  /// "Skip" reports skipped, "Fail" reports failed, and so does a scene load that takes the
  /// panel away. A show while the panel is up fails at once.
  void show(const std::string& placement, ShowListener listener) override;

  /// Seconds of game time the stand-in video runs.
  static constexpr int kSeconds = 5;
  static constexpr const char* kPanelName = "RewardedVideoPanel";
  static constexpr const char* kSkipName = "RewardedVideoSkip";
  static constexpr const char* kFailName = "RewardedVideoFail";
  static constexpr const char* kCountdownName = "RewardedVideoCountdown";

 private:
  bool initialized_ = false;
  Ref<Object> panel_;
};

}  // namespace engine
