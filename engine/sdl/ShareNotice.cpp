/*
 * Builds the notice as a root with a canvas, a box under it and a label in the box. The component
 * on the root finds the box by name and places it, once while building and again on each update. A
 * routine started last waits out the time, then destroys the root.
 */
#include "engine/sdl/ShareNotice.h"

#include <algorithm>
#include <cmath>

#include "engine/Picture.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::sdl {
namespace {
constexpr const char* kBoxPicture = "engine_share_notice";
constexpr const char* kBoxName = "ShareNoticeBox";
constexpr float kBoxWidth = 1700, kBoxHeight = 150;
}  // namespace

// The loop relies on destroy() putting the old root out of findAny's reach at once.
Ref<Object> ShareNotice::show(World& world, const std::string& text, double seconds) {
  while (Object* old = world.findAny(kObjectName)) world.destroy(old);
  if (!pictures().has(kBoxPicture))
    pictures().add(kBoxPicture,
                   PictureSpec{1700, 150, {}}.roundedRect(0, 0, kBoxWidth, kBoxHeight, 40, kWhite));
  // A root made now is drawn after the scene's objects, so the notice lies on top.
  Object* root = world.create(kObjectName);
  root->add<ScreenCanvas>();
  Object* box = world.create(kBoxName, root);
  box->size = {kBoxWidth, kBoxHeight};
  box->add<Image>()->picture = kBoxPicture;
  box->get<Image>()->color = {0.07f, 0.08f, 0.1f, 0.9f};
  Object* label = world.create("ShareNoticeText", box);
  label->size = {1600, 150};
  auto* t = label->add<Text>();
  t->text = text;
  t->fontSize = 54;
  t->bestFit = true;
  t->color = {1, 1, 1, 1};
  auto* notice = root->add<ShareNotice>();
  // Needs the box and canvas made above; placing now spares a wait for the first update.
  notice->place();
  (void)notice->expire(seconds);
  return root->ref();
}

void ShareNotice::place() {
  Object* box = object().findChild(kBoxName);
  if (!box) return;
  if (auto* canvas = object().get<ScreenCanvas>()) canvas->fit();
  const Object* area = world().find(kAreaName);
  if (!area) {
    box->anchor = {0.5f, 0};
    box->localPosition = {0, 190, 0};
    // An area found earlier may have shrunk the box, so full size is set again.
    box->localScale = {1, 1, 1};
    return;
  }
  const Vec3 areaScale = area->lossyScale(), canvasScale = object().lossyScale();
  // One factor for both directions keeps the proportions, and 1 caps it: at equal scales an 850 x
  // 150 area gives min(1, 0.5, 1) = 0.5.
  const float fit = std::min({1.0f, std::fabs(area->size.x * areaScale.x) / (kBoxWidth * canvasScale.x),
                              std::fabs(area->size.y * areaScale.y) / (kBoxHeight * canvasScale.y)});
  box->anchor = {0.5f, 0.5f};
  box->localScale = {fit, fit, 1};
  box->setPosition(area->position());
}

Routine ShareNotice::expire(double seconds) {
  // The parameter hides the function of the same name, hence the qualified call.
  co_await engine::seconds(seconds);
  world().destroy(&object());
}

}  // namespace engine::sdl
