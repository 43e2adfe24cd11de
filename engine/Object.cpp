/*
 * Keeps objects in a parent and child tree and derives world transform, activity and inherited
 * flags by walking the parent links on each call. Nothing derived is stored, so a change to an
 * ancestor shows at once. Position comes from composed matrices, while rotation is summed and
 * scale multiplied along the chain. Changes of activity, components and enabled flags are reported
 * to the World when the object has one.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace detail {
void logDeadUse(const char* what) {
  log::warning(std::string("Use of a destroyed object ignored (") + what + ")");
}
}  // namespace detail

// Defined here because deleting the components needs the full Component type, which the header
// only declares. Children are held by plain pointer and are not deleted with their parent.
Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

bool Object::persistent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->persistent_) return true;
  return false;
}

bool Object::isTemplate() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->template_) return true;
  return false;
}

void Object::setActive(bool active) {
  if (active == active_) return;
  // Taken before the flag changes, since the world is handed the old hierarchy state. Under an
  // inactive parent that state is false before and after, yet the world is still called; setParent
  // calls it only on a real change.
  const bool was = activeInHierarchy();
  active_ = active;
  if (world_ && alive()) world_->objectActivationChanged(this, was);
}

void Object::detachFromParent() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void Object::setParent(Object* parent, bool keepWorld) {
  if (parent == this) return;
  // A cycle would make every walk up the parents endless.
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // World values depend on parent_, so they must be read before the object is relinked.
  const Vec3 worldPos = position();
  const Rotation worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool was = activeInHierarchy();
  detachFromParent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  if (keepWorld) {
    const Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent scale of 4 gives a local 0.5. On an axis where the parent's
    // scale is 0 no local value can restore it, so the world value is kept undivided.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    setRotation(worldRot);
    setPosition(worldPos);
  }
  if (world_ && alive() && was != activeInHierarchy()) world_->objectActivationChanged(this, was);
}

Object* Object::findChild(const std::string& name) const {
  for (Object* c : children_) {
    // A dead child is skipped together with everything below it.
    if (!c->alive()) continue;
    if (c->name_ == name) return c;
    if (Object* d = c->findChild(name)) return d;
  }
  return nullptr;
}

void Object::setAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  siblings.push_back(this);
}

void Object::setAsFirstSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  siblings.insert(siblings.begin(), this);
}

int Object::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Offset from the parent's centre: anchor (1, 0.5) in a parent 200 wide gives (100, 0).
Vec3 Object::anchorOffset() const {
  if (!parent_) return {};
  return {(anchor.x - 0.5f) * parent_->size.x, (anchor.y - 0.5f) * parent_->size.y, 0};
}

Object::Affine Object::worldMatrix() const {
  const float radians = localRotation.degrees * 0.017453292519943295f;
  const float cs = std::cos(radians), sn = std::sin(radians);
  const Vec3 t = anchorOffset() + localPosition;
  // Scale applies first, then rotation, then translation. At 90 degrees and scale 1, a to d are 0,
  // 1, -1, 0, so (1, 0) maps to (0, 1).
  Affine local{cs * localScale.x,
               sn * localScale.x,
               -sn * localScale.y,
               cs * localScale.y,
               t.x,
               t.y,
               localScale.z,
               t.z};
  if (!parent_) return local;
  const Affine p = parent_->worldMatrix();
  return Affine{p.a * local.a + p.c * local.b,
                p.b * local.a + p.d * local.b,
                p.a * local.c + p.c * local.d,
                p.b * local.c + p.d * local.d,
                p.a * local.tx + p.c * local.ty + p.tx,
                p.b * local.tx + p.d * local.ty + p.ty,
                p.zScale * local.zScale,
                p.tz + p.zScale * local.tz};
}

Vec3 Object::position() const {
  const Affine m = worldMatrix();
  return {m.tx, m.ty, m.tz};
}

Vec3 Object::localToWorld(Vec3 v) const {
  const Affine m = worldMatrix();
  return {m.a * v.x + m.c * v.y + m.tx, m.b * v.x + m.d * v.y + m.ty, m.zScale * v.z + m.tz};
}

Vec3 Object::worldToLocal(Vec3 w) const {
  const Affine m = worldMatrix();
  const float det = m.a * m.d - m.b * m.c;
  // With a zero determinant the matrix has no inverse, and the answer is the zero vector.
  if (det == 0) return {};
  const float x = w.x - m.tx, y = w.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, m.zScale == 0 ? 0 : (w.z - m.tz) / m.zScale};
}

void Object::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  const Affine p = parent_->worldMatrix();
  const float det = p.a * p.d - p.b * p.c;
  if (det == 0) return;  // a parent scaled to nothing maps everything to one point
  const float x = world.x - p.tx, y = world.y - p.ty;
  const Vec3 inParent{(p.d * x - p.c * y) / det, (-p.b * x + p.a * y) / det,
                      p.zScale == 0 ? 0 : (world.z - p.tz) / p.zScale};
  // worldMatrix adds the anchor offset back, so it is taken off here. With an unrotated parent at
  // x 100 and scale 2, world x 140 becomes 20 before this step.
  localPosition = inParent - anchorOffset();
}

// The sum is not wrapped: 270 under a parent at 180 gives 450.
Rotation Object::rotation() const {
  float degrees = localRotation.degrees;
  for (const Object* o = parent_; o; o = o->parent_) degrees += o->localRotation.degrees;
  return {degrees};
}

void Object::setRotation(Rotation world) {
  const float parentDegrees = parent_ ? parent_->rotation().degrees : 0;
  localRotation = {world.degrees - parentDegrees};
}

Vec3 Object::lossyScale() const {
  Vec3 s = localScale;
  for (const Object* o = parent_; o; o = o->parent_)
    s = {s.x * o->localScale.x, s.y * o->localScale.y, s.z * o->localScale.z};
  return s;
}

Component* Object::attach(std::unique_ptr<Component> component) {
  // The raw pointer is taken first because the move empties `component`. The back pointer and
  // cleared flags must be in place before the world hears of it.
  Component* raw = component.get();
  raw->object_ = this;
  raw->awoken_ = raw->started_ = raw->enableCalled_ = false;
  components_.push_back(std::move(component));
  if (world_) world_->componentAttached(raw);
  return raw;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_ && object_->world_) object_->world_->componentEnabledChanged(this);
}

}  // namespace engine
