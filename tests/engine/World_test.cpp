/*
 * Checks the order in which the engine runs component steps, and how it finds, destroys, presses
 * and positions objects. Probe components write each step they go through to one shared trace, and
 * the tests compare that list with the exact order expected. Scenes are given as text and stepped
 * frame by frame, with presses fed into the input before a frame. Many tests clear the trace after
 * the first frame so that the start-up steps do not mix with what they examine.
 */
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {
using testing_support::EngineFixture;

// Shared by all probes, whose labels tell the entries apart. It outlives objects and routines, so
// things that happen while a scene is torn down can still be recorded.
std::vector<std::string> trace;

// Records its steps as "<label> <step>".
class Probe : public engine::Component {
 public:
  std::string label;
  int order = 0;
  bool destroyInAwake = false;
  int loadOnClick = -1;
  void configure(const engine::Settings& s) override {
    // Settings arrive before awake(), which is why the first entry of a probe already carries its
    // label.
    if (auto it = s.find("label"); it != s.end()) label = it->second;
    if (auto it = s.find("order"); it != s.end()) order = std::stoi(it->second);
    // Only the exact text "true" switches this on; another value leaves it off.
    if (auto it = s.find("destroyInAwake"); it != s.end()) destroyInAwake = it->second == "true";
  }
  // Lower numbers go first. The order applies to the start and update steps, while awake and
  // enable follow the scene's text.
  int stepOrder() const override { return order; }
  void awake() override {
    trace.push_back(label + " awake");
    // The object goes away from inside its own step, so nothing after this line may rely on it
    // still being alive.
    if (destroyInAwake) engine::destroy(objectRef());
  }
  void onEnable() override { trace.push_back(label + " enable"); }
  void start() override { trace.push_back(label + " start"); }
  void update() override { trace.push_back(label + " update"); }
  void onDestroy() override { trace.push_back(label + " destroy"); }
  void publishHandlers(engine::HandlerTable& t) override {
    // An entry is written before and after the request. Both must appear ahead of the old scene's
    // teardown, which shows that loadScene() does not switch scenes under a running handler.
    t.add("Load", [this](int scene) {
      trace.push_back(label + " load " + std::to_string(scene));
      engine::loadScene(scene);
      trace.push_back(label + " load requested");
    });
    t.add("Throw", [] { throw std::runtime_error("handler failed"); });
    t.add("Mark", [this] { trace.push_back(label + " clicked"); });
    t.add("Linger", [this] { (void)linger(); });
    // One name, two kinds: the binding's argument chooses.
    t.add("Pick", [this] { trace.push_back(label + " picked"); });
    // Registered under the same name as the handler above. Pick in a scene reaches that one and
    // Pick(2) reaches this one with 2.
    t.add("Pick", [this](int n) { trace.push_back(label + " picked " + std::to_string(n)); });
  }
  // Records, when the routine ends, whether its object was still there.
  struct EndWitness {
    // A plain pointer, so the routine must end before the probe is destroyed. The destructor reads
    // both the label and the object through it.
    Probe* probe;
    ~EndWitness() {
      trace.push_back(probe->label + " linger ended, object " + (probe->object().alive() ? "alive" : "gone"));
    }
  };
  // Waits long enough for a test to switch scenes in the middle. Callers drop the returned
  // Routine, and it goes on running all the same.
  engine::Routine linger() {
    // Lives in the routine's own frame, so its destructor runs both when the routine finishes and
    // when it is ended early at the wait. An early end leaves no "resumed" entry.
    EndWitness witness{this};
    trace.push_back(label + " linger begins");
    co_await engine::seconds(10);
    trace.push_back(label + " linger resumed");
  }
};

class WorldTest : public EngineFixture {
 protected:
  WorldTest() {
    // The trace is global and would otherwise carry entries over from the test before.
    trace.clear();
    engine->registry.add<Probe>("Probe");
  }
  // Builds one object with a Probe. extra goes inside the component, for more settings, and attrs
  // goes into the object's own tag. The texts are pasted in unescaped, so they must not contain a
  // single quote in a value.
  static std::string probe(const std::string& name, const std::string& label, const std::string& extra = "",
                           const std::string& attrs = "") {
    return "<object name='" + name + "' " + attrs + "><component type='Probe'><set name='label' value='" +
           label + "'/>" + extra + "</component></object>";
  }
  // Picks the entries that end with the given step, whatever the label before it. "resumed"
  // therefore finds "k linger resumed" as well.
  std::vector<std::string> stepsOf(const std::string& step) {
    std::vector<std::string> out;
    for (const auto& t : trace)
      if (t.size() > step.size() && t.compare(t.size() - step.size(), step.size(), step) == 0)
        out.push_back(t);
    return out;
  }
};

TEST_F(WorldTest, CreationAndEnableOfTheWholeSceneComeBeforeAnyFirstStepInDeclaredOrder) {
  // The orders are 5 for a, -1 for b and 0 for c. Awake and enable ignore them and run object by
  // object as declared, while start and update come out as b, c, a.
  ASSERT_TRUE(loadSceneText("<scene>" + probe("A", "a", "<set name='order' value='5'/>") +
                            probe("B", "b", "<set name='order' value='-1'/>") + probe("C", "c") +
                            "</scene>"));
  run->frame();
  EXPECT_EQ(trace,
            (std::vector<std::string>{"a awake", "a enable", "b awake", "b enable", "c awake", "c enable",
                                      "b start", "c start", "a start", "b update", "c update", "a update"}));
}

TEST_F(WorldTest, ObjectDestroyedInItsOwnCreationStepGetsNoLaterStep) {
  ASSERT_TRUE(loadSceneText("<scene>" + probe("Second", "x", "<set name='destroyInAwake' value='true'/>") +
                            probe("Other", "o") + "</scene>"));
  run->frames(2);
  // The destroy entry follows awake directly, before the next object is created, and x gets no
  // enable. Over two frames o starts once and updates twice.
  EXPECT_EQ(trace, (std::vector<std::string>{"x awake", "x destroy", "o awake", "o enable", "o start",
                                             "o update", "o update"}));
  EXPECT_FALSE(engine::find("Second"));
}

TEST_F(WorldTest, PersistentObjectsStepBeforeTheScene) {
  // Kept is declared last, so its step coming first is due to being persistent and not to its
  // place in the text.
  ASSERT_TRUE(loadSceneText("<scene>" + probe("Scene", "s") + probe("Kept", "k", "", "persistent='true'") +
                            "</scene>"));
  run->frame();
  EXPECT_EQ(stepsOf("update"), (std::vector<std::string>{"k update", "s update"}));
}

TEST_F(WorldTest, SceneLoadFromAHandlerHappensAtTheEndOfTheFrameAndEndsRoutinesFirst) {
  const std::string first = "<scene><object name='Canvas' canvas='true'>" +
                            std::string("<object name='Go' w='100' h='100'><image/>") +
                            "<button onClick='Load(1)'/></object></object>" + probe("P", "p") +
                            probe("Kept", "k", "", "persistent='true'") + "</scene>";
  // The scene to switch to must be known under its number before the button asks for Load(1).
  engine->sceneManager.addText(1, "Next", "<scene>" + probe("N", "n") + "</scene>");
  ASSERT_TRUE(loadSceneText(first));
  run->frame();
  auto* p = engine::world().find("P")->get<Probe>();
  (void)p->linger();
  auto* kept = engine::world().find("Kept")->get<Probe>();
  (void)kept->linger();
  // Something is played before the switch so that the end of the test can show the change of scene
  // neither repeats nor adds a sound.
  engine->platformServices.audio->playOneShot({"win", 44100, {}}, 1.0f);
  trace.clear();

  // The press is fed in by hand, going down and up within one frame at the button's centre, which
  // counts as a click. The frame is stepped directly so that exactly one passes.
  const auto centre = engine::EventSystem::screenCentre(*engine::world().find("Go"));
  engine->input.beginFrame();
  engine->input.pointerDown(centre);
  engine->input.pointerUp(centre);
  engine->frame(engine::kFixedStepMicros);
  // The handler ran to its end, the frame steps of the old scene still ran, then the switch.
  EXPECT_EQ(trace,
            (std::vector<std::string>{"p load 1", "p load requested", "k update", "p update",
                                      "p linger ended, object alive", "p destroy", "n awake", "n enable"}));
  EXPECT_EQ(engine->sceneManager.activeName(), "Next");
  EXPECT_FALSE(engine::find("P"));
  ASSERT_TRUE(engine::find("Kept"));
  // Eleven seconds pass the ten-second wait of both routines. Only k's is left to resume.
  run->seconds(11);
  EXPECT_EQ(stepsOf("resumed"), (std::vector<std::string>{"k linger resumed"}));  // p's routine ended
  EXPECT_EQ(audio->played, (std::vector<std::string>{"win"}));                    // sound untouched
}

TEST_F(WorldTest, FindByNameAndTagInCreationOrderSkipsInactiveObjectsAndTemplates) {
  ASSERT_TRUE(loadSceneText(R"(<scene>
      <object name='T' tag='Card' template='true'/>
      <object name='Hidden' tag='Card' active='false'/>
      <object name='Parent' active='false'><object name='Child' tag='Card'/></object>
      <object name='X' tag='Card'/>
      <object name='X' tag='Card'/>
    </scene>)"));
  auto xs = engine::findWithTag("Card");
  // Five more objects than these two could be suspected of matching, so the count is what rules
  // them out: a template, an inactive object and a child of an inactive parent are all left out.
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_EQ(engine::find("X"), xs[0]);
  EXPECT_FALSE(engine::find("T"));
  EXPECT_FALSE(engine::find("Hidden"));
  EXPECT_FALSE(engine::find("Child"));
  EXPECT_TRUE(engine::findTemplate("T"));
  EXPECT_TRUE(engine::require("Hidden"));  // controllers may reach inactive objects

  // The copy is an ordinary active object below the first X, although T itself stays hidden from
  // searches. It keeps T's tag, which is why the next count rises to three.
  auto copy = engine::instantiate(engine::findTemplate("T"), engine::find("X"));
  copy->setName("Copy");
  EXPECT_EQ(engine::findWithTag("Card").size(), 3u);
  EXPECT_EQ(engine::findWithTag("Card").back(), copy);
  // No frame is run before the checks: a destroyed object and its children vanish from searches
  // immediately, even if their memory is released later.
  engine::destroy(xs[0]);
  EXPECT_EQ(engine::find("X"), xs[1]);  // drops out at once
  EXPECT_FALSE(engine::find("Copy"));   // with its parent
}

TEST_F(WorldTest, DeadHandleIsSafe) {
  ASSERT_TRUE(loadSceneText("<scene><object name='A'><image/></object></scene>"));
  engine::Ref<engine::Object> a = engine::find("A");
  engine::Ref<engine::Image> img = a->getRef<engine::Image>();
  engine::destroy(a);
  // Destroyed objects are released during the frame, so from here on the handles refer to
  // something that no longer exists.
  run->frame();  // freed
  EXPECT_FALSE(a);
  EXPECT_FALSE(img);
  // Calls and writes through a dead handle must do nothing harmful and leave a line in the log.
  // Destroying a second time, or destroying an empty handle, is allowed as well.
  a->setName("ignored");
  img->color = {0, 0, 0, 0};
  engine::destroy(a);
  engine::destroy({});
  EXPECT_TRUE(logs.contains("destroyed"));
}

TEST_F(WorldTest, ThrowingHandlerIsLoggedAndTheAppGoesOn) {
  // Two handlers hang on one button, separated by a semicolon. The first throws, and the second
  // must still be called.
  ASSERT_TRUE(loadSceneText(R"(<scene><object name='Canvas' canvas='true'>
      <object name='Bad' x='-300' w='100' h='100'><image/><button onClick='Throw;Mark'/></object>
    </object>)" + probe("P", "p") +
                            "</scene>"));
  run->frame();
  trace.clear();
  auto* bad = engine::world().find("Bad");
  const auto c = engine::EventSystem::screenCentre(*bad);
  engine->input.beginFrame();
  engine->input.pointerDown(c);
  engine->input.pointerUp(c);
  engine->frame(engine::kFixedStepMicros);
  EXPECT_TRUE(logs.contains("handler failed"));
  // "p clicked" shows that the binding after the failed one ran, and "p update" that the rest of
  // the frame did too.
  EXPECT_EQ(trace, (std::vector<std::string>{"p clicked", "p update"}));
}

TEST_F(WorldTest, PressesReachOnlyTheTopPressableButtonNotOnesCoveredOrOff) {
  // Panel shares Under's centre, is twice its size and comes later as a blocker. Clip spans y 300
  // to 500 from the canvas centre, while Beyond sits at 400 + 300 = 700 and spans 600 to 800,
  // wholly outside its parent's visible area.
  ASSERT_TRUE(loadSceneText(R"(<scene><object name='Canvas' canvas='true'>
      <object name='Under' x='0' w='200' h='200'><image/><button onClick='Mark'/></object>
      <object name='Panel' x='0' w='400' h='400' blocker='true'><image/></object>
      <object name='Off' x='600' w='200' h='200'><image/><button onClick='Mark' interactable='false'/></object>
      <object name='On' x='-600' w='200' h='200'><image/><button onClick='Mark'/></object>
      <object name='Away' x='-5000' w='200' h='200'><image/><button onClick='Mark'/></object>
      <object name='Clip' x='600' y='400' w='200' h='200' clip='true'>
        <object name='Beyond' y='300' w='200' h='200'><image/><button onClick='Mark'/></object>
      </object>
    </object>)" + probe("P", "p") +
                            "</scene>"));
  run->frame();
  trace.clear();
  // Presses and releases at the object's centre within one frame, whatever is really on top there.
  auto click = [&](const std::string& name) {
    const auto c = engine::EventSystem::screenCentre(*engine::world().find(name));
    engine->input.beginFrame();
    engine->input.pointerDown(c);
    engine->input.pointerUp(c);
    engine->frame(engine::kFixedStepMicros);
  };
  click("Under");
  click("Off");
  EXPECT_TRUE(stepsOf("clicked").empty());
  click("On");
  EXPECT_EQ(stepsOf("clicked").size(), 1u);
  // wouldPress() answers without pressing anything, and must agree with what the real clicks above
  // did.
  EXPECT_FALSE(engine->events.wouldPress(engine->world, *engine::world().find("Under")));
  EXPECT_FALSE(engine->events.wouldPress(engine->world, *engine::world().find("Off")));
  EXPECT_TRUE(engine->events.wouldPress(engine->world, *engine::world().find("On")));
  EXPECT_FALSE(engine->events.wouldPress(engine->world, *engine::world().find("Away")));  // moved off screen
  // Drawn only inside its clipping parent, so a finger cannot reach it outside.
  EXPECT_FALSE(engine->events.wouldPress(engine->world, *engine::world().find("Beyond")));
}

