/*
 * Presses start-menu buttons and the back key in a headless engine and checks the resulting
 * panels, scenes, sounds, platform calls and app flags. Loading the scene only builds the menu;
 * the next frame runs its first step, which reads the launch count and the update flag, so tests
 * that need special values set them between those two actions. Sounds and platform calls pile up
 * in `audio->played` and `shell->calls`, and most expectations compare the whole list in order.
 * App state survives reopening the menu within a test.
 */
#include "core/StartMenuController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StartMenuFixture.h"
#include "engine/World.h"
#include "engine/ui/Button.h"

namespace {
using Strings = std::vector<std::string>;

// The About panel and the rate prompt are hidden by moving them away, the other panels by
// deactivating them, which is why the tests use both position checks and `activeSelf()`.
class StartMenuTest : public testing_support::StartMenuFixture {
 protected:
  /// Opens (or opens again) the start menu and runs its first frame step.
  void open() {
    openStartMenu();
    run->frame();
    // Later expectations then list only the sounds of the test's own presses. Shell calls are
    // kept, so tests that loop clear those themselves.
    audio->played.clear();
  }
  /// Presses a button by its object's name, failing the test when it cannot be pressed.
  void press(const std::string& name) { ASSERT_TRUE(step("press " + name)) << scriptMessages.str(); }
  // A failed assertion returns from this helper alone: the test is marked as failed, but its
  // remaining lines still run. The same holds for `press`.
  void backKey() { ASSERT_TRUE(step("key escape")); }

