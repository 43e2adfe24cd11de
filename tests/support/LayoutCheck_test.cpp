// The layout check's own rules, on a small scene: what it calls a fault and what it lets pass.

#include "support/LayoutCheck.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/Notice.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {
using testing_support::LayoutCheck;

// A panel holding a label and a button, a loose label, and a small blocking box.
constexpr const char* kScene = R"(
<scene name="Check">
  <object name="Canvas" canvas="true">
    <object name="Panel" x="-600" y="0" w="1000" h="800"><image color="0.2,0.2,0.2,1"/>
      <object name="PanelLabel" y="300" w="800" h="100"><text size="50">On the panel</text></object>
      <object name="PanelButton" y="-300" w="400" h="120"><image color="0.3,0.4,0.9,1"/>
        <button/>
        <object name="Text" w="400" h="120"><text size="50">Press</text></object>
      </object>
    </object>
    <object name="Loose" x="600" y="0" w="600" h="100"><text size="50">A loose label</text></object>
    <object name="Box" x="600" y="-400" w="400" h="300" blocker="true"><image color="0,0,0,1"/></object>
  </object>
</scene>)";

class LayoutCheckTest : public testing_support::EngineFixture {
 protected:
  LayoutCheckTest() { EXPECT_TRUE(loadSceneText(kScene)); }
  void moveTo(const std::string& name, float x, float y) {
    engine::world().find(name)->localPosition = {x, y, 0};
  }
  /// The faults of a check, as one text.
  std::string faults() {
    testing::TestPartResultArray results;
    {
      testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      layout.check("state");
    }
    std::string out;
    for (int i = 0; i < results.size(); ++i)
      out += std::string(results.GetTestPartResult(i).message()) + "\n";
    return out;
  }

  LayoutCheck layout{*engine, {2560, 1440, "2560x1440"}, "LayoutCheckTest", {}};
};

TEST_F(LayoutCheckTest, WhatLiesOnItsPanelPassesAndWhatCrossesAnotherDoesNot) {
  run->frame();
  EXPECT_EQ(faults(), "");
  // The loose label moved onto the panel's label.
  moveTo("Loose", -600, 300);
  EXPECT_NE(faults().find("Canvas/Loose (content"), std::string::npos);
  // Allowed by the rules, it passes.
  layout.rules().mayOverlap = {{"Loose", "Panel*"}};
  EXPECT_EQ(faults(), "");
}

TEST_F(LayoutCheckTest, ABlockingPanelHidesWhatLiesWhollyUnderItAndCutsWhatLiesPartly) {
  // Wholly under the box drawn after it: hidden, not a fault.
  moveTo("Loose", 600, -400);
  run->frame();
  EXPECT_EQ(faults(), "");
  EXPECT_FALSE(layout.seen("Loose"));
  // Half under it: the box's edge cuts the label.
  moveTo("Loose", 600, -250);
  const std::string f = faults();
  EXPECT_NE(f.find("Canvas/Loose (content"), std::string::npos) << f;
  EXPECT_NE(f.find("lies partly under the panel Canvas/Box"), std::string::npos) << f;
}

TEST_F(LayoutCheckTest, WhatRunsPastTheScreensEdgeAndPicturesThatDoNotExist) {
  moveTo("Loose", 1200, 0);
  run->frame();
  const std::string f = faults();
  EXPECT_NE(f.find("Canvas/Loose (content"), std::string::npos) << f;
  EXPECT_NE(f.find("runs past the screen's edge"), std::string::npos) << f;
  engine::world().find("Panel")->get<engine::Image>()->picture = "no_such_picture";
  EXPECT_NE(faults().find("shows the picture 'no_such_picture', which does not exist"), std::string::npos);
}
TEST_F(LayoutCheckTest, ANoticeMustReadAtAGlanceInTheAreaItFills) {
  engine::Object* area = engine::world().create(engine::Notice::kAreaName, engine::world().find("Canvas"));
  area->size = {1700, 150};
  area->localPosition = {0, 600, 0};
  engine::Notice::show(engine::world(), "Progress is not being saved: the save file cannot be written");
  run->frame();
  EXPECT_EQ(faults(), "");
  // Squeezed into a small area, its text shrinks past what reads at a glance.
  area->size = {500, 80};
  run->frame();
  const std::string f = faults();
  EXPECT_NE(f.find("the notice's text is drawn at"), std::string::npos) << f;
}
}  // namespace
