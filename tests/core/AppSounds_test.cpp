/*
 * Checks the synthesised sound clips as raw samples, without playing them: their names, length,
 * loudness and faded ends, and that two calls give identical results.
 */
#include "core/AppSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

TEST(AppSoundsTest, TheThirteenClipsAreShortCleanAndAudible) {
  const auto clips = synthesiseAppClips();
  std::set<std::string> names;
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip.name);
    names.insert(clip.name);
    EXPECT_EQ(clip.sampleRate, 44100);
    // One float per sample period, so at 44100 Hz the bounds allow 2205 to 52920 samples.
    const double seconds = static_cast<double>(clip.samples.size()) / clip.sampleRate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 1.2);
    float peak = 0;
    bool finite = true;
    for (float v : clip.samples) {
      // Tracked apart from the peak, because std::max keeps the old peak when compared with a NaN.
      finite = finite && std::isfinite(v);
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_TRUE(finite);
    EXPECT_LE(peak, 0.9f);
    EXPECT_GE(peak, 0.3f);
    // Faded ends: no click when a clip starts or stops.
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_LT(std::fabs(clip.samples.front()), 0.01f);
    EXPECT_LT(std::fabs(clip.samples.back()), 0.01f);
  }
  // The set of names would swallow a duplicate, so the number of clips is checked too.
  EXPECT_EQ(clips.size(), 13u);
  EXPECT_EQ(names, (std::set<std::string>{"card", "bust", "chip", "button", "cardflip", "achievement", "win",
                                          "lose", "shuffle", "blackjack", "standoff", "switch", "pageturn"}));
}

TEST(AppSoundsTest, EveryRunMakesTheSameSamples) {
  const auto a = synthesiseAppClips(), b = synthesiseAppClips();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].samples, b[i].samples) << a[i].name;
}

}  // namespace
