// Script steps against a small scene: what each step does, which lines are refused and how the
// refusal reads, and that a step which does not act fails instead of passing silently.

#include "engine/Script.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "support/EngineFixture.h"

namespace {

// Counts presses; raises the panel "Cover" at its first frame step when told to, as a start
// menu raises its bonus panel; hears the back key when told to.
class Desk : public engine::Component {
 public:
  // Only the presence of a key counts, not its value: `value='0'` would switch the behaviour on
  // just as `value='1'` does.
  void configure(const engine::Settings& s) override {
    coverAtStart = s.count("coverAtStart") > 0;
    hearsBack = s.count("hearsBack") > 0;
  }
  void start() override {
    // Cover is inactive in the scene, so it must be found by a lookup that also sees inactive
    // objects. Until this has run, the buttons beneath it are free to press.
    if (coverAtStart) engine::world().findAny("Cover")->setActive(true);
  }
  void update() override {
    // The flag is tested first, so a desk without hearsBack never asks for the back key. The
    // refused lines below rely on that: there `key escape` must fail because nothing listens.
    if (hearsBack && engine::input().keyDown(engine::Key::Back)) ++backs;
  }
  // These names are what the scene's onClick attributes refer to: `Pick(2)` there calls the int
  // handler with 2, and a script reaches the same button as `click Pick 2`. Both handlers capture
  // this, so they may be called only while this Desk exists.
  void publishHandlers(engine::HandlerTable& t) override {
    t.add("Go", std::function<void()>([this] { ++goes; }));
    t.add("Pick", std::function<void(int)>([this](int n) { picked.push_back(n); }));
  }
  bool coverAtStart = false, hearsBack = false;
  int goes = 0, backs = 0;
  std::vector<int> picked;
};

// Builds the scene with deskSettings placed inside the Desk component, either empty or `<set
// .../>` elements. Positions are offsets from the canvas centre, so x="5000" lies far beyond the
// half width of 1280. Order matters: Sheet shares its centre with Under, is larger and comes
// later, so it covers it; Away precedes Near and the far Twin precedes the near one, so a search
// by handler or name meets the unreachable one first. Cover comes last and fills the canvas.
std::string scene(const std::string& deskSettings) {
  return R"xml(<scene name="Check" width="2560" height="1440">
  <object name="Canvas" canvas="true">
    <object name="Desk"><component type="Desk">)xml" +
         deskSettings + R"xml(</component></object>
    <object name="GoButton" x="-800" y="300" w="300" h="150"><image picture=""/><button onClick="Go"/>
      <object name="Label" w="300" h="150"><text>Go on</text></object>
    </object>
    <object name="PickTwo" x="-400" y="300" w="300" h="150"><image picture=""/><button onClick="Pick(2)"/></object>
    <object name="Resting" x="0" y="300" w="300" h="150"><button onClick="Pick(3)" interactable="false"/></object>
    <object name="Away" x="5000" y="300" w="300" h="150"><button onClick="Pick(4)"/></object>
    <object name="Near" x="800" y="300" w="300" h="150"><button onClick="Pick(4)"/></object>
    <object name="Twin" x="5000" y="0" w="300" h="150"><button onClick="Pick(6)"/></object>
    <object name="Twin" x="-800" y="0" w="300" h="150"><button onClick="Pick(6)"/></object>
    <object name="Two words" x="800" y="0" w="300" h="150"><button onClick="Pick(6)"/></object>
    <object name="Under" x="400" y="-300" w="300" h="150"><button onClick="Pick(5)"/></object>
    <object name="Sheet" x="400" y="-300" w="600" h="400" blocker="true"><image picture=""/></object>
    <object name="Field" x="-400" y="-300" w="400" h="120"><input text="1"/></object>
    <object name="Hint" x="0" y="-600" w="800" h="100"><text>Line one
line "two"</text></object>
    <object name="Ghost" x="0" y="-500" w="800" h="100"><text color="1,1,1,0">unseen</text></object>
    <object name="Far" x="9000" y="0" w="800" h="100"><text>far away</text></object>
    <object name="Cover" active="false" w="2560" h="1440" blocker="true"><image picture=""/></object>
  </object>
</scene>)xml";
}

