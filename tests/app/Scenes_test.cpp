// Every scene the app declares loads cleanly: each object a controller asks for exists, each
// handler a button or field names is published, each controller type is known.

#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "core/AppController.h"
#include "support/EngineFixture.h"

namespace {

class ScenesTest : public testing_support::EngineFixture {};

TEST_F(ScenesTest, EverySceneResolvesEveryNameAndHandler) {
  AppController::resetForNewRun();
  app::setUp(*engine, app::defaultScenesDirectory());
  const auto indexes = engine->sceneManager.buildIndexes();
  ASSERT_FALSE(indexes.empty());
  ASSERT_EQ(indexes.front(), 0) << "the start menu holds the app-wide objects every scene reads";
  for (int index : indexes) {
    ASSERT_TRUE(engine->sceneManager.loadNow(index)) << "scene " << index;
    run->frames(5);
  }
  std::string problems;
  for (const auto& p : engine->sceneManager.problems()) problems += p + "\n";
  EXPECT_TRUE(problems.empty()) << problems;
}
}  // namespace
