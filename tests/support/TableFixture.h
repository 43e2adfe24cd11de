#pragma once
// The table scene on a headless engine: the app's controllers and pictures, a small start
// scene holding the app-wide state object, then ScenePlayMode loaded and past its first frame.
// Shoes are stacked by hand, and time moves only through the engine's clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "core/AppController.h"
#include "core/cards/CardId.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "support/AppStart.h"
#include "support/EngineFixture.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

namespace testing_support {

/// A card of deck `deck` by rank ('2'..'9', 'T', 'J', 'Q', 'K', 'A') and suit 0..3.
inline CardId card(char rank, int suit = 0, int deck = 0) {
  const std::string ranks = "23456789TJQKA";
  return deck * 100 + suit * 13 + static_cast<int>(ranks.find(rank));
}

/// Cards of deck 0 from a string of ranks ("AT9"), each in the next suit, so all differ.
inline std::vector<CardId> cards(const std::string& ranks) {
  std::vector<CardId> out;
  for (std::size_t i = 0; i < ranks.size(); ++i)
    out.push_back(card(ranks[i], static_cast<int>(i % 4), static_cast<int>(i / 4)));
  return out;
}

class TableFixture : public EngineFixture {
 protected:
  /// Nothing a test does may reach the real disk.
  TableFixture() : TableFixture(readOnlyFiles()) {}
  /// The app saves to and loads from `files`, its data directory "/appdata".
  explicit TableFixture(std::shared_ptr<engine::FileSystem> files) {
    AppController::resetForNewRun();
    engine->platformServices.files = std::move(files);
    engine->platformServices.info.dataDirectory = "/appdata";
    startApp();
  }
  ~TableFixture() override {
    run.reset();
    engine.reset();
    AppController::resetForNewRun();
  }

  static std::shared_ptr<engine::FileSystem> readOnlyFiles() {
    auto files = std::make_shared<engine::RootedFileSystem>("/nonexistent-bjt-table-tests");
    files->readOnly = true;
    return files;
  }

  /// The app's controllers, pictures and scenes on the engine, and a start scene holding the
  /// app-wide state object and the sound service.
  void startApp() { EXPECT_TRUE(startAppWithStateAndSound(*engine)); }

  /// Ends this engine and starts another over the same files: the app's next run.
  void restart() {
    replaceEngine();
    AppController::resetForNewRun();
    startApp();
  }

  /// Opens the table in a play mode and runs its first frame. A first start's one-time gesture
  /// notice would cover the table; it shows only where a test keeps it.
  void openTable(int playMode = PlayModeNormal) {
    AppController::app->playModeSetting = playMode;
    if (!keepGestureNotice) AppController::app->showGestureFeature = false;
    ASSERT_TRUE(engine->sceneManager.loadNow(3));
    EXPECT_EQ(engine->sceneManager.problems(), std::vector<std::string>{});
    run->frame();
  }

  /// Opens a practice table and leaves its set-up pages as they are filled (the saved set-up):
  /// basic-strategy practice deals its first round, counting practice opens its first betting.
  void openPractice(int playMode) {
    openTable(playMode);
    menu().TabelCondNextBtnPress();
    if (playMode == PlayModeCCTraining) menu().CCTrainingSetupNextBtnPress();
    run->frame();
  }

  /// Opens normal play with no round under way and none to come: the table starts as if out of
  /// chips and then has its $1000 back, so a test drives the shoe, chips and hands by hand.
  void openQuietTable() {
    AppController::app->currentChipStack = 0;
    openTable();
    main().PlayerOutOfChips = main().PlayerStartedOutOfChips = false;
    main().OutOfChipsDisplay->setActive(false);
    main().bankroll = 1000;
    main().updateBankroll();
    AppController::app->currentChipStack = 1000;
  }

  /// The next openTable shows the gesture notice when the app asks for it.
  bool keepGestureNotice = false;

  ZT_MainController& main() { return *ZT_MainController::main; }
  ZT_ShoeController& shoe() { return *ZT_ShoeController::shoe; }
  ZT_ChipController& chips() { return *ZT_ChipController::chips; }
  ZT_PlayerController& player() { return *ZT_PlayerController::player; }
  ZT_MenuController& menu() { return *ZT_MenuController::menu; }
  PlayModeStats& stats() { return *AppController::app->playModeStats; }

  /// A built six-deck shoe whose next cards are `top`, in order (the cut card stays far back).
  void stackShoe(const std::vector<CardId>& top) {
    shoe().createDecks(6);
    auto& deck = shoe().deck;
    for (CardId c : top) std::erase(deck, c);
    deck.insert(deck.begin(), top.begin(), top.end());
  }

  /// Frames until every dealt card has landed (a few seconds at most).
  void landAll() {
    for (int i = 0; i < 500 && shoe().cardsInFlight() > 0; ++i) run->frame();
    ASSERT_EQ(shoe().cardsInFlight(), 0);
  }

  [[nodiscard]] static std::vector<std::string> namesOf(
      const std::vector<engine::Ref<engine::Object>>& objects) {
    std::vector<std::string> out;
    for (const auto& o : objects) out.push_back(o->name());
    return out;
  }
  [[nodiscard]] static std::vector<std::string> tagged(const std::string& tag) {
    return namesOf(engine::findWithTag(tag));
  }
  [[nodiscard]] static engine::Ref<engine::Object> named(const std::string& name) {
    return engine::find(name);
  }
};

}  // namespace testing_support
