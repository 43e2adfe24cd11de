#include "core/AppSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace {
constexpr int kRate = 44100;
constexpr float kTwoPi = 6.28318530718f;

/// Seeded white noise, the same on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

/// A band-pass filter (constant peak gain) whose centre may move from sample to sample.
class BandPass {
 public:
  float step(float x, float centre, float q) {
    const float w = kTwoPi * std::clamp(centre, 20.0f, kRate * 0.45f) / kRate;
    const float alpha = std::sin(w) / (2 * q), cosw = std::cos(w), a0 = 1 + alpha;
    const float b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * cosw / a0, a2 = (1 - alpha) / a0;
    const float y = b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class Clip {
 public:
  explicit Clip(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate)) {}

  /// A tone from `start` for `length` seconds: harmonics of `hz` with the given weights, a short
  /// attack and an exponential decay of time constant `decay` (0: held to the end).
  Clip& tone(double start, double length, float hz, float amp, float decay,
             std::initializer_list<float> harmonics = {1}, float glideTo = 0) {
    const int first = static_cast<int>(start * kRate), count = static_cast<int>(length * kRate);
    float phase = 0;
    for (int i = 0; i < count && first + i < size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float f = glideTo > 0 ? hz * std::pow(glideTo / hz, t / static_cast<float>(length)) : hz;
      phase += kTwoPi * f / kRate;
      float v = 0;
      int n = 1;
      for (float h : harmonics) v += h * std::sin(phase * static_cast<float>(n++));
      const float attack = std::min(1.0f, t / 0.004f);
      const float release = std::min(1.0f, (static_cast<float>(length) - t) / 0.02f);
      const float env = attack * release * (decay > 0 ? std::exp(-t / decay) : 1.0f);
      at(first + i) += amp * env * v;
    }
    return *this;
  }

  /// Band-passed noise from `start` for `length` seconds, its centre gliding from `fromHz` to
  /// `toHz`, shaped by `envelope(t, length)`.
  template <class Envelope>
  Clip& noise(std::uint32_t seed, double start, double length, float fromHz, float toHz, float q, float amp,
              Envelope envelope) {
    Noise n(seed);
    BandPass filter, again;  // two stages, for a steeper fall outside the band
    const int first = static_cast<int>(start * kRate), count = static_cast<int>(length * kRate);
    for (int i = 0; i < count && first + i < size(); ++i) {
      const float t = static_cast<float>(i) / kRate, u = t / static_cast<float>(length);
      const float centre = fromHz + (toHz - fromHz) * u;
      const float y = again.step(filter.step(n.next(), centre, q), centre, q);
      at(first + i) += amp * envelope(t, static_cast<float>(length)) * y;
    }
    return *this;
  }

  /// Scales the loudest sample to `peak` and fades the ends so the clip starts and stops
  /// without a click.
  engine::AudioClip finish(const std::string& name, float peak) {
    float loudest = 0;
    for (float v : samples_) loudest = std::max(loudest, std::fabs(v));
    const float gain = loudest > 0 ? peak / loudest : 0;
    const int fadeIn = kRate / 500, fadeOut = kRate / 100;
    for (int i = 0; i < size(); ++i) {
      float k = gain;
      if (i < fadeIn) k *= static_cast<float>(i) / fadeIn;
      if (size() - 1 - i < fadeOut) k *= static_cast<float>(size() - 1 - i) / fadeOut;
      samples_[static_cast<std::size_t>(i)] *= k;
    }
    return engine::AudioClip{name, kRate, std::move(samples_)};
  }

 private:
  [[nodiscard]] int size() const { return static_cast<int>(samples_.size()); }
  float& at(int i) { return samples_[static_cast<std::size_t>(i)]; }
  std::vector<float> samples_;
};

auto snap(float tau) {
  return [tau](float t, float) { return std::min(1.0f, t / 0.001f) * std::exp(-t / tau); };
}
// Swells and fades over the burst, peaking at `at` (0..1 of its length).
auto swell(float at) {
  return [at](float t, float length) {
    const float u = t / length;
    return u < at ? std::sin(u / at * 1.5707963f) : std::cos((u - at) / (1 - at) * 1.5707963f);
  };
}

// Notes of the chimes.
constexpr float G4 = 392.0f, C5 = 523.25f, D5 = 587.33f, E5 = 659.26f, G5 = 783.99f, C6 = 1046.5f,
                A4 = 440.0f, Eb4 = 311.13f;

engine::AudioClip chimeOf(const std::string& name, double length,
                          std::initializer_list<std::pair<double, float>> notes, float decay) {
  Clip c(length);
  for (auto [start, hz] : notes) c.tone(start, length - start, hz, 0.5f, decay, {1, 0.35f, 0.12f});
  return c.finish(name, 0.8f);
}
}  // namespace

