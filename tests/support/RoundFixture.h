#pragma once
// Whole rounds at the table as a player plays them: the app saves into a temporary folder, the
// player presses the scene's buttons (each once it can be pressed, as a script would), and the
// clips played, the bankroll and the saved file can be read back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/SaveFileCodec.h"
#include "engine/Script.h"
#include "engine/ui/Button.h"
#include "support/TableFixture.h"
#include "support/TempFolder.h"

namespace testing_support {

inline const std::string kTableSaveFile = "/appdata/bj_trelvana_data_v1.dat";

/// The folder that the app's files live in, removed with the test.
struct SaveFolder : TempFolder {
  SaveFolder() : TempFolder("bjt-round") {}
};

// The folder is a base so that it exists before the table's app first loads from it.
class RoundFixture : private SaveFolder, public TableFixture {
 protected:
  RoundFixture() : TableFixture(files) {}
  ~RoundFixture() override {
    run.reset();
    engine.reset();
  }

  /// Opens normal play on a chip stack (none: the one loaded) and waits for the first betting;
  /// `beforeSession` runs in the 0.25 s before the session starts.
  void openForBetting(std::optional<float> chipStack = 1000.0f,
                      const std::function<void()>& beforeSession = {}) {
    if (chipStack) AppController::app->currentChipStack = *chipStack;
    openTable();
    if (beforeSession) beforeSession();
    untilBetting();
  }

  /// Frames until betting is open and its chip buttons are up.
  void untilBetting() {
    until([this] { return main().playerBetting && chips().betDisplay->activeSelf(); }, "betting opens");
  }

  /// Bets one $25 chip on the selected spot and waits until the deal button can be pressed.
  void betAndDeal(const std::vector<int>& seats = {2}) {
    for (int seat : seats) {
      if (main().BetPosSelected != seat) press("selectBetCircle " + std::to_string(seat));
      press("chipButtonPress 25");
    }
    until([this] { return pressable("betsReadyBtnPress"); }, "the bets land");
    press("betsReadyBtnPress");
  }

  /// Frames until `done` holds (at most a minute of game time); fails the test otherwise.
  void until(const std::function<bool()>& done, const std::string& what) {
    for (int i = 0; i < 3000 && !done(); ++i) run->frame();
    ASSERT_TRUE(done()) << "never: " << what;
  }

  /// The first active button bound to `handler` (with `argument`, if any).
  [[nodiscard]] engine::Object* buttonFor(const std::string& handler, std::optional<int> argument = {}) {
    for (const auto& o : engine->world.objects()) {
      if (!o->alive() || o->isTemplate() || !o->activeInHierarchy()) continue;
      const auto* b = o->get<engine::Button>();
      if (!b) continue;
      for (const auto& spec : b->bindings)
        if (spec.name == handler && spec.argument == argument) return o.get();
    }
    return nullptr;
  }
  /// Whether a press would reach that button now.
  [[nodiscard]] bool pressable(const std::string& handler, std::optional<int> argument = {}) {
    engine::Object* b = buttonFor(handler, argument);
    return b && engine->events.wouldPress(engine->world, *b);
  }

  /// Waits until the button can be pressed, then presses it as a finger would ("HitBtnPress",
  /// "chipButtonPress 25").
  void press(const std::string& move) {
    std::istringstream words(move);
    std::string handler;
    words >> handler;
    std::optional<int> argument;
    if (int n; words >> n) argument = n;
    until([&] { return pressable(handler, argument); }, move + " can be pressed");
    std::ostringstream messages;
    engine::ScriptRunner script(*engine, *run, nullptr, messages);
    ASSERT_TRUE(script.step("click " + move)) << messages.str();
  }

  /// Waits until the round is over: the next betting is open (its rebet landed) or play halted.
  void untilNextBetting() {
    until(
        [this] {
          return main().PlayerOutOfChips || (main().playerBetting && chips().betDisplay->activeSelf());
        },
        "the next betting");
  }

  /// The clips played from `from` on, without the cards' and chips' own clicks.
  [[nodiscard]] std::vector<std::string> clipsSince(std::size_t from) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < audio->played.size(); ++i)
      if (audio->played[i] != "card" && audio->played[i] != "chip") out.push_back(audio->played[i]);
    return out;
  }

  /// The record in the save file; fails the test when there is none or it is unreadable.
  [[nodiscard]] AppStats saved() {
    if (!files->fileExists(kTableSaveFile)) {
      ADD_FAILURE() << "no save file";
      return {};
    }
    SaveFileCodec::Decoded d = SaveFileCodec::decode(files->readFile(kTableSaveFile));
    EXPECT_TRUE(d) << d.failure;
    return d.stats.value_or(AppStats{});
  }

  /// Moves the cut card to index `k` of the shoe, with its cut point just behind it.
  void placeCutCard(std::size_t k) {
    auto& deck = shoe().deck;
    std::erase(deck, CutCardId);
    deck.insert(deck.begin() + static_cast<std::ptrdiff_t>(k), CutCardId);
    shoe().cardsLeftBeforeShuffle = static_cast<int>(deck.size() - k) - 2;
  }
};

}  // namespace testing_support
