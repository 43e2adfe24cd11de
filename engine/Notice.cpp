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
}  // namespace

Ref<Object> Notice::show(World& world, const std::string& text, double seconds) {
  while (Object* old = world.findAny(kObjectName)) world.destroy(old);
  if (!pictures().has(kBoxPicture))
    pictures().add(kBoxPicture,
                   PictureSpec{static_cast<int>(kWidth), static_cast<int>(kHeight), {}}.roundedRect(
                       0, 0, kWidth, kHeight, 40, kWhite));
  // A root made now is drawn after the scene's objects, so the notice lies on top.
  Object* root = world.create(kObjectName);
  root->add<ScreenCanvas>();
  Object* box = world.create(kBoxName, root);
  box->size = {kWidth, kHeight};
  box->add<Image>()->picture = kBoxPicture;
  box->get<Image>()->color = {0.07f, 0.08f, 0.1f, 0.9f};
  Object* label = world.create(kTextName, box);
  label->size = {kWidth - 100, kHeight};
  auto* t = label->add<Text>();
  t->text = text;
  t->fontSize = 54;
  t->bestFit = true;
  t->color = {1, 1, 1, 1};
  auto* notice = root->add<Notice>();
  notice->box_ = box->ref();
  notice->place();
  (void)notice->expire(seconds);
  return root->ref();
}

void Notice::place() {
  Object* box = box_.get();
  if (!box) return;
  if (auto* canvas = object().get<ScreenCanvas>()) canvas->fit();
  const Object* area = world().find(kAreaName);
  if (!area) {
    placeClearOfControls(*box);
    return;
  }
  const Vec3 areaScale = area->lossyScale(), canvasScale = object().lossyScale();
  const float fit = std::min({1.0f, std::fabs(area->size.x * areaScale.x) / (kWidth * canvasScale.x),
                              std::fabs(area->size.y * areaScale.y) / (kHeight * canvasScale.y)});
  box->anchor = {0.5f, 0.5f};
  box->localScale = {fit, fit, 1};
  box->setPosition(area->position());
}

void Notice::placeClearOfControls(Object& box) {
  const bool hadAPlace = box.anchor.y == 0 && box.localScale.x == 1 && box.localPosition.y >= kLowest;
  box.anchor = {0.5f, 0};
  box.localScale = {1, 1, 1};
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
