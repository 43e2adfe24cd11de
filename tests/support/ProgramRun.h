#pragma once
// Runs the built program in a folder of its own: headless from a script with its own data folder
// and a fixed seed, or with a command line of the test's own, and gives back its exit code and
// what it printed and saved. A program can also be started in the background, to be stopped by a
// signal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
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

/// Runs the program in `folder` with `arguments` (shell words, quoted by the caller), after
/// `environment` (such as "env -u DISPLAY"); what it prints lands in out.txt and err.txt there.
inline ProgramOutcome runCommandLine(const std::filesystem::path& folder, const std::string& arguments,
                                     const std::string& environment = "") {
  std::filesystem::create_directories(folder);
  const std::string command = "cd '" + folder.string() + "' && " + environment + " '" BJT_PROGRAM_PATH "' " +
                              arguments + " >out.txt 2>err.txt";
  const int status = std::system(command.c_str());
  ProgramOutcome o;
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.out = readText(folder / "out.txt");
  o.err = readText(folder / "err.txt");
  return o;
}

/// Writes `script` to `folder`/script.txt and runs the program there on `folder`/data.
inline ProgramOutcome runProgram(const std::filesystem::path& folder, const std::string& script) {
  std::filesystem::create_directories(folder / "data");
  std::ofstream(folder / "script.txt") << script;
  return runCommandLine(folder, "--headless --data-dir data --script script.txt --seed 1");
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

/// Runs `script` in a fresh `folder`, or again without its `shot` steps where this backend
/// cannot write screenshots; `shotsTaken` tells which.
inline ProgramOutcome runProgramWithShots(const std::filesystem::path& folder, const std::string& script,
                                          bool& shotsTaken) {
  std::filesystem::remove_all(folder);
  ProgramOutcome o = runProgram(folder, script);
  shotsTaken = !couldNotWriteScreenshots(o);
  if (!shotsTaken) {
    std::filesystem::remove_all(folder);
    o = runProgram(folder, withoutShots(script));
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

/// A program running in the background in `folder` with `arguments` (one word each), printing
/// into out.txt and err.txt there; this program unless another is named. `changes` to the
/// environment are "NAME=value" to set and "NAME" to remove.
class StartedProgram {
 public:
  StartedProgram(const std::filesystem::path& folder, std::vector<std::string> arguments,
                 const std::vector<std::string>& changes = {}, const std::string& program = BJT_PROGRAM_PATH)
      : folder_(folder) {
    std::filesystem::create_directories(folder);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e, name = entry.substr(0, entry.find('='));
      bool changed = false;
      for (const std::string& c : changes) changed = changed || c.substr(0, c.find('=')) == name;
      if (!changed) environment.push_back(entry);
    }
    for (const std::string& c : changes)
      if (c.find('=') != std::string::npos) environment.push_back(c);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string dir = folder.string();
    pid_ = fork();
    if (pid_ == 0) {
      // Only calls that are safe between fork and exec.
      if (chdir(dir.c_str()) != 0) _exit(127);
      const int out = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
  }
  ~StartedProgram() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  [[nodiscard]] bool started() const { return pid_ > 0; }
  [[nodiscard]] pid_t pid() const { return pid_; }
  void signal(int number) const { kill(pid_, number); }
  /// Waits for the end, at most `limit` (then it is killed); the exit code (-1 when it did not
  /// exit by itself).
  ProgramOutcome wait(std::chrono::milliseconds limit = std::chrono::minutes(5)) {
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ended_ = true;
    ProgramOutcome o;
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = readText(folder_ / "out.txt");
    o.err = readText(folder_ / "err.txt");
    return o;
  }

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

}  // namespace testing_support
