/*
 * Follows pageTransition() by the x of the incoming page, sampled after the call and after each
 * frame until the owner's flag drops. The flag must be true before the call, and the slide clears
 * it when the page has snapped into place.
 */
#include "core/PageTransition.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"
#include "support/EngineFixture.h"

namespace {
using testing_support::EngineFixture;

class Owner : public engine::Component {
 public:
  bool sliding = false;
};

class PageTransitionTest : public EngineFixture {
 protected:
  PageTransitionTest() {
    owner = engine::world().create("Owner")->add<Owner>();
    auto* root = engine::world().create("Guide");
    shown = engine::world().create("Shown", root)->ref();
    incoming = engine::world().create("Incoming", root)->ref();
  }

  // Starts a slide and records the incoming page's x after the first move and each fixed step.
  std::vector<float> slide(bool forward) {
    owner->sliding = true;
    (void)pageTransition(*owner, owner->sliding, shown, incoming, forward);
    std::vector<float> xs{incoming->localPosition.x};
    // The cap keeps a slide that never clears its flag from hanging the test; a complete one gives
    // 28 samples.
    while (owner->sliding && xs.size() < 100) {
      run->frame();
      xs.push_back(incoming->localPosition.x);
    }
    return xs;
  }

  Owner* owner = nullptr;
  engine::Ref<engine::Object> shown, incoming;
};

TEST_F(PageTransitionTest, ForwardSlideSlowsByBandsPassesItsPlaceBy5AndSnaps) {
  // The step shrinks with the distance left: 60 down to 260, 40 down to 180, 25 down to 80, 15
  // down to 5, then 5 until -5.
  const std::vector<float> expected{1040, 980, 920, 860, 800, 740, 680, 620, 560, 500, 440, 380, 320, 260,
                                    220,  180, 155, 130, 105, 80,  65,  50,  35,  20,  5,   0,   -5};
  const std::vector<float> xs = slide(true);
  ASSERT_EQ(xs.size(), expected.size() + 1);  // 27 moves, then the snap
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(xs[i], expected[i]) << "move " << i + 1;
  EXPECT_EQ(xs.back(), 0.0f);
  // The snap corrects the incoming page alone; the shown page keeps its 5 too many.
  EXPECT_EQ(shown->localPosition.x, -1105.0f);
  EXPECT_FALSE(owner->sliding);
}

TEST_F(PageTransitionTest, BackwardSlideIsTheMirrorImage) {
  const std::vector<float> xs = slide(false);
  ASSERT_EQ(xs.size(), 28u);
  EXPECT_EQ(xs.front(), -1040.0f);
  // Index 26 is the 27th move, 5 past the place; index 27 is the snap.
  EXPECT_EQ(xs[26], 5.0f);
  EXPECT_EQ(xs.back(), 0.0f);
  EXPECT_EQ(shown->localPosition.x, 1105.0f);
  EXPECT_FALSE(owner->sliding);
}

TEST_F(PageTransitionTest, TheSlideEndsWithItsOwner) {
  owner->sliding = true;
  (void)pageTransition(*owner, owner->sliding, shown, incoming, true);
  engine::destroy(owner->objectRef());
  run->frames(40);  // the owner's flag is gone: a slide that went on would write freed memory
  EXPECT_EQ(incoming->localPosition.x, 1040.0f);
}
}  // namespace
