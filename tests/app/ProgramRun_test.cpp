// The real program, run headless from a script as a player would use it: the start menu, into
// the training menu and back, with screenshots of both visits to the start menu. Then the
// program's edges: command lines and scripts it refuses, and a stop by signal mid-run.

#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/SaveFileCodec.h"
#include "engine/sdl/PngFile.h"

namespace {
namespace fs = std::filesystem;
using testing_support::runCommandLine;
using testing_support::runProgram;

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa". An empty fragment would match at each position and once more at the end.
int count(const std::string& text, const std::string& fragment) {
  int n = 0;
  for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

TEST(ProgramRun, StartMenuIntoTrainingAndBack) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "program_run";
  // Kept apart from the shot steps so that one screenshot is taken before the moves and the other
  // after them.
  const std::string moves =
      "click TrainButtonPress\n"
      "wait 1\n"
      "key escape\n"
      "wait 1\n";
  bool shotsTaken = false;
  auto o = testing_support::runProgramWithShots(folder, "shot start.png\n" + moves + "shot back.png\n",
                                                shotsTaken);

  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("script:"), std::string::npos) << o.err;
  // The start menu starts the rewarded-video service each time it opens.
  EXPECT_EQ(count(o.out, "ads-initialize"), 2) << o.out;
  // Escape in the training menu has to lead back to the start menu, not end the program.
  EXPECT_EQ(o.out.find("quit"), std::string::npos) << o.out;
  // The skip comes last so that the checks above still count where no screenshot can be written.
  if (!shotsTaken) GTEST_SKIP() << "this backend cannot write screenshots";
  EXPECT_GT(fs::file_size(folder / "start.png"), 0u);
  EXPECT_GT(fs::file_size(folder / "back.png"), 0u);
}

// The message is matched from the start of a line and may stop early. One text ending in "not "
// therefore serves several cases, whatever value the program quotes after it.
struct CommandLineCase {
  const char* arguments;
  int exitCode;
  const char* message;  // the first line of what it prints on standard error
};

TEST(ProgramRun, CommandLinesItCannotFollowAreRefusedWithTheReason) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "program_command_lines";
  fs::remove_all(folder);
  fs::create_directories(folder / "steps");
  // Each unnamed stream closes at the end of its own statement, so the files are complete before
  // the program reads them.
  std::ofstream(folder / "script.txt") << "wait 1\n";
  std::ofstream(folder / "empty.txt") << "# nothing to do\n";
  std::ofstream(folder / "bad.txt") << "wait 1\nwait 1e9\n";
  // Comment lines only: at the size limit the script is read and found to hold no step.
  constexpr std::size_t kLimit = std::size_t{16} << 20;
  // 16 << 20 is 16777216 characters, all in one comment line. This file is exactly that long and
  // the next is one character longer, which pins the limit from both sides.
  std::ofstream(folder / "largest.txt") << std::string(kLimit, '#');
  std::ofstream(folder / "too_large.txt") << std::string(kLimit + 1, '#');
  const char* frames = "blackjack-trelvana: --frames takes a whole number of frames, 0 or more, not ";
  // The bound is 2^64 - 1, the largest 64-bit unsigned value; the last seed case is one above it.
  const char* seed = "blackjack-trelvana: --seed takes a whole number from 0 to 18446744073709551615, not ";
  // Cases with exit code 2 are refused from the command line alone. Those with 1 get as far as
  // reading the script, so they are given a data folder. /dev/zero never ends, so the size limit
  // has to hold while reading and cannot wait for the end of the input.
  const std::vector<CommandLineCase> cases = {
      {"--headless --frames abc", 2,
       "blackjack-trelvana: --frames takes a whole number of frames, 0 or more, not 'abc'"},
      {"--headless --frames ''", 2, frames},
      {"--headless --frames -5", 2, frames},
      {"--headless --frames 1e9", 2, frames},
      {"--headless --frames 99999999999", 2, frames},
      {"--headless --frames", 2, "blackjack-trelvana: --frames needs a whole number of frames, 0 or more"},
      {"--headless --seed x", 2, seed},
      {"--headless --seed -1", 2, seed},
      {"--headless --seed 18446744073709551616", 2, seed},
      {"--headless --data-dir ''", 2, "blackjack-trelvana: --data-dir takes a folder, not ''"},
      {"--headless --bogus", 2, "blackjack-trelvana: unknown option '--bogus'"},
      {"--script script.txt", 2, "blackjack-trelvana: --script plays only in a headless run: add --headless"},
      {"--headless --script steps", 2,
       "blackjack-trelvana: the script 'steps' is a folder, not a file of steps"},
      {"--headless --script missing.txt", 2, "blackjack-trelvana: cannot read the script 'missing.txt'"},
      {"--headless --data-dir data --script empty.txt", 1, "script: the script holds no step"},
      {"--headless --data-dir data --script bad.txt", 1,
       "script: line 2: wait takes seconds from 0 to 3600, not '1e9'"},
      {"--headless --data-dir data --script largest.txt", 1, "script: the script holds no step"},
      {"--headless --data-dir data --script too_large.txt", 1, "script: the script holds more than 16 MiB"},
      {"--headless --data-dir data --script /dev/zero", 1, "script: the script holds more than 16 MiB"},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    const auto o = runCommandLine(folder, c.arguments);
    EXPECT_EQ(o.exitCode, c.exitCode) << o.err;
    // Messages of the engine's log may come first; the refusal is one line of its own.
    EXPECT_NE(("\n" + o.err).find(std::string("\n") + c.message), std::string::npos) << o.err;
    // A refused command line is held to more: its message is the very first output on standard
    // error, the usage follows, and standard output stays empty.
    if (c.exitCode == 2) {
      // rfind with position 0 can only match at the very start, which makes it a test for a
      // prefix.
      EXPECT_EQ(o.err.rfind(c.message, 0), 0u) << "refused before anything starts: " << o.err;
      EXPECT_NE(o.err.find("usage: blackjack-trelvana"), std::string::npos);
      EXPECT_EQ(o.out, "");
    }
  }
}

