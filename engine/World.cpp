/*
 * Owns the objects and takes their components through awake, enable, first step, frame steps,
 * disable and destroy. During a build new objects are only gathered in built_, and endBuild()
 * wakes them; outside one, instantiate() and componentAttached() wake them at once. Waking queues
 * a component in pendingStart_, and only after runFirstSteps() has started it does runFrameSteps()
 * take it up. destroy() merely marks objects dead and flush() frees them, so raw pointers gathered
 * during a pass hold until then. These lifecycle calls go through guarded(), so one that throws is
 * logged and the rest carry on.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "engine/Component.h"
#include "engine/Current.h"
#include "engine/Log.h"

namespace engine {

namespace {

void forEachInTree(Object* root, const std::function<void(Object*)>& f) {
  // Runs before the children are read, so children that `f` adds to this object are visited too.
  f(root);
  const auto children = root->children();  // a step may re-parent
  for (Object* c : children) forEachInTree(c, f);
}

// Sorts persistent objects first, then by step order, then by age of the object, then by place in
// its component list. A persistent object's component with order 5 thus still runs before another
// object's with order -1.
auto stepKey(const Component* c, std::size_t index) {
  return std::make_tuple(c->object().persistent() ? 0 : 1, c->stepOrder(), c->object().serial(), index);
}
}  // namespace

void guarded(const char* what, const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    log::error(std::string(what) + " failed");
  }
}

World::World() = default;
World::~World() { Current<World>::release(this); }

void setCurrentWorld(World* w) { Current<World>::set(w); }
World& world() { return Current<World>::get(); }

Object* World::adopt(std::unique_ptr<Object> object, Object* parent) {
  Object* raw = object.get();
  raw->world_ = this;
  raw->serial_ = ++serial_;
  // The scene of the latest beginBuild() stays set after the build, so objects created later
  // belong to it and go when destroyScene() clears it.
  raw->scene_ = scene_;
  objects_.push_back(std::move(object));
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  }
  if (building_) built_.push_back(raw);
  return raw;
}

Object* World::create(std::string name, Object* parent) {
  return adopt(std::make_unique<Object>(std::move(name)), parent);
}

Object* World::cloneTree(const Object& original, Object* parent) {
  // The template and persistent marks are not among the copied fields, so copying a template does
  // not carry its mark over.
  auto copy = std::make_unique<Object>(original.name_);
  copy->tag_ = original.tag_;
  copy->active_ = original.active_;
  copy->localPosition = original.localPosition;
  copy->localRotation = original.localRotation;
  copy->localScale = original.localScale;
  copy->size = original.size;
  copy->anchor = original.anchor;
  copy->blocksPointer = original.blocksPointer;
  copy->clipsChildren = original.clipsChildren;
  for (const auto& c : original.components_) {
    if (auto clone = c->clone()) {
      clone->object_ = copy.get();
      // The copy has been through no step yet; flags taken over from a running original would make
      // awakeAndEnable() skip its steps.
      clone->awoken_ = clone->started_ = clone->enableCalled_ = false;
      copy->components_.push_back(std::move(clone));
    } else {
      log::warning("A component of '" + original.name_ + "' cannot be copied and was left out");
    }
  }
  // Adopted before its children are copied, so that they have a parent to attach to and get later
  // serials.
  Object* raw = adopt(std::move(copy), parent);
  for (const Object* child : original.children_)
    if (child->alive()) cloneTree(*child, raw);
  return raw;
}

Object* World::instantiate(const Object& original, Object* parent) {
  Object* root = cloneTree(original, parent);
  // Woken only when the whole tree stands, so an awake step can already reach the copied children.
  // In a build, adopt() has noted the objects for endBuild() instead.
  if (!building_) goLive(root);
  return root;
}

void World::awakeAndEnable(Component* c) {
  Object& o = c->object();
  if (!c->awoken_) {
    // Each flag is set before its call, so a step that leads back here does not run the same step
    // twice.
    c->awoken_ = true;
    guarded("A creation step", [c] { c->awake(); });
  }
  // The awake step may have destroyed or deactivated the object, hence the test after it.
  if (!o.alive() || !o.activeInHierarchy() || o.isTemplate()) return;
  if (c->enabled_ && !c->enableCalled_) {
    c->enableCalled_ = true;
    guarded("An enable step", [c] { c->onEnable(); });
  }
  // A disabled component is queued too and waits in runFirstSteps(). The search keeps one that is
  // switched off and on before its start from being queued twice.
  if (!c->started_ && std::find(pendingStart_.begin(), pendingStart_.end(), c) == pendingStart_.end())
    pendingStart_.push_back(c);
}

void World::goLive(Object* root) {
  forEachInTree(root, [this](Object* o) {
    if (!o->alive() || !o->activeInHierarchy() || o->isTemplate()) return;
    // Goes by index and reads the size anew each round, as a step may attach components and make
    // the list grow. Those already woken on attaching are passed over by their flags.
    for (std::size_t i = 0; i < o->components_.size() && o->alive(); ++i)
      awakeAndEnable(o->components_[i].get());
  });
}

void World::componentAttached(Component* c) {
  Object& o = c->object();
  if (building_ || !o.alive() || o.isTemplate() || !o.activeInHierarchy()) return;
  awakeAndEnable(c);
}

void World::objectActivationChanged(Object* object, bool wasActive) {
  if (building_ || object->isTemplate()) return;
  const bool nowActive = object->activeInHierarchy();
  // Switching an object under an inactive parent leaves it inactive before and after, so no step
  // runs.
  if (wasActive == nowActive) return;
  if (nowActive) {
    goLive(object);
  } else {
    forEachInTree(object, [](Object* o) {
      for (auto& c : o->components_)
        if (c->enableCalled_) {
          c->enableCalled_ = false;
          guarded("A disable step", [&] { c->onDisable(); });
        }
    });
  }
}

void World::componentEnabledChanged(Component* c) {
  Object& o = c->object();
  if (building_ || !o.alive() || o.isTemplate() || !o.activeInHierarchy()) return;
  if (c->enabled_) {
    awakeAndEnable(c);
  } else if (c->enableCalled_) {
    // enableCalled_ pairs the steps: a disable step runs only after an enable step, and once for
    // it.
    c->enableCalled_ = false;
    guarded("A disable step", [c] { c->onDisable(); });
  }
}

void World::destroy(Object* object) {
  if (!object || !object->alive()) return;
  // Steps first, while the objects still live, then every handle dies at once.
  forEachInTree(object, [](Object* o) {
    for (auto& c : o->components_) {
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        guarded("A disable step", [&] { c->onDisable(); });
      }
      // A component that was never woken gets no destroy step.
      if (c->awoken_) guarded("A destroy step", [&] { c->onDestroy(); });
    }
  });
  // A second walk, so that during the destroy steps the whole tree still counts as alive.
  forEachInTree(object, [](Object* o) { o->life_->alive = false; });
  anyDead_ = true;
}

Object* World::find(const std::string& name) const {
  // objects_ keeps the order of creation, so of several matches the oldest wins.
  for (const auto& o : objects_)
    if (o->alive() && o->name_ == name && !o->isTemplate() && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<Object*> World::findWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  for (const auto& o : objects_)
    if (o->alive() && o->tag_ == tag && !o->isTemplate() && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

Object* World::findAny(const std::string& name) const {
  // Unlike find(), this also gives objects that are inactive.
  for (const auto& o : objects_)
    if (o->alive() && o->name_ == name && !o->isTemplate()) return o.get();
  return nullptr;
}

Object* World::findTemplate(const std::string& name) const {
  for (const auto& o : objects_)
    if (o->alive() && o->template_ && o->name_ == name) return o.get();
  return nullptr;
}

std::vector<Object*> World::roots() const {
  std::vector<Object*> kept, rest;
  for (const auto& o : objects_) {
    if (!o->alive() || o->parent_ || o->template_) continue;
    (o->persistent() ? kept : rest).push_back(o.get());
  }
  kept.insert(kept.end(), rest.begin(), rest.end());
  return kept;
}

void World::keepAcrossLoads(Object* object) {
  if (!object || !object->alive()) return;
  // destroyScene() picks roots and destroy() takes their whole trees, so a child would still go
  // with its parent; it has to become a root first.
  if (object->parent_) object->setParent(nullptr, true);
  object->persistent_ = true;
}

void World::beginBuild(int scene) {
  building_ = true;
  scene_ = scene;
  built_.clear();
}

void World::endBuild() {
  // Cleared before any step runs, so that objects created by an awake step go live at once instead
  // of being added to built_.
  building_ = false;
  auto built = std::move(built_);
  built_.clear();
  for (Object* o : built) {
    // Inactive objects are left asleep; objectActivationChanged() wakes them when they are
    // switched on.
    if (!o->alive() || !o->activeInHierarchy() || o->isTemplate()) continue;
    for (std::size_t i = 0; i < o->components_.size() && o->alive(); ++i)
      awakeAndEnable(o->components_[i].get());
  }
}

void World::destroyScene(int scene) {
  // Gathered first, because a destroy step may create objects and so change objects_ during the
  // loop.
  std::vector<Object*> doomed;
  for (const auto& o : objects_)
    if (o->alive() && !o->parent_ && o->scene_ == scene && !o->persistent()) doomed.push_back(o.get());
  for (Object* o : doomed) destroy(o);
}

void World::runFirstSteps() {
  std::vector<Component*> waiting;
  // A first step may queue further components; the loop starts those in the same call. Components
  // that cannot start yet go to `waiting`, since putting them back here would keep the loop from
  // ending.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<std::pair<Component*, std::size_t>> keyed;
    for (std::size_t i = 0; i < batch.size(); ++i) keyed.emplace_back(batch[i], i);
    // The index in the key is 0 for all, so components of one object tie and the stable sort
    // leaves them in the order they were queued.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return stepKey(a.first, 0) < stepKey(b.first, 0); });
    for (const auto& entry : keyed) {
      Component* c = entry.first;
      Object& o = c->object();
      if (!o.alive() || c->started_) continue;
      if (!o.activeInHierarchy() || !c->enabled_ || !c->enableCalled_) {
        waiting.push_back(c);
        continue;
      }
      c->started_ = true;
      guarded("A first frame step", [c] { c->start(); });
    }
  }
  pendingStart_ = std::move(waiting);
}

bool World::firstStepsDue() const {
  // The same conditions under which runFirstSteps() would start a component; those merely waiting
  // do not count.
  return std::any_of(pendingStart_.begin(), pendingStart_.end(), [](const Component* c) {
    const Object& o = c->object();
    return o.alive() && !c->started_ && o.activeInHierarchy() && c->enabled_ && c->enableCalled_;
  });
}

void World::runFrameSteps() {
  // The list is fixed before the first update, so what an update creates has its first frame step
  // in a later call.
  std::vector<std::pair<Component*, std::size_t>> steps;
  for (const auto& o : objects_) {
    if (!o->alive() || o->isTemplate() || !o->activeInHierarchy()) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->enabled_ && c->started_) steps.emplace_back(c, i);
    }
  }
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
    return stepKey(a.first, a.second) < stepKey(b.first, b.second);
  });
  for (const auto& entry : steps) {
    Component* c = entry.first;
    Object& o = c->object();
    // Tested again because an update earlier in this pass may have destroyed or switched off this
    // one.
    if (!o.alive() || !o.activeInHierarchy() || !c->enabled_) continue;
    guarded("A frame step", [c] { c->update(); });
  }
}

void World::runFocus(bool hasFocus) {
  std::vector<Component*> all;
  for (const auto& o : objects_)
    if (o->alive() && !o->isTemplate())
      for (auto& c : o->components_)
        if (c->awoken_) all.push_back(c.get());
  // Inactive objects and disabled components hear of the focus too; having been woken is enough.
  for (Component* c : all)
    if (c->object().alive()) guarded("A focus step", [&] { c->onFocus(hasFocus); });
}

void World::flush() {
  if (!anyDead_) return;
  anyDead_ = false;
  // Must come before the objects are freed, as it reads each component's object. Unlinking dead
  // children from living parents likewise needs both still in memory.
  std::erase_if(pendingStart_, [](Component* c) { return !c->object().alive(); });
  for (const auto& o : objects_)
    if (!o->alive() && o->parent_ && o->parent_->alive()) std::erase(o->parent_->children_, o.get());
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->alive(); });
}

Ref<Object> find(const std::string& name) {
  Object* o = world().find(name);
  return o ? o->ref() : Ref<Object>();
}
std::vector<Ref<Object>> findWithTag(const std::string& tag) {
  std::vector<Ref<Object>> out;
  for (Object* o : world().findWithTag(tag)) out.push_back(o->ref());
  return out;
}
Ref<Object> findTemplate(const std::string& name) {
  Object* o = world().findTemplate(name);
  return o ? o->ref() : Ref<Object>();
}
Ref<Object> instantiate(const Ref<Object>& original, const Ref<Object>& parent) {
  // A missing original is logged and gives an empty handle, so callers have to test the result.
  if (!original) {
    log::error("instantiate: the original is gone");
    return {};
  }
  return world().instantiate(*original.get(), parent.get())->ref();
}
void destroy(const Ref<Object>& object) { world().destroy(object.get()); }
void keepAcrossLoads(const Ref<Object>& object) { world().keepAcrossLoads(object.get()); }

}  // namespace engine
