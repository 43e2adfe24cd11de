/*
 * Turns XML scene descriptions into live objects and swaps one scene for the next. A load request
 * only stores a build index; loadPending later hands it to loadNow, which ends the old scene's
 * routines, destroys its objects and calls build. There Builder works in two passes: it creates
 * the object tree with its components, then connects buttons and input fields to the handlers
 * those components publish, so a button may name a controller that stands later in the XML. Bad
 * attributes and unmatched handlers are collected as problems and do not stop the build. The free
 * functions reach the manager through one shared pointer, which must be set first.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Not owned here. While it is null, scenes() throws, but reportMissing still logs.
SceneManager* current = nullptr;

/// Keeps an object the size of its parent, centred on it (full-screen panels and backdrops).
class FillParent : public Clonable<FillParent> {
 public:
  void awake() override { fit(); }
  void update() override { fit(); }
  // Runs again on each update, so a parent that changes size, such as a canvas after a window
  // resize, is followed. An object without a parent is left as it is.
  void fit() {
    if (Object* p = object().parent()) {
      object().size = p->size;
      object().anchor = {0.5f, 0.5f};
    }
  }
  std::string typeName() const override { return "FillParent"; }
};

// A piece that is not a number counts as 0 and still takes its place: "1,,2" gives three values,
// 1, 0 and 2. Empty text gives none, so callers check the count.
std::vector<float> floats(const std::string& text) {
  std::vector<float> out;
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) out.push_back(std::strtof(item.c_str(), nullptr));
  return out;
}

// Accepts "#RRGGBB", "#RRGGBBAA", or three or four comma-separated numbers that are used unscaled.
// "#FF8000" gives about 1, 0.5, 0 with alpha 1. Any other length or count quietly returns the
// fallback, which for images and texts is the colour the new component already has.
Color parseColor(const char* text, Color fallback) {
  if (!text || !*text) return fallback;
  std::string t = text;
  if (t[0] == '#') {
    auto hex = [&](std::size_t i) {
      return static_cast<float>(std::strtol(t.substr(i, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    if (t.size() == 7) return {hex(1), hex(3), hex(5), 1};
    if (t.size() == 9) return {hex(1), hex(3), hex(5), hex(7)};
    return fallback;
  }
  auto v = floats(t);
  if (v.size() == 3) return {v[0], v[1], v[2], 1};
  if (v.size() == 4) return {v[0], v[1], v[2], v[3]};
  return fallback;
}

// The y axis points up: "top" is y = 1 and "bottom" is y = 0. Text that is neither a known name
// nor exactly two numbers gives nullopt, which the builder reports.
std::optional<Vec2> parseAnchor(const std::string& a) {
  static const std::map<std::string, Vec2> named{
      {"center", {0.5f, 0.5f}}, {"left", {0, 0.5f}},    {"right", {1, 0.5f}},
      {"top", {0.5f, 1}},       {"bottom", {0.5f, 0}},  {"topleft", {0, 1}},
      {"topright", {1, 1}},     {"bottomleft", {0, 0}}, {"bottomright", {1, 0}}};
  if (auto it = named.find(a); it != named.end()) return it->second;
  auto v = floats(a);
  if (v.size() == 2) return Vec2{v[0], v[1]};
  return std::nullopt;
}

// Only a backslash followed by n is replaced; any other backslash, also one at the very end, is
// kept.
std::string unescape(std::string s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  // Blank text must leave here, since substr would throw with npos as its start.
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Pieces are separated by semicolons and empty ones are skipped, so "A; B(2);" gives two specs. A
// malformed piece is reported and the rest are still used. Null text, meaning the attribute is
// absent, gives an empty list.
std::vector<HandlerSpec> parseBindings(const char* text, std::vector<std::string>& problems,
                                       const std::string& where) {
  std::vector<HandlerSpec> out;
  if (!text) return out;
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ';')) {
    item = trimmed(item);
    if (item.empty()) continue;
    if (auto spec = HandlerSpec::parse(item))
      out.push_back(*spec);
    else
      problems.push_back("bad handler '" + item + "' on " + where);
  }
  return out;
}

// Working state of one build. It holds references to the manager's world, registry and problem
// list, so it must not outlive the build call. The controllers list keeps document order, which
// later decides who wins when two components publish the same handler name.
struct Builder {
  World& world;
  const ComponentRegistry& registry;
  std::vector<std::string>& problems;
  float refW, refH;
  std::vector<std::pair<Component*, std::string>> controllers;
  std::vector<Object*> keep;

  // Creates one object, then walks its child elements in document order and recurses for nested
  // objects, so a parent exists before its children. Handler names are only stored here; bind
  // resolves them once the whole tree stands.
  void object(const pugi::xml_node& node, Object* parent) {
    Object* o = world.create(node.attribute("name").as_string(), parent);
    const std::string where = "'" + o->name() + "'";
    o->setTag(node.attribute("tag").as_string());
    o->setActive(node.attribute("active").as_bool(true));
    o->localPosition = {node.attribute("x").as_float(0), node.attribute("y").as_float(0),
                        node.attribute("z").as_float(0)};
    o->size = {node.attribute("w").as_float(0), node.attribute("h").as_float(0)};
    // The single scale is applied first, so that an axis attribute can override it: scale="2"
    // sx="3" gives 3, 2, 1.
    if (auto s = node.attribute("scale")) o->localScale = {s.as_float(), s.as_float(), 1};
    if (auto s = node.attribute("sx")) o->localScale.x = s.as_float();
    if (auto s = node.attribute("sy")) o->localScale.y = s.as_float();
    if (auto s = node.attribute("sz")) o->localScale.z = s.as_float();
    o->localRotation = {node.attribute("rotation").as_float(0)};
    if (auto a = node.attribute("anchor")) {
      if (auto v = parseAnchor(a.as_string()))
        o->anchor = *v;
      else
        problems.push_back("bad anchor on " + where);
    }
    o->blocksPointer = node.attribute("blocker").as_bool(false);
    o->clipsChildren = node.attribute("clip").as_bool(false);
    o->setTemplate(node.attribute("template").as_bool(false));
    if (node.attribute("persistent").as_bool(false)) keep.push_back(o);
    if (node.attribute("canvas").as_bool(false)) {
      auto* canvas = o->add<ScreenCanvas>();
      canvas->referenceWidth = refW;
      canvas->referenceHeight = refH;
    }
    if (node.attribute("fill").as_bool(false)) o->add<FillParent>();

    for (const pugi::xml_node& child : node.children()) {
      const std::string kind = child.name();
      if (kind == "object") {
        object(child, o);
      } else if (kind == "image") {
        auto* img = o->add<Image>();
        img->picture = child.attribute("picture").as_string();
        img->color = parseColor(child.attribute("color").as_string(), img->color);
        img->preserveAspect = child.attribute("preserveAspect").as_bool(false);
      } else if (kind == "text") {
        auto* t = o->add<Text>();
        // A value attribute is used exactly as written. Element text is trimmed before its line
        // breaks are unescaped, so a break written as an escape at either end survives the
        // trimming.
        t->text = child.attribute("value") ? child.attribute("value").as_string()
                                           : unescape(trimmed(child.text().as_string()));
        t->color = parseColor(child.attribute("color").as_string(), t->color);
        t->fontSize = child.attribute("size").as_float(t->fontSize);
        const std::string align = child.attribute("align").as_string("center");
        t->align = align == "left" ? HAlign::Left : align == "right" ? HAlign::Right : HAlign::Center;
        const std::string valign = child.attribute("valign").as_string("middle");
        t->valign = valign == "top" ? VAlign::Top : valign == "bottom" ? VAlign::Bottom : VAlign::Middle;
        t->bold = child.attribute("bold").as_bool(false);
        t->monospace = child.attribute("mono").as_bool(false);
        t->bestFit = child.attribute("bestFit").as_bool(false);
      } else if (kind == "button") {
        auto* b = o->add<Button>();
        b->interactable = child.attribute("interactable").as_bool(true);
        b->bindings = parseBindings(child.attribute("onClick").as_string(nullptr), problems, where);
      } else if (kind == "input") {
        auto* f = o->add<InputField>();
        f->setText(child.attribute("text").as_string());
        f->characterLimit = child.attribute("limit").as_int(0);
        f->digitsOnly = child.attribute("digits").as_bool(false);
        f->interactable = child.attribute("interactable").as_bool(true);
        f->endEditBindings = parseBindings(child.attribute("onEndEdit").as_string(nullptr), problems, where);
        f->changeBindings = parseBindings(child.attribute("onChange").as_string(nullptr), problems, where);
      } else if (kind == "scroll") {
        auto* s = o->add<ScrollView>();
        s->spacing = child.attribute("spacing").as_float(0);
        s->padding = child.attribute("padding").as_float(0);
        s->setVerticalNormalizedPosition(child.attribute("position").as_float(1));
      } else if (kind == "component") {
        const std::string type = child.attribute("type").as_string();
        auto c = registry.make(type);
        // An unknown type costs only this component: the object and its other children are still
        // built.
        if (!c) {
          problems.push_back("unknown controller '" + type + "' on " + where);
          continue;
        }
        Settings settings;
        for (const pugi::xml_node& set : child.children("set"))
          settings[set.attribute("name").as_string()] =
              set.attribute("value") ? set.attribute("value").as_string() : trimmed(set.text().as_string());
        // The component receives its settings before it is attached, so configure runs while it is
        // not yet on an object. The type name is stored with it because handler specs use that
        // name as their controller prefix.
        c->configure(settings);
        controllers.emplace_back(o->attach(std::move(c)), type);
      } else if (child.type() == pugi::node_element) {
        // Plain text between elements also reaches this branch, with an empty name; only real
        // elements are reported.
        problems.push_back("unknown element <" + kind + "> in " + where);
      }
    }
  }

  // Buttons and fields call handlers that the scene's controllers publish.
  void bind(const std::vector<Object*>& objects) {
    // Each component publishes its handlers once, and the tables stay in build order beside their
    // owners.
    std::vector<std::pair<std::pair<Component*, std::string>, HandlerTable>> tables;
    for (const auto& [c, type] : controllers) {
      HandlerTable t;
      c->publishHandlers(t);
      tables.push_back({{c, type}, std::move(t)});
    }
    // Finds the handler for a spec and wraps it in one common shape, a function taking the field's
    // text. The first component that matches the prefix and publishes the name decides: if none of
    // its overloads fits, the problem is reported and later components are not tried. A null
    // result means nothing was bound.
    auto resolve = [&](const HandlerSpec& spec, const std::string& where,
                       bool wantsString) -> std::function<void(const std::string&)> {
      for (const auto& [owner, table] : tables) {
        if (!spec.controller.empty() && spec.controller != owner.second) continue;
        const std::vector<Handler>* overloads = table.overloads(spec.name);
        if (!overloads) continue;
        // The wrapper shares the owner's life token and checks it at each call, so a press or edit
        // after that object is destroyed does nothing instead of calling into a dead component.
        auto life = owner.first->object().life();
        for (const Handler& handler : *overloads) {
          const Handler* h = &handler;
          // A field's edit without a fixed argument prefers the overload that takes the text. With
          // a fixed argument, as in "Pick(2)", only an int overload fits; it receives 2 at each
          // call, and the typed text is ignored.
          if (wantsString && !spec.argument) {
            if (auto* f = std::get_if<std::function<void(const std::string&)>>(h))
              return [life, f = *f](const std::string& s) {
                if (life->alive) f(s);
              };
          } else if (spec.argument) {
            if (auto* f = std::get_if<std::function<void(int)>>(h))
              return [life, f = *f, n = *spec.argument](const std::string&) {
                if (life->alive) f(n);
              };
          }
        }
        // A call with no argument takes the argument-less handler (a text field's edit too).
        if (!spec.argument)
          for (const Handler& handler : *overloads)
            if (auto* f = std::get_if<std::function<void()>>(&handler))
              return [life, f = *f](const std::string&) {
                if (life->alive) f();
              };
        problems.push_back("handler '" + spec.text() + "' on " + where + " takes other arguments");
        return nullptr;
      }
      problems.push_back("no controller handles '" + spec.text() + "' on " + where);
      return nullptr;
    };
    for (Object* o : objects) {
      const std::string where = "'" + o->name() + "'";
      // Buttons ask with wantsString false, so the empty string passed at a press never reaches a
      // handler.
      if (auto* b = o->get<Button>())
        for (const auto& spec : b->bindings)
          if (auto f = resolve(spec, where, false)) b->onClick([f] { f(""); });
      if (auto* field = o->get<InputField>()) {
        for (const auto& spec : field->endEditBindings)
          if (auto f = resolve(spec, where, true)) field->onEndEdit(f);
        for (const auto& spec : field->changeBindings)
          if (auto f = resolve(spec, where, true)) field->onValueChanged(f);
      }
    }
  }
};
}  // namespace

// Reads "name", "Controller.name" and either form with one whole number in brackets.
// "Board.pick(3)" gives controller "Board", name "pick" and argument 3. Without a dot the
// controller stays empty, and bind then accepts any controller that publishes the name.
std::optional<HandlerSpec> HandlerSpec::parse(const std::string& text) {
  HandlerSpec spec;
  std::string t = trimmed(text);
  const auto open = t.find('(');
  std::string head = t.substr(0, open);
  if (open != std::string::npos) {
    const auto close = t.find(')', open);
    // The closing bracket must be the last character, so text after it rejects the whole spec.
    if (close == std::string::npos || close != t.size() - 1) return std::nullopt;
    const std::string arg = trimmed(t.substr(open + 1, close - open - 1));
    char* end = nullptr;
    const long v = std::strtol(arg.c_str(), &end, 10);
    // Empty brackets are rejected, as is anything left over after the number: "pick()" and
    // "pick(3x)" both fail.
    if (arg.empty() || *end != '\0') return std::nullopt;
    spec.argument = static_cast<int>(v);
  }
  // The split is at the first dot; any further dots stay in the name.
  if (const auto dot = head.find('.'); dot != std::string::npos) {
    spec.controller = head.substr(0, dot);
    head = head.substr(dot + 1);
  }
  if (head.empty()) return std::nullopt;
  spec.name = head;
  return spec;
}

// Puts the spec back into its written form for problem messages.
std::string HandlerSpec::text() const {
  std::string t = controller.empty() ? name : controller + "." + name;
  if (argument) t += "(" + std::to_string(*argument) + ")";
  return t;
}

// Takes the smaller ratio so the whole reference area fits, and widens the size in the other
// direction to cover the screen. With a 1920 by 1200 screen and a 2560 by 1440 reference the
// ratios are 0.75 and 0.83, so the scale is 0.75, the size 2560 by 1600 and the position 960, 600.
void ScreenCanvas::fit() {
  const auto& info = platform().info;
  const float w = static_cast<float>(info.screenWidth), h = static_cast<float>(info.screenHeight);
  const float scale = std::min(w / referenceWidth, h / referenceHeight);
  Object& o = object();
  o.localScale = {scale, scale, 1};
  o.size = {w / scale, h / scale};
  o.anchor = {0.5f, 0.5f};
  o.localPosition = {w / 2, h / 2, 0};
}

SceneManager& scenes() {
  if (!current) throw std::logic_error("no scene manager");
  return *current;
}
void setCurrentScenes(SceneManager* m) { current = m; }

void loadScene(int buildIndex) { scenes().requestLoad(buildIndex); }

void reportMissing(const std::string& what) {
  log::error("Missing scene object: " + what);
  if (current) current->reportProblem("missing " + what);
}

// A missing object does not throw: the caller gets an empty Ref and must check it before use.
Ref<Object> require(const std::string& name) {
  if (Object* o = world().findAny(name)) return o->ref();
  reportMissing("'" + name + "'");
  return {};
}

Ref<Object> requireTemplate(const std::string& name) {
  if (Object* o = world().findTemplate(name)) return o->ref();
  reportMissing("template '" + name + "'");
  return {};
}

SceneManager::SceneManager(World& world, RoutineScheduler& scheduler, ComponentRegistry& registry)
    : world_(world), scheduler_(scheduler), registry_(registry) {}

// Declaring an index again replaces its entry. The empty third field is the XML text; textOf reads
// from disk whenever a file name is set.
void SceneManager::add(int buildIndex, std::string name, std::string file) {
  scenes_[buildIndex] = {std::move(name), std::move(file), ""};
}

void SceneManager::addText(int buildIndex, std::string name, std::string xml) {
  scenes_[buildIndex] = {std::move(name), "", std::move(xml)};
}

// An unknown index is logged and leaves an earlier valid request in place.
void SceneManager::requestLoad(int buildIndex) {
  if (!scenes_.count(buildIndex)) {
    log::error("No scene with build index " + std::to_string(buildIndex));
    return;
  }
  pending_ = buildIndex;
}

bool SceneManager::loadPending() {
  if (pending_ < 0) return false;
  const int index = pending_;
  // Cleared before the load starts, so a request made while the new scene is being built is kept
  // for the next call. A failed load is not retried.
  pending_ = -1;
  return loadNow(index);
}

std::string SceneManager::activeName() const {
  auto it = scenes_.find(active_);
  return it == scenes_.end() ? "" : it->second.name;
}

void SceneManager::setLikelyNext(int buildIndex, std::vector<int> next) {
  likelyNext_[buildIndex] = std::move(next);
}

// Indexes that were never declared are left out, so the list can be shorter than the one given to
// setLikelyNext.
std::vector<std::string> SceneManager::likelyNextNames() const {
  std::vector<std::string> out;
  if (const auto it = likelyNext_.find(active_); it != likelyNext_.end())
    for (int next : it->second)
      if (const auto scene = scenes_.find(next); scene != scenes_.end()) out.push_back(scene->second.name);
  return out;
}

std::string SceneManager::textOf(const Entry& entry) {
  if (entry.file.empty()) return entry.xml;
  std::ifstream in(entry.file, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

// Finds only attributes written exactly as the mark, with double quotes and no spaces around the
// equals sign. The description is read again at each call, and scenes sharing the name are
// searched together.
std::vector<std::string> SceneManager::picturesNamed(const std::string& sceneName) const {
  std::vector<std::string> out;
  for (const auto& [index, entry] : scenes_) {
    if (entry.name != sceneName) continue;
    // A plain look through the text is enough, and much quicker than building the scene.
    const std::string text = textOf(entry);
    const std::string mark = "picture=\"";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      at += mark.size();
      const auto end = text.find('"', at);
      if (end == std::string::npos) break;
      std::string name = text.substr(at, end - at);
      if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end())
        out.push_back(std::move(name));
    }
  }
  return out;
}

std::vector<int> SceneManager::buildIndexes() const {
  std::vector<int> out;
  for (const auto& [i, _] : scenes_) out.push_back(i);
  return out;
}

void SceneManager::reportProblem(const std::string& text) { problems_.push_back(activeName() + ": " + text); }

bool SceneManager::loadNow(int buildIndex) {
  auto it = scenes_.find(buildIndex);
  if (it == scenes_.end()) {
    log::error("No scene with build index " + std::to_string(buildIndex));
    return false;
  }
  // Read before anything is torn down, so an unknown index or an unreadable file leaves the old
  // scene running.
  const std::string text = textOf(it->second);
  if (text.empty()) {
    log::error("Cannot read scene file " + it->second.file);
    return false;
  }
  // The old scene's routines end before its objects go.
  const int old = world_.currentScene();
  if (old >= 0) {
    scheduler_.endScene(old);
    world_.destroyScene(old);
    // Collecting frees the frames of ended routines and needs that none is running, so a routine
    // must use requestLoad rather than call loadNow itself.
    world_.flush();
    scheduler_.collect();
  }
  // Set before build, because reportProblem and onBuilt both use the active index.
  active_ = buildIndex;
  return build(text, it->second.name);
}

// Leaves the active index alone and destroys nothing: existing objects stay beside the new ones.
bool SceneManager::buildFromText(const std::string& xml, const std::string& name) { return build(xml, name); }

bool SceneManager::build(const std::string& xml, const std::string& name) {
  pugi::xml_document doc;
  const auto parsed = doc.load_string(xml.c_str());
  if (!parsed) {
    log::error("Scene " + name + " is not valid XML: " + parsed.description());
    reportProblem(std::string("not valid XML: ") + parsed.description());
    return false;
  }
  const pugi::xml_node root = doc.child("scene");
  tags_.clear();
  for (const pugi::xml_node& tag : root.child("tags").children("tag"))
    tags_.push_back(tag.attribute("name").as_string());

  // A fresh number for each build, unlike the build index, so loading the same scene twice gives
  // two handles and ending the old one cannot touch the new. World and scheduler must both have it
  // before the first object is created.
  const int handle = ++sceneHandle_;
  world_.beginBuild(handle);
  scheduler_.setCurrentScene(handle);
  Builder builder{world_,
                  registry_,
                  problems_,
                  root.attribute("width").as_float(2560),
                  root.attribute("height").as_float(1440),
                  {},
                  {}};
  const std::size_t before = problems_.size();
  for (const pugi::xml_node& node : root.children("object")) builder.object(node, nullptr);
  std::vector<Object*> built;
  // Kept objects from earlier scenes are still in the world. Picking by handle leaves them out, as
  // their buttons were bound in their own build and would otherwise be bound twice.
  for (const auto& o : world_.objects())
    if (o->sceneHandle() == handle) built.push_back(o.get());
  builder.bind(built);
  // Only entries added by this builder get the prefix. This comes before onBuilt and endBuild,
  // since a failed require there goes through reportProblem, which adds the scene name itself.
  for (std::size_t i = before; i < problems_.size(); ++i) problems_[i] = name + ": " + problems_[i];
  for (Object* o : builder.keep) world_.keepAcrossLoads(o);
  if (onBuilt) onBuilt(active_);
  world_.endBuild();
  return true;
}

}  // namespace engine
