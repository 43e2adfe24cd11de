/*
 * Checks how a screen density becomes the event system's pixelDragThreshold when a scene holding
 * the component loads. The fixture sets the density, loads a one-object scene and reads the
 * threshold back from the engine. The cases cover the default and scene-given reference values,
 * the component switched off or left without an event system, and a real press and release at
 * threshold zero.
 */
#include "core/AdaptingEventSystemDragThreshold.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CoreComponents.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

namespace {

class DragThresholdTest : public testing_support::EngineFixture {
 protected:
  DragThresholdTest() { registerCoreComponents(engine->registry); }
  /// Loads a scene holding the component with these settings, at the given density.
  void loadWith(float dpi, const std::string& settings = "") {
    // The density has to be in place before the load, because the component reads it while the
    // scene wakes.
    engine->platformServices.info.screenDpi = dpi;
    ASSERT_TRUE(loadSceneText(
        "<scene><object name='EventSystem'><component type='AdaptingEventSystemDragThreshold'>" + settings +
        "</component></object></scene>"));
  }
  [[nodiscard]] int threshold() const { return engine->events.pixelDragThreshold; }
};

TEST_F(DragThresholdTest, ScalesEightPixelsAtOneHundredDpiRoundingHalvesToEven) {
  struct Case {
    float dpi;
    int pixels;
  };
  // Density x 8 / 100, rounded: 160 gives 12.8, so 13, and 480 gives 38.4, so 38. The exact halves
  // show the rounding: 31.25 gives 2.5, down to 2, while 43.75 gives 3.5, up to 4.
  for (const Case& c : {Case{0, 0}, Case{100, 8}, Case{160, 13}, Case{320, 26}, Case{480, 38},
                        Case{31.25f, 2}, Case{43.75f, 4}, Case{96, 8}, Case{440, 35}}) {
    // No case expects -1, so a load that left the threshold alone cannot pass on the value of the
    // case before.
    engine->events.pixelDragThreshold = -1;
    loadWith(c.dpi);
    EXPECT_EQ(threshold(), c.pixels) << c.dpi << " dpi";
  }
}

TEST_F(DragThresholdTest, ReferenceValuesComeFromTheScene) {
  // 320 x 5 / 160 = 10; the default references would give 26.
  loadWith(320, "<set name='referenceDPI' value='160'/><set name='referencePixelDrag' value='5'/>");
  EXPECT_EQ(threshold(), 10);
}

TEST_F(DragThresholdTest, WithoutRunOnAwakeTheEventSystemKeepsItsOwnValue) {
  const int own = threshold();
  loadWith(480, "<set name='runOnAwake' value='false'/>");
  EXPECT_EQ(threshold(), own);
  // The call uses its argument, not the screen's 480 dpi, which would give 38.
  engine::world().find("EventSystem")->get<AdaptingEventSystemDragThreshold>()->UpdatePixelDrag(160);
  EXPECT_EQ(threshold(), 13);
}

TEST_F(DragThresholdTest, WithoutAnEventSystemOnlyAWarningIsLogged) {
  const int own = threshold();
  loadWith(480, "<set name='eventSystem' value='none'/>");
  EXPECT_EQ(threshold(), own);
  EXPECT_EQ(logs.texts(),
            std::vector<std::string>{"Trying to set pixel drag for adapting to screen dpi, but there "
                                     "is no event system assigned to the script"});
  EXPECT_EQ(logs.texts(engine::LogLevel::Warning).size(), 1u);
}

// A density the platform cannot tell gives a threshold of 0: a tap must still click, and any
// movement at all makes a drag.
TEST_F(DragThresholdTest, AtAThresholdOfZeroATapStillClicks) {
  loadWith(0);
  ASSERT_EQ(threshold(), 0);
  engine::Object* target = engine->world.create("Target");
  target->localPosition = {500, 500, 0};
  target->size = {200, 100};
  int clicks = 0;
  target->add<engine::Button>()->onClick([&clicks] { ++clicks; });
  const engine::Vec2 at{500, 500};
  run->frameWith([at](engine::Input& in) { in.pointerDown(at); });
  run->frameWith([at](engine::Input& in) { in.pointerUp(at); });
  EXPECT_EQ(clicks, 1);
  // Releasing one pixel away exceeds a threshold of 0, so the press becomes a drag and the count
  // stays at 1.
  run->frameWith([at](engine::Input& in) { in.pointerDown(at); });
  run->frameWith([](engine::Input& in) { in.pointerUp({501, 500}); });
  EXPECT_EQ(clicks, 1);
}
}  // namespace
