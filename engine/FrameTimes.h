#pragma once
// How long frames take to make, scene by scene, measured on the wall clock: a developer's check
// that play stays smooth (a window pauses when one frame takes long). A window's frame ends with
// presenting the drawing, where the graphics driver does its part of the work (all of it, for a
// driver that draws in software); the app's own part is kept apart from it.

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class FrameTimes {
 public:
  /// A frame of `scene` (the scene it showed) that took `micros`, `presentingMicros` of them in
  /// presenting the drawing.
  void add(const std::string& scene, std::int64_t micros, std::int64_t presentingMicros = 0);
  /// The first frame is on screen: prints at once to `echo` how long after `launched` that was
  /// ("first frame shown X ms after the start"), so that a watcher sees it while the program
  /// runs. Only the first call counts.
  void firstShown();
  /// One line per scene, in the order first shown: "frames of NAME: N, first X ms, longest Y ms
  /// (frame K)", and where frames were presented "; before presenting: first X ms, longest Y ms
  /// (frame K)".
  void report(std::ostream& out) const;

  /// When the program started.
  std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
  /// Where firstShown prints (nowhere when null).
  std::ostream* echo = nullptr;

 private:
  struct Figures {
    std::int64_t firstMicros = 0, longestMicros = 0;
    std::int64_t longestFrame = 0;  // counted from 1 within the scene's frames
  };
  struct Scene {
    std::string name;
    std::int64_t count = 0;
    Figures whole, beforePresenting;
    bool presented = false;
  };
  static void take(Figures& figures, std::int64_t count, std::int64_t micros);
  static std::string text(const Figures& figures);
  std::vector<Scene> scenes_;
  bool shown_ = false;
};

}  // namespace engine
