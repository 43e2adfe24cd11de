/*
 * Imitates a rewarded video with an on-screen panel, while initialize and load report success at
 * once. show() builds the object tree, wires the buttons and starts the panel's countdown. The
 * countdown, the Skip button and the Fail button all end in finish(), and removal from outside
 * ends in onDestroy(); the shared done_ flag lets only the first of them report. panel_ is the
 * handle by which show() knows that a video is still up.
 */
#include "engine/DesktopRewardedVideo.h"

#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr const char* kBoxPicture = "engine_overlay_box";
constexpr const char* kButtonPicture = "engine_overlay_button";

Object* makeChild(Object* parent, const char* name, Vec2 at, Vec2 size) {
  Object* o = world().create(name, parent);
  o->localPosition = {at.x, at.y, 0};
  o->size = size;
  return o;
}

// Returns the component so that the caller can keep it, as show() does with the countdown to let
// the panel rewrite its text.
Text* addText(Object* o, const std::string& text, float size, Color color, bool bold = false) {
  auto* t = o->add<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->bold = bold;
  return t;
}

/// The panel's behaviour: the countdown, the two buttons, and one report however it ends.
class RewardedVideoPanel : public Component {
 public:
  enum class Outcome { Completed, Skipped, Failed };

  // Stores everything before starting run(), which writes to countdown_. It must be called before
  // the panel's first frame step, because update() dereferences backdrop_.
  void begin(std::string placement, RewardedVideoService::ShowListener listener, Object* backdrop,
             Text* countdown) {
    placement_ = std::move(placement);
    listener_ = std::move(listener);
    backdrop_ = backdrop;
    countdown_ = countdown;
    (void)run();
  }

  void finish(Outcome outcome) {
    if (done_) return;
    // Set before the destroy call, so that onDestroy() does not add a Failed report to this
    // outcome.
    done_ = true;
    // The panel goes before the answer, so that the answer may show another video.
    const std::string placement = placement_;
    // Local copies, because destroying the object can take this component and its fields with it;
    // report() is static for the same reason.
    const auto listener = listener_;
    world().destroy(&object());
    report(listener, placement, outcome);
  }

  // Keeps the backdrop over the whole screen as the window changes size.
  void update() override { backdrop_->size = object().size; }

  // Reached without finish() when something else removes the panel, such as its object being
  // destroyed from outside; the caller then still gets an answer.
  void onDestroy() override {
    if (done_) return;
    done_ = true;
    report(listener_, placement_, Outcome::Failed);
  }

 private:
  static void report(const RewardedVideoService::ShowListener& listener, const std::string& placement,
                     Outcome outcome) {
    using Result = RewardedVideoService::ShowResult;
    if (outcome == Outcome::Failed) {
      if (listener.failed) listener.failed(placement, "The video did not play to the end");
    } else if (listener.completed) {
      // A skip is not a failure: it arrives through completed with Result::Skipped, so a listener
      // must check the result before granting anything.
      listener.completed(placement, outcome == Outcome::Completed ? Result::Completed : Result::Skipped);
    }
  }

  Routine run() {
    // With two seconds left the text reads 2, then 1, and then the video completes; 0 is never
    // shown.
    for (int left = DesktopRewardedVideo::kSeconds; left > 0; --left) {
      countdown_->text = "Video ends in " + std::to_string(left);
      co_await seconds(1);
    }
    // Has to stay last, since the panel may be gone once finish() returns.
    finish(Outcome::Completed);
  }

  std::string placement_;
  RewardedVideoService::ShowListener listener_;
  Object* backdrop_ = nullptr;
  Text* countdown_ = nullptr;
  bool done_ = false;
};

Object* makeButton(Object* parent, const char* name, float x, const char* label, Color face, Color ink) {
  Object* b = makeChild(parent, name, {x, -220}, {440, 140});
  auto* image = b->add<Image>();
  image->picture = kButtonPicture;
  image->color = face;
  b->add<Button>();
  addText(makeChild(b, "Label", {0, 0}, {440, 140}), label, 60, ink, true);
  return b;
}
}  // namespace

// The listener runs before this call returns, so the caller must be ready for the answer
// beforehand.
void DesktopRewardedVideo::initialize(const std::string&, bool, InitListener listener) {
  initialized_ = true;
  if (listener.initialized) listener.initialized();
}

void DesktopRewardedVideo::load(const std::string& placement, LoadListener listener) {
  if (listener.loaded) listener.loaded(placement);
}

void DesktopRewardedVideo::show(const std::string& placement, ShowListener listener) {
  if (panel_) {
    // The second request fails on its own listener and leaves the running video alone.
    if (listener.failed) listener.failed(placement, "A video is already showing");
    return;
  }
  // The library outlives a panel, so the pictures are added only for the first video. They are
  // white because each Image sets its own colour, which lets both buttons share one picture.
  if (!pictures().has(kBoxPicture))
    pictures().add(kBoxPicture, PictureSpec{1500, 720, {}}.roundedRect(0, 0, 1500, 720, 48, kWhite));
  if (!pictures().has(kButtonPicture))
    pictures().add(kButtonPicture, PictureSpec{440, 140, {}}.roundedRect(0, 0, 440, 140, 36, kWhite));

  // A root made now is drawn, and hit, after the scene's objects: the panel lies on top.
  Object* root = world().create(kPanelName);
  root->add<ScreenCanvas>();
  Object* backdrop = makeChild(root, "RewardedVideoBackdrop", {0, 0}, root->size);
  backdrop->blocksPointer = true;
  backdrop->add<Image>()->color = {0, 0, 0, 0.78f};
  Object* box = makeChild(root, "RewardedVideoBox", {0, 0}, {1500, 720});
  box->add<Image>()->picture = kBoxPicture;
  box->get<Image>()->color = {0.12f, 0.13f, 0.16f, 1};
  addText(makeChild(box, "RewardedVideoTitle", {0, 220}, {1400, 120}), "Rewarded video (desktop stand-in)",
          64, {1, 1, 1, 1}, true);
  Text* countdown =
      addText(makeChild(box, kCountdownName, {0, 20}, {1400, 160}), "", 96, {1, 0.85f, 0.35f, 1});
  // The buttons are 440 wide and 520 apart, which leaves a gap of 80 between them.
  Object* skip = makeButton(box, kSkipName, -260, "Skip", {0.86f, 0.87f, 0.9f, 1}, {0.1f, 0.1f, 0.12f, 1});
  Object* fail = makeButton(box, kFailName, 260, "Fail", {0.78f, 0.22f, 0.22f, 1}, {1, 1, 1, 1});

  auto* panel = root->add<RewardedVideoPanel>();
  // The raw pointer is usable here because the button is a descendant of the object that carries
  // the panel.
  skip->get<Button>()->onClick([panel] { panel->finish(RewardedVideoPanel::Outcome::Skipped); });
  fail->get<Button>()->onClick([panel] { panel->finish(RewardedVideoPanel::Outcome::Failed); });
  panel_ = root->ref();
  if (listener.started) listener.started(placement);
  // The started listener is the caller's code and may have removed the panel, so the handle is
  // checked before the raw pointer is used. The listener is moved only now, after its last use
  // here.
  if (panel_) panel->begin(placement, std::move(listener), backdrop, countdown);
}

}  // namespace engine
