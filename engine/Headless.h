#pragma once
// Running without a window: frames of exactly one fixed step of game time, a monotonic clock
// that moves with them, and stand-ins for the platform that record (for tests) or print one
// line each (for scripted runs) what the app asked of them.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/FrameTimes.h"
#include "engine/Stopwatch.h"

namespace engine {

/// Drives an engine frame by frame; the monotonic clock advances with game time.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(Engine& engine) : engine_(engine) {}
  /// One frame of one fixed step (0.02 s).
  void frame(Micros delta = kFixedStepMicros);
  void frames(int count);
  /// One frame whose input `feed` gives (pointer happenings, keys, typing).
  void frameWith(const std::function<void(Input&)>& feed);
  /// Frames of one fixed step until `s` seconds of game time have passed (rounded up).
  void seconds(double s);
  /// Moves only the monotonic clock (time away from the app).
  void advanceMonotonic(double s) { clock_.advanceSeconds(s); }

  /// When set, how long each frame takes on the wall clock is added here.
  FrameTimes* frameTimes = nullptr;

 private:
  void run(Micros delta);
  Engine& engine_;
  DrivenMonotonicClock clock_;
};

/// Audio out that keeps the names of the clips played, in order.
class RecordingAudio : public AudioOut {
 public:
  void playOneShot(const AudioClip& clip, float volume) override;
  std::vector<std::string> played;
  std::vector<float> volumes;
};

/// A shell that records, and optionally prints, every request.
class RecordingShell : public Shell {
 public:
  explicit RecordingShell(std::ostream* echo = nullptr, Engine* engine = nullptr)
      : echo_(echo), engine_(engine) {}
  void openUrl(const std::string& url) override;
  void share(const std::string& subject, const std::string& text, const std::string& title) override;
  void quit() override;
  std::vector<std::string> calls;  // "open-url ...", "share subject=... text=... title=...", "quit"

 private:
  void record(const std::string& line);
  std::ostream* echo_;
  Engine* engine_;
};

/// A rewarded-video service whose answers a test sets; it can also print what it was asked.
class ScriptedRewardedVideo : public RewardedVideoService {
 public:
  explicit ScriptedRewardedVideo(std::ostream* echo = nullptr) : echo_(echo) {}
  void initialize(const std::string& appId, bool testMode, InitListener listener) override;
  bool initialized() const override { return initialized_; }
  void load(const std::string& placement, LoadListener listener) override;
  void show(const std::string& placement, ShowListener listener) override;

  bool initSucceeds = true;
  bool loadSucceeds = true;
  /// How a shown video ends; with `showFails` the show fails instead.
  ShowResult showResult = ShowResult::Completed;
  bool showFails = false;
  std::vector<std::string> calls;
  std::string appId;
  bool testMode = false;

 private:
  void record(const std::string& line);
  std::ostream* echo_;
  bool initialized_ = false;
};

/// Writes `\n` for line breaks, escapes quotes and backslashes and writes any other control byte
/// as `\xNN`, for one-line reports.
[[nodiscard]] std::string oneLine(std::string_view text);
/// Outside input quoted for a message: in single quotes, every byte but printable ASCII as `\xNN`,
/// and cut after `limit` characters (marked "...") so that no input floods the terminal.
[[nodiscard]] std::string quoted(std::string_view text, std::size_t limit = 80);

}  // namespace engine
