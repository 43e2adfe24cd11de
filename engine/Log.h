#pragma once
// The engine's log: every diagnostic of the app is a line here, at one of three levels.
// Lines go to standard error and to any sinks a test or tool installs. Safe from any thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace log {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(LogLevel level, std::string_view text);

/// Lines are still written to standard error unless muted (tests mute it to keep output clean).
void setEcho(bool echo);

/// Records every line from now until the returned capture is destroyed.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  [[nodiscard]] std::vector<LogLine> lines() const;
  /// Texts of the lines at a level, in order.
  [[nodiscard]] std::vector<std::string> texts(LogLevel level) const;
  [[nodiscard]] std::vector<std::string> texts() const;
  [[nodiscard]] bool contains(std::string_view fragment) const;
  void clear();

 private:
  friend void write(LogLevel, std::string_view);
  void add(LogLevel level, std::string_view text);
  mutable std::vector<LogLine> lines_;
};
}  // namespace log
}  // namespace engine
