#pragma once
// A curve sampled by time: keys with values and tangents, cubic Hermite between them, held flat
// beyond the ends. Scenes give curves as text: "time,value[,inTangent,outTangent];...".

#include <optional>
#include <string>
#include <vector>

namespace engine {

class AnimationCurve {
 public:
  struct Key {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
  };
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);

  [[nodiscard]] float evaluate(float time) const;
  [[nodiscard]] const std::vector<Key>& keys() const { return keys_; }
  [[nodiscard]] static std::optional<AnimationCurve> parse(const std::string& text);

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
