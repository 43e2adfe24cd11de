#pragma once
// How long frames take to make, scene by scene, measured on the wall clock: a developer's check
// that play stays smooth (a window pauses when one frame takes long).

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class FrameTimes {
 public:
  /// A frame of `scene` (the scene it showed) that took `micros` to make.
  void add(const std::string& scene, std::int64_t micros);
  /// One line per scene, in the order first shown: "frames of NAME: N, first X ms, longest Y ms
  /// (frame K)".
  void report(std::ostream& out) const;

  struct Scene {
    std::string name;
    std::int64_t count = 0;
    std::int64_t firstMicros = 0, longestMicros = 0;
    std::int64_t longestFrame = 0;  // counted from 1 within the scene's frames
  };
  [[nodiscard]] const std::vector<Scene>& scenes() const { return scenes_; }

 private:
  std::vector<Scene> scenes_;
};

}  // namespace engine
