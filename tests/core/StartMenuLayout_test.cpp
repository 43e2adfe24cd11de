// The start menu's layout on every screen: the menu, each of its panels with its longest texts,
// checked as a player sees them (support/LayoutCheck.h).

#include <gtest/gtest.h>

#include <string>

#include "StartMenuFixture.h"
#include "engine/World.h"
#include "support/LayoutCheck.h"

namespace {
using testing_support::LayoutCheck;
using testing_support::LayoutScreen;

class StartMenuLayout : public testing_support::StartMenuFixture,
                        public testing::WithParamInterface<LayoutScreen> {
 protected:
  StartMenuLayout() {
    openStartMenu();
    run->frame();
  }
  void press(const std::string& name) { ASSERT_TRUE(step("press " + name)) << scriptMessages.str(); }

  LayoutCheck layout{*engine, GetParam(), "StartMenuLayout", {}};
};

TEST_P(StartMenuLayout, TheMenuAndEveryPanel) {
  layout.check("menu", {"Logo", "Title", "Subtitle", "PlayButton", "TrainButton", "SimulateButton",
                        "soundButton", "ExtrasButton"});
  press("ExtrasButton");
  layout.check("extras", {"ExtrasTitle", "ExtrasAboutButton", "ExtrasRateButton", "ExtrasShareButton",
                          "ExtrasQuitButton", "ExtrasCloseButton"});
  press("ExtrasAboutButton");
  layout.check("about",
               {"AboutTitle", "AboutBody", "EmailButton", "PrivacyPolicyButton", "AboutCloseButton"});
  press("AboutCloseButton");

  // The rate prompt opens at the third launch.
  openStartMenu();
  app().appLaunches = 3;
  run->frame();
  layout.check("rate prompt", {"RateGameTitle", "RateGameBody", "RateNowButton", "NoThanksButton"});
  press("NoThanksButton");

  menu().updateBonusDisplay->setActive(true);
  layout.check("update bonus", {"UpdateBonusTitle", "UpdateBonusBody", "UpdateBonusCloseButton"});
  press("UpdateBonusCloseButton");
  menu().updateNotificationDisplay->setActive(true);
  layout.check("update notification",
               {"UpdateNotificationTitle", "UpdateNotificationBody", "UpdateNotificationCloseButton"});
  press("UpdateNotificationCloseButton");

  menu().LoadingDisplay->setActive(true);
  layout.check("loading", {"LoadingText"});
  menu().LoadingDisplay->setActive(false);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartMenuLayout, testing::ValuesIn(testing_support::kLayoutScreens),
                         testing_support::screenName);
}  // namespace
