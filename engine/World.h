#pragma once
// Every live object of the app, in creation order, and the component steps run over them.
// Objects are found by name and tag among the active, non-template ones; destroying an object
// kills its handles at once and frees it at the end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Component;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// A new empty object under `parent` (a root when null), live at once.
  Object* create(std::string name, Object* parent = nullptr);
  /// A copy of `original` (components, tag, children, local layout) under `parent`, appended
  /// last; its creation and enable steps run before this returns.
  Object* instantiate(const Object& original, Object* parent);
  /// Kills the object and its children now (handles test false, finds skip them); they are freed
  /// at the end of the frame. A null or dead object is ignored.
  void destroy(Object* object);

  /// First active, non-template object with exactly this name, in creation order.
  [[nodiscard]] Object* find(const std::string& name) const;
  /// Every active, non-template object with this tag, in creation order.
  [[nodiscard]] std::vector<Object*> findWithTag(const std::string& tag) const;
  /// First live, non-template object with this name, active or not (for controllers' set-up).
  [[nodiscard]] Object* findAny(const std::string& name) const;
  /// A template of the current scenes by name.
  [[nodiscard]] Object* findTemplate(const std::string& name) const;
  /// Roots in creation order, persistent ones first (the draw and hit order).
  [[nodiscard]] std::vector<Object*> roots() const;
  [[nodiscard]] const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  /// Keeps the object's tree across scene loads (moved to the root).
  void keepAcrossLoads(Object* object);

  // Scene building: objects made while building belong to `scene` and go live together.
  void beginBuild(int scene);
  /// Creation and enable steps of every object built since beginBuild, in creation order.
  void endBuild();
  [[nodiscard]] bool building() const { return building_; }
  [[nodiscard]] int currentScene() const { return scene_; }
  /// Kills every object of the scene that is not kept across loads.
  void destroyScene(int scene);

  // Frame steps.
  void runFirstSteps();
  /// True when a component waits for a first frame step it would get in the next frame.
  [[nodiscard]] bool firstStepsDue() const;
  void runFrameSteps();
  void runFocus(bool hasFocus);
  /// Frees destroyed objects.
  void flush();

  /// Runs the creation and enable steps of a newly attached component when its object is live.
  void componentAttached(Component* component);
  void objectActivationChanged(Object* object, bool wasActive);
  void componentEnabledChanged(Component* component);

 private:
  void goLive(Object* root);
  void awakeAndEnable(Component* c);
  Object* adopt(std::unique_ptr<Object> object, Object* parent);
  Object* cloneTree(const Object& original, Object* parent);

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> pendingStart_;
  std::vector<Object*> built_;
  bool building_ = false;
  bool anyDead_ = false;
  int scene_ = -1;
  std::uint64_t serial_ = 0;
};

/// The world the free functions below act on (the engine sets it).
void setCurrentWorld(World* world);
[[nodiscard]] World& world();

/// Shorthands for controllers, on the current world.
[[nodiscard]] Ref<Object> find(const std::string& name);
[[nodiscard]] std::vector<Ref<Object>> findWithTag(const std::string& tag);
[[nodiscard]] Ref<Object> findTemplate(const std::string& name);
Ref<Object> instantiate(const Ref<Object>& original, const Ref<Object>& parent);
void destroy(const Ref<Object>& object);
void keepAcrossLoads(const Ref<Object>& object);

/// Calls `f`, logging anything it throws at error level with `what` as context.
void guarded(const char* what, const std::function<void()>& f);

}  // namespace engine
