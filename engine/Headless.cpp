/*
 * Runs the engine without a window and answers platform requests on the spot. The runner clears
 * the input, lets a caller feed it, advances its own monotonic clock and then runs the engine's
 * frame. The recording classes note each request before acting on it, and the scripted video calls
 * its listeners before the request returns. The text helpers keep logged values on one line.
 */
#include "engine/Headless.h"

#include <chrono>
#include <cmath>
#include <ostream>

namespace engine {

void HeadlessRunner::frame(Micros delta) {
  engine_.input.beginFrame();
  run(delta);
}

void HeadlessRunner::frameWith(const std::function<void(Input&)>& feed) {
  // Clearing comes before feeding; the other way round would wipe the presses just fed.
  engine_.input.beginFrame();
  feed(engine_.input);
  run(kFixedStepMicros);
}

void HeadlessRunner::run(Micros delta) {
  // The clock moves first, so code run within the frame already sees the new time.
  clock_.advance(delta);
  // The wall clock, not the monotonic one: this runner drives that.
  const auto begun = std::chrono::steady_clock::now();
  engine_.frame(delta);
  if (frameTimes)
    frameTimes->add(engine_.sceneManager.activeName(), std::chrono::duration_cast<std::chrono::microseconds>(
                                                           std::chrono::steady_clock::now() - begun)
                                                           .count());
}

void HeadlessRunner::frames(int count) {
  // A quit asked during a frame lets that frame finish and stops the ones after it.
  for (int i = 0; i < count && !engine_.quitRequested(); ++i) frame();
}

void HeadlessRunner::seconds(double s) {
  // With steps of 20000 microseconds, 0.05 s is 2.5 steps and gives 3 frames. The small
  // subtraction keeps a whole number of steps, blurred upwards by floating point, from gaining an
  // extra frame.
  frames(static_cast<int>(std::ceil(s * 1e6 / static_cast<double>(kFixedStepMicros) - 1e-9)));
}

void RecordingAudio::playOneShot(const AudioClip& clip, float volume) {
  // Names and volumes are pushed in pairs, so one index fits both lists.
  played.push_back(clip.name);
  volumes.push_back(volume);
}

namespace {
void appendHex(std::string& out, unsigned char c) {
  const char* digits = "0123456789abcdef";
  out += "\\x";
  out += digits[c >> 4];
  out += digits[c & 15];
}
}  // namespace

std::string oneLine(std::string_view text) {
  std::string out;
  for (char c : text) {
    // As a signed char, a byte from 0x80 up could be negative and count as a control byte.
    // Unsigned, it passes through unchanged, which keeps UTF-8 text intact.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else if (c == '\\')
      out += "\\\\";
    else if (byte < 0x20 || byte == 0x7f)
      appendHex(out, byte);
    else
      out += c;
  }
  return out;
}

// The limit counts escaped characters, without the outer quotes. With limit 5, "abcde" stays whole
// while "abcdef" becomes 'ab...'.
std::string quoted(std::string_view text, std::size_t limit) {
  // Escaped piece by piece, and no further than the limit: the text may be megabytes long.
  std::vector<std::size_t> ends;
  std::string shown;
  for (std::size_t i = 0; i < text.size() && shown.size() <= limit; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\'' || byte == '\\')
      shown += {'\\', text[i]};
    else if (byte < 0x20 || byte >= 0x7f)
      appendHex(shown, byte);
    else
      shown += text[i];
    // Remembers where each escaped piece ends, so the cut never splits something like \x1b.
    ends.push_back(shown.size());
  }
  if (shown.size() > limit || ends.size() < text.size()) {
    // Cut at a whole piece, leaving room for the mark.
    while (!ends.empty() && ends.back() + 3 > limit) ends.pop_back();
    shown.resize(ends.empty() ? 0 : ends.back());
    shown += "...";
  }
  return "'" + shown + "'";
}

void RecordingShell::record(const std::string& line) {
  calls.push_back(line);
  // Flushed line by line, so the output is in step with the run.
  if (echo_) *echo_ << line << std::endl;
}
void RecordingShell::openUrl(const std::string& url) { record("open-url " + url); }
void RecordingShell::share(const std::string& subject, const std::string& text, const std::string& title) {
  record("share subject=\"" + oneLine(subject) + "\" text=\"" + oneLine(text) + "\" title=\"" +
         oneLine(title) + "\"");
}
void RecordingShell::quit() {
  record("quit");
  if (engine_) engine_->requestQuit();
}

void ScriptedRewardedVideo::record(const std::string& line) {
  calls.push_back(line);
  if (echo_) *echo_ << line << std::endl;
}

void ScriptedRewardedVideo::initialize(const std::string& id, bool test, InitListener listener) {
  appId = id;
  testMode = test;
  record("ads-initialize app=" + id + " test=" + (test ? "true" : "false"));
  // Set before the listener runs, so a listener that loads a placement straight away is accepted.
  initialized_ = initSucceeds;
  if (initSucceeds) {
    if (listener.initialized) listener.initialized();
  } else if (listener.failed) {
    listener.failed("initialisation failed");
  }
}

void ScriptedRewardedVideo::load(const std::string& placement, LoadListener listener) {
  record("ads-load " + placement);
  if (loadSucceeds && initialized_) {
    if (listener.loaded) listener.loaded(placement);
  } else if (listener.failed) {
    listener.failed(placement, initialized_ ? "no fill" : "not initialised");
  }
}

// Does not depend on initialisation or an earlier load; the two show settings alone decide the
// outcome.
void ScriptedRewardedVideo::show(const std::string& placement, ShowListener listener) {
  record("ads-show " + placement);
  if (showFails) {
    if (listener.failed) listener.failed(placement, "show failed");
    return;
  }
  if (listener.started) listener.started(placement);
  if (listener.completed) listener.completed(placement, showResult);
}

}  // namespace engine
