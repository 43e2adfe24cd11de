/*
 * Reads a script under a size limit and plays its lines against a headless engine. run() cuts the
 * text into lines and hands them to step(), which sets where_ for messages, splits off the command
 * and carries it out through the runner, the world or the event system. A step that cannot be
 * carried out ends in fail(), whose false travels back up and stops the run. `click`, `press` and
 * the `handlers` listing rest on the same lookups and the same pressability test, so a listed line
 * names something a step could press at that moment.
 */
#include "engine/Script.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/ParseNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

/// The first word of `s`; `s` keeps what follows it, blanks before it removed.
std::string_view takeWord(std::string_view& s) {
  s = trimmed(s);
  std::size_t end = 0;
  while (end < s.size() && !isBlank(s[end])) ++end;
  const std::string_view word = s.substr(0, end);
  s = trimmed(s.substr(end));
  return word;
}

// The views point into the text behind `s`, which must outlive them. An empty word comes only when
// nothing but blanks is left, so it ends the loop.
std::vector<std::string_view> wordsOf(std::string_view s) {
  std::vector<std::string_view> words;
  for (std::string_view w = takeWord(s); !w.empty(); w = takeWord(s)) words.push_back(w);
  return words;
}

bool onScreen(const Object& o) {
  const auto& info = platform().info;
  const Vec3 c = o.position(), s = o.lossyScale();
  // The position counts as the middle of the box, and fabs keeps the half sizes positive under a
  // negative scale. Touching an edge is enough: a box 100 wide at x = -50 reaches 0 and is on
  // screen, at x = -51 it is off.
  const float hw = std::fabs(o.size.x * s.x) / 2, hh = std::fabs(o.size.y * s.y) / 2;
  return c.x + hw >= 0 && c.y + hh >= 0 && c.x - hw <= static_cast<float>(info.screenWidth) &&
         c.y - hh <= static_cast<float>(info.screenHeight);
}

bool live(const Object& o) { return o.alive() && !o.isTemplate() && o.activeInHierarchy(); }

std::string pathOf(const Object& o) { return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name(); }

/// What a button says: the first text among its children, as a quoted line.
std::string labelOf(const Object& o) {
  for (const Object* child : o.children()) {
    // A child's own text comes before its descendants', and its whole subtree before the next
    // sibling. The leading blank lets the caller append the result as it is, also when it is
    // empty.
    if (const Text* t = child->get<Text>(); t && !t->text.empty()) return " \"" + oneLine(t->text) + "\"";
    if (std::string inner = labelOf(*child); !inner.empty()) return inner;
  }
  return "";
}

std::string handlerText(std::string_view name, std::optional<int> argument) {
  return std::string(name) + (argument ? " " + std::to_string(*argument) : "");
}

/// The button a `click` step with this handler presses: the first live one bound to it.
Object* buttonBoundTo(const World& world, std::string_view handler, std::optional<int> argument) {
  // The argument must match exactly: `click` without a number does not press a button bound with
  // 0.
  for (const auto& o : world.objects()) {
    if (!live(*o)) continue;
    if (const Button* b = o->get<Button>())
      for (const auto& spec : b->bindings)
        if (spec.name == handler && spec.argument == argument) return o.get();
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> readScriptText(std::istream& in) {
  std::string text;
  char chunk[1 << 16];
  while (in && text.size() <= kLargestScript) {
    // At exactly the limit this still asks for 1 byte: either one comes and the script is too
    // large, or the stream ends and the loop with it.
    in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, kLargestScript + 1 - text.size())));
    // A read that falls short sets the stream's fail state, but gcount() still tells how many
    // bytes arrived.
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (text.size() > kLargestScript) return std::nullopt;
  return text;
}

ScriptRunner::ScriptRunner(Engine& engine, HeadlessRunner& runner,
                           std::function<bool(const std::string&)> screenshot, std::ostream& messages,
                           std::ostream* reports)
    : engine_(engine),
      runner_(runner),
      screenshot_(std::move(screenshot)),
      out_(messages),
      reports_(reports ? *reports : messages) {}

