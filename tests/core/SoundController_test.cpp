/*
 * Checks when a request for a clip is heard and which clip it plays. Each test begins on an opened
 * start menu, asks the shared controller for clips by name and compares the names the audio side
 * recorded, in order. That record grows with every clip, so it is cleared after setup and wherever
 * a test needs a fresh count.
 */
#include "core/SoundController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StartMenuFixture.h"
#include "engine/World.h"

namespace {
using Strings = std::vector<std::string>;

const Strings kClipNames = {"card", "bust",    "chip",      "button",   "cardflip", "achievement", "win",
                            "lose", "shuffle", "blackjack", "standoff", "switch",   "pageturn"};

class SoundControllerTest : public testing_support::StartMenuFixture {
 protected:
  // One frame runs before clearing, so sounds and log lines from opening the menu don't count in
  // the tests.
  SoundControllerTest() {
    openStartMenu();
    run->frame();
    audio->played.clear();
    logs.clear();
  }
  static void play(const std::string& name) { SoundController::soundController->PlayClip(name); }
};

// The start menu switch silences everything when off. The table setting matters only when the mode
// is exactly "PlayMode": with it off, "playmode" and an absent mode are still heard.
TEST_F(SoundControllerTest, GateFollowsTheStartMenuSwitchAndTheTableSettingInPlayMode) {
  struct Case {
    bool startMenuSound, gameSound;
    std::optional<std::string> gameMode;
    bool heard;
  };
  const Case cases[] = {
      {false, true, "StartMenu", false}, {false, true, std::nullopt, false}, {false, true, "PlayMode", false},
      {false, false, "PlayMode", false}, {true, false, "PlayMode", false},   {true, false, "StartMenu", true},
      {true, false, std::nullopt, true}, {true, false, "playmode", true},    {true, true, "PlayMode", true},
      {true, true, "StartMenu", true},   {true, true, std::nullopt, true},
  };
  for (const Case& c : cases) {
    app().startMenuSound = c.startMenuSound;
    app().GameSound = c.gameSound;
    app().GameMode = c.gameMode;
    audio->played.clear();
    play("button");
    EXPECT_EQ(audio->played, c.heard ? Strings{"button"} : Strings{})
        << "startMenuSound " << c.startMenuSound << ", GameSound " << c.gameSound << ", GameMode "
        << c.gameMode.value_or("(absent)");
  }
}

TEST_F(SoundControllerTest, EachNamePlaysItsOwnClipOnceAtFullVolume) {
  for (const std::string& name : kClipNames) play(name);
  EXPECT_EQ(audio->played, kClipNames);
  EXPECT_EQ(audio->volumes, std::vector<float>(kClipNames.size(), 1.0f));
  // Field names and clip names differ: `metalClang` holds "blackjack".
  EXPECT_EQ(SoundController::soundController->metalClang->name, "blackjack");
  EXPECT_EQ(SoundController::soundController->PageTurn->name, "pageturn");
}

TEST_F(SoundControllerTest, NamesAreExactAndCaseSensitive) {
  for (const char* name :
       {"Card", "BUTTON", "cards", "butto", "", " card", "card ", "page turn", "metalClang"})
    play(name);
  EXPECT_TRUE(audio->played.empty());
  // An unknown name is ignored without a log line.
  EXPECT_TRUE(logs.texts().empty());
}

TEST_F(SoundControllerTest, OneShotsOverlap) {
  play("card");
  play("card");
  play("chip");
  EXPECT_EQ(audio->played, (Strings{"card", "card", "chip"}));
}

TEST_F(SoundControllerTest, OpeningTheStartMenuAgainKeepsTheFirstInstance) {
  SoundController* first = SoundController::soundController;
  openStartMenu();
  // The count below is taken after a frame, once the reopened menu has settled on one live
  // controller.
  run->frame();
  EXPECT_EQ(SoundController::soundController, first);
  int alive = 0;
  for (const auto& o : engine->world.objects())
    if (o->alive() && o->get<SoundController>()) ++alive;
  EXPECT_EQ(alive, 1);
  audio->played.clear();
  play("win");
  EXPECT_EQ(audio->played, Strings{"win"});
}

TEST_F(SoundControllerTest, KeepsPlayingInOtherScenes) {
  // Without a real scene change the rest would prove nothing, so these two stop the test.
  ASSERT_TRUE(step("press SimulateButton"));
  ASSERT_EQ(sceneIndex(), 2);
  audio->played.clear();
  play("shuffle");
  EXPECT_EQ(audio->played, Strings{"shuffle"});
}
}  // namespace
