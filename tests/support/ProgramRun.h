#pragma once
// Runs the built program headless from a script, in a folder of its own with its own data
// folder and a fixed seed, and gives back its exit code and what it printed and saved.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/SaveFileCodec.h"

namespace testing_support {

struct ProgramOutcome {
  int exitCode = -1;
  std::string out, err;
};

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Writes `script` to `folder`/script.txt and runs the program there on `folder`/data.
inline ProgramOutcome runProgram(const std::filesystem::path& folder, const std::string& script) {
  std::filesystem::create_directories(folder / "data");
  std::ofstream(folder / "script.txt") << script;
  const std::string command = "cd '" + folder.string() +
                              "' && '" BJT_PROGRAM_PATH
                              "' --headless --data-dir data --script script.txt --seed 1 >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  ProgramOutcome o;
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.out = readText(folder / "out.txt");
  o.err = readText(folder / "err.txt");
  return o;
}

/// True when the run stopped only because this backend cannot write screenshots.
inline bool couldNotWriteScreenshots(const ProgramOutcome& o) {
  return o.exitCode != 0 && o.err.find("cannot write screenshot") != std::string::npos;
}

/// The script without its `shot` steps.
inline std::string withoutShots(const std::string& script) {
  std::string out;
  for (std::size_t at = 0; at < script.size();) {
    const std::size_t end = std::min(script.find('\n', at), script.size());
    const std::string line = script.substr(at, end - at);
    if (line.rfind("shot ", 0) != 0) out += line + "\n";
    at = end + 1;
  }
  return out;
}

/// Runs the script made with screenshots in a fresh `folder`, or again without them where this
/// backend cannot write them; `shotsTaken` tells which.
inline ProgramOutcome runProgramWithShots(const std::filesystem::path& folder,
                                          const std::function<std::string(bool shots)>& script,
                                          bool& shotsTaken) {
  std::filesystem::remove_all(folder);
  ProgramOutcome o = runProgram(folder, script(true));
  shotsTaken = !couldNotWriteScreenshots(o);
  if (!shotsTaken) {
    std::filesystem::remove_all(folder);
    o = runProgram(folder, script(false));
  }
  return o;
}

/// The record the program saved in `folder`/data; fails the test when it is unreadable.
inline AppStats savedStats(const std::filesystem::path& folder) {
  std::ifstream in(folder / "data" / "bj_trelvana_data_v1.dat", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  SaveFileCodec::Decoded d = SaveFileCodec::decode(bytes);
  EXPECT_TRUE(d) << d.failure;
  return d.stats.value_or(AppStats{});
}

}  // namespace testing_support