bool ScriptRunner::run(const std::string& text) {
  // Some editors start a UTF-8 file with a byte-order mark; it is no part of the first step.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
  std::string line;
  int number = 0;
  bool anyStep = false;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so that a message gives the line number an editor shows.
    ++number;
    if (trimmed(std::string_view(line).substr(0, line.find('#'))).empty()) continue;
    anyStep = true;
    if (!step(line, number)) return false;
    if (engine_.quitRequested()) return true;
  }
  if (!anyStep) {
    // No single line is to blame, and where_ may still hold one from an earlier run.
    where_.clear();
    return fail("the script holds no step");
  }
  return true;
}

bool ScriptRunner::fail(const std::string& reason) {
  out_ << "script: " << where_ << reason << std::endl;
  return false;
}

std::string ScriptRunner::whyNotPressable(const Object* object) const {
  if (!object || !live(*object)) return "is not on screen";
  const EventSystem& events = engine_.events;
  // The event system decides; the tests below only look for the reason to report, and "covered" is
  // what remains when none of them fits.
  if (events.wouldPress(engine_.world, *object)) return "";
  const Button* b = object->get<Button>();
  const InputField* f = object->get<InputField>();
  if ((!b || !b->interactable) && (!f || !f->interactable)) return "cannot be pressed now";
  if (!onScreen(*object)) return "is off screen";
  const Object* top = events.hitTest(engine_.world, EventSystem::screenCentre(*object));
  return "cannot be pressed: it is covered" + (top ? " by " + quoted(top->name()) : "");
}

bool ScriptRunner::pressObject(Object* object, const std::string& what) {
  if (const std::string why = whyNotPressable(object); !why.empty()) return fail(what + " " + why);
  const EventSystem& events = engine_.events;
  // Down in one frame and up in the next, as a finger would. The screen may change under the
  // finger meanwhile (a panel that a first step raises), so the press counts only if it lands.
  const Ref<Object> target = object->ref();
  // An earlier tap on this same object would also leave it as the last one tapped, so the count
  // has to change too.
  const std::uint64_t tapsBefore = events.taps().count;
  const Vec2 at = EventSystem::screenCentre(*object);
  runner_.frameWith([at](Input& in) { in.pointerDown(at); });
  runner_.frameWith([at](Input& in) { in.pointerUp(at); });
  const EventSystem::Taps taps = events.taps();
  // The two frames may have destroyed the object, so from here on `object` is only compared as an
  // address; `target` is the one to ask about it.
  if (taps.count != tapsBefore && taps.last == object) return true;
  if (!target || !live(*target)) return fail(what + " went away before the press ended");
  const Object* top = events.hitTest(engine_.world, at);
  return fail(what + " did not take the press" +
              (top && top != object ? ": " + quoted(top->name()) + " came over it" : ""));
}

void ScriptRunner::printTexts() {
  for (const auto& o : engine_.world.objects()) {
    if (!live(*o) || !onScreen(*o)) continue;
    const Text* t = o->get<Text>();
    // Covered texts are listed as well, since no hit test is made. The alpha test is written so
    // that NaN is left out too.
    if (!t || !t->enabled() || t->text.empty() || !(t->color.a > 0)) continue;
    reports_ << pathOf(*o) << " \"" << oneLine(t->text) << "\"\n";
  }
  reports_.flush();
}

void ScriptRunner::printHandlers() {
  for (const auto& o : engine_.world.objects()) {
    const Button* b = o->get<Button>();
    if (!b || !whyNotPressable(o.get()).empty()) continue;
    // Starts its remark with `#`, so a printed line can go back into a script: step() drops
    // everything from there on.
    const std::string comment = "  # " + o->name() + labelOf(*o) + "\n";
    bool listed = false;
    for (const auto& spec : b->bindings) {
      // Another button bound alike comes first for `click`.
      if (buttonBoundTo(engine_.world, spec.name, spec.argument) != o.get()) continue;
      reports_ << "click " << handlerText(spec.name, spec.argument) << comment;
      listed = true;
    }
    // Else `press` reaches it by its name, when a step can spell that and it names this button.
    const std::string& name = o->name();
    const bool spelt = !name.empty() && name.find_first_of(" \t\r#") == std::string::npos;
    // find() gives the first active object of that name; when that is another object, `press`
    // would go there, so this button gets no line.
    if (!listed && spelt && engine_.world.find(name) == o.get()) reports_ << "press " << name << comment;
  }
  reports_.flush();
}

