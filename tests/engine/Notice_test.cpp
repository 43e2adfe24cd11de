// The short notice: the notice area it fills (the first on screen that no panel covers), and over
// a scene without one, the place it takes clear of the controls a press could reach, its move when
// one comes under it; its time, and that it takes no presses.

#include "engine/Notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

// A screen of 2560 x 1440 with `objects` on a canvas whose centre is the screen's.
std::string sceneWith(const std::string& objects) {
  return "<scene name='Check' width='2560' height='1440'><object name='Canvas' canvas='true'>" + objects +
         "</object></scene>";
}

// A button across the bottom, from 100 to 300 above the bottom edge: a box clear of it by the
// notice's clearance has its centre at 430.
const std::string kBottomButton =
    "<object name='Low' x='0' y='-520' w='2000' h='200'><image picture=''/><button onClick='Go'/></object>";

class NoticeTest : public testing_support::EngineFixture {
 protected:
  [[nodiscard]] float boxHeight() const {
    const engine::Object* box = engine->world.find(engine::Notice::kBoxName);
    return box ? box->position().y : -1;
  }
  /// The box's centre and size on screen.
  [[nodiscard]] std::vector<float> box() const {
    const engine::Object* b = engine->world.find(engine::Notice::kBoxName);
    if (!b) return {};
    const engine::Vec3 p = b->position(), s = b->lossyScale();
    return {p.x, p.y, b->size.x * s.x, b->size.y * s.y};
  }
};

