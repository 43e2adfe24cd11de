#include "engine/DesktopRewardedVideo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {
using engine::DesktopRewardedVideo;
using Result = engine::RewardedVideoService::ShowResult;

const char* kScene = R"(<scene name="Table" width="2560" height="1440">
  <object name="Canvas" canvas="true">
    <object name="Deal" x="0" y="0" w="600" h="200"><image picture=""/><button/></object>
  </object>
</scene>)";

class DesktopRewardedVideoTest : public testing_support::EngineFixture {
 protected:
  DesktopRewardedVideoTest() {
    loadSceneText(kScene);
    // A second scene with the same content, for the test that changes scene during a show.
    engine->sceneManager.addText(1, "Other", kScene);
    engine::find("Deal")->get<engine::Button>()->onClick([this] { heard.push_back("deal pressed"); });
  }
  // A panel still up when the engine goes reports to the listeners, which write to `heard`.
  ~DesktopRewardedVideoTest() override {
    // Members of this class are destroyed before those of the base. Left to the base, the engine
    // would go after `heard`, and a late report would write to a dead vector.
    run.reset();
    engine.reset();
  }

  // Callbacks in the order started, clicked, completed and failed. The failure text is dropped, so
  // tests see only which placement failed.
  engine::RewardedVideoService::ShowListener listener() {
    return {[this](const std::string& p) { heard.push_back("started " + p); },
            [this](const std::string& p) { heard.push_back("clicked " + p); },
            [this](const std::string& p, Result r) {
              heard.push_back("completed " + p + (r == Result::Completed ? " Completed" : " Skipped"));
            },
            [this](const std::string& p, const std::string&) { heard.push_back("failed " + p); }};
  }

  // Sends pointer down and up in one frame at the object's centre. Whatever lies on top there
  // receives the press, which need not be `o`.
  void pressAt(const engine::Object& o) {
    const engine::Vec2 at = engine::EventSystem::screenCentre(o);
    run->frameWith([at](engine::Input& in) {
      in.pointerDown(at);
      in.pointerUp(at);
    });
  }

  // Gives "(none)" when no countdown exists, so a missing panel fails a comparison instead of
  // dereferencing null.
  std::string countdown() const {
    auto o = engine::find(DesktopRewardedVideo::kCountdownName);
    return o ? o->get<engine::Text>()->text : "(none)";
  }

  DesktopRewardedVideo video;
  std::vector<std::string> heard;
};

TEST_F(DesktopRewardedVideoTest, InitialisingAndLoadingSucceedAtOnce) {
  EXPECT_FALSE(video.initialized());
  video.initialize("app", true, {[this] { heard.push_back("initialized"); }, nullptr});
  video.load("rewardedVideo", {[this](const std::string& p) { heard.push_back("loaded " + p); }, nullptr});
  EXPECT_TRUE(video.initialized());
  // No frame has run, so both callbacks came from inside the calls themselves.
  EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "loaded rewardedVideo"}));
}

TEST_F(DesktopRewardedVideoTest, TheCountdownRunsFiveSecondsThenCompletesAndThePanelGoes) {
  video.show("rewardedVideo", listener());
  EXPECT_EQ(heard, (std::vector<std::string>{"started rewardedVideo"}));
  EXPECT_TRUE(engine::find(DesktopRewardedVideo::kPanelName));
  EXPECT_EQ(countdown(), "Video ends in 5");
  run->seconds(1);
  EXPECT_EQ(countdown(), "Video ends in 4");
  // At 4.98 seconds the remaining 0.02 still reads as 1, since the display rounds up; the last
  // 0.02 below brings the end.
  run->seconds(3.98);
  EXPECT_EQ(countdown(), "Video ends in 1");
  EXPECT_EQ(heard.size(), 1u);
  run->seconds(0.02);
  EXPECT_EQ(heard, (std::vector<std::string>{"started rewardedVideo", "completed rewardedVideo Completed"}));
  EXPECT_FALSE(engine::find(DesktopRewardedVideo::kPanelName));
  // Longer than a whole countdown, to show that no second completion follows.
  run->seconds(6);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(DesktopRewardedVideoTest, SkipAndFailEndTheVideoAtOnceWithTheirOwnAnswer) {
  struct Case {
    const char* button;
    std::string answer;
  };
  for (const Case& c : {Case{DesktopRewardedVideo::kSkipName, "completed rv Skipped"},
                        Case{DesktopRewardedVideo::kFailName, "failed rv"}}) {
    SCOPED_TRACE(c.button);
    heard.clear();
    video.show("rv", listener());
    // Presses in the middle of the countdown, with three seconds left.
    run->seconds(2);
    auto button = engine::find(c.button);
    ASSERT_TRUE(button);
    pressAt(*button);
    EXPECT_EQ(heard, (std::vector<std::string>{"started rv", c.answer}));
    run->frame();
    EXPECT_FALSE(engine::find(DesktopRewardedVideo::kPanelName));
    // Goes past the moment the countdown would have ended, so a timer left running after the press
    // would show up as a third entry.
    run->seconds(6);
    EXPECT_EQ(heard.size(), 2u);
  }
}

TEST_F(DesktopRewardedVideoTest, ThePanelBlocksPressesToTheSceneBeneath) {
  const auto& deal = *engine::find("Deal");
  video.show("rv", listener());
  pressAt(deal);
  EXPECT_EQ(heard, (std::vector<std::string>{"started rv"}));
  // Lets the video finish; the same press then reaches the button beneath.
  run->seconds(5);
  pressAt(deal);
  EXPECT_EQ(heard.back(), "deal pressed");
}

TEST_F(DesktopRewardedVideoTest, ASecondShowFailsAndASceneLoadEndsTheShowWithAFailure) {
  video.show("rv", listener());
  video.show("again", listener());
  // The refused show reports its own failure and leaves the first one running.
  EXPECT_EQ(heard, (std::vector<std::string>{"started rv", "failed again"}));
  engine::loadScene(1);
  // The load takes effect in this frame, and the interrupted show is answered with a failure
  // rather than left without a result.
  run->frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"started rv", "failed again", "failed rv"}));
  EXPECT_FALSE(engine::find(DesktopRewardedVideo::kPanelName));
  // The interrupted show must not leave the service marked as busy, or this one would fail like
  // "again".
  video.show("next", listener());
  EXPECT_TRUE(engine::find(DesktopRewardedVideo::kPanelName));
}

}  // namespace
