/*
 * Groups frame durations by scene and keeps only running figures, so memory grows with the scenes
 * and not with the frames. Each frame feeds two sets of figures, one for its whole time and one
 * without presenting. The report is formatted from them on demand.
 */
#include "engine/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace engine {

void FrameTimes::take(Figures& f, std::int64_t count, std::int64_t micros) {
  if (count == 1) f.firstMicros = micros;
  // Strictly greater keeps the earliest of equal frames: 16000, 40000, 40000 leaves longestFrame
  // at 2.
  if (count == 1 || micros > f.longestMicros) {
    f.longestMicros = micros;
    f.longestFrame = count;
  }
}

std::string FrameTimes::text(const Figures& f) {
  char line[96];
  std::snprintf(line, sizeof line, "first %.1f ms, longest %.1f ms (frame %lld)",
                static_cast<double>(f.firstMicros) / 1000.0, static_cast<double>(f.longestMicros) / 1000.0,
                static_cast<long long>(f.longestFrame));
  return line;
}

void FrameTimes::add(const std::string& scene, std::int64_t micros, std::int64_t presentingMicros) {
  // Coming back to a scene continues its old entry, so its first frame stays that of the first
  // visit.
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == scene; });
  if (it == scenes_.end()) {
    it = scenes_.emplace(scenes_.end());
    it->name = scene;
  }
  ++it->count;
  take(it->whole, it->count, micros);
  take(it->beforePresenting, it->count, micros - presentingMicros);
  it->presented = it->presented || presentingMicros > 0;
}

void FrameTimes::firstShown() {
  // Without an echo the call is not used up: shown_ stays false and a later call can still print.
  if (shown_ || !echo) return;
  shown_ = true;
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - launched)
          .count();
  char line[64];
  std::snprintf(line, sizeof line, "first frame shown %.1f ms after the start\n",
                static_cast<double>(micros) / 1000.0);
  *echo << line << std::flush;
}

void FrameTimes::report(std::ostream& out) const {
  for (const Scene& s : scenes_) {
    out << "frames of " << s.name << ": " << s.count << ", " << text(s.whole);
    if (s.presented) out << "; before presenting: " << text(s.beforePresenting);
    out << "\n";
  }
  out.flush();
}

}  // namespace engine
