/*
 * Checks how buttonSwitch marks a button as chosen or not, through its pressable state and the
 * colours of its image and label, by switching one button both ways.
 */
#include "core/ButtonSwitch.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {
class ButtonSwitchTest : public testing_support::EngineFixture {};

TEST_F(ButtonSwitchTest, ChosenIsWhiteAndNotPressableOthersGreyAndPressable) {
  ASSERT_TRUE(loadSceneText(R"(<scene>
      <object name='Yes'><image/><button/><object name='Label'><text>Yes</text></object></object>
    </scene>)"));
  auto yes = engine::require<engine::Button>("Yes");
  auto* image = yes->object().get<engine::Image>();
  // The text sits on a child object, so the switch has to colour it there as well as the image on
  // the button itself.
  auto* label = yes->object().getInChildren<engine::Text>();
  buttonSwitch(yes, true);
  EXPECT_FALSE(yes->interactable);
  EXPECT_FALSE(yes->dimWhenNotPressable) << "its white says it is chosen; the engine must not dim it";
  EXPECT_EQ(yes->stateTint(), engine::kWhite);
  EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(label->color, (engine::Color{1, 1, 1, 1}));
  // Starting from the chosen state shows that the switch undoes it fully.
  buttonSwitch(yes, false);
  EXPECT_TRUE(yes->interactable);
  EXPECT_EQ(image->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(label->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  buttonSwitch(engine::Ref<engine::Button>(), true);  // a missing button is ignored
}
}  // namespace
