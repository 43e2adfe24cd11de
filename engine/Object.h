#pragma once
// A scene object: a name and tag the game finds it by, an active flag, a place in the tree and
// a 2D transform, and the components that give it behaviour and looks.
//
// World units are screen pixels, origin bottom-left. Local positions are offsets from the
// object's anchor point in its parent's rectangle (the parent's centre by default); rotation is
// one angle about z; a z scale of 0 is legal since z is only carried along.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Component;
class World;

class Object {
 public:
  Object() = default;
  explicit Object(std::string name) : name_(std::move(name)) {}
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool compareTag(const std::string& tag) const { return tag_ == tag; }

  /// The object's own flag.
  [[nodiscard]] bool activeSelf() const { return active_; }
  /// Active itself and through every parent: drawn, hit, stepped and found.
  [[nodiscard]] bool activeInHierarchy() const;
  /// Changing it runs the enable or disable step of the components that change state.
  void setActive(bool active);

  [[nodiscard]] bool alive() const { return life_->alive; }
  [[nodiscard]] Ref<Object> ref() { return Ref<Object>(this, life_); }
  [[nodiscard]] const std::shared_ptr<LifeToken>& life() const { return life_; }

  // Tree.
  [[nodiscard]] Object* parent() const { return parent_; }
  [[nodiscard]] const std::vector<Object*>& children() const { return children_; }
  /// Moves the object under `parent` (nullptr: a root), appended last. With `keepWorld` its
  /// world position, rotation and scale stay as they were.
  void setParent(Object* parent, bool keepWorld = false);
  /// First child (any depth, depth first) with that name, active or not.
  [[nodiscard]] Object* findChild(const std::string& name) const;
  /// Moves the object to be drawn last among its siblings.
  void setAsLastSibling();
  /// Moves the object to be drawn first among its siblings, under all of them.
  void setAsFirstSibling();
  [[nodiscard]] int siblingIndex() const;

  // Transform.
  Vec3 localPosition{};
  Rotation localRotation{};
  Vec3 localScale{1, 1, 1};
  /// Rectangle size in local units, for hit tests, pictures and child anchors.
  Vec2 size{0, 0};
  /// Anchor point in the parent's rectangle, 0..1 per axis (0.5, 0.5 is its centre).
  Vec2 anchor{0.5f, 0.5f};

  [[nodiscard]] Vec3 position() const;
  void setPosition(Vec3 world);
  [[nodiscard]] Rotation rotation() const;
  void setRotation(Rotation world);
  /// Scale on screen through the whole parent chain.
  [[nodiscard]] Vec3 lossyScale() const;
  /// Maps a local point (relative to this object's centre) to world units.
  [[nodiscard]] Vec3 localToWorld(Vec3 local) const;
  [[nodiscard]] Vec3 worldToLocal(Vec3 world) const;

  // Flags.
  /// Kept across scene loads (set on the root of the kept tree).
  [[nodiscard]] bool persistent() const;
  void setPersistent(bool persistent) { persistent_ = persistent; }
  /// A template is never drawn, stepped or found; instantiate copies it.
  [[nodiscard]] bool isTemplate() const;
  void setTemplate(bool value) { template_ = value; }
  /// Stops presses to whatever lies beneath it (panel backgrounds).
  bool blocksPointer = false;
  /// Shows its children only inside its own rectangle, for drawing and presses alike (a scroll
  /// view always does).
  bool clipsChildren = false;

  // Components.
  template <class T>
  [[nodiscard]] T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] Ref<T> getRef() const {
    return Ref<T>(get<T>(), life_);
  }
  /// A component of this type on the object or, depth first, on any descendant.
  template <class T>
  [[nodiscard]] T* getInChildren() const {
    if (auto* t = get<T>()) return t;
    for (Object* c : children_)
      if (auto* t = c->getInChildren<T>()) return t;
    return nullptr;
  }
  template <class T, class... Args>
  T* add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    attach(std::move(component));
    return raw;
  }
  /// Takes a component; the world runs its creation step when the object is live in a scene.
  Component* attach(std::unique_ptr<Component> component);
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Creation order number, unique for the run.
  [[nodiscard]] std::uint64_t serial() const { return serial_; }
  /// The scene the object belongs to (-1 for none).
  [[nodiscard]] int sceneHandle() const { return scene_; }

  /// Stand-in target of dead handles.
  static Object* makeStandIn() { return new Object("(destroyed)"); }

 private:
  friend class World;
  friend class Component;
  void detachFromParent();
  struct Affine {
    float a, b, c, d, tx, ty;  // x' = a x + c y + tx; y' = b x + d y + ty
    float zScale, tz;
  };
  [[nodiscard]] Affine worldMatrix() const;
  [[nodiscard]] Vec3 anchorOffset() const;

  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool persistent_ = false;
  bool template_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
  World* world_ = nullptr;
  std::uint64_t serial_ = 0;
  int scene_ = -1;
};

}  // namespace engine