TEST(ProgramRun, WithoutADisplayTheWindowSaysSoInOneLine) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "program_no_display";
  fs::remove_all(folder);
  // env -u takes these variables out of the child's environment, so the result is the same on a
  // machine that does have a display.
  const auto o =
      runCommandLine(folder, "--data-dir data", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(o.exitCode, 1);
  // The whole of standard error is compared, so even one extra log line would fail the test.
  EXPECT_EQ(o.err,
            "blackjack-trelvana: no window can open here: there is no display (DISPLAY is not set); run with "
            "--headless to play without one\n");
}

TEST(ProgramRun, TheWindowStopsAfterItsFramesAndLeavesItsScreenshot) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "program_window_frames";
  fs::remove_all(folder);
  // SDL's dummy driver, chosen by name, stands in for a display.
  const auto o = runCommandLine(folder, "--data-dir data --frames 30 --screenshot window.png --frame-times",
                                "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(o.exitCode, 0) << o.err;
  // The first shown frame is told at once, the frames at the end.
  EXPECT_EQ(o.out.rfind("first frame shown ", 0), 0u) << o.out;
  // The leading newline requires this report to begin a line of its own after the first-frame
  // line. The 30 is the number given to --frames.
  EXPECT_NE(o.out.find("\nframes of SceneStartMenu: 30, first "), std::string::npos) << o.out;
  const engine::sdl::RasterImage shot = engine::sdl::readPng((folder / "window.png").string());
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
}

TEST(ProgramRun, AScriptLineOfMegabytesOrControlBytesIsReportedInOneShortLine) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "program_flood";
  fs::remove_all(folder);
  std::string flood = "wait 0\npress " + std::string(10'000'000, 'x');
  for (int c = 0; c < 32; ++c) flood += static_cast<char>(c == '\n' ? 0 : c);
  const auto o = runProgram(folder, flood + "\n");
  EXPECT_EQ(o.exitCode, 1);
  const auto at = o.err.find("script: line 2: ");
  // Must stop the test on failure, since substr below throws when its start is npos. The printed
  // text is cut to 400 characters so that a flood does not fill the report.
  ASSERT_NE(at, std::string::npos) << o.err.substr(0, 400);
  // If no newline follows, the length becomes very large and substr simply takes the rest of the
  // text.
  const std::string line = o.err.substr(at, o.err.find('\n', at) - at);
  EXPECT_LE(line.size(), 140u) << line;
  // The dots before the closing quote show that the quoted step was shortened.
  EXPECT_NE(line.find("...'"), std::string::npos) << line;
  // Checks all of standard error, not just the script's line. Bytes from 0x80 up fail whether char
  // is signed or not: they are either negative or above 0x7e.
  for (char c : o.err) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << static_cast<int>(c);
}

// Each signal gets its own run in an emptied folder, so a save left by the first run cannot
// satisfy the wait for the second.
TEST(ProgramRun, AStopSignalEndsAHeadlessRunWithinASecondAndLeavesTheSaveWhole) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "program_signal";
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // At the table the play time is saved every 30 s of game time, so saves keep coming.
    std::ofstream(folder / "script.txt") << "click PlayButtonPress\nwait 3600\n";
    // The path must agree with the --data-dir given below, as the test learns from this file that
    // the program is playing and saving.
    const fs::path save = folder / "data" / "bj_trelvana_data_v1.dat";
    testing_support::StartedProgram program(
        folder, {"--headless", "--data-dir", "data", "--script", "script.txt", "--seed", "1"});
    ASSERT_TRUE(program.started());
    const auto begun = std::chrono::steady_clock::now();
    // Looks every 20 ms for up to a minute of real time, so a program that never saves fails the
    // test instead of hanging it.
    while (!fs::exists(save) && std::chrono::steady_clock::now() - begun < std::chrono::seconds(60))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(save)) << "no save within a minute";
    // Lets the run go on past its first save, so that the signal arrives while later saves are
    // being made.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto signalled = std::chrono::steady_clock::now();
    program.signal(signal);
    const auto o = program.wait();
    // Taken after wait returns, so it covers the whole time from sending the signal to the end of
    // the process.
    const auto took = std::chrono::steady_clock::now() - signalled;

    EXPECT_LT(took, std::chrono::seconds(1));
    // The shell's convention for a process ended by a signal: SIGTERM is 15 and gives 143, SIGINT
    // is 2 and gives 130.
    EXPECT_EQ(o.exitCode, 128 + signal) << o.err;
    EXPECT_NE(o.err.find("blackjack-trelvana: stopped by"), std::string::npos) << o.err;
    const std::string bytes = testing_support::readText(save);
    const SaveFileCodec::Decoded saved =
        SaveFileCodec::decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // Stops here when the save cannot be decoded, before its stats are dereferenced below.
    ASSERT_TRUE(saved) << saved.failure;
    // The first save comes after 30 s of play, so a smaller total would mean that the play time
    // did not reach the file.
    EXPECT_GE(saved.stats->playModeStats->totalSecondsPlayed, 30);
    EXPECT_FALSE(fs::exists(folder / "data" / "bj_trelvana_data_v1.dat.tmp"));
  }
}

}  // namespace