bool ScriptRunner::step(const std::string& raw, int lineNumber) {
  // The cut at the first `#` holds for every command, so the text of a `type` step cannot contain
  // one.
  std::string_view rest = std::string_view(raw).substr(0, raw.find('#'));
  const std::string_view command = takeWord(rest);
  if (command.empty()) return true;
  where_ = lineNumber > 0 ? "line " + std::to_string(lineNumber) + ": " : "";
  if (command == "type") {
    const std::string_view name = takeWord(rest);
    Object* o = engine_.world.find(std::string(name));
    InputField* field = o ? o->get<InputField>() : nullptr;
    if (name.empty()) return fail("type needs a field's name and the text");
    // A field implies an object, so *o is reached only when `o` is set. Unlike `press`, this does
    // not ask whether the field is covered or off screen.
    if (!field || !field->interactable || !live(*o)) return fail("no field " + quoted(name) + " to type in");
    field->setText("");
    // `rest` was trimmed only at its ends, so blanks inside the text are typed as written.
    field->type(std::string(rest));
    field->endEdit();
    runner_.frame();
    return true;
  }

  const std::vector<std::string_view> words = wordsOf(rest);
  // Reports through fail() itself, so callers just return false. What was given is quoted only
  // when there are too many words; with too few, the usage alone is shown.
  const auto expect = [&](std::size_t least, std::size_t most, const char* usage) {
    if (words.size() >= least && words.size() <= most) return true;
    return fail(std::string(command) + " takes " + usage +
                (words.size() > most ? ", not " + quoted(rest) : ""));
  };
  if (command == "click") {
    if (!expect(1, 2, "a handler's name and at most one whole number")) return false;
    std::optional<int> argument;
    if (words.size() == 2) {
      argument = parseNumber<int>(words[1]);
      if (!argument) return fail(quoted(words[1]) + " is not a handler's number");
    }
    Object* button = buttonBoundTo(engine_.world, words[0], argument);
    if (!button) return fail("no active button is bound to " + quoted(handlerText(words[0], argument)));
    return pressObject(button, "the button for " + quoted(handlerText(words[0], argument)));
  }
  if (command == "press") {
    if (!expect(1, 1, "one object's name")) return false;
    // find() may give null here, which whyNotPressable() turns into "is not on screen".
    return pressObject(engine_.world.find(std::string(words[0])), quoted(words[0]));
  }
  if (command == "key") {
    if (!expect(1, 1, "one key, escape")) return false;
    if (words[0] != "escape" && words[0] != "back") return fail("unknown key " + quoted(words[0]));
    runner_.frameWith([](Input& in) { in.pressKey(Key::Back); });
    // Checked after the frame, since the code that runs in it is what may ask for the key.
    if (!engine_.input.keyAsked(Key::Back)) return fail("no screen listens to the back key here");
    return true;
  }
  if (command == "wait") {
    if (!expect(1, 1, "a number of seconds")) return false;
    const std::optional<double> s = parseNumber<double>(words[0]);
    // Both limits are allowed themselves, so 0 and 3600 pass; NaN and infinity are turned down
    // before the comparisons.
    if (!s || !std::isfinite(*s) || *s < 0 || *s > kLongestWait)
      return fail("wait takes seconds from 0 to " + std::to_string(static_cast<int>(kLongestWait)) +
                  ", not " + quoted(words[0]));
    runner_.seconds(*s);
    return true;
  }
  if (command == "shot") {
    if (!expect(1, 1, "one file name")) return false;
    if (!screenshot_ || !screenshot_(std::string(words[0])))
      return fail("cannot write screenshot " + quoted(words[0]));
    return true;
  }
  if (command == "texts" || command == "handlers" || command == "quit") {
    if (!expect(0, 0, "nothing more")) return false;
    // `quit` only leaves a request: run() sees it after this step and returns true without playing
    // the lines that follow.
    if (command == "texts")
      printTexts();
    else if (command == "handlers")
      printHandlers();
    else
      engine_.requestQuit();
    return true;
  }
  return fail("unknown step " + quoted(command));
}

}  // namespace engine