  // Shown means a local position of exactly zero; a closed panel is still active, only parked
  // elsewhere.
  [[nodiscard]] bool aboutShown() const {
    return menu().AboutDisplay->localPosition == engine::Vec3{0, 0, 0};
  }
  [[nodiscard]] bool rateShown() const {
    return menu().RateGameDisplay->localPosition == engine::Vec3{0, 0, 0};
  }
  // Allows 0.01 on each axis, so float rounding in the world position does not fail a check for a
  // parking place.
  [[nodiscard]] static bool at(const engine::Ref<engine::Object>& o, engine::Vec3 world) {
    const engine::Vec3 p = o->position();
    return std::fabs(p.x - world.x) < 0.01f && std::fabs(p.y - world.y) < 0.01f &&
           std::fabs(p.z - world.z) < 0.01f;
  }
};

TEST_F(StartMenuTest, FirstFrameStepEntersStartMenuModeAndShowsTheMenu) {
  openStartMenu();
  // The mode and the loading panel start out wrong on purpose, so the expectations below can hold
  // only if the first frame step corrects them.
  app().GameMode = "PlayMode";
  menu().LoadingDisplay->setActive(true);
  run->frame();
  EXPECT_EQ(app().GameMode, "StartMenu");
  EXPECT_FALSE(menu().LoadingDisplay->activeSelf());
  EXPECT_EQ(menu().soundButton->picture, "sound_on");
  EXPECT_FALSE(menu().isRateGameOpen);
  EXPECT_FALSE(rateShown());
  EXPECT_FALSE(aboutShown());
  EXPECT_FALSE(menu().ExtrasDisplay->activeSelf());
  EXPECT_FALSE(menu().updateBonusDisplay->activeSelf());
  EXPECT_FALSE(menu().updateNotificationDisplay->activeSelf());
  EXPECT_TRUE(audio->played.empty());
}

TEST_F(StartMenuTest, RatePromptOpensForALaunchCountOfThreeAndOnlyOnceInARun) {
  // These counts must leave the flag false as well, otherwise the prompt would be used up before
  // the launch that should show it.
  for (int launches : {0, 2, 4}) {
    openStartMenu();
    app().appLaunches = launches;
    run->frame();
    EXPECT_FALSE(rateShown()) << launches;
    EXPECT_FALSE(app().hasDisplayedRateGame) << launches;
  }
  openStartMenu();
  app().appLaunches = 3;
  run->frame();
  EXPECT_TRUE(rateShown());
  EXPECT_TRUE(menu().isRateGameOpen);
  EXPECT_TRUE(app().hasDisplayedRateGame);
  EXPECT_FALSE(step("press PlayButton")) << "the prompt covers the menu";

  // The flag set by the first showing outlives the scene, so the reopened menu keeps the prompt
  // closed.
  open();
  EXPECT_FALSE(rateShown());
  EXPECT_FALSE(menu().isRateGameOpen);
}

TEST_F(StartMenuTest, BackKeyClosesTheRatePromptWithAClickThenQuits) {
  openStartMenu();
  app().appLaunches = 3;
  run->frame();
  backKey();
  EXPECT_FALSE(menu().isRateGameOpen);
  EXPECT_TRUE(at(menu().RateGameDisplay, {-1000, -1000, 0}));
  // Nothing was cleared after opening, so this single entry also proves that showing the prompt is
  // silent.
  EXPECT_EQ(audio->played, Strings{"button"});
  EXPECT_TRUE(shell->calls.empty());
  // With the prompt gone, the same key now falls through to quitting.
  backKey();
  EXPECT_EQ(shell->calls, Strings{"quit"});
}

TEST_F(StartMenuTest, RatePromptButtons) {
  struct Case {
    const char* button;
    Strings urls, sounds;
  };
  for (const Case& c :
       {Case{"RateNowButton", {"open-url market://details?id=com.trelvana.blackjack"}, {"button"}},
        Case{"NoThanksButton", {}, {"switch"}}}) {
    openStartMenu();
    // The previous pass set this flag; without the reset the prompt would not open for the second
    // button.
    app().hasDisplayedRateGame = false;
    app().appLaunches = 3;
    run->frame();
    shell->calls.clear();
    audio->played.clear();
    press(c.button);
    EXPECT_EQ(shell->calls, c.urls) << c.button;
    EXPECT_EQ(audio->played, c.sounds) << c.button;
    EXPECT_FALSE(menu().isRateGameOpen) << c.button;
    EXPECT_TRUE(at(menu().RateGameDisplay, {-1000, -1000, 0})) << c.button;
    // A covered button cannot be pressed, so this succeeds only if the prompt really has left the
    // menu free.
    press("PlayButton");
  }
}

TEST_F(StartMenuTest, AboutOpenedFromExtrasClosesExtrasAndTheBackKeyLeavesNoPanelOpen) {
  open();
  press("ExtrasButton");
  EXPECT_TRUE(menu().ExtrasDisplay->activeSelf());
  press("ExtrasAboutButton");
  EXPECT_FALSE(menu().ExtrasDisplay->activeSelf());
  EXPECT_TRUE(menu().isAboutOpen);
  EXPECT_TRUE(aboutShown());
  EXPECT_EQ(audio->played, (Strings{"switch", "button"}));
  EXPECT_FALSE(step("press TrainButton")) << "About covers the menu";

  // Opening About already closed Extras, so one back key returns to the bare menu and the next one
  // quits.
  backKey();
  EXPECT_FALSE(menu().isAboutOpen);
  EXPECT_TRUE(at(menu().AboutDisplay, {-800, -800, 0}));
  EXPECT_FALSE(menu().ExtrasDisplay->activeSelf());
  EXPECT_EQ(audio->played, (Strings{"switch", "button", "button"}));
  EXPECT_TRUE(shell->calls.empty());
  backKey();
  EXPECT_EQ(shell->calls, Strings{"quit"});
}

TEST_F(StartMenuTest, AboutCloseButtonAndExtrasCloseButton) {
  open();
  press("ExtrasButton");
  press("ExtrasCloseButton");
  EXPECT_FALSE(menu().ExtrasDisplay->activeSelf());
  press("ExtrasButton");
  press("ExtrasAboutButton");
  press("AboutCloseButton");
  EXPECT_FALSE(menu().isAboutOpen);
  EXPECT_TRUE(at(menu().AboutDisplay, {-800, -800, 0}));
  // In order: Extras opened, closed and opened again, each a "switch", then About opened and
  // closed, each a "button".
  EXPECT_EQ(audio->played, (Strings{"switch", "switch", "switch", "button", "button"}));
  press("TrainButton");
}

// Unlike About and the rate prompt, these panels do not take the back key: it quits at once and
// without a click.
TEST_F(StartMenuTest, BackKeyQuitsWhenOnlyExtrasOrAnUpdatePanelIsOpen) {
  for (const char* panel : {"ExtrasDisplay", "updateBonusDisplay", "updateNotificationDisplay"}) {
    open();
    // The quit of the previous pass is still recorded and would make the list two entries long.
    shell->calls.clear();
    // Activating the panel directly, not through its button, keeps the sound list empty for the
    // check below.
    engine::world().findAny(panel)->setActive(true);
    backKey();
    EXPECT_EQ(shell->calls, Strings{"quit"}) << panel;
    EXPECT_TRUE(audio->played.empty()) << panel;
  }
}

TEST_F(StartMenuTest, QuitButtonInExtrasQuits) {
  open();
  press("ExtrasButton");
  press("ExtrasQuitButton");
  EXPECT_EQ(shell->calls, Strings{"quit"});
}

TEST_F(StartMenuTest, SoundSwitchSilencesEverythingAndShowsItsState) {
  open();
  press("soundButton");
  EXPECT_FALSE(app().startMenuSound);
  EXPECT_EQ(menu().soundButton->picture, "sound_off");
  press("ExtrasButton");
  press("ExtrasAboutButton");
  press("AboutCloseButton");
  // Covers four presses, the switch itself included; with sound on, the last three would have been
  // recorded.
  EXPECT_TRUE(audio->played.empty());

  open();  // the switch keeps its state for the run
  EXPECT_EQ(menu().soundButton->picture, "sound_off");
  press("soundButton");
  EXPECT_TRUE(app().startMenuSound);
  EXPECT_EQ(menu().soundButton->picture, "sound_on");
  EXPECT_TRUE(audio->played.empty()) << "the switch itself makes no sound";
  press("ExtrasButton");
  EXPECT_EQ(audio->played, Strings{"switch"});
}

TEST_F(StartMenuTest, SceneButtonsShowLoadingHandTheirValueOverAndOpenTheirScene) {
  struct Case {
    const char* button;
    int scene;
  };
  for (const Case& c : {Case{"PlayButton", 3}, Case{"TrainButton", 1}, Case{"SimulateButton", 2}}) {
    open();
    // Both values differ from what the Play and Train buttons write, so a missing write and an
    // unwanted one are both noticed.
    app().playModeSetting = PlayModeBSTraining;
    app().trainingMenuToDisplay = "cardcounting";
    // The panel goes up in the press itself, before the load at the end of the frame.
    bool loadingShownBeforeTheLoad = false;
    menu().LoadingDisplay->setActive(false);
    // By the time `press` returns the scene has changed and the menu is gone, so the panel has to
    // be read from a listener during the press. The captured local lives until the end of this
    // pass, which covers that call.
    engine::world().find(c.button)->get<engine::Button>()->onClick([this, &loadingShownBeforeTheLoad] {
      loadingShownBeforeTheLoad = menu().LoadingDisplay->activeSelf();
    });
    press(c.button);
    EXPECT_TRUE(loadingShownBeforeTheLoad) << c.button;
    EXPECT_EQ(sceneIndex(), c.scene) << c.button;
    EXPECT_EQ(audio->played, Strings{"button"}) << c.button;
    // Only Play (scene 3) resets the mode to normal, and only Train (scene 1) changes the menu to
    // "types"; Simulate leaves both as they were.
    EXPECT_EQ(app().playModeSetting, c.scene == 3 ? PlayModeNormal : PlayModeBSTraining) << c.button;
    EXPECT_EQ(app().trainingMenuToDisplay, c.scene == 1 ? "types" : "cardcounting") << c.button;
  }
}

TEST_F(StartMenuTest, ShareSendsTheRecommendationThroughTheShareSheetThenClicks) {
  open();
  EXPECT_EQ(menu().shareResultsString,
            "Check out Blackjack "
            "Trelvana!\n\nhttps://play.google.com/store/apps/details?id=com.trelvana.blackjack");
  press("ExtrasButton");
  // Drops the "switch" of opening Extras, leaving only the sound of sharing.
  audio->played.clear();
  press("ExtrasShareButton");
  // The recorded call spells each line break as a backslash and an n, while `shareResultsString`
  // above holds real line breaks.
  EXPECT_EQ(shell->calls, Strings{"share subject=\"Blackjack Trelvana\" text=\"Check out Blackjack "
                                  "Trelvana!\\n\\nhttps://play.google.com/store/apps/"
                                  "details?id=com.trelvana.blackjack\" title=\"Share Via\""});
  EXPECT_EQ(audio->played, Strings{"button"});
}

TEST_F(StartMenuTest, SupportMailAndPrivacyLinksOpenSilently) {
  open();
  press("ExtrasButton");
  press("ExtrasAboutButton");
  // Opening the two panels made sounds; after this, an empty list means the link buttons
  // themselves are silent.
  audio->played.clear();
  press("EmailButton");
  press("PrivacyPolicyButton");
  EXPECT_EQ(shell->calls,
            (Strings{"open-url mailto:support@trelvana.com?subject=Blackjack%20Trelvana%20Reporting",
                     "open-url https://www.trelvana.com/blackjack/privacy-policy"}));
  EXPECT_TRUE(audio->played.empty());
}

TEST_F(StartMenuTest, UpdateBonusPanelShowsOnceAfterAMigration) {
  openStartMenu();
  // Must be set before the first frame step, which shows the panel and clears the flag. That
  // clearing is what keeps the panel down when the menu is reopened below.
  app().showUpdateBonusDisplay = true;
  run->frame();
  EXPECT_TRUE(menu().updateBonusDisplay->activeSelf());
  EXPECT_FALSE(app().showUpdateBonusDisplay);
  audio->played.clear();
  press("UpdateBonusCloseButton");
  EXPECT_FALSE(menu().updateBonusDisplay->activeSelf());
  EXPECT_EQ(audio->played, Strings{"switch"});

  open();
  EXPECT_FALSE(menu().updateBonusDisplay->activeSelf());
}

TEST_F(StartMenuTest, UpdateNotificationOnlyCloses) {
  open();
  menu().updateNotificationDisplay->setActive(true);
  press("UpdateNotificationCloseButton");
  EXPECT_FALSE(menu().updateNotificationDisplay->activeSelf());
  EXPECT_EQ(audio->played, Strings{"switch"});
}

TEST_F(StartMenuTest, NotificationShowsItsTextForFourSeconds) {
  open();
  (void)menu().showNotification("Chips added");
  EXPECT_TRUE(menu().NotificationDisplay->activeSelf());
  EXPECT_EQ(menu().NotificationBodyText->text, "Chips added");
  // The two waits end at 3.98 and 4.02 seconds, one just before the four-second limit and one just
  // after it.
  run->seconds(3.98);
  EXPECT_TRUE(menu().NotificationDisplay->activeSelf());
  run->seconds(0.04);
  EXPECT_FALSE(menu().NotificationDisplay->activeSelf());
}
}  // namespace
