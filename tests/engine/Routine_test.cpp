/*
 * Checks when coroutines run: at once up to their first wait, then at fixed steps or after a
 * number of seconds, in a defined order. Routines append to `trace`, and the tests advance frames
 * of 0.02 seconds and compare the order. Dropping the returned handle does not stop a routine; the
 * engine keeps it until it ends, throws or is stopped.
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

  // The name is taken by value because it is used after a wait, when a temporary from the caller
  // would already be gone.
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
  // Comes second in the trace, since the routine has run up to its first wait before the call
  // returns.
  trace.push_back("after call");
  EXPECT_EQ(trace, (std::vector<std::string>{"a start", "after call"}));
}

// Started as b, then a, so that alphabetical order cannot pass for waiting order.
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
  // Driven by hand, as one frame must cover three steps. Both waits of a end within it; b, given a
  // single step below, gets only as far as "b 1", so a new wait is not served in the step that
  // began it.
  engine->frame(3 * engine::kFixedStepMicros);
  EXPECT_EQ(trace, (std::vector<std::string>{"a start", "a 1", "a 2"}));
  trace.clear();
  (void)fixedTwice("b");
  engine->frame(engine::kFixedStepMicros);
  EXPECT_EQ(trace, (std::vector<std::string>{"b start", "b 1"}));
}

// The waits begin out of order, so the trace shows sorting by due time, with the two at 0.06 kept
// in starting order.
TEST_F(RoutineTest, SecondsWaitersResumeByDueTimeThenByOrderOfWaiting) {
  (void)waitThen("late", 0.10);
  (void)waitThen("tie-first", 0.06);
  (void)waitThen("early", 0.02);
  (void)waitThen("tie-second", 0.06);
  run->frame();  // t = 0.02
  EXPECT_EQ(trace, (std::vector<std::string>{"early"}));
  run->frames(2);  // t = 0.06
  EXPECT_EQ(trace, (std::vector<std::string>{"early", "tie-first", "tie-second"}));
  run->frame();
  // At 0.08 nothing new is due.
  EXPECT_EQ(trace.size(), 3u);
  run->frames(2);  // t = 0.10
  EXPECT_EQ(trace.back(), "late");
}

// 0.05 falls between two frames, so the wait runs over to 0.06 rather than ending early at 0.04.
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
  // More frames than the routine had steps left, so any resumption would have shown.
  run->frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"a start"}));
  EXPECT_FALSE(r.running());

  // Throws only after a wait, so the exception arises while the engine resumes the routine, not in
  // the call that starts it.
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
  // The stopped, the failed and the finished routine have all been released.
  EXPECT_EQ(engine->routines.liveCount(), 0u);
}
}  // namespace
