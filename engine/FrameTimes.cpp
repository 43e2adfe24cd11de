#include "engine/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace engine {
namespace {
std::string millis(std::int64_t micros) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", static_cast<double>(micros) / 1000.0);
  return text;
}
}  // namespace

void FrameTimes::add(const std::string& scene, std::int64_t micros) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == scene; });
  if (it == scenes_.end()) it = scenes_.insert(scenes_.end(), Scene{scene, 0, micros, 0, 0});
  ++it->count;
  if (micros > it->longestMicros) {
    it->longestMicros = micros;
    it->longestFrame = it->count;
  }
}

void FrameTimes::report(std::ostream& out) const {
  for (const Scene& s : scenes_)
    out << "frames of " << s.name << ": " << s.count << ", first " << millis(s.firstMicros) << ", longest "
        << millis(s.longestMicros) << " (frame " << s.longestFrame << ")\n";
  out.flush();
}

}  // namespace engine
