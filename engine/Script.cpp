#include "engine/Script.h"

#include <ostream>
#include <sstream>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine {

ScriptRunner::ScriptRunner(Engine& engine, HeadlessRunner& runner,
                           std::function<bool(const std::string&)> screenshot, std::ostream& messages)
    : engine_(engine), runner_(runner), screenshot_(std::move(screenshot)), out_(messages) {}

bool ScriptRunner::run(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!step(line, number)) return false;
    if (engine_.quitRequested()) break;
  }
  return true;
}

bool ScriptRunner::pressObject(Object* object, const std::string& what) {
  if (!object || !object->activeInHierarchy()) {
    out_ << "script: " << what << " is not on screen" << std::endl;
    return false;
  }
  if (!engine_.events.wouldPress(engine_.world, *object)) {
    out_ << "script: " << what << " cannot be pressed (covered or not pressable)" << std::endl;
    return false;
  }
  // Down in one frame and up in the next, as a finger would.
  const Vec2 at = EventSystem::screenCentre(*object);
  runner_.frameWith([at](Input& in) { in.pointerDown(at); });
  runner_.frameWith([at](Input& in) { in.pointerUp(at); });
  return true;
}

bool ScriptRunner::step(const std::string& raw, int lineNumber) {
  std::string line = raw.substr(0, raw.find('#'));
  std::istringstream words(line);
  std::string command;
  if (!(words >> command)) return true;
  const std::string where = "line " + std::to_string(lineNumber) + ": ";

  if (command == "click") {
    std::string handler;
    words >> handler;
    std::optional<int> argument;
    if (int n; words >> n) argument = n;
    for (const auto& o : engine_.world.objects()) {
      if (!o->alive() || o->isTemplate() || !o->activeInHierarchy()) continue;
      const Button* b = o->get<Button>();
      if (!b) continue;
      for (const auto& spec : b->bindings)
        if (spec.name == handler && spec.argument == argument)
          return pressObject(o.get(), where + "the button for " + spec.text());
    }
    out_ << "script: " << where << "no active button is bound to " << handler
         << (argument ? "(" + std::to_string(*argument) + ")" : "") << std::endl;
    return false;
  }
  if (command == "press") {
    std::string name;
    words >> name;
    return pressObject(engine_.world.find(name), where + "'" + name + "'");
  }
  if (command == "type") {
    std::string name, text;
    words >> name;
    std::getline(words >> std::ws, text);
    Object* o = engine_.world.find(name);
    InputField* field = o ? o->get<InputField>() : nullptr;
    if (!field || !field->interactable) {
      out_ << "script: " << where << "no field '" << name << "' to type in" << std::endl;
      return false;
    }
    field->setText("");
    field->type(text);
    field->endEdit();
    runner_.frame();
    return true;
  }
  if (command == "key") {
    std::string key;
    words >> key;
    if (key != "escape" && key != "back") {
      out_ << "script: " << where << "unknown key " << key << std::endl;
      return false;
    }
    runner_.frameWith([](Input& in) { in.pressKey(Key::Back); });
    return true;
  }
  if (command == "wait") {
    double s = 0;
    if (!(words >> s) || s < 0) {
      out_ << "script: " << where << "wait needs seconds" << std::endl;
      return false;
    }
    runner_.seconds(s);
    return true;
  }
  if (command == "shot") {
    std::string file;
    words >> file;
    if (!screenshot_ || !screenshot_(file)) {
      out_ << "script: " << where << "cannot write screenshot " << file << std::endl;
      return false;
    }
    return true;
  }
  if (command == "quit") {
    engine_.requestQuit();
    return true;
  }
  out_ << "script: " << where << "unknown step '" << command << "'" << std::endl;
  return false;
}

}  // namespace engine
