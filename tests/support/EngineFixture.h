#pragma once
// A headless engine for a test: frames of one fixed step, recording stand-ins for sound, the
// shell and rewarded videos, and the log captured (not echoed).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    engine::log::setEcho(false);
    engine::Platform p;
    p.audio = audio;
    p.shell = shell;
    p.ads = ads;
    engine = std::make_unique<engine::Engine>(std::move(p));
    run = std::make_unique<engine::HeadlessRunner>(*engine);
  }
  ~EngineFixture() override {
    run.reset();
    engine.reset();
    engine::random::clearScript();
  }

  /// Ends this engine and starts another with the same platform services (files, stand-ins).
  void replaceEngine() {
    engine::Platform services = engine->platformServices;
    run.reset();
    engine.reset();
    engine = std::make_unique<engine::Engine>(std::move(services));
    run = std::make_unique<engine::HeadlessRunner>(*engine);
  }

  /// Declares and loads a scene given as XML.
  bool loadSceneText(const std::string& xml, int index = 0) {
    engine->sceneManager.addText(index, "Scene" + std::to_string(index), xml);
    return engine->sceneManager.loadNow(index);
  }

  engine::log::Capture logs;
  std::shared_ptr<engine::RecordingAudio> audio = std::make_shared<engine::RecordingAudio>();
  std::shared_ptr<engine::RecordingShell> shell = std::make_shared<engine::RecordingShell>();
  std::shared_ptr<engine::ScriptedRewardedVideo> ads = std::make_shared<engine::ScriptedRewardedVideo>();
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::HeadlessRunner> run;
};

}  // namespace testing_support
