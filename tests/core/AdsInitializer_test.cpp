/*
 * Checks that loading a scene with the component starts the rewarded-video service with the
 * scene's settings, and that the outcome reaches the log. The fixture's fake service records its
 * calls as text, so the tests compare whole call strings.
 */
#include "core/AdsInitializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "support/EngineFixture.h"

namespace {
using Strings = std::vector<std::string>;

class AdsInitializerTest : public testing_support::EngineFixture {
 protected:
  AdsInitializerTest() { registerCoreComponents(engine->registry); }
  void load(const std::string& settings) {
    ASSERT_TRUE(loadSceneText("<scene><object name='Ads'><component type='AdsInitializer'>" + settings +
                              "</component></object></scene>"));
  }
  // The two ids differ so that the recorded call shows which one was used: the tests expect 111,
  // the Android one.
  const std::string ids = "<set name='androidGameId' value='111'/><set name='iOSGameId' value='222'/>";
};

TEST_F(AdsInitializerTest, StartsTheServiceWithTheSceneIdsAtCreationAndLogsSuccess) {
  load(ids + "<set name='testMode' value='false'/>");
  EXPECT_EQ(ads->calls, Strings{"ads-initialize app=111 test=false"});
  EXPECT_TRUE(ads->initialized());
  EXPECT_EQ(logs.texts(engine::LogLevel::Info), Strings{"Rewarded-video service initialisation complete."});
}

TEST_F(AdsInitializerTest, TestModeIsOnUnlessTheSceneTurnsItOff) {
  load(ids);
  EXPECT_TRUE(ads->testMode);
}

TEST_F(AdsInitializerTest, FailureIsLoggedWithTheErrorAndTheServiceMessage) {
  // Set before the load, since the service is started during it.
  ads->initSucceeds = false;
  load(ids);
  EXPECT_EQ(logs.texts(engine::LogLevel::Info),
            Strings{"Rewarded-video service initialisation failed: UNKNOWN - initialisation failed"});
  // A failed start is reported at Info level only, so nothing may appear among the errors.
  EXPECT_TRUE(logs.texts(engine::LogLevel::Error).empty());
}

TEST_F(AdsInitializerTest, EveryLoadOfItsSceneStartsTheServiceAgain) {
  load(ids);
  load(ids);
  // Two equal entries: the second load does not skip the start because the service is already
  // running.
  EXPECT_EQ(ads->calls, (Strings{"ads-initialize app=111 test=true", "ads-initialize app=111 test=true"}));
}
}  // namespace
