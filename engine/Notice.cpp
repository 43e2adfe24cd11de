#include "engine/Notice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Picture.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr const char* kBoxPicture = "engine_notice";

struct Box {
  float left, bottom, right, top;
  [[nodiscard]] bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

Box onScreen(const Object& o, float gap = 0) {
  const Vec3 c = o.position(), s = o.lossyScale();
  const float hw = std::fabs(o.size.x * s.x) / 2 + gap, hh = std::fabs(o.size.y * s.y) / 2 + gap;
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

// Buttons and fields on screen that a press at their centre reaches: those under a panel's
// backdrop or another control are out of reach and may be covered.
std::vector<Box> reachableControls(const World& world) {
  const auto& info = platform().info;
  const Box screen{0, 0, static_cast<float>(info.screenWidth), static_cast<float>(info.screenHeight)};
  const EventSystem& events = eventSystem();
  std::vector<Box> controls;
  for (const auto& o : world.objects()) {
    if (!o->alive() || o->isTemplate() || !o->activeInHierarchy()) continue;
    if (!o->get<Button>() && !o->get<InputField>()) continue;
    const Box box = onScreen(*o);
    if (!box.overlaps(screen)) continue;
    if (events.hitTest(world, EventSystem::screenCentre(*o)) == o.get()) controls.push_back(box);
  }
  return controls;
}

bool onScreen(Vec2 p) {
  const auto& info = platform().info;
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(info.screenWidth) &&
         p.y <= static_cast<float>(info.screenHeight);
}

// Walks the objects in drawing order: an area on screen is a candidate until a blocker drawn after
// it (a panel opened over it) covers its centre.
void findAreas(const Object& o, std::vector<const Object*>& areas, std::vector<bool>& covered) {
  if (!o.alive() || !o.activeSelf() || o.isTemplate()) return;
  if (o.blocksPointer)
    for (std::size_t i = 0; i < areas.size(); ++i)
      if (EventSystem::contains(o, EventSystem::screenCentre(*areas[i]))) covered[i] = true;
  if (o.name() == Notice::kAreaName && onScreen(EventSystem::screenCentre(o))) {
    areas.push_back(&o);
    covered.push_back(false);
  }
  for (const Object* child : o.children()) findAreas(*child, areas, covered);
}

}  // namespace

Ref<Object> Notice::show(World& world, const std::string& text, double seconds) {
  while (Object* old = world.findAny(kObjectName)) world.destroy(old);
  // A root made now is drawn after the scene's objects, so the notice lies on top.
  Object* root = world.create(kObjectName);
  root->add<ScreenCanvas>();
  Object* box = world.create(kBoxName, root);
  box->add<Image>()->color = {0.07f, 0.08f, 0.1f, 0.9f};
  Object* label = world.create(kTextName, box);
  auto* t = label->add<Text>();
  t->text = text;
  // The save notice, the longest of one line, keeps to one line at every screen in a box of the
  // default size (at 54 the rounding of a 20:9 screen pushed its last word onto a line alone).
  t->fontSize = 52;
  t->bestFit = true;
  t->color = {1, 1, 1, 1};
  auto* notice = root->add<Notice>();
  notice->box_ = box->ref();
  notice->resize(*box, {kWidth, kHeight});
  notice->place();
  (void)notice->expire(seconds);
  return root->ref();
}

const Object* Notice::area(const World& world) {
  std::vector<const Object*> areas;
  std::vector<bool> covered;
  for (const Object* root : world.roots()) findAreas(*root, areas, covered);
  for (std::size_t i = 0; i < areas.size(); ++i)
    if (!covered[i]) return areas[i];
  return nullptr;
}

void Notice::resize(Object& box, Vec2 size) {
  const int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
  const std::string picture = std::string(kBoxPicture) + "_" + std::to_string(w) + "x" + std::to_string(h);
  // Painted at its size, so that its corners stay round however the area is shaped.
  if (!pictures().has(picture))
    pictures().add(picture, PictureSpec{w, h, {}}.roundedRect(0, 0, static_cast<float>(w),
                                                              static_cast<float>(h), 40, kWhite));
  box.size = size;
  box.get<Image>()->picture = picture;
  for (Object* label : box.children()) label->size = {std::max(0.0f, size.x - 2 * kTextMargin), size.y};
}

void Notice::place() {
  Object* box = box_.get();
  if (!box) return;
  if (auto* canvas = object().get<ScreenCanvas>()) canvas->fit();
  const Object* where = area(world());
  if (!where) {
    placeClearOfControls(*box);
    return;
  }
  const Vec3 whereScale = where->lossyScale(), canvasScale = object().lossyScale();
  resize(*box, {std::fabs(where->size.x * whereScale.x / canvasScale.x),
                std::fabs(where->size.y * whereScale.y / canvasScale.y)});
  box->anchor = {0.5f, 0.5f};
  box->setPosition(where->position());
}

void Notice::placeClearOfControls(Object& box) {
  const bool hadAPlace =
      box.anchor.y == 0 && box.size.x == kWidth && box.size.y == kHeight && box.localPosition.y >= kLowest;
  box.anchor = {0.5f, 0};
  resize(box, {kWidth, kHeight});
  const std::vector<Box> controls = reachableControls(world());
  const float gap = kClearance * std::fabs(object().lossyScale().y);
  const auto clear = [&] {
    const Box at = onScreen(box, gap);
    return std::none_of(controls.begin(), controls.end(), [&](const Box& c) { return c.overlaps(at); });
  };
  if (hadAPlace && clear()) return;
  for (float y = kLowest; y + kHeight / 2 <= object().size.y; y += kStep) {
    box.localPosition = {0, y, 0};
    if (clear()) return;
  }
  box.localPosition = {0, kLowest, 0};
}

Routine Notice::expire(double seconds) {
  co_await engine::seconds(seconds);
  world().destroy(&object());
}

}  // namespace engine