class ScriptTest : public testing_support::EngineFixture {
 protected:
  // The type has to be registered before a scene that names "Desk" is loaded.
  ScriptTest() { engine->registry.add<Desk>("Desk"); }
  // Each call loads the scene anew, which gives a new Desk with its counts at zero, and points
  // desk at it. A test that wants counts to add up over several scripts calls this once and then
  // play repeatedly.
  void open(const std::string& deskSettings = "") {
    ASSERT_TRUE(loadSceneText(scene(deskSettings)));
    desk = engine->world.find("Desk")->get<Desk>();
  }
  // Empties both streams first, so after several runs they hold the output of the last one only.
  bool play(const std::string& text) {
    messages.str("");
    reports.str("");
    return script.run(text);
  }

  std::ostringstream messages, reports;
  // The function stands in for the screenshot writer: it writes nothing and reports success for
  // good.png alone, which lets `shot bad.png` fail without touching the disk. The runner is handed
  // the two streams above, so they must stay declared before it.
  engine::ScriptRunner script{*engine, *run, [](const std::string& file) { return file == "good.png"; },
                              messages, &reports};
  // Not owned here: it points into the loaded scene and is replaced by the next open.
  Desk* desk = nullptr;
};

TEST_F(ScriptTest, StepsThatActPlayThrough) {
  // Without this setting `key escape` would be refused and the script would stop there.
  open("<set name='hearsBack' value='1'/>");
  ASSERT_TRUE(
      play("# a comment line\n"
           "click Go   # the first\n"
           "click Pick 2\n"
           "press GoButton\n"
           "type Field 42\n"
           "key escape\n"
           "wait 0.5\n"
           "shot good.png\n"
           "quit\n"
           "click Go\n"))
      << messages.str();
  // One from `click Go` and one from `press GoButton`; the click after quit would make it three.
  EXPECT_EQ(desk->goes, 2) << "the step after quit is not played";
  EXPECT_EQ(desk->picked, std::vector<int>{2});
  // The field starts with "1", so typing replaces the old text; appending would give "142".
  EXPECT_EQ(engine->world.find("Field")->get<engine::InputField>()->text(), "42");
  // Exactly one, although the half second of waiting afterwards runs further frames: the key
  // counts as going down only once.
  EXPECT_EQ(desk->backs, 1);
  EXPECT_TRUE(engine->quitRequested());
}

// A script line and the refusal expected for it, without the leading "script: " that the loop
// adds. Both are C strings, so a line holding a zero byte cannot be a case here and is played
// separately at the end.
struct BadLine {
  const char* line;
  const char* message;
};