std::vector<engine::AudioClip> synthesiseAppClips() {
  std::vector<engine::AudioClip> clips;

  clips.push_back(Clip(0.09)
                      .noise(11, 0, 0.09, 3200, 2600, 0.9f, 1, snap(0.012f))
                      .tone(0, 0.05, 190, 0.25f, 0.012f)
                      .finish("card", 0.75f));

  clips.push_back(Clip(0.5)
                      .tone(0, 0.5, 110, 1, 0.12f, {1, 0.4f}, 42)
                      .noise(12, 0, 0.12, 380, 220, 0.7f, 0.8f, snap(0.035f))
                      .finish("bust", 0.85f));

  Clip chip(0.14);
  for (double at : {0.0, 0.055})
    chip.tone(at, 0.04, 3150, 0.5f, 0.006f, {1})
        .tone(at, 0.04, 4720, 0.35f, 0.005f)
        .tone(at, 0.04, 6390, 0.2f, 0.004f)
        .noise(13, at, 0.02, 6000, 6000, 1.2f, 0.6f, snap(0.003f));
  clips.push_back(chip.finish("chip", 0.7f));

  clips.push_back(Clip(0.05).tone(0, 0.05, 1400, 1, 0.008f, {1, 0.2f}).finish("button", 0.45f));

  clips.push_back(Clip(0.16).noise(14, 0, 0.16, 1500, 5200, 1.1f, 1, swell(0.35f)).finish("cardflip", 0.6f));

  clips.push_back(chimeOf("achievement", 0.8, {{0.0, C5}, {0.09, E5}, {0.18, G5}, {0.27, C6}}, 0.22f));

  clips.push_back(chimeOf("win", 1.0, {{0.0, C5}, {0.015, E5}, {0.03, G5}, {0.045, C6}}, 0.38f));

  clips.push_back(Clip(0.7)
                      .tone(0, 0.3, G4, 0.6f, 0, {1, 0.3f, 0.15f})
                      .tone(0.26, 0.44, Eb4, 0.6f, 0.3f, {1, 0.3f, 0.15f}, Eb4 * 0.94f)
                      .finish("lose", 0.75f));

  Clip shuffle(0.9);
  double at = 0;
  Noise jitter(15);
  for (int i = 0; at < 0.84; ++i) {
    const float loud = 0.7f + 0.3f * std::fabs(jitter.next());
    shuffle.noise(100 + static_cast<std::uint32_t>(i), at, 0.03, 2600, 2200, 0.9f, loud, snap(0.006f));
    at += 0.042 - 0.018 * std::min(1.0, at / 0.7);
  }
  clips.push_back(shuffle.finish("shuffle", 0.75f));

  Clip fanfare(1.15);
  const std::initializer_list<float> brass{1, 0.55f, 0.38f, 0.25f, 0.16f, 0.1f};
  fanfare.tone(0, 0.13, G4, 0.45f, 0, brass)
      .tone(0.12, 0.13, C5, 0.45f, 0, brass)
      .tone(0.24, 0.13, E5, 0.45f, 0, brass);
  fanfare.tone(0.36, 0.79, G5, 0.5f, 0.45f, brass)
      .tone(0.36, 0.79, E5, 0.25f, 0.45f, brass)
      .tone(0.36, 0.79, C5, 0.25f, 0.45f, brass);
  clips.push_back(fanfare.finish("blackjack", 0.8f));

  clips.push_back(Clip(0.5)
                      .tone(0, 0.22, D5, 0.6f, 0.25f, {1, 0.25f})
                      .tone(0.22, 0.28, A4, 0.6f, 0.25f, {1, 0.25f})
                      .finish("standoff", 0.7f));

  clips.push_back(Clip(0.06)
                      .noise(16, 0, 0.02, 7000, 7000, 1.0f, 1, snap(0.002f))
                      .tone(0, 0.05, 2200, 0.6f, 0.005f)
                      .finish("switch", 0.6f));

  clips.push_back(Clip(0.35).noise(17, 0, 0.35, 900, 2600, 0.6f, 1, swell(0.4f)).finish("pageturn", 0.6f));

  return clips;
}
