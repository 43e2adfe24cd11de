// The real program, run headless from a script as a player would: from the training menu's
// card-counting page into the deck countdown (an auto run at "Insane" and a whole manual run,
// each with its last-card question), back to the page, into the keeping-count drill (rounds
// with both questions, a reset and a reload of its settings) and back to the page again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/App.h"
#include "support/ProgramRun.h"

namespace {
namespace fs = std::filesystem;
using testing_support::runProgram;
using testing_support::savedStats;

// The drills open from the training menu; until its launch buttons exist there is nothing to run.
std::string missingLaunchButton() {
  const std::string menu =
      testing_support::readText(fs::path(app::defaultScenesDirectory()) / "SceneTrainingMenu.xml");
  for (const char* handler : {"StartCountingPress", "DeckCountdownDrillPress", "CountingDrillPress"})
    if (menu.find(std::string("onClick=\"") + handler + "\"") == std::string::npos) return handler;
  return {};
}

const char* kToCountingPage =
    "click TrainButtonPress\n"
    "wait 1\n"
    "click StartCountingPress\n"
    "wait 0.5\n";

std::string deckCountdownScript() {
  std::string s = kToCountingPage;
  s += "click DeckCountdownDrillPress\nwait 1\n";
  // Auto at "Insane": 3-2-1, 51 throws 0.375 s apart, then the face-down card and the question.
  s += "click SettingsBtnPress 5\nclick SettingsBtnPress 5\nclick SettingsBtnPress 5\n";
  s += "click settingsDoneBtnPress\nwait 25\nclick lastCardBtnPress 2\nwait 2\n";
  // Manual, two cards a throw: every press throws until the face-down card.
  s += "click settingsBtnPress\nwait 0.6\nclick SettingsBtnPress 1\nclick SettingsBtnPress 7\n";
  s += "click settingsDoneBtnPress\nwait 0.2\n";
  for (int press = 0; press < 27; ++press) s += "click nextCardBtnPress\nwait 0.7\n";
  s += "click lastCardBtnPress 0\nwait 2\n";
  s += "click backBtnPress\nwait 1\n";
  // Back on the card-counting page: its launch buttons are there to press.
  s += "click DeckCountdownDrillPress\nwait 1\nclick backBtnPress\nwait 1\n";
  return s;
}

// A round at the default settings: four hands, a card each 0.75 s, 2 s face up, the question 1 s
// after the cards turn down.
std::string keepingCountScript(int rightRunningCountButton) {
  std::string s = kToCountingPage;
  s += "click CountingDrillPress\nwait 1\n";
  s += "click settingsBtnPress 1\n";  // dealer speed "Fast", saved when the drill starts
  s += "click settingsBtnPress 0\nclick settingsBtnPress 1\n";
  s += "click startBtnPress\nwait 0.5\nclick dealBtnPress\nwait 11\n";
  if (rightRunningCountButton < 0) return s;
  s += "click RCBtnPress " + std::to_string(rightRunningCountButton) + "\nwait 0.5\n";
  // Right or wrong, the reset button can be pressed 3 s after the true-count answer.
  s += "click TCBtnPress 0\nwait 3\nclick resetBtnPress\nwait 1.5\n";
  s += "click dealBtnPress\nwait 11\nclick RCBtnPress 3\nwait 1\n";
  s += "click settingsBtnPress\nwait 1\nclick startBtnPress\nwait 0.5\n";
  s += "click backBtnPress\nwait 1\n";
  s += "click CountingDrillPress\nwait 1\nclick backBtnPress\nwait 1\n";
  return s;
}

TEST(CountingDrillsRun, BothDrillsRunFromTheCardCountingPageAndReturnToIt) {
  if (const std::string handler = missingLaunchButton(); !handler.empty())
    GTEST_SKIP() << "scenes/SceneTrainingMenu.xml binds no button to " << handler;
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "counting_drills_run";
  fs::remove_all(folder);
  auto o = runProgram(folder / "countdown", deckCountdownScript());
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("script:"), std::string::npos) << o.err;

  // The seed deals the same first round each time: the running-count button that opens the
  // true-count question is the right one.
  int right = -1;
  for (int button = 0; button < 7 && right < 0; ++button) {
    const std::string probe = keepingCountScript(-1) + "click RCBtnPress " + std::to_string(button) +
                              "\nwait 0.5\nclick TCBtnPress 0\n";
    if (runProgram(folder / "probe", probe).exitCode == 0) right = button;
  }
  ASSERT_GE(right, 0) << "no running-count answer led on to the true count";
  o = runProgram(folder / "keeping", keepingCountScript(right));
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("script:"), std::string::npos) << o.err;
  EXPECT_EQ(savedStats(folder / "keeping").KeepingCount_speed, 4);
}

}  // namespace
