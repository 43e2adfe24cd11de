#include "core/AppStats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

namespace {

// A record built by its constructor in memory full of garbage, so a member that the constructor
// leaves unset shows up.
template <class T>
T constructedOverGarbage() {
  alignas(T) unsigned char storage[sizeof(T)];
  std::memset(storage, 0xA5, sizeof storage);
  T* record = new (storage) T;
  T copy = *record;
  record->~T();
  return copy;
}

TEST(AppStatsTest, NewSaveRecordsStartAllZeroFalseOrAbsent) {
  EXPECT_TRUE(constructedOverGarbage<PlayModeStats>() == PlayModeStats{});
  const AppStats stats = constructedOverGarbage<AppStats>();
  EXPECT_TRUE(stats == AppStats{});
  EXPECT_FALSE(stats.GameSpeed || stats.playModeStats || stats.CCTrainingSetupOptions);
}

}  // namespace