TEST_F(ScriptTest, ALineThatCannotActStopsTheScriptWithItsLineAndWhy) {
  // Ten million characters, to show that the message stays short however long the name is.
  const std::string longName(10'000'000, 'x');
  const std::vector<BadLine> cases = {
      {"dance", "line 2: unknown step 'dance'"},
      {"click", "line 2: click takes a handler's name and at most one whole number"},
      {"click Pick 2 3", "line 2: click takes a handler's name and at most one whole number, not 'Pick 2 3'"},
      {"click Pick 99999999999999999999", "line 2: '99999999999999999999' is not a handler's number"},
      {"click Pick 2x", "line 2: '2x' is not a handler's number"},
      {"click Pick 7", "line 2: no active button is bound to 'Pick 7'"},
      {"click Pick 3", "line 2: the button for 'Pick 3' cannot be pressed now"},
      {"click Pick 4", "line 2: the button for 'Pick 4' is off screen"},
      {"click Pick 5", "line 2: the button for 'Pick 5' cannot be pressed: it is covered by 'Sheet'"},
      {"press Nobody", "line 2: 'Nobody' is not on screen"},
      {"press", "line 2: press takes one object's name"},
      {"type Nowhere 5", "line 2: no field 'Nowhere' to type in"},
      {"key", "line 2: key takes one key, escape"},
      {"key space", "line 2: unknown key 'space'"},
      {"key escape", "line 2: no screen listens to the back key here"},
      {"wait", "line 2: wait takes a number of seconds"},
      {"wait 1e9", "line 2: wait takes seconds from 0 to 3600, not '1e9'"},
      {"wait 40000000", "line 2: wait takes seconds from 0 to 3600, not '40000000'"},
      {"wait -1", "line 2: wait takes seconds from 0 to 3600, not '-1'"},
      {"wait nan", "line 2: wait takes seconds from 0 to 3600, not 'nan'"},
      {"wait inf", "line 2: wait takes seconds from 0 to 3600, not 'inf'"},
      {"wait 1s", "line 2: wait takes seconds from 0 to 3600, not '1s'"},
      {"wait 1 2", "line 2: wait takes a number of seconds, not '1 2'"},
      {"shot bad.png", "line 2: cannot write screenshot 'bad.png'"},
      {"quit now", "line 2: quit takes nothing more, not 'now'"},
      // Outside bytes never reach the terminal as they are, and a long line is cut.
      {"press \x1b[2J\x07", "line 2: '\\x1b[2J\\x07' is not on screen"},
      {"dance\xff\xfe", "line 2: unknown step 'dance\\xff\\xfe'"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    // A fresh scene for each case, so that no press or frame of an earlier one affects it.
    open();
    // The valid `wait 0` in front makes the refused line number 2 and shows that zero is within
    // the range. The `click Go` behind it would raise goes if the script went on.
    EXPECT_FALSE(play(std::string("wait 0\n") + c.line + "\nclick Go\n"));
    EXPECT_EQ(messages.str(), std::string("script: ") + c.message + "\n");
    EXPECT_EQ(desk->goes, 0) << "the script stops at the failing line";
  }
  open();
  EXPECT_FALSE(play("press " + longName + "\n"));
  EXPECT_EQ(messages.str(), "script: line 1: '" + std::string(77, 'x') + "...' is not on screen\n");
  // The explicit length of 10 keeps the zero byte and the n behind it; built from the literal
  // alone, the string would end at "press Go".
  EXPECT_FALSE(play(std::string("press Go\0n", 10) + "\n"));
  EXPECT_EQ(messages.str(), "script: line 1: 'Go\\x00n' is not on screen\n");
}

TEST_F(ScriptTest, AScriptWithoutStepsFails) {
  open();
  EXPECT_FALSE(play(""));
  // Comments, blank lines and lines of spaces do not count as steps, so this fails like the empty
  // text.
  EXPECT_FALSE(play("# only a comment\n\n   \n"));
  EXPECT_EQ(messages.str(), "script: the script holds no step\n");
}

// A byte-order mark, as some editors put at the start of a file, is not part of the first step;
// anywhere else it is as foreign as any other bytes.
TEST_F(ScriptTest, AByteOrderMarkAtTheStartIsPassedOver) {
  const std::string mark = "\xEF\xBB\xBF";
  open();
  EXPECT_TRUE(play(mark + "click Go\nclick Go\n")) << messages.str();
  EXPECT_EQ(desk->goes, 2);
  // The scene is not reloaded, so this click brings the count from 2 to 3. The carriage returns
  // before the line ends must not become part of the handler's name.
  EXPECT_TRUE(play(mark + "# a comment first\r\nclick Go\r\n")) << messages.str();
  EXPECT_EQ(desk->goes, 3);
  EXPECT_FALSE(play(mark));
  EXPECT_EQ(messages.str(), "script: the script holds no step\n");
  EXPECT_FALSE(play("click Go\n" + mark + "click Go\n"));
  EXPECT_EQ(messages.str(), "script: line 2: unknown step '\\xef\\xbb\\xbfclick'\n");
}

// An endless stream of comment lines that counts what it hands out.
class EndlessScript : public std::streambuf {
 public:
  // Bytes handed out so far, counted in whole blocks of 16 as the reader asks for them.
  std::size_t served = 0;

 protected:
  // Called by the stream whenever its buffer is used up. It offers the same 16 bytes again and
  // returns the first without consuming it, as a stream buffer must.
  int_type underflow() override {
    // A bound of its own, so that a reader without one fails the test rather than the machine.
    if (served >= 4 * engine::kLargestScript) return traits_type::eof();
    setg(line_, line_, line_ + sizeof line_);
    served += sizeof line_;
    return traits_type::to_int_type(line_[0]);
  }

 private:
  // One complete comment line of exactly 16 bytes, newline included, so that repeating it gives
  // well-formed lines without end.
  char line_[16] = {'#', ' ', 'm', 'o', 'r', 'e', ' ', 'a', 'n', 'd', ' ', 'm', 'o', 'r', 'e', '\n'};
};

TEST(ScriptFile, AScriptOverSixteenMebibytesIsRefusedReadingNoMoreThanThat) {
  const std::size_t limit = engine::kLargestScript;
  EXPECT_EQ(limit, 16u << 20);
  // The limit itself is still accepted; one byte more, below, is not.
  for (const std::size_t size : {std::size_t{0}, std::size_t{20}, limit - 1, limit}) {
    std::istringstream in(std::string(size, '#'));
    const std::optional<std::string> text = engine::readScriptText(in);
    // Tests whether a text was returned, not whether it holds anything: for size 0 the result is
    // an empty string, not a refusal.
    ASSERT_TRUE(text) << size;
    EXPECT_EQ(text->size(), size);
  }
  std::istringstream tooLarge(std::string(limit + 1, '#'));
  EXPECT_FALSE(engine::readScriptText(tooLarge));
  EndlessScript endless;
  std::istream in(&endless);
  EXPECT_FALSE(engine::readScriptText(in));
  // The limit is a multiple of 16, so a reader that looks for one byte beyond it draws one more
  // block; that block is the allowance.
  EXPECT_LE(endless.served, limit + 16) << "read past the limit";
}

TEST_F(ScriptTest, APressThatTheFirstFrameCoversFailsInsteadOfVanishing) {
  // Before any frame the button is free; the panel comes up in the very frame of the press.
  open("<set name='coverAtStart' value='1'/>");
  // No frame has run yet, so Desk::start has not raised Cover and the button can still be pressed.
  // This shows that the later refusal comes from the frame and not from the scene as loaded.
  ASSERT_TRUE(engine->events.wouldPress(engine->world, *engine->world.find("GoButton")));
  EXPECT_FALSE(play("click Go\n"));
  EXPECT_EQ(messages.str(),
            "script: line 1: the button for 'Go' did not take the press: 'Cover' came over it\n");
  EXPECT_EQ(desk->goes, 0);
}

TEST_F(ScriptTest, TextsShowWhatTheScreenSaysAndHandlersListOnlyTheStepsThatWouldAct) {
  open();
  ASSERT_TRUE(play("texts\nhandlers\n")) << messages.str();
  // Ghost is missing because its colour is fully transparent, Far because it lies off screen. Pick
  // 3 cannot be pressed and Pick 5 lies under Sheet, so neither is listed. The object "Two words"
  // has a space in its name, while press takes a single name.
  EXPECT_EQ(reports.str(),
            "Canvas/GoButton/Label \"Go on\"\n"
            "Canvas/Hint \"Line one\\nline \\\"two\\\"\"\n"
            "click Go  # GoButton \"Go on\"\n"
            "click Pick 2  # PickTwo\n"
            "press Near  # Near\n")
      << "`click Pick 4` presses Away, `press Twin` the first Twin, and no step names the last";
  // Every listed step can be played as it stands.
  std::istringstream listed(reports.str());
  std::string line;
  int played = 0;
  while (std::getline(listed, line))
    if (line.rfind("click ", 0) == 0 || line.rfind("press ", 0) == 0) {
      // The line is played with its trailing remark, which the script reads as a comment. step
      // does not clear the streams, and listed holds its own copy of the report.
      EXPECT_TRUE(script.step(line)) << line << ": " << messages.str();
      ++played;
    }
  EXPECT_EQ(played, 3);
  EXPECT_EQ(desk->goes, 1);
  // The 4 comes from `press Near`, which reaches the button that `click Pick 4` cannot.
  EXPECT_EQ(desk->picked, (std::vector<int>{2, 4}));
}

}  // namespace
