// The real program, run headless from a script as a player would use it: the start menu, into
// the training menu and back, with screenshots of both visits to the start menu.

#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;
using testing_support::runProgram;

int count(const std::string& text, const std::string& fragment) {
  int n = 0;
  for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

TEST(ProgramRun, StartMenuIntoTrainingAndBack) {
  const fs::path folder = fs::path(BJT_TEST_OUTPUT_DIR) / "program_run";
  fs::remove_all(folder);
  const std::string moves =
      "click TrainButtonPress\n"
      "wait 1\n"
      "key escape\n"
      "wait 1\n";
  auto o = runProgram(folder, "shot start.png\n" + moves + "shot back.png\n");
  const bool noScreenshots = o.exitCode != 0 && o.err.find("cannot write screenshot") != std::string::npos;
  if (noScreenshots) o = runProgram(folder, moves);

  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err.find("script:"), std::string::npos) << o.err;
  // The start menu starts the rewarded-video service each time it opens.
  EXPECT_EQ(count(o.out, "ads-initialize"), 2) << o.out;
  EXPECT_EQ(o.out.find("quit"), std::string::npos) << o.out;
  if (noScreenshots) GTEST_SKIP() << "this backend cannot write screenshots";
  EXPECT_GT(fs::file_size(folder / "start.png"), 0u);
  EXPECT_GT(fs::file_size(folder / "back.png"), 0u);
}
}  // namespace
