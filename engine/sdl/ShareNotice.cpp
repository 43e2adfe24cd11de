/*
 * Builds the notice from ordinary scene objects (a root canvas, a tinted box and a label) and
 * starts a routine on the root that destroys it when the time is up.
 */
#include "engine/sdl/ShareNotice.h"

#include "engine/Picture.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::sdl {
namespace {
constexpr const char* kBoxPicture = "engine_share_notice";
}

Ref<Object> ShareNotice::show(World& world, const std::string& text, double seconds) {
  while (Object* old = world.findAny(kObjectName)) world.destroy(old);
  // The picture is added once under a fixed name and found again by later notices.
  if (!pictures().has(kBoxPicture))
    pictures().add(kBoxPicture, PictureSpec{1700, 150, {}}.roundedRect(0, 0, 1700, 150, 40, kWhite));
  // A root made now is drawn after the scene's objects, so the notice lies on top.
  Object* root = world.create(kObjectName);
  root->add<ScreenCanvas>();
  Object* box = world.create("ShareNoticeBox", root);
  box->anchor = {0.5f, 0};
  box->localPosition = {0, 190, 0};
  box->size = {1700, 150};
  box->add<Image>()->picture = kBoxPicture;
  // The picture is painted white, so this colour alone decides how the box looks.
  box->get<Image>()->color = {0.07f, 0.08f, 0.1f, 0.9f};
  Object* label = world.create("ShareNoticeText", box);
  label->size = {1600, 150};
  auto* t = label->add<Text>();
  t->text = text;
  t->fontSize = 54;
  t->bestFit = true;
  t->color = {1, 1, 1, 1};
  auto* notice = root->add<ShareNotice>();
  (void)notice->expire(seconds);
  return root->ref();
}

Routine ShareNotice::expire(double seconds) {
  // The qualifier is needed: the parameter hides the function of the same name.
  co_await engine::seconds(seconds);
  world().destroy(&object());
}

}  // namespace engine::sdl