TEST_F(WorldTest, PressThatMovesByTheDragThresholdIsNotAClick) {
  ASSERT_TRUE(loadSceneText(R"(<scene><object name='Canvas' canvas='true'>
      <object name='On' w='400' h='400'><image/><button onClick='Mark'/></object>
    </object>)" + probe("P", "p") +
                            "</scene>"));
  // Set here so that the test does not depend on the default or on the screen.
  engine->events.pixelDragThreshold = 20;
  run->frame();
  trace.clear();
  const auto c = engine::EventSystem::screenCentre(*engine::world().find("On"));
  // A move of 19 stays below the threshold and clicks. A move of 20 reaches it and counts as a
  // drag, so one click is expected from the two rounds.
  for (float move : {19.0f, 20.0f}) {
    engine->input.beginFrame();
    engine->input.pointerDown(c);
    engine->input.pointerMove({c.x + move, c.y});
    engine->input.pointerUp({c.x + move, c.y});
    engine->frame(engine::kFixedStepMicros);
  }
  EXPECT_EQ(stepsOf("clicked").size(), 1u);
}

TEST_F(WorldTest, SceneFileProblemsAreReported) {
  // Loading succeeds in spite of the faults. Mark exists but takes no number, so Mark(3) is a
  // problem of its own, distinct from the unknown name Nobody.
  ASSERT_TRUE(loadSceneText(
      R"(<scene><object name='B'><button onClick='Nobody;Mark(3)'/><component type='Missing'/></object>)" +
      probe("P", "p") + "</scene>"));
  (void)engine::require("NotThere");
  const auto& problems = engine->sceneManager.problems();
  // The unknown component comes first although the button stands before it in the text, as
  // handlers are bound after the components are made. The last entry is from the require() call
  // above.
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_NE(problems[0].find("unknown controller 'Missing'"), std::string::npos);
  EXPECT_NE(problems[1].find("no controller handles 'Nobody'"), std::string::npos);
  EXPECT_NE(problems[2].find("'Mark(3)'"), std::string::npos);
  EXPECT_NE(problems[3].find("missing 'NotThere'"), std::string::npos);
}

