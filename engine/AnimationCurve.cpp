/*
 * Keeps keys sorted by time and interpolates between the two that surround the requested time.
 * Parsing builds the same key list from text and refuses the whole text if one item is malformed.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times keep their given order and can form a jump: from that time
  // on, the last of them starts the next segment.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The end checks above guarantee a key on both sides, so hi is neither begin() nor end().
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
  const Key& b = *hi;
  const Key& a = *(hi - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (t - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time, hence the factor dt. With keys (0, 0) and (2, 10) and
  // flat tangents, t = 0.5 gives s = 0.25 and a value of 1.5625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

std::optional<AnimationCurve> AnimationCurve::parse(const std::string& text) {
  std::vector<Key> keys;
  std::stringstream all(text);
  std::string item;
  while (std::getline(all, item, ';')) {
    // Lets a text end with ";" or contain blank items.
    if (item.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    std::stringstream parts(item);
    std::string field;
    std::vector<float> v;
    while (std::getline(parts, field, ',')) {
      char* end = nullptr;
      const float f = std::strtof(field.c_str(), &end);
      if (end == field.c_str()) return std::nullopt;
      v.push_back(f);
    }
    if (v.size() != 2 && v.size() != 4) return std::nullopt;
    keys.push_back({v[0], v[1], v.size() == 4 ? v[2] : 0, v.size() == 4 ? v[3] : 0});
  }
  if (keys.empty()) return std::nullopt;
  return AnimationCurve(std::move(keys));
}

}  // namespace engine
