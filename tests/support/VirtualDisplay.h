#pragma once
// An X server of a test's own (Xvfb) on a display number it picks itself, for running the
// program in its real window, and X client commands (xdotool) run against it.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"

namespace testing_support {

class VirtualDisplay {
 public:
  /// A screen of `width` x `height` pixels.
  explicit VirtualDisplay(int width = 1280, int height = 720) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string writeEnd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string said;
    pollfd wanted{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline &&
           poll(&wanted, 1, 200) >= 0) {
      char buffer[16];
      if (!(wanted.revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      said.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (said.find('\n') != std::string::npos) display_ = ":" + said.substr(0, said.find('\n'));
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  /// ":N", or "" when no X server could start.
  [[nodiscard]] const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

/// Runs an X client command on the display; its output, and its exit status in `status`.
inline std::string onDisplay(const std::string& display, const std::string& command, int& status) {
  namespace fs = std::filesystem;
  const fs::path out = fs::temp_directory_path() / ("bjt-x-" + std::to_string(getpid()) + ".txt");
  status = std::system(("DISPLAY=" + display + " " + command + " >'" + out.string() + "' 2>&1").c_str());
  std::string text = readText(out);
  fs::remove(out);
  return text;
}

}  // namespace testing_support
