// The start menu's layout on every screen: the menu, each of its panels with its longest texts,
// the notices over the menu and the panels a share or a link is pressed on, and the notice of a
// save that fails (the start's own, over the update's panel, or one carried from the scene just
// left), checked as a player sees them (support/LayoutCheck.h).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StartMenuFixture.h"
#include "core/SaveFileCodec.h"
#include "engine/Notice.h"
#include "engine/World.h"
#include "engine/sdl/SdlShell.h"
#include "support/LayoutCheck.h"
#include "support/SaveFailure.h"
#include "support/SaveFileFixtures.h"

namespace {
using testing_support::LayoutCheck;
using testing_support::LayoutScreen;

class StartMenuLayout : public testing_support::StartMenuFixture,
                        public testing::WithParamInterface<LayoutScreen> {
 protected:
  /// Opens the start menu and runs its first frame (a test may lay files out before).
  void open() {
    openStartMenu();
    run->frame();
  }
  void press(const std::string& name) { ASSERT_TRUE(step("press " + name)) << scriptMessages.str(); }

  /// Every notice the desktop shows on this scene: the share's two and the longest link's.
  std::vector<std::pair<std::string, std::string>> notices() const {
    using engine::sdl::SdlShell;
    std::string longest;
    for (const std::string& link : {menu().mailLink(), menu().PRIVACY_POLICY_URL, menu().ANDROID_RATE_URL})
      if (const std::string text = SdlShell::cannotOpenNotice(SdlShell::desktopLink(link));
          text.size() > longest.size())
        longest = text;
    return {
        {"copied", SdlShell::kCopiedNotice}, {"not copied", SdlShell::kNotCopiedNotice}, {"link", longest}};
  }

  LayoutCheck layout{*engine, GetParam(), "StartMenuLayout", {}};
};

TEST_P(StartMenuLayout, TheMenuAndEveryPanel) {
  open();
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

TEST_P(StartMenuLayout, NoticesLieClearOfTheMenuAndOfThePanelsTheyComeFrom) {
  using engine::Notice;
  open();
  (void)menu().showNotification(
      "A notification of two lines that says what has just happened, at the length of "
      "the longest the menu shows");
  layout.check("notification", {"NotificationBodyText", "PlayButton", "SimulateButton"});
  // Over the menu also the notice of a save that failed in the scene just left (the table saves
  // as it is left), which comes back for the rest of its time in the menu.
  std::vector<std::pair<std::string, std::string>> overTheMenu = notices();
  overTheMenu.emplace_back("save failed", AppController::kSaveFailedNotice);
  for (const auto& [name, text] : overTheMenu) {
    Notice::show(engine->world, text);
    run->frame();
    layout.check("notice " + name, {Notice::kObjectName, "NotificationBodyText", "PlayButton", "TrainButton",
                                    "SimulateButton"});
  }
  run->seconds(5);

  // A share and the rate link are pressed on the Extras panel, the mail and privacy links on About.
  press("ExtrasButton");
  for (const auto& [name, text] : notices()) {
    Notice::show(engine->world, text);
    run->frame();
    layout.check("extras, notice " + name,
                 {Notice::kObjectName, "ExtrasShareButton", "ExtrasQuitButton", "ExtrasCloseButton"});
  }
  press("ExtrasAboutButton");
  Notice::show(engine->world, notices().back().second);
  run->frame();
  layout.check("about, notice link",
               {Notice::kObjectName, "EmailButton", "PrivacyPolicyButton", "AboutCloseButton"});
}

// A start that takes an older version's file over saves it at once; when that save cannot be
// written, the notice comes up with the update's panel, and stays for the menu under it.
TEST_P(StartMenuLayout, TheSaveNoticeOverTheUpdatesPanelAndTheMenu) {
  engine->platformServices.files->writeFile((dataFolder / "bj_trelvana_data.dat").string(),
                                            SaveFileCodec::encode(fixtures::everyFieldSet()));
  testing_support::blockSaves(*engine);
  open();
  run->frame();
  ASSERT_TRUE(testing_support::saveNoticeShown(engine->world));
  ASSERT_TRUE(menu().updateBonusDisplay->activeSelf());
  layout.check("save notice, update bonus", {engine::Notice::kObjectName, "UpdateBonusTitle",
                                             "UpdateBonusBody", "UpdateBonusCloseButton"});
  press("UpdateBonusCloseButton");
  layout.check("save notice, menu", {engine::Notice::kObjectName, "Logo", "Title", "PlayButton",
                                     "TrainButton", "SimulateButton", "soundButton", "ExtrasButton"});
}

INSTANTIATE_TEST_SUITE_P(Screens, StartMenuLayout, testing::ValuesIn(testing_support::kLayoutScreens),
                         testing_support::screenName);
}  // namespace
