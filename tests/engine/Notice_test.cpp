// The short notice over a scene without a notice area: the place it takes clear of the controls a
// press could reach, its move when one comes under it, its time, and that it takes no presses.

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
};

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
