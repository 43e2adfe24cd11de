/*
 * Sends each log line to standard error and to every live capture. One mutex guards the echo flag,
 * the list of captures and the lines they hold, so a line reaches all captures before another can
 * come between. Captures enrol themselves on construction and leave on destruction.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {
// Created on first use, so logging works even from another file's static initialisers.
std::mutex& mutex() {
  static std::mutex m;
  return m;
}
std::vector<Capture*>& captures() {
  static std::vector<Capture*> c;
  return c;
}
bool echo = true;
const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

void write(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex());
  // The length is passed along because a string view need not end in a null character.
  if (echo) std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
  for (Capture* c : captures()) c->add(level, text);
}
void info(std::string_view text) { write(LogLevel::Info, text); }
void warning(std::string_view text) { write(LogLevel::Warning, text); }
void error(std::string_view text) { write(LogLevel::Error, text); }

void setEcho(bool value) {
  std::lock_guard lock(mutex());
  echo = value;
}

Capture::Capture() {
  std::lock_guard lock(mutex());
  captures().push_back(this);
}
Capture::~Capture() {
  std::lock_guard lock(mutex());
  std::erase(captures(), this);
}
// Takes no lock: the writer already holds the mutex, and locking it again on the same thread could
// hang.
void Capture::add(LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); }

std::vector<LogLine> Capture::lines() const {
  std::lock_guard lock(mutex());
  // Returns a copy made under the lock, so later writes cannot disturb the caller's list.
  return lines_;
}
std::vector<std::string> Capture::texts(LogLevel level) const {
  std::lock_guard lock(mutex());
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (l.level == level) out.push_back(l.text);
  return out;
}
std::vector<std::string> Capture::texts() const {
  std::lock_guard lock(mutex());
  std::vector<std::string> out;
  for (const auto& l : lines_) out.push_back(l.text);
  return out;
}
bool Capture::contains(std::string_view fragment) const {
  std::lock_guard lock(mutex());
  // Each line is searched by itself; a fragment spanning two entries is not found.
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}
void Capture::clear() {
  std::lock_guard lock(mutex());
  lines_.clear();
}
}  // namespace engine::log
