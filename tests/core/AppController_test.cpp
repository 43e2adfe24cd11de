/*
 * Checks two rules of the app's state object. Its first instance survives scene loads with its
 * state and running stopwatch, while an instance from a later start-menu load neither replaces it
 * nor touches the save file. After a rewarded video, the next offer stays blocked until a frame
 * sees the stopwatch's seconds component at 45 or more.
 */
#include "core/AppController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveFileCodec.h"
#include "engine/World.h"
#include "tests/core/AppControllerFixture.h"
#include "tests/support/SaveFileFixtures.h"

namespace {
using testing_support::AppControllerFixture;
using testing_support::kSaveFile;
using testing_support::kStartScene;

class AppControllerTest : public AppControllerFixture {
 protected:
  // Objects no longer alive may still be listed in the world, so they are left out of the count.
  [[nodiscard]] int liveInstances() const {
    int n = 0;
    for (const auto& o : engine->world.objects())
      if (o->alive() && o->get<AppController>()) ++n;
    return n;
  }
};

TEST_F(AppControllerTest, TheFirstInstanceOutlivesEveryLoadOfTheStartMenuAndALaterOneTakesNoPart) {
  AppController& first = startApp();
  first.currentChipStack = 4321;
  first.startAdForChipTimer();
  // A file that a second instance would read or overwrite if it took part.
  const auto onDisk = SaveFileCodec::encode(fixtures::everyFieldSet());
  put(kSaveFile, onDisk);
  // Emptied here so that the final check sees only what the reloads log.
  logs.clear();

  // Scene 1 has no AppController of its own, so there the first instance must persist alone; the
  // return to 0 brings a second one.
  for (int scene : {0, 1, 0}) {
    SCOPED_TRACE("after loading scene " + std::to_string(scene));
    ASSERT_TRUE(loadSceneText(scene == 0 ? kStartScene : "<scene><object name='Other'/></scene>", scene));
    run->frames(2);
    EXPECT_EQ(AppController::app, &first);
    EXPECT_EQ(liveInstances(), 1);
    EXPECT_EQ(first.currentChipStack, 4321);
    EXPECT_FALSE(first.allowAdForChips);
    EXPECT_TRUE(first.timer && first.timer->isRunning());
  }
  EXPECT_EQ(bytesOf(kSaveFile), onDisk);
  EXPECT_TRUE(logs.texts().empty()) << logs.texts().front();
}

// Each step: moves the monotonic clock to `at` seconds after the first video ended, optionally
// ends another video there, runs a frame and checks whether the next offer is allowed.
struct CoolDownStep {
  double at;
  bool allowed;
  bool anotherVideo = false;
};
struct CoolDownCase {
  const char* name;
  std::vector<CoolDownStep> steps;
};

// The seconds component wraps each minute: 75 s reads 15 and 104.9 s reads 44, both too low, while
// 105.1 s reads 45. At 59.5 s it reads 59, so the first frame allows the offer.
TEST_F(AppControllerTest, TheNextVideoWaitsForTheStopwatchsSecondsComponentToReach45) {
  const std::vector<CoolDownCase> cases = {
      {"frames every step: allowed at 45 s", {{1, false}, {44.9, false}, {45.1, true}, {80, true}}},
      {"no frame for 75 s: the component reads 15, so it waits until 105 s",
       {{75, false}, {104.9, false}, {105.1, true}}},
      {"no frame for 59 s: allowed at once", {{59.5, true}}},
      {"a second video during the wait does not restart it",
       {{30, false, true}, {44.9, false}, {45.1, true}}},
  };
  AppController& app = startApp();
  // The cases share one controller, so each must end with the offer allowed: a video started
  // during a wait does not restart the stopwatch, and the next case would inherit the old time.
  for (const CoolDownCase& c : cases) {
    SCOPED_TRACE(c.name);
    app.startAdForChipTimer();
    EXPECT_FALSE(app.allowAdForChips);
    double now = 0;
    for (const CoolDownStep& step : c.steps) {
      SCOPED_TRACE("at " + std::to_string(step.at) + " s");
      const double frame = engine::kFixedStepMicros / 1e6;
      // The frame below adds one fixed step itself, so that step is taken off here to land on
      // step.at.
      run->advanceMonotonic(step.at - now - frame);
      if (step.anotherVideo) app.startAdForChipTimer();
      run->frame();
      now = step.at;
      EXPECT_EQ(app.allowAdForChips, step.allowed);
    }
    // Once allowed, the stopwatch stands at zero for the next video.
    ASSERT_TRUE(app.timer);
    EXPECT_FALSE(app.timer->isRunning());
    EXPECT_EQ(app.timer->elapsedMicros(), 0);
  }
}

}  // namespace