TEST_F(WorldTest, AHandlerNameWithAndWithoutANumberBindsByTheButtonsArgument) {
  ASSERT_TRUE(loadSceneText(R"(<scene>
      <object name='Plain'><button onClick='Pick'/></object>
      <object name='Numbered'><button onClick='Pick(2)'/></object>
      <object name='NoNumber'><button onClick='Load'/></object>)" +
                            probe("P", "p") + "</scene>"));
  run->frame();
  trace.clear();
  // press() calls the bindings directly, so these buttons need no canvas, size or pointer.
  engine::world().find("Plain")->get<engine::Button>()->press();
  engine::world().find("Numbered")->get<engine::Button>()->press();
  EXPECT_EQ(trace, (std::vector<std::string>{"p picked", "p picked 2"}));
  const auto& problems = engine->sceneManager.problems();
  // Load exists only with a number, so the button without one is reported. The two Pick buttons
  // are bound without complaint.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("'Load' on 'NoNumber' takes other arguments"), std::string::npos);
}

TEST_F(WorldTest, WorldPositionsFollowTheParentChain) {
  ASSERT_TRUE(loadSceneText(R"(<scene>
      <object name='P' x='100' y='50' scale='0.5' w='400' h='200'>
        <object name='C' x='20' y='10' anchor='right'/>
      </object></scene>)"));
  auto* c = engine::world().find("C");
  // right anchor: 200 units right of P's centre, then (20, 10), all at half scale.
  EXPECT_EQ(c->position(), (engine::Vec3{100 + 0.5f * 220, 50 + 0.5f * 10, 0}));
  // Sets a place in the world, so the parent's offset and half scale must be worked back into the
  // child's local position for the next check to hold.
  c->setPosition({0, 0, 0});
  EXPECT_EQ(c->position(), (engine::Vec3{0, 0, 0}));
  // The second argument keeps the world placement. Without a parent the child must still stand at
  // the origin and carry the half scale itself. The z scale stays 1 throughout.
  c->setParent(nullptr, true);
  EXPECT_EQ(c->position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(c->lossyScale(), (engine::Vec3{0.5f, 0.5f, 1}));
}
}  // namespace
