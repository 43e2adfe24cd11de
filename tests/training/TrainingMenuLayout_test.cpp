// Every text of the training menu fits its box when drawn in the real fonts: every guide page,
// every menu, chart panel and flash card, the longest card's advice included.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/sdl/SdlBackend.h"
#include "training/TrainingMenuFixture.h"

namespace {

class TrainingMenuLayoutTest : public testing_support::TrainingMenuFixture {
 protected:
  TrainingMenuLayoutTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

TEST_F(TrainingMenuLayoutTest, EveryTextFitsItsBox) {
  engine::sdl::Backend backend(*engine, {.headless = true});
  openTrainingMenu("cardcounting");
  // The card with the longest advice, back up.
  steps({"click IndexChartsGuidePress", "click FlashCardsOpenPress", "click showHideAllPress 1",
         "click indexButtonPress 8", "click optionsOkayPress", "click FlashCardFlipPress"});
  // Every panel on at once: the drawing measures every text, wherever its panel lies.
  for (const auto& o : engine::world().objects())
    if (o->alive() && !o->isTemplate()) o->setActive(true);
  backend.draw();
  std::string overflows;
  for (const auto& line : logs.texts())
    if (line.find("does not fit its box") != std::string::npos) overflows += line + "\n";
  EXPECT_TRUE(overflows.empty()) << overflows;
}
}  // namespace
