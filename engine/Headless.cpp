#include "engine/Headless.h"

#include <cmath>
#include <ostream>

namespace engine {

void HeadlessRunner::frame(Micros delta) {
  engine_.input.beginFrame();
  clock_.advance(delta);
  engine_.frame(delta);
}

void HeadlessRunner::frameWith(const std::function<void(Input&)>& feed) {
  engine_.input.beginFrame();
  feed(engine_.input);
  clock_.advance(kFixedStepMicros);
  engine_.frame(kFixedStepMicros);
}

void HeadlessRunner::frames(int count) {
  for (int i = 0; i < count && !engine_.quitRequested(); ++i) frame();
}

void HeadlessRunner::seconds(double s) {
  frames(static_cast<int>(std::ceil(s * 1e6 / static_cast<double>(kFixedStepMicros) - 1e-9)));
}

void RecordingAudio::playOneShot(const AudioClip& clip, float volume) {
  played.push_back(clip.name);
  volumes.push_back(volume);
}

std::string oneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return out;
}

void RecordingShell::record(const std::string& line) {
  calls.push_back(line);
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