// Areas named by what they are for; each case names the area the notice fills, or "" for none.
TEST_F(NoticeTest, ItFillsTheFirstAreaOnScreenThatNoPanelCovers) {
  const std::string low = "<object name='NoticeArea' x='-600' y='-500' w='800' h='200'/>";
  const std::string high = "<object name='NoticeArea' x='600' y='500' w='600' h='160'/>";
  const std::string panel = "<object name='Panel' w='2560' h='1440' blocker='true'><image picture=''/>";
  struct AreaCase {
    const char* what;
    std::string objects;
    std::vector<float> box;  // centre and size on screen; none: no area
  };
  const std::vector<AreaCase> cases = {
      {"one area: filled, however it is shaped", high, {1880, 1220, 600, 160}},
      {"two: the first drawn", low + high, {680, 220, 800, 200}},
      {"one parked off screen is passed over",
       "<object name='Page' x='-4000'>" + low + "</object>" + high,
       {1880, 1220, 600, 160}},
      {"one that a panel drawn after it covers is passed over",
       low + panel + "</object>" + high,
       {1880, 1220, 600, 160}},
      {"one on the panel over the others is the panel's own",
       low + panel + high + "</object>",
       {1880, 1220, 600, 160}},
      {"a panel that covers every area: none", low + high + panel + "</object>", {}},
      {"a panel beside the area covers nothing of it",
       low + "<object name='Side' x='900' w='600' h='1440' blocker='true'/>",
       {680, 220, 800, 200}},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(loadSceneText(sceneWith(c.objects)));
    engine::Notice::show(engine->world, "Progress is not being saved", 3);
    run->frame();
    EXPECT_EQ(engine::Notice::area(engine->world) != nullptr, !c.box.empty());
    if (c.box.empty()) {
      EXPECT_FLOAT_EQ(boxHeight(), 190) << "the place clear of controls";
      EXPECT_FLOAT_EQ(box()[2], engine::Notice::kWidth);
      continue;
    }
    const std::vector<float> b = box();
    ASSERT_EQ(b.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(b[i], c.box[i]) << i;
  }
}

TEST_F(NoticeTest, APanelThatOpensOverItsAreaMovesItToTheNextAndItComesBackWhenItCloses) {
  ASSERT_TRUE(loadSceneText(
      sceneWith("<object name='NoticeArea' x='-600' y='-500' w='800' h='200'/>"
                "<object name='Panel' active='false' w='2560' h='1440' blocker='true'><image picture=''/>"
                "<object name='NoticeArea' y='500' w='1000' h='150'/></object>")));
  engine::Notice::show(engine->world, "Progress is not being saved", 3);
  EXPECT_EQ(box(), (std::vector<float>{680, 220, 800, 200}));
  engine->world.findAny("Panel")->setActive(true);
  run->frame();
  EXPECT_EQ(box(), (std::vector<float>{1280, 1220, 1000, 150})) << "on the panel";
  engine->world.findAny("Panel")->setActive(false);
  run->frame();
  EXPECT_EQ(box(), (std::vector<float>{680, 220, 800, 200}));
}

TEST_F(NoticeTest, ItLiesAtTheLowestPlaceThatCoversNoControlWithinReach) {
  struct PlaceCase {
    const char* what;
    std::string objects;
    float height;  // of the box's centre above the bottom edge
  };
  const std::vector<PlaceCase> cases = {
      {"nothing in the way", "", 190},
      {"a button across the bottom: above it", kBottomButton, 430},
      {"a button that cannot be pressed now is still a control",
       "<object name='Low' x='0' y='-520' w='2000' h='200'><button onClick='Go' "
       "interactable='false'/></object>",
       430},
      {"a field", "<object name='Field' x='0' y='-520' w='600' h='200'><input text='1'/></object>", 430},
      {"a button under a panel's backdrop is out of reach",
       kBottomButton + "<object name='Panel' w='2560' h='1440' blocker='true'><image picture=''/></object>",
       190},
      {"an inactive button",
       "<object name='Low' active='false' x='0' y='-520' w='2000' h='200'><button/></object>", 190},
      {"a button off to the side", "<object name='Side' x='1150' y='-520' w='200' h='200'><button/></object>",
       190},
      {"controls the whole height: the lowest place",
       "<object name='Tall' x='0' y='0' w='400' h='1440'><button onClick='Go'/></object>", 190},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(loadSceneText(sceneWith(c.objects)));
    engine::Notice::show(engine->world, "Progress is not being saved", 3);
    EXPECT_FLOAT_EQ(boxHeight(), c.height);
    run->frame();
    EXPECT_FLOAT_EQ(boxHeight(), c.height) << "the place holds while it stays free";
  }
}

TEST_F(NoticeTest, AControlThatComesUnderItMovesItAndItGoesAfterItsTime) {
  ASSERT_TRUE(loadSceneText(sceneWith(
      "<object name='Low' active='false' x='0' y='-520' w='2000' h='200'><button onClick='Go'/></object>")));
  engine::Notice::show(engine->world, "first", 3);
  engine::Notice::show(engine->world, "second", 3);
  std::vector<std::string> texts;
  for (const auto& o : engine->world.objects())
    if (o->alive() && o->name() == engine::Notice::kTextName) texts.push_back(o->get<engine::Text>()->text);
  EXPECT_EQ(texts, std::vector<std::string>{"second"}) << "a new notice takes the old one's place";
  EXPECT_FLOAT_EQ(boxHeight(), 190);

  engine->world.findAny("Low")->setActive(true);
  run->frame();
  EXPECT_FLOAT_EQ(boxHeight(), 430);
  engine->world.findAny("Low")->setActive(false);
  run->frame();
  EXPECT_FLOAT_EQ(boxHeight(), 430) << "it stays where it is while that is free";

  run->seconds(2.9);
  EXPECT_TRUE(engine->world.find(engine::Notice::kObjectName));
  run->seconds(0.2);
  EXPECT_FALSE(engine->world.find(engine::Notice::kObjectName));
}

TEST_F(NoticeTest, ItTakesNoPresses) {
  // The one place left lies over the button, which a press still reaches.
  ASSERT_TRUE(
      loadSceneText(sceneWith("<object name='Tall' w='2560' h='1440'><button onClick='Go'/></object>")));
  engine::Notice::show(engine->world, "over everything", 3);
  run->frame();
  const engine::Object& button = *engine->world.find("Tall");
  EXPECT_EQ(engine->events.hitTest(engine->world, {1280, 190}), &button);
  EXPECT_TRUE(engine->events.wouldPress(engine->world, button));
}

}  // namespace
