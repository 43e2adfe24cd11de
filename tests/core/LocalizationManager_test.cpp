/*
 * Checks the table of texts that LocalizationManager builds from the "lang" resource. The fixture
 * puts an in-memory resource into the platform services, and use() must be called before a table
 * is constructed, because the constructor reads both the system language and the resource. A
 * missing language or key is only logged and gives the empty text, while a missing or malformed
 * resource makes the constructor throw.
 */
#include "core/LocalizationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "support/EngineFixture.h"

namespace {
using Strings = std::vector<std::string>;

/// Text resources a test writes.
class TestResources : public engine::Resources {
 public:
  // A name not in `texts` gives nullopt, meaning no such resource; an entry holding "" is a
  // resource that exists but is empty. ABadResourceMakesTheCreationFail needs both.
  std::optional<std::string> text(const std::string& name) override {
    auto it = texts.find(name);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, std::string> texts;
};

// Indented: the blanks between elements are not children of a language.
const char* kTwoLanguages = R"(<?xml version="1.0"?>
<languages>
  <English>
    <string name="play">Play</string>
    <string name="quit">Quit</string>
    <string name="blank"></string>
    <string name="styled">Hit <b>or <i>stand</i></b>?</string>
  </English>
  <German>
    <string name="play">Spielen</string>
  </German>
</languages>)";

class LocalizationManagerTest : public testing_support::EngineFixture {
 protected:
  // `resources` is declared further down, yet it already points to an object here, since member
  // initialisers run before the constructor's body. The platform shares that object, so what use()
  // writes later is seen by the next table.
  LocalizationManagerTest() { engine->platformServices.resources = resources; }
  void use(const std::string& language, const std::string& lang) {
    engine->platformServices.info.systemLanguage = language;
    resources->texts["lang"] = lang;
  }
  std::shared_ptr<TestResources> resources = std::make_shared<TestResources>();
};

TEST_F(LocalizationManagerTest, TakesTheSystemLanguageElseEnglish) {
  struct Case {
    const char* system;
    const char* play;
  };
  // French is not in the resource and falls back to English; the check after the loop shows that
  // this fallback is not logged.
  for (const Case& c : {Case{"German", "Spielen"}, Case{"English", "Play"}, Case{"French", "Play"}}) {
    use(c.system, kTwoLanguages);
    const LocalizationManager table;
    EXPECT_EQ(table.getString("play"), c.play) << c.system;
  }
  EXPECT_TRUE(logs.texts().empty());
}

TEST_F(LocalizationManagerTest, ValuesAreTheTextOfEveryDescendantAndAnEmptyOneIsFound) {
  use("English", kTwoLanguages);
  const LocalizationManager table;
  // The pieces are joined in document order, with their blanks kept: "Hit ", "or ", "stand" and
  // "?".
  EXPECT_EQ(table.getString("styled"), "Hit or stand?");
  EXPECT_EQ(table.getString("blank"), "");
  EXPECT_TRUE(logs.texts().empty());
}

TEST_F(LocalizationManagerTest, AMissingKeyIsLoggedAndGivesTheEmptyText) {
  use("English", kTwoLanguages);
  const LocalizationManager table;
  // Keys are matched with their case: the table has "play" but not "Play".
  EXPECT_EQ(table.getString("Play"), "");
  EXPECT_EQ(logs.texts(engine::LogLevel::Error), Strings{"The specified string does not exist: Play"});
}

TEST_F(LocalizationManagerTest, WithNeitherLanguageTheTableIsEmptyAndEveryLookupIsLogged) {
  // Only the missing fallback, English, is reported, not French, which was asked for first. The
  // lookup then adds a line of its own.
  use("French", "<languages><German><string name='play'>Spielen</string></German></languages>");
  const LocalizationManager table;
  EXPECT_EQ(table.getString("play"), "");
  EXPECT_EQ(logs.texts(engine::LogLevel::Error), (Strings{"The specified language does not exist: English",
                                                          "The specified string does not exist: play"}));
}

TEST_F(LocalizationManagerTest, SetLanguageStartsFromAnEmptyTable) {
  use("English", kTwoLanguages);
  LocalizationManager table;
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_string(kTwoLanguages));
  table.setLanguage(xml, "German");
  EXPECT_EQ(table.getString("play"), "Spielen");
  // "quit" exists in English only, so finding it here would mean that the first table had not been
  // cleared.
  EXPECT_EQ(table.getString("quit"), "");
  // setLanguage() has no fallback of its own: the document has English, yet an unknown language
  // leaves the table empty.
  table.setLanguage(xml, "Klingon");
  EXPECT_EQ(table.getString("play"), "");
  EXPECT_EQ(logs.texts(engine::LogLevel::Error), (Strings{"The specified string does not exist: quit",
                                                          "The specified language does not exist: Klingon",
                                                          "The specified string does not exist: play"}));
}

// Directly inside a language only elements and blanks are accepted, and a key may come once;
// otherwise a mistake in the resource would pass unnoticed until some text was missing.
TEST_F(LocalizationManagerTest, ABadResourceMakesTheCreationFail) {
  for (const char* lang : {
           "<languages><English><string name='a'>A</string>",  // not closed
           "",                                                 // empty
           "<languages><English><!-- note --><string name='a'>A</string></English></languages>",  // a comment
           "<languages><English>loose text<string name='a'>A</string></English></languages>",  // loose text
           "<languages><English><s name='a'>A</s><s name='a'>B</s></English></languages>",     // a key twice
       }) {
    use("English", lang);
    EXPECT_THROW(LocalizationManager{}, std::runtime_error) << lang;
  }
  resources->texts.clear();
  EXPECT_THROW(LocalizationManager{}, std::runtime_error) << "no resource";
}

// Reads the folder the app itself uses, so an edit to the real resource that breaks one of the
// rules above fails here.
TEST_F(LocalizationManagerTest, TheAppsOwnResourceReads) {
  engine->platformServices.resources =
      std::make_shared<engine::FolderResources>(app::defaultScenesDirectory());
  const LocalizationManager table;
  EXPECT_EQ(table.getString("title"), "Blackjack Trelvana");
  EXPECT_EQ(table.getString("play"), "Play");
  EXPECT_TRUE(logs.texts().empty());
}

// The shared table is made once; two threads that ask for it first get the same one.
class LocalizationManagerThreaded : public LocalizationManagerTest {};

TEST_F(LocalizationManagerThreaded, FirstUseFromTwoThreadsMakesOneTable) {
  use("English", kTwoLanguages);
  // Each thread writes a slot of its own, and the slots are read only after both joins, so the
  // array needs no lock.
  LocalizationManager* seen[2] = {nullptr, nullptr};
  std::thread a([&seen] { seen[0] = &LocalizationManager::Instance(); });
  std::thread b([&seen] { seen[1] = &LocalizationManager::Instance(); });
  a.join();
  b.join();
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(&LocalizationManager::Instance(), seen[0]);
}
}  // namespace
