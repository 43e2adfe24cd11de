/*
 * Checks how coroutine routines are started, put to wait, resumed, stopped and dropped by the
 * engine's frame loop, and how long that loop may rest between frames. Most tests start routines
 * that append to a shared trace, advance the engine by frames, then compare the trace, so both
 * what ran and its order count. A frame from the runner moves time on by 0.02 s and runs one fixed
 * step, which the expected traces and times rely on.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {
using testing_support::EngineFixture;

class RoutineTest : public EngineFixture {
 protected:
  std::vector<std::string> trace;

  // The name is taken by value because the coroutine goes on using it after the starting call has
  // returned; a reference to a temporary would dangle after the first wait.
  engine::Routine fixedTwice(std::string name) {
    trace.push_back(name + " start");
    co_await engine::nextFixedStep();
    trace.push_back(name + " 1");
    co_await engine::nextFixedStep();
    trace.push_back(name + " 2");
  }

  engine::Routine waitThen(std::string name, double s) {
    co_await engine::seconds(s);
    trace.push_back(name);
  }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
  (void)fixedTwice("a");
  trace.push_back("after call");
  EXPECT_EQ(trace, (std::vector<std::string>{"a start", "after call"}));
}

// "b" starts before "a", so resuming by name instead of by order of waiting would fail.
TEST_F(RoutineTest, FixedStepWaitersResumeInTheOrderTheyBeganToWait) {
  (void)fixedTwice("b");
  (void)fixedTwice("a");
  run->frame();
  run->frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"b start", "a start", "b 1", "a 1", "b 2", "a 2"}));
}

TEST_F(RoutineTest, AWaitBegunDuringAFixedStepResumesAtTheNextOne) {
  // One frame covering three fixed steps: each wait begun in a step resumes one step later.
  (void)fixedTwice("a");
  engine->input.beginFrame();
  engine->frame(3 * engine::kFixedStepMicros);
  EXPECT_EQ(trace, (std::vector<std::string>{"a start", "a 1", "a 2"}));
  trace.clear();
  (void)fixedTwice("b");
  // A single step must give "b 1" and not "b 2": a wait begun inside a step that resumed in that
  // same step would show here.
  engine->frame(engine::kFixedStepMicros);
  EXPECT_EQ(trace, (std::vector<std::string>{"b start", "b 1"}));
}

TEST_F(RoutineTest, SecondsWaitersResumeByDueTimeThenByOrderOfWaiting) {
  (void)waitThen("late", 0.10);
  (void)waitThen("tie-first", 0.06);
  (void)waitThen("early", 0.02);
  (void)waitThen("tie-second", 0.06);
  run->frame();  // t = 0.02
  EXPECT_EQ(trace, (std::vector<std::string>{"early"}));
  run->frames(2);  // t = 0.06
  EXPECT_EQ(trace, (std::vector<std::string>{"early", "tie-first", "tie-second"}));
  // At t = 0.08 nothing is due, so the count stays at three.
  run->frame();
  EXPECT_EQ(trace.size(), 3u);
  run->frames(2);  // t = 0.10
  EXPECT_EQ(trace.back(), "late");
}

TEST_F(RoutineTest, SecondsWaitResumesAtTheFirstFrameAtOrAfterItsTime) {
  (void)waitThen("x", 0.05);
  run->frames(2);  // 0.04
  EXPECT_TRUE(trace.empty());
  run->frame();  // 0.06
  EXPECT_EQ(trace, (std::vector<std::string>{"x"}));
}

TEST_F(RoutineTest, StoppedRoutineIsNeverResumedAndThrowingRoutineIsLogged) {
  auto r = fixedTwice("a");
  EXPECT_TRUE(r.running());
  r.stop();
  run->frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"a start"}));
  EXPECT_FALSE(r.running());

  // The throw comes after a wait, so it surfaces while a frame resumes the routine, not in the
  // starting call.
  auto thrower = []() -> engine::Routine {
    co_await engine::nextFixedStep();
    throw std::runtime_error("boom");
  };
  (void)thrower();
  run->frame();
  EXPECT_TRUE(logs.contains("boom"));
  (void)fixedTwice("c");
  run->frames(2);
  EXPECT_EQ(trace.back(), "c 2");  // the app goes on
  // Stopped, thrown and finished routines all leave the live count, even while the handle r is
  // still in scope.
  EXPECT_EQ(engine->routines.liveCount(), 0u);
}

// The window's loop rests on a still screen until the next thing due: never while an animation
// waits for fixed steps, until the first seconds waiter, else as long as it is allowed.
TEST_F(RoutineTest, TheAppMayRestUntilItsFirstWaiterIsDue) {
  constexpr engine::Micros kLongest = 100000;
  EXPECT_EQ(engine->restBefore(kLongest), kLongest) << "nothing waits";
  auto late = waitThen("late", 0.5);
  EXPECT_EQ(engine->restBefore(kLongest), kLongest) << "due after the longest rest";
  auto soon = waitThen("soon", 0.03);
  EXPECT_EQ(engine->restBefore(kLongest), 30000);
  run->frame();
  EXPECT_EQ(engine->restBefore(kLongest), 10000) << "counted from the frame's time";
  soon.stop();
  EXPECT_EQ(engine->restBefore(kLongest), kLongest) << "a stopped routine wakes nothing";
  auto animation = fixedTwice("a");
  EXPECT_EQ(engine->restBefore(kLongest), 0) << "an animation keeps frames coming";
  // Two steps end the animation; the 0.5 s wait then has 0.44 s left, still beyond the longest
  // rest of 0.1 s.
  run->frames(2);
  EXPECT_EQ(engine->restBefore(kLongest), kLongest) << "until it ends";
  late.stop();
  ASSERT_TRUE(loadSceneText("<scene><object name='Shown'><image/></object></scene>"));
  EXPECT_EQ(engine->restBefore(kLongest), 0) << "a new scene's first frame steps are due";
  run->frame();
  EXPECT_EQ(engine->restBefore(kLongest), kLongest);
}

TEST_F(RoutineTest, AFrameAfterARestDoesNotCountInTheSmoothedFrameTime) {
  engine::Clock clock;
  for (int i = 0; i < 8; ++i) clock.beginFrame(20000);
  EXPECT_FLOAT_EQ(clock.smoothDelta(), 0.02f);
  const engine::Micros before = clock.frameTime();
  clock.beginFrame(100000, true);
  EXPECT_EQ(clock.frameTime(), before + 100000) << "game time still passes";
  EXPECT_FLOAT_EQ(clock.smoothDelta(), 0.02f);
  // The same 100000 without the flag raises the average, so it is the flag and not the length that
  // keeps a rest out.
  clock.beginFrame(100000);
  EXPECT_GT(clock.smoothDelta(), 0.02f);
}
}  // namespace
