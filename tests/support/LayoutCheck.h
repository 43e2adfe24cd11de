#pragma once
// A scene's layout checked as a player sees it: the screen is drawn headless at a phone's or a
// desktop's size, and what the drawing put where (engine::sdl::DrawnItem) is read back.
//
// What is on screen is a list of elements, each an object that drew something, found from the
// drawing itself:
// - a control: a button with everything drawn below it (its face, its label, its icon);
// - a backdrop: something other things lie on: a blocker (a panel's darkened backdrop), an image
//   that holds drawn objects (a panel, a bar), or an object the rules name;
// - content: every other image or text (a chart sheet, a card, a label, a line of a guide).
// An element out of the screen, clipped away, or lying wholly under a blocker drawn after it (a
// panel open over the scene) is not seen and not checked; a control or content that a blocker
// covers only in part is a fault, since the panel's edge cuts through it.
//
// The rules, at each checked state:
// - no control or content lies partly under a panel that blocks presses (a panel's edge cuts
//   through nothing but backdrops), unless the rules allow the pair;
// - no two elements overlap, unless one lies inside the other in the object tree, or the first
//   drawn is a backdrop that holds the other wholly (a label on its panel), or the rules allow the
//   pair (a name stands for the object and everything below it; "Name*" for every name it starts,
//   "#Tag" for every object with that tag, as cards made while the scene runs);
// - nothing but a backdrop runs past the screen's edge, unless the rules allow it;
// - no text overflows its box, and every picture drawn exists;
// - the engine's short notice (engine/Notice.h), which shrinks its text to fit the area it fills,
//   reads at no less than kLeastNoticeTextSize;
// - the objects the state names (by name, or by tag for what a scene makes while it runs) are on
//   screen and seen.
// Each state is written as a PNG to the test output folder, <suite>/<screen>/<state>.png.
//
// A scene's test makes the check before it opens the scene (so the scene lays itself out for the
// screen), plays the scene into each state through its buttons, and calls check() there.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlBackend.h"

namespace testing_support {

/// A screen a layout must read well on.
struct LayoutScreen {
  int width = 2560, height = 1440;
  const char* name = "2560x1440";
};

/// The reference screen, a desktop window's and a 20:9 phone's, lying down.
inline const std::vector<LayoutScreen> kLayoutScreens = {
    {2560, 1440, "2560x1440"}, {1280, 720, "1280x720"}, {2400, 1080, "2400x1080"}};

inline void PrintTo(const LayoutScreen& screen, std::ostream* out) { *out << screen.name; }

/// Names a parameterised test by its screen ("TrainingMenuLayout.Guides/1280x720").
inline std::string screenName(const testing::TestParamInfo<LayoutScreen>& info) { return info.param.name; }

/// The least size, in layout units (of the 2560 x 1440 reference), that a notice's text may shrink
/// to: what the table's labels are drawn at for a phone.
inline constexpr float kLeastNoticeTextSize = 40;

/// What a scene's layout does by design.
struct LayoutRules {
  /// Objects other things lie on, besides the ones found alone (blockers, images holding others).
  std::vector<std::string> backdrops;
  /// Pairs that may overlap.
  std::vector<std::pair<std::string, std::string>> mayOverlap;
  /// Objects that may run past the screen's edge.
  std::vector<std::string> mayBeCut;
};

/// One element on screen, as the check sees it (for messages and for tests' own questions).
struct LayoutElement {
  enum class Kind { Control, Backdrop, Content };
  const engine::Object* object = nullptr;
  Kind kind = Kind::Content;
  engine::sdl::DrawnBox box;  // the part drawn, in world units
  int order = 0;              // of its first drawing
  /// A blocker drawn after it that covers part of it, not all.
  const engine::Object* cutBy = nullptr;
};

class LayoutCheck {
 public:
  /// Sets the engine's screen to `screen` and opens a headless drawing of that size. Make it
  /// before the scene opens. PNGs go to <test output>/<suite>/<screen name>/.
  LayoutCheck(engine::Engine& engine, const LayoutScreen& screen, const std::string& suite,
              LayoutRules rules);
  ~LayoutCheck();

  /// Draws the screen and checks it as the state `state`; `shown` names objects that must be on
  /// screen and seen. Every fault is a test failure naming the screen and the state. Returns the
  /// drawing, as written to the PNG.
  engine::sdl::RasterImage check(const std::string& state, const std::vector<std::string>& shown = {});
  /// As check(), but leaves overlaps to a scene's own watch, which knows more of what may lie over
  /// what (the table's cards, chips and marks, checked every frame).
  engine::sdl::RasterImage checkAllButOverlaps(const std::string& state,
                                               const std::vector<std::string>& shown = {});

  /// The elements seen now (the screen is drawn afresh).
  [[nodiscard]] std::vector<LayoutElement> elements();
  /// Whether `name` (an object's name or tag) is on screen and seen, in a fresh drawing.
  [[nodiscard]] bool seen(const std::string& name);

  [[nodiscard]] engine::sdl::Backend& backend() { return *backend_; }
  [[nodiscard]] const LayoutScreen& screen() const { return screen_; }
  [[nodiscard]] LayoutRules& rules() { return rules_; }
  /// The folder the PNGs go to.
  [[nodiscard]] const std::string& folder() const { return folder_; }

 private:
  [[nodiscard]] std::vector<LayoutElement> findElements() const;
  [[nodiscard]] bool mayOverlap(const engine::Object& a, const engine::Object& b) const;
  [[nodiscard]] bool seenIn(const std::vector<LayoutElement>& elements, const std::string& name) const;
  engine::sdl::RasterImage checkState(const std::string& state, const std::vector<std::string>& shown,
                                      bool overlaps);

  engine::Engine& engine_;
  LayoutScreen screen_;
  LayoutRules rules_;
  std::string folder_;
  std::unique_ptr<engine::sdl::Backend> backend_;
};

}  // namespace testing_support
