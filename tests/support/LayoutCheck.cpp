/*
 * Turns the backend's record of what it drew into a list of screen elements and reports layout
 * faults in that list as test failures. The two public checks go through checkState(), which takes
 * the screenshot first, builds the elements from that drawing, and then tests edges, panels,
 * pairs, texts, pictures and required names against it. The elements hold raw object pointers, so
 * a list serves the state it was taken in and should be rebuilt after the scene moves on. Small
 * box and object-tree helpers carry the geometry and the name patterns that the rules are written
 * in.
 */
#include "support/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/Notice.h"
#include "engine/Object.h"
#include "engine/Picture.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace testing_support {
namespace {
using engine::Object;
using engine::sdl::DrawnBox;

// Edges that meet, or cross by less than a pixel, do not count.
constexpr float kSlack = 1;

// Both axes must share more than kSlack. Boxes spanning 0..10 and 9..20 share 1 pixel and do not
// overlap; 0..10 and 8..20 share 2 and do, if their heights meet as well.
bool overlap(const DrawnBox& a, const DrawnBox& b) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kSlack &&
         std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kSlack;
}
// The slack is allowed on each side, so an inner box may stick out by up to one pixel and still
// count as held.
bool inside(const DrawnBox& inner, const DrawnBox& outer) {
  return inner.x0 >= outer.x0 - kSlack && inner.y0 >= outer.y0 - kSlack && inner.x1 <= outer.x1 + kSlack &&
         inner.y1 <= outer.y1 + kSlack;
}
DrawnBox joined(const DrawnBox& a, const DrawnBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
// Gives an inverted box when the two do not meet, so test with overlap() first, as findElements()
// does.
DrawnBox clipped(const DrawnBox& a, const DrawnBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
// The object's laid-out area around its position, whether or not it drew anything; this is how a
// clear blocker gets a box. The absolute values keep x0 below x1 when a scale is negative (a
// mirrored object).
DrawnBox ownBox(const Object& o) {
  const engine::Vec3 p = o.position(), s = o.lossyScale();
  const float hw = std::fabs(o.size.x * s.x) / 2, hh = std::fabs(o.size.y * s.y) / 2;
  return {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

// Strict: an object is not its own ancestor, and a null `o` gives false.
bool isAncestor(const Object* ancestor, const Object* o) {
  for (const Object* p = o ? o->parent() : nullptr; p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}
bool related(const Object* a, const Object* b) { return a == b || isAncestor(a, b) || isAncestor(b, a); }

/// The control an object is part of: the nearest button at or above it.
const Object* controlOf(const Object* o) {
  // A disabled button is passed over and the walk goes on upwards, so what it drew belongs to an
  // enabled button above it or, with none, counts object by object.
  for (const Object* p = o; p; p = p->parent())
    if (const auto* b = p->get<engine::Button>(); b && b->enabled()) return p;
  return nullptr;
}

std::string pathOf(const Object& o) { return o.parent() ? o.parent()->name() + "/" + o.name() : o.name(); }

const char* kindName(LayoutElement::Kind k) {
  switch (k) {
    case LayoutElement::Kind::Control:
      return "control";
    case LayoutElement::Kind::Backdrop:
      return "backdrop";
    case LayoutElement::Kind::Content:
      return "content";
  }
  return "";
}

// Horizontal span first, then vertical, rounded to whole numbers: 0..99.6 by 10..20 prints as
// [0..100 x 10..20].
std::ostream& operator<<(std::ostream& out, const DrawnBox& r) {
  return out << "[" << std::lround(r.x0) << ".." << std::lround(r.x1) << " x " << std::lround(r.y0) << ".."
             << std::lround(r.y1) << "]";
}

std::string boxText(const DrawnBox& r) {
  std::ostringstream out;
  out << r;
  return out.str();
}

std::string describe(const LayoutElement& e) {
  std::ostringstream out;
  out << pathOf(*e.object) << " (" << kindName(e.kind) << " " << e.box << ")";
  return out.str();
}

// Tries the object and then each parent, so a pattern that names a panel also covers what lies
// below it. "Card*" compares the first four letters, a lone "*" fits every name, and a lone "#" is
// taken as a plain name.
bool matches(const std::string& pattern, const Object& o) {
  for (const Object* p = &o; p; p = p->parent()) {
    const std::string& name = p->name();
    if (pattern.size() > 1 && pattern.front() == '#') {
      if (p->tag() == pattern.substr(1)) return true;
    } else if (!pattern.empty() && pattern.back() == '*') {
      if (name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0) return true;
    } else if (name == pattern) {
      return true;
    }
  }
  return false;
}
bool matchesAny(const std::vector<std::string>& patterns, const Object& o) {
  return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return matches(p, o); });
}

/// Every object the drawing visits, in drawing order (hidden and template objects are not).
void visit(const Object& o, std::map<const Object*, int>& order) {
  // Returning here leaves out the whole subtree, so children of a hidden object get no index
  // either.
  if (!o.alive() || !o.activeSelf() || o.isTemplate()) return;
  // The size is read before the insertion, so the first object gets 0 and a parent's index is
  // lower than its children's.
  order.emplace(&o, static_cast<int>(order.size()));
  for (const Object* child : o.children()) visit(*child, order);
}
}  // namespace

LayoutCheck::LayoutCheck(engine::Engine& engine, const LayoutScreen& screen, const std::string& suite,
                         LayoutRules rules)
    : engine_(engine),
      screen_(screen),
      rules_(std::move(rules)),
      folder_(std::string(BJT_TEST_OUTPUT_DIR) + "/" + suite + "/" + screen.name) {
  // The last argument 0 keeps a driver already set in the environment. Both are set before the
  // backend is made, so that SDL finds them when it starts.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::filesystem::create_directories(folder_);
  backend_ = std::make_unique<engine::sdl::Backend>(
      engine_,
      engine::sdl::Options{.headless = true, .headlessWidth = screen.width, .headlessHeight = screen.height});
}

LayoutCheck::~LayoutCheck() = default;

// The order within a rule's pair does not matter: both ways round are tried.
bool LayoutCheck::mayOverlap(const Object& a, const Object& b) const {
  return std::any_of(rules_.mayOverlap.begin(), rules_.mayOverlap.end(), [&](const auto& pair) {
    return (matches(pair.first, a) && matches(pair.second, b)) ||
           (matches(pair.second, a) && matches(pair.first, b));
  });
}

// Works in three passes: group the drawn items by owner, settle which elements are backdrops, then
// drop what is off screen or hidden. It does not draw, so the caller must have drawn the current
// state first.
std::vector<LayoutElement> LayoutCheck::findElements() const {
  const DrawnBox screenBox{0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
  std::map<const Object*, int> order;
  for (const Object* root : engine_.world.roots()) visit(*root, order);

  // One element per control or drawn object, over all it drew.
  std::vector<LayoutElement> drawn;
  // Holds positions in `drawn` rather than pointers, which would dangle when the vector grows.
  std::map<const Object*, std::size_t> at;
  const std::vector<engine::sdl::DrawnItem> items = backend_->drawnItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Object* control = controlOf(items[i].object);
    const Object* owner = control ? control : items[i].object;
    if (auto it = at.find(owner); it != at.end()) {
      // The box grows with each further item, while `order` stays that of the owner's first one.
      drawn[it->second].box = joined(drawn[it->second].box, items[i].visible);
      continue;
    }
    at[owner] = drawn.size();
    drawn.push_back({owner, control ? LayoutElement::Kind::Control : LayoutElement::Kind::Content,
                     items[i].visible, static_cast<int>(i)});
  }
  // What holds other drawn objects is what they lie on.
  std::set<const Object*> holders;
  for (const LayoutElement& e : drawn)
    for (const Object* p = e.object->parent(); p; p = p->parent()) holders.insert(p);
  for (LayoutElement& e : drawn) {
    // A button stays a control even when it holds other drawn objects or fills the screen, unless
    // its own object blocks the pointer.
    if (e.kind == LayoutElement::Kind::Control && !e.object->blocksPointer) continue;
    const bool holds = holders.count(e.object) && e.object->get<engine::Image>();
    // The last test makes anything that covers the whole screen a backdrop, with no rule needed.
    if (holds || e.object->blocksPointer || matchesAny(rules_.backdrops, *e.object) ||
        inside(screenBox, e.box))
      e.kind = LayoutElement::Kind::Backdrop;
  }

  // A blocker hides what was drawn before it beneath it; the drawing order of an object that draws
  // nothing (a clear blocker) is where the drawing visits it.
  std::vector<std::pair<int, const Object*>> blockers;
  for (const auto& [o, index] : order)
    if (o->blocksPointer && overlap(ownBox(*o), screenBox)) blockers.emplace_back(index, o);
  // This index counts visited objects, while LayoutElement::order counts drawn items; the two must
  // not be compared with each other. An object that was not visited gets 0, as if drawn first.
  auto drawOrder = [&](const Object* o) {
    const auto it = order.find(o);
    return it == order.end() ? 0 : it->second;
  };

  std::vector<LayoutElement> out;
  for (LayoutElement& e : drawn) {
    if (!overlap(e.box, screenBox)) continue;
    const int mine = drawOrder(e.object);
    // Without the clipping, an element at 2500..2600 on a 2560 wide screen would stick out of a
    // full-screen panel and count as cut instead of hidden.
    const DrawnBox onScreen = clipped(e.box, screenBox);
    bool hidden = false;
    for (const auto& [index, blocker] : blockers) {
      // A blocker does not cover itself, what was drawn before it is its concern, and its own
      // children lie on it, not under it.
      if (index <= mine || isAncestor(blocker, e.object) || !overlap(ownBox(*blocker), onScreen)) continue;
      if (inside(onScreen, ownBox(*blocker)))
        hidden = true;
      else if (!e.cutBy)
        e.cutBy = blocker;
    }
    if (!hidden) out.push_back(e);
  }
  return out;
}

std::vector<LayoutElement> LayoutCheck::elements() {
  backend_->draw();  // the last drawing's objects may be gone
  return findElements();
}

bool LayoutCheck::seen(const std::string& name) {
  backend_->draw();
  return seenIn(findElements(), name);
}

// Matches in both directions: the name may belong to an element or something above it, or to an
// object below an element, such as a button's label. find() may return null, hence the test in the
// last lambda.
bool LayoutCheck::seenIn(const std::vector<LayoutElement>& elements, const std::string& name) const {
  std::vector<const Object*> named(1, engine_.world.find(name));
  for (const Object* o : engine_.world.findWithTag(name)) named.push_back(o);
  return std::any_of(elements.begin(), elements.end(), [&](const LayoutElement& e) {
    for (const Object* p = e.object; p; p = p->parent())
      if (p->name() == name || p->tag() == name) return true;
    // A control's label or icon, or what lies on it (chips on a bet spot).
    return std::any_of(named.begin(), named.end(),
                       [&](const Object* o) { return o && isAncestor(e.object, o); });
  });
}

engine::sdl::RasterImage LayoutCheck::check(const std::string& state, const std::vector<std::string>& shown) {
  return checkState(state, shown, true);
}

engine::sdl::RasterImage LayoutCheck::checkAllButOverlaps(const std::string& state,
                                                          const std::vector<std::string>& shown) {
  // False also drops the fault for lying partly under a panel; edges, texts, pictures and names
  // are still checked.
  return checkState(state, shown, false);
}

engine::sdl::RasterImage LayoutCheck::checkState(const std::string& state,
                                                 const std::vector<std::string>& shown, bool overlaps) {
  const std::string where = std::string(screen_.name) + ", " + state + ": ";
  std::string file = state;
  // A slash in the state's name would otherwise point to a subfolder: "bet/deal" is written as
  // bet-deal.png.
  std::replace(file.begin(), file.end(), '/', '-');
  file = folder_ + "/" + file + ".png";
  // Removes an earlier run's picture, so that a failed screenshot cannot leave it to be read back
  // as this one.
  std::filesystem::remove(file);
  EXPECT_TRUE(backend_->screenshot(file)) << where << "the screenshot is written";

  const std::vector<LayoutElement> now = findElements();
  const DrawnBox screenBox{0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
  int faults = 0;
  auto fault = [&](const std::string& text) {
    // Counts every fault but prints the first 25; with 30, the closing line reports 5 more. The
    // failures are not fatal, so one run lists them together.
    if (++faults <= 25) ADD_FAILURE() << where << text;
  };
  for (std::size_t i = 0; i < now.size(); ++i) {
    const LayoutElement& a = now[i];
    if (a.kind != LayoutElement::Kind::Backdrop && !inside(a.box, screenBox) &&
        !matchesAny(rules_.mayBeCut, *a.object))
      fault(describe(a) + " runs past the screen's edge");
    if (a.cutBy) {
      // Half under a panel: what shows of it is cut off, and what it overlaps is the panel's matter.
      // A backdrop may lie under a panel's edge: the panel lies on it.
      if (overlaps && a.kind != LayoutElement::Kind::Backdrop && !mayOverlap(*a.object, *a.cutBy))
        fault(describe(a) + " lies partly under the panel " + pathOf(*a.cutBy) + " " +
              boxText(ownBox(*a.cutBy)));
      // A cut element takes no part in the pair checks, here or as the second of a pair below.
      continue;
    }
    for (std::size_t j = i + 1; overlaps && j < now.size(); ++j) {
      if (now[j].cutBy) continue;
      // List positions do not decide which lies on top, the first drawing does. Orders cannot tie,
      // since each element starts at a different drawn item.
      const LayoutElement& first = now[i].order < now[j].order ? now[i] : now[j];
      const LayoutElement& second = &first == &now[i] ? now[j] : now[i];
      if (!overlap(first.box, second.box) || related(first.object, second.object)) continue;
      // Holds for a backdrop drawn first: a label at 100..200 on a panel at 0..300 passes, one at
      // 250..350 is a fault.
      if (first.kind == LayoutElement::Kind::Backdrop && inside(second.box, first.box)) continue;
      if (mayOverlap(*first.object, *second.object)) continue;
      fault(describe(second) + " lies over " + describe(first));
    }
  }
  for (const auto& o : backend_->textOverflows())
    fault("the text '" + o.text + "' of " + o.object + " needs " + std::to_string(o.width) + " x " +
          std::to_string(o.height) + " pixels in a box of " + std::to_string(o.boxWidth) + " x " +
          std::to_string(o.boxHeight));
  // The smaller ratio decides: 2400 x 1080 gives min(0.9375, 0.75) = 0.75, so the least notice
  // text is 40 * 0.75 = 30 pixels. The half pixel added below forgives rounding.
  const float unit =
      std::min(static_cast<float>(screen_.width) / 2560, static_cast<float>(screen_.height) / 1440);
  for (const engine::sdl::DrawnItem& item : backend_->drawnItems())
    if (item.kind == engine::sdl::DrawnItem::Kind::Text && item.object->name() == engine::Notice::kTextName &&
        static_cast<float>(item.textPixels) + 0.5f < kLeastNoticeTextSize * unit)
      fault("the notice's text is drawn at " + std::to_string(item.textPixels) + " pixels, less than " +
            std::to_string(std::lround(kLeastNoticeTextSize * unit)) + " (" +
            std::to_string(std::lround(kLeastNoticeTextSize)) + " layout units): its area is too small");
  // Reports each missing picture once, however many objects show it. The insertion stands last in
  // the condition, so it runs for pictures the library lacks and no others.
  std::set<std::string> missing;
  for (const engine::sdl::DrawnItem& item : backend_->drawnItems())
    if (const auto* image = item.object->get<engine::Image>();
        item.kind == engine::sdl::DrawnItem::Kind::Image && image && !image->picture.empty() &&
        !engine_.pictureLibrary.get(image->picture) && missing.insert(image->picture).second)
      fault(pathOf(*item.object) + " shows the picture '" + image->picture + "', which does not exist");
  // Looks in the same list as the checks above, so names and faults speak of one drawing.
  for (const std::string& name : shown)
    if (!seenIn(now, name)) fault(name + " is not on screen");
  if (faults > 25) ADD_FAILURE() << where << faults - 25 << " more faults";
  return engine::sdl::readPng(file);
}

}  // namespace testing_support
