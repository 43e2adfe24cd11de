// The table's layout on every screen of testing_support::kLayoutScreens, checked on the real scene
// as rounds are played through its buttons: at every frame, no two things a player must tell apart
// overlap (cards of different hands, chips of different stakes, totals, bet labels, result marks,
// the turn arrow, notices, offers, alerts, the felt's print, the shoe's and tray's labels, the
// rail's controls). At each named state the shared check (support/LayoutCheck.h) finds that no text
// overflows its box, every picture exists, nothing runs off the screen and the state's objects are
// seen, and writes the screen to a PNG (<test output>/TableLayout/<screen>/), which some states
// sample; over the table's panels the shared check's own overlap rules hold too.
//
// What is checked is data:
// - kElements lists what lies on the table, by object name, by tag (every object carrying it) or as
//   the children of an object (the marks under "Notifications"). An element is its object and
//   everything drawn below it; it is checked while it is visible and at rest (not moved, scaled or
//   turned since the frame before), so cards and chips in flight are left out.
// - kMayOverlap lists the pairs of groups that may overlap. Objects found by one tag form one group
//   (the cards of a hand, the chips of a stake), each named object is a group of its own, and a
//   pair names two groups (a group may be written as its kind, "card", to mean any of that kind).
//   kMayCoverWhole lists pairs that may overlap only when the first covers the second whole, and
//   kGaps pairs that must keep a gap a player sees.
// - Each state lists the groups or objects that must be on screen when it is checked, so that a
//   check never passes because the thing it looks at is missing.
//
// To add an element (a bot's speech box, a count display, a panel): add a line to kElements with
// its kind and its names or tags; if it may lie over another group by design, add the pair to
// kMayOverlap; to be sure it is seen, add it to the `shown` list of a state that shows it, or add a
// state that does (a short function that plays the table into it, as those below do).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/ChartActionStyle.h"
#include "core/cards/BasicStrategyChart.h"
#include "engine/Notice.h"
#include "engine/Random.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LayoutCheck.h"
#include "support/RoundFixture.h"
#include "support/SaveFailure.h"
#include "table/IndexPlays.h"
#include "table/StrategyChartPictures.h"

namespace {
using engine::Object;
using testing_support::cards;
using testing_support::LayoutCheck;
using testing_support::LayoutRules;
using testing_support::LayoutScreen;
using testing_support::RoundFixture;

enum class Find { ByName, ByTag, ChildrenOf };

struct ElementKind {
  const char* kind;
  Find find;
  std::vector<std::string> keys;
};

std::vector<std::string> perSeat(const std::vector<std::string>& patterns) {
  std::vector<std::string> out;
  for (int seat = 1; seat <= 3; ++seat)
    for (std::string p : patterns) {
      for (std::size_t at; (at = p.find('#')) != std::string::npos;) p.replace(at, 1, std::to_string(seat));
      out.push_back(p);
    }
  return out;
}

const std::vector<ElementKind> kElements = {
    {"card", Find::ByTag,
     [] {
       auto tags = perSeat({"Pos#_MainHand", "Pos#_Hand1", "Pos#_Hand2", "Pos#_Hand3", "Pos#_Hand4"});
       tags.insert(tags.end(), {"DealerHand", "CutCard"});
       return tags;
     }()},
    {"chips", Find::ByTag,
     perSeat(
         {"Pos#BetChips", "Pos#H1Chips", "Pos#H2Chips", "Pos#H3Chips", "Pos#H4Chips", "Pos#InsuranceChips"})},
    {"total", Find::ByName,
     [] {
       auto names = perSeat({"HT_Pos#Main", "HT_Pos#H1", "HT_Pos#H2", "HT_Pos#H3", "HT_Pos#H4"});
       names.push_back("HT_Dealer");
       return names;
     }()},
    {"bet", Find::ByName,
     perSeat({"Pos#BetTotal", "Pos#H1BetTotal", "Pos#H2BetTotal", "Pos#H3BetTotal", "Pos#H4BetTotal",
              "Pos#InsuranceTotal"})},
    {"mark", Find::ChildrenOf, {"Notifications"}},
    {"arrow", Find::ByName, {"arrow"}},
    {"notice",
     Find::ByName,
     {"placeABetNotification", "checkBlackjackImg", "noBlackjackImg", "shufflingDecksImg",
      "gestureNotifcationBox", "OutOfChipsDisplay", engine::Notice::kBoxName}},
    {"offer", Find::ByName, perSeat({"Pos#Insurance"})},
    {"label", Find::ByName, {"ShoeSizeTxt", "ShoePenTxt", "DiscardTraySizeBox"}},
    // The lines printed on the felt.
    {"print", Find::ByName, {"FeltPrintBlackjack", "FeltPrintInsurance"}},
    {"shoe", Find::ByName, {"ShoeImage"}},
    // The dealer's chip tray and the discard tray (the frame of the shoe's size that is shown).
    {"tray",
     Find::ByName,
     {"DealerChipTray", "DiscardTray_6DeckTop", "DiscardTray_8DeckTop", "DiscardTray_DDTop"}},
    // The practice bar, the quick displays (each toggle apart from its box) and the alerts.
    {"practice",
     Find::ByName,
     {"TrainingOptionsButton", "StrategyChartButton", "IndexChartButton", "ErrorsButton",
      "ResetTrainingButton", "CCTrainingQuickDisplayShowHideBtn", "CCTrainingQuickDisplayBox",
      "BSTrainingQuickDisplayCollapseBtn", "BSTrainingQuickDisplayBox"}},
    {"alert", Find::ByName, {"bestActionAlertDisplay", "errorAlertDisplay", "betRampAlertDisplay"}},
    // The menu bar (MENU is checked with the rail's controls) and the bots' panels, words and
    // remove buttons.
    {"bar", Find::ByName, {"HelpButton", "GetChipsButton"}},
    {"bot",
     Find::ByName,
     {"Pos1AutoPlayDisplay", "Pos3AutoPlayDisplay", "Pos1ActionVoiceBox", "Pos3ActionVoiceBox",
      "Pos1RemoveBotBtn", "Pos3RemoveBotBtn"}},
    {"rail",
     Find::ByName,
     {"Bankroll", "chip5Btn", "chip25Btn", "chip100Btn", "chip500Btn", "clearBetBtn", "placeBetBtn", "hitBtn",
      "standBtn", "doubleBtn", "splitBtn", "surrenderBtn", "addBotBtn", "MenuButton"}},
};

// Pairs of groups that may overlap by design ({"card", "card"} would let any two hands touch).
const std::vector<std::pair<std::string, std::string>> kMayOverlap = {
    // While betting, the arrow points down at the chosen spot and may touch a tall stack on it.
    {"arrow", "Pos1BetChips"},
    {"arrow", "Pos2BetChips"},
    {"arrow", "Pos3BetChips"},
    // Chips paid to the player land on the bankroll's box and vanish there.
    {"chips", "Bankroll"},
    // A bot's chips land on its own panel and vanish there.
    {"chips", "Pos1AutoPlayDisplay"},
    {"chips", "Pos3AutoPlayDisplay"},
    // Cards collected at the end of a round land on the discard tray.
    {"card", "DiscardTray_6DeckTop"},
    {"card", "DiscardTray_8DeckTop"},
    {"card", "DiscardTray_DDTop"},
    // What is played on the felt (cards, chips, their labels, marks and the arrow) lies over its
    // print, as on a casino table.
    {"card", "print"},
    {"chips", "print"},
    {"total", "print"},
    {"bet", "print"},
    {"mark", "print"},
    {"arrow", "print"},
    // The cut card, out for a shoe's last round, stands in front of the shoe it came from.
    {"CutCard", "ShoeImage"},
    // The score's column, which folds away at its button, lies over seat 3's lower-left split
    // hand: only basic-strategy practice dealing every seat reaches it, and the table has no
    // column as tall that stays clear of every hand.
    {"BSTrainingQuickDisplayBox", "Pos3_Hand1"},
    {"BSTrainingQuickDisplayBox", "HT_Pos3H1"},
    // A bot's word shows over the skill line of its own panel.
    {"Pos1ActionVoiceBox", "Pos1AutoPlayDisplay"},
    {"Pos3ActionVoiceBox", "Pos3AutoPlayDisplay"},
    // The short notice (a save that fails) lies on the dealer's chip rack, which only decorates.
    {engine::Notice::kBoxName, "DealerChipTray"},
};

// The generic rules, for the panels over the darkened table, where the watch does not look.
const LayoutRules kPanelRules = {};

// Pairs of groups where the first may lie over the second only when it covers it whole: a notice
// hides the felt's print, but one that cuts a line of it in half reads as broken.
const std::vector<std::pair<std::string, std::string>> kMayCoverWhole = {
    {"notice", "print"},
    {"errorAlertDisplay", "print"},
};

// Pairs of groups that must keep a gap a player sees between them, in layout units: a result
// mark that touches the dealer's chip tray reads as part of it.
struct Gap {
  std::string first, second;
  float units;
};
const std::vector<Gap> kGaps = {
    {"mark", "tray", 12},
};

struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
  void add(const Rect& r) {
    if (r.empty()) return;
    if (empty()) {
      *this = r;
      return;
    }
    x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
  }
};
// Edges that meet, or cross by less than a unit, do not count.
bool overlap(const Rect& a, const Rect& b) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 1 && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 1;
}
bool inside(const Rect& inner, const Rect& outer) {
  return inner.x0 >= outer.x0 - 1 && inner.y0 >= outer.y0 - 1 && inner.x1 <= outer.x1 + 1 &&
         inner.y1 <= outer.y1 + 1;
}
Rect grown(const Rect& r, float by) { return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by}; }
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "[" << std::lround(r.x0) << ".." << std::lround(r.x1) << " x " << std::lround(r.y0) << ".."
             << std::lround(r.y1) << "]";
}

// What is drawn of an object and everything below it, in world units.
Rect drawnRect(const Object& o) {
  Rect r;
  if (!o.alive() || !o.activeSelf()) return r;
  if (o.get<engine::Image>() || o.get<engine::Text>()) {
    const engine::Vec3 p = o.position(), s = o.lossyScale();
    const float hw = std::fabs(o.size.x * s.x) / 2, hh = std::fabs(o.size.y * s.y) / 2;
    r.add({p.x - hw, p.y - hh, p.x + hw, p.y + hh});
  }
  for (const Object* child : o.children()) r.add(drawnRect(*child));
  return r;
}

struct Element {
  std::string kind, group, name;
  Rect rect;
  bool resting = false;
};

struct Pose {
  engine::Vec3 position, scale;
  float degrees = 0;
  friend bool operator==(const Pose&, const Pose&) = default;
};
Pose poseOf(const Object& o) { return {o.position(), o.lossyScale(), o.rotation().degrees}; }

// Sits on the table's canvas and, after every frame step, finds every element and reports each
// pair of resting elements that overlap and may not.
class LayoutWatch : public engine::Component {
 public:
  std::vector<std::string> faults;
  /// The last state reached, to tell where a fault was seen.
  std::string state = "the table opens";

  [[nodiscard]] int stepOrder() const override { return 1000; }
  void update() override { check(); }

  /// Every element on screen now; `frameStep` is true only for the frame step's own look, which
  /// remembers each pose so that the next frame can tell what moved.
  [[nodiscard]] std::vector<Element> elements(bool frameStep = false) {
    std::vector<Element> out;
    std::map<const Object*, Pose> seen;
    auto add = [&](const Object* o, const std::string& kind, const std::string& group) {
      if (!o || !o->alive() || !o->activeInHierarchy()) return;
      Element e{kind, group, o->name(), drawnRect(*o)};
      if (e.rect.empty()) return;
      const Pose pose = poseOf(*o);
      auto before = poses_.find(o);
      e.resting = before != poses_.end() && before->second == pose;
      seen[o] = pose;
      out.push_back(e);
    };
    // One pass over the world finds every element; a name counts once, as find() would.
    std::set<std::string> named;
    for (const auto& owned : engine::world().objects()) {
      const Object* o = owned.get();
      if (!o->alive() || o->isTemplate() || !o->activeInHierarchy()) continue;
      if (const ElementKind* k = kindOf(Find::ByTag, o->tag())) add(o, k->kind, o->tag());
      if (const ElementKind* k = kindOf(Find::ByName, o->name()); k && named.insert(o->name()).second)
        add(o, k->kind, o->name());
      if (const ElementKind* k = kindOf(Find::ChildrenOf, o->name()))
        for (const Object* child : o->children())  // each a group of its own, even two of one name
          add(child, k->kind, child->name() + "#" + std::to_string(child->serial()));
    }
    if (frameStep) poses_ = std::move(seen);
    return out;
  }

  /// The kind that finds objects of this name or tag this way, if any.
  static const ElementKind* kindOf(Find find, const std::string& key) {
    static const auto index = [] {
      std::map<std::pair<Find, std::string>, const ElementKind*> out;
      for (const ElementKind& k : kElements)
        for (const std::string& name : k.keys) out[{k.find, name}] = &k;
      return out;
    }();
    auto it = index.find({find, key});
    return it == index.end() ? nullptr : it->second;
  }

  /// Whether a pair of groups is named by a rule's pair, in either order (first = a when `ordered`).
  static bool names(const Element& a, const Element& b, const std::string& first, const std::string& second,
                    bool ordered = false) {
    auto is = [](const Element& e, const std::string& g) { return g == e.group || g == e.kind; };
    return (is(a, first) && is(b, second)) || (!ordered && is(a, second) && is(b, first));
  }

  static bool mayOverlap(const Element& a, const Element& b) {
    if (a.group == b.group) return true;
    for (const auto& [over, under] : kMayCoverWhole)
      if ((names(a, b, over, under, true) && inside(b.rect, a.rect)) ||
          (names(b, a, over, under, true) && inside(a.rect, b.rect)))
        return true;
    return std::any_of(kMayOverlap.begin(), kMayOverlap.end(),
                       [&](const auto& pair) { return names(a, b, pair.first, pair.second); });
  }

  /// The gap the pair must keep, in world units (0: they may only not overlap).
  [[nodiscard]] float gap(const Element& a, const Element& b) const {
    for (const Gap& g : kGaps)
      if (names(a, b, g.first, g.second)) return g.units * object().lossyScale().x;
    return 0;
  }

  void check() {
    const std::vector<Element> now = elements(true);
    for (std::size_t i = 0; i < now.size(); ++i)
      for (std::size_t j = i + 1; j < now.size(); ++j) {
        const Element &a = now[i], &b = now[j];
        if (!a.resting || !b.resting || a.group == b.group) continue;
        const float apart = gap(a, b);
        if (!overlap(grown(a.rect, apart), b.rect) || (apart == 0 && mayOverlap(a, b))) continue;
        std::ostringstream fault;
        fault << state << ": " << a.name << " (" << a.kind << ") " << a.rect
              << (apart > 0 ? " is too close to " : " overlaps ") << b.name << " (" << b.kind << ") "
              << b.rect;
        if (reported_.insert(a.name + "|" + b.name + "|" + state).second) faults.push_back(fault.str());
      }
  }

 private:
  std::map<const Object*, Pose> poses_;
  std::set<std::string> reported_;
};

class TableLayout : public RoundFixture, public testing::WithParamInterface<LayoutScreen> {
 protected:
  void TearDown() override { reportOverlaps(); }

  /// Puts the watch on the table now open.
  void watchTable() {
    watch = named("Canvas")->add<LayoutWatch>();
    run->frame();  // so that the next frame finds what rests
  }
  /// Reports what the watch saw; a test calls it before it reopens the table, which ends the watch.
  void reportOverlaps() {
    if (!watch) return;
    for (const std::string& fault : watch->faults) ADD_FAILURE() << GetParam().name << ", " << fault;
    watch->faults.clear();
  }

  /// Opens normal play with the watch on the table, waiting for the first betting.
  void open(float chipStack = 1000) {
    openForBetting(chipStack);
    watchTable();
  }

  /// A panel over the darkened table, opened as a player would: it is on screen and its texts fit.
  struct PanelVisit {
    std::string state;
    std::vector<std::string> opening;
    std::string shown;
    std::vector<std::string> closing = {};
  };
  void visitPanels(const std::vector<PanelVisit>& panels) {
    for (const PanelVisit& panel : panels) {
      for (const std::string& move : panel.opening) press(move);
      watch->state = panel.state;
      run->frame();
      layout.check(panel.state, {panel.shown});
      for (const std::string& move : panel.closing) press(move);
    }
  }

  /// The gap between two groups on screen now (0 where they touch or are missing), in layout units.
  [[nodiscard]] float gapBetween(const std::string& a, const std::string& b) {
    Rect ra, rb;
    for (const Element& e : watch->elements()) {
      if (e.group == a) ra.add(e.rect);
      if (e.group == b) rb.add(e.rect);
    }
    if (ra.empty() || rb.empty()) return 0;
    const float dx = std::max({0.0f, ra.x0 - rb.x1, rb.x0 - ra.x1});
    const float dy = std::max({0.0f, ra.y0 - rb.y1, rb.y0 - ra.y1});
    return std::hypot(dx, dy) / unit();
  }

  /// The groups, and the names of the objects, on screen now.
  [[nodiscard]] std::set<std::string> shownGroups() {
    std::set<std::string> out;
    for (const Element& e : watch->elements()) out.insert({e.group, e.name});
    return out;
  }

  /// Checks a named state: the groups it must show are there, nothing overflows, every picture
  /// exists, nothing runs off the screen (support/LayoutCheck.h; the watch checks the overlaps);
  /// the screen is kept as a PNG and read back.
  engine::sdl::RasterImage checkState(const std::string& name, const std::vector<std::string>& shown) {
    watch->state = name;
    run->frame();  // the watch looks at what moved into the state once it rests
    run->frame();
    const std::set<std::string> groups = shownGroups();
    for (const std::string& g : shown)
      EXPECT_TRUE(groups.count(g)) << GetParam().name << ", " << name << ": the watch does not see " << g;
    engine::sdl::RasterImage shot = layout.checkAllButOverlaps(name, shown);
    EXPECT_EQ(shot.width, GetParam().width) << name;
    EXPECT_EQ(shot.height, GetParam().height) << name;
    return shot;
  }

  /// Buttons whose shorter side, and labels whose letters, are drawn at least 130 and 40 layout
  /// units on this screen.
  static void expectLargeEnoughForAPhone(const std::vector<const char*>& buttons,
                                         const std::vector<const char*>& labels) {
    for (const char* button : buttons) {
      const engine::Object* b = engine::world().findAny(button);
      ASSERT_NE(b, nullptr) << button;
      const engine::Vec3 scale = b->lossyScale();
      EXPECT_GE(std::min(b->size.x * scale.x, b->size.y * scale.y), 130 * unit()) << button;
    }
    for (const char* label : labels) {
      const engine::Object* o = engine::world().findAny(label);
      ASSERT_NE(o, nullptr) << label;
      EXPECT_GE(o->get<engine::Text>()->fontSize * o->lossyScale().y, 40 * unit()) << label;
    }
  }

  /// World units (screen pixels) per unit of the 2560 x 1440 layout.
  [[nodiscard]] static float unit() { return named("Canvas")->lossyScale().x; }

  struct Rgb {
    int r = 0, g = 0, b = 0;
    [[nodiscard]] int brightness() const { return r + g + b; }
    [[nodiscard]] int chroma() const { return std::max({r, g, b}) - std::min({r, g, b}); }
  };
  /// The screen's colour at an object's centre, moved by (dx, dy) layout units.
  static Rgb colourAt(const engine::sdl::RasterImage& shot, const std::string& object, float dx = 0,
                      float dy = 0) {
    const engine::Vec3 p = named(object)->position();
    const std::uint32_t c =
        shot.at(static_cast<int>(p.x + dx * unit()), shot.height - 1 - static_cast<int>(p.y + dy * unit()));
    return {static_cast<int>(c >> 16 & 0xff), static_cast<int>(c >> 8 & 0xff), static_cast<int>(c & 0xff)};
  }

  /// The screen's colour at a point of a chart cell (fractions of its size from its top left), in
  /// the chart picture drawn by the image `object` at the last check; none where it is out of view.
  std::optional<Rgb> cellColour(const engine::sdl::RasterImage& shot, const std::string& object,
                                const ChartPicture& chart, const ChartCellPlace& cell, float across,
                                float down) {
    for (const engine::sdl::DrawnItem& item : layout.backend().drawnItems()) {
      if (item.object->name() != object) continue;
      const engine::sdl::DrawnBox& at = item.whole;
      const float x =
          at.x0 + (cell.x + cell.w * across) / static_cast<float>(chart.spec.width) * (at.x1 - at.x0);
      const float y =
          at.y1 - (cell.y + cell.h * down) / static_cast<float>(chart.spec.height) * (at.y1 - at.y0);
      if (x < item.visible.x0 || x > item.visible.x1 || y < item.visible.y0 || y > item.visible.y1) return {};
      const std::uint32_t c = shot.at(static_cast<int>(x), shot.height - 1 - static_cast<int>(y));
      return Rgb{static_cast<int>(c >> 16 & 0xff), static_cast<int>(c >> 8 & 0xff),
                 static_cast<int>(c & 0xff)};
    }
    return {};
  }
  static bool near(const Rgb& have, engine::Color want) {
    auto close = [](int channel, float w) {
      return std::abs(channel - static_cast<int>(std::lround(w * 255))) <= 6;
    };
    return close(have.r, want.r) && close(have.g, want.g) && close(have.b, want.b);
  }

  /// Brightness (0..765) of the screen at an object's centre, moved by (dx, dy) layout units.
  static int brightnessAt(const engine::sdl::RasterImage& shot, const std::string& object, float dx = 0,
                          float dy = 0) {
    return colourAt(shot, object, dx, dy).brightness();
  }

  /// Bets the chips on a seat (selecting it first), each once the buttons take it.
  void bet(int seat, const std::vector<int>& chipValues) {
    if (main().BetPosSelected != seat) press("selectBetCircle " + std::to_string(seat));
    for (int chip : chipValues) press("chipButtonPress " + std::to_string(chip));
  }
  void deal() {
    until([this] { return pressable("betsReadyBtnPress"); }, "the bets land");
    press("betsReadyBtnPress");
  }
  void untilDecision() {
    until([this] { return main().playerActing && pressable("StandBtnPress"); }, "a decision");
  }
  /// The result marks on the table.
  [[nodiscard]] static int marks() {
    int n = 0;
    for (const Object* o : named("Notifications")->children()) n += o->alive() && o->activeSelf() ? 1 : 0;
    return n;
  }
  /// A tap on the acting seat's hands, which hits after the gesture's notice.
  void tapOnHand() {
    const engine::Vec3 box = engine::find("Pos" + std::to_string(main().PosActing) + "TouchBox")->position();
    run->frameWith([&](engine::Input& in) { in.pointerDown({box.x, box.y}); });
    run->frameWith([&](engine::Input& in) { in.pointerUp({box.x, box.y}); });
  }
  void hits(int n) {
    for (int i = 0; i < n; ++i) press("HitBtnPress");
  }
  /// Seats a bot through the add-bot dialog, as the player would.
  void seatBot(int seat, int skill) {
    press("addBotBtnPress");
    if (menu().BotPosSelected != seat) press("addBotPosBtnPress " + std::to_string(seat));
    if (menu().BotSkillSelected != skill) press("addBotSkillBtnPress " + std::to_string(skill));
    press("addBotFinishedBtnPress");
  }
  /// A basic-strategy bot at seat 1 and a card counter at seat 3 bet beside the player's $25.
  void seatTwoBotsAndBet() {
    seatBot(1, BotSkillBasicStrategy);
    seatBot(3, BotSkillCardCounter);
    bet(2, {25});
    until([this] { return pressable("removeBotBtnPress", 0) && pressable("removeBotBtnPress", 3); },
          "the bots' bets land");
  }
  /// What a seat's speech box says, or "" while it is hidden.
  [[nodiscard]] static std::string speech(int seat) {
    const engine::Ref<Object> box = named("Pos" + std::to_string(seat) + "ActionVoiceBox");
    return box ? box->getInChildren<engine::Text>()->text : "";
  }
  /// What a label says, or "" while it is hidden.
  [[nodiscard]] static std::string text(const std::string& label) {
    const engine::Ref<Object> o = named(label);
    return o ? o->get<engine::Text>()->text : "";
  }
  /// Stands on every decision the player is asked for until the next betting opens.
  void standUntilNextBetting() {
    until(
        [this] {
          if (main().playerActing && pressable("StandBtnPress")) press("StandBtnPress");
          return main().PlayerOutOfChips || (main().playerBetting && chips().betDisplay->activeSelf());
        },
        "the next betting");
  }

  /// Opens a practice table with the watch on it: counting practice at its first betting,
  /// basic-strategy practice as it deals its first round.
  void openPracticeTable(int mode) {
    openPractice(mode);
    watchTable();
    if (mode == PlayModeCCTraining) untilBetting();
  }
  /// Counting practice advises every decision, not only index plays, as set on its options panel.
  void adviseEveryDecision() {
    press("CCTrainingOptionsBtnPress");
    press("CCTrainingOptionsBtnPress 5");  // "Only Indexes" to "Show All"
    press("CCTrainingOptionsCloseBtnPress");
  }
  /// Basic-strategy practice deals every seat from the next deal on, as set on its options panel.
  void dealEverySeat() {
    press("CCTrainingOptionsBtnPress");
    press("BSTrainingOptionsBtnPress 1");
    press("BSTrainingOptionsBtnPress 1");
    press("BSOptionDisplayCloseBtnPress");
  }
  /// Frames until seat `seat` acts and `handler` can be pressed.
  void untilSeatCan(int seat, const std::string& handler) {
    until([&] { return main().PosActing == seat && pressable(handler); },
          "seat " + std::to_string(seat) + " can " + handler);
  }
  /// Frames until basic-strategy practice shows a mistake's mark and alert.
  void untilMistakeShown(const std::string& what) {
    until([] { return shown("errorAlertDisplay") && marks() == 1; }, what);
  }
  /// Basic-strategy practice dealing every seat, its next round dealt from `ranks` (seat by seat
  /// from seat 1, the hole card after the first round and the up card last, then the draws).
  void openThreeSeatPractice(const std::string& ranks) {
    openPracticeTable(PlayModeBSTraining);
    dealEverySeat();
    stackNextPracticeRound(ranks);
  }
  /// Basic-strategy practice deals each round as the last one ends: the round in play is made the
  /// last of its shoe, and the next shoe is stacked while it is being shuffled. The player stands
  /// on every decision until then.
  void stackNextPracticeRound(const std::string& ranks) {
    shoe().cardsLeftBeforeShuffle = static_cast<int>(shoe().deck.size()) + 1;
    until(
        [this] {
          if (main().playerActing && pressable("StandBtnPress")) press("StandBtnPress");
          return named("shufflingDecksImg") != nullptr;
        },
        "a new shoe");
    stackShoe(cards(ranks));
  }
  [[nodiscard]] static bool shown(const std::string& name) { return named(name) != nullptr; }
  /// Types into an input field as a player would, ending the edit.
  void typeIn(const std::string& field, const std::string& typed) {
    std::ostringstream messages;
    engine::ScriptRunner script(*engine, *run, nullptr, messages);
    ASSERT_TRUE(script.step("type " + field + " " + typed)) << messages.str();
  }

  /// From now on no save can be written: the next step that saves puts up the notice.
  void blockSaves() { testing_support::blockSaves(*engine); }
  [[nodiscard]] bool saveNoticeShown() const { return testing_support::saveNoticeShown(engine->world); }

  // Played by the tests of one seat each (below).
  void botSplitsIntoFourHands(int seat);
  void fourSplitHandsOfFiveCards(int splitter);
  void practiceMarksOnFourSplitHands(int splitter);

  LayoutCheck layout{*engine, GetParam(), "TableLayout", kPanelRules};
  LayoutWatch* watch = nullptr;
};

// What a phone held sideways must show large enough: the reference screen is about 390 points
// tall there, so 130 units are about 35 points.
TEST_P(TableLayout, CardsButtonsAndLabelsAreLargeEnoughForAPhone) {
  open();
  const engine::Object* card = engine::world().findTemplate("cardTemplate");
  ASSERT_NE(card, nullptr);
  EXPECT_GE(card->size.y * unit(), 0.18f * static_cast<float>(GetParam().height))
      << "a card is at least 18 % of the screen's height";
  expectLargeEnoughForAPhone(
      {"chip5Btn", "chip500Btn", "clearBetBtn", "placeBetBtn", "hitBtn", "surrenderBtn",
       "Pos1InsuranceYesBtn", "Pos3InsuranceNoBtn", "addBotBtn"},
      {"HT_Pos2MainTxt", "HT_Pos1H3Txt", "HT_DealerTxt", "Pos3BetTotalTxt", "Pos2H4BetTotalTxt",
       "Pos1InsuranceTotalTxt", "DiscardAmntTxt", "ShoeSizeTxt", "BankrollAmount"});
}

TEST_P(TableLayout, BotPanelsAndTheMenuBarAreLargeEnoughForAPhone) {
  open();
  expectLargeEnoughForAPhone(
      {"Pos1RemoveBotBtn", "Pos3RemoveBotBtn", "MenuButton", "HelpButton", "GetChipsButton"},
      {"Pos1AutoSkillTxt", "Pos3AutoWinLoseTxt", "Pos1ActionVoiceTxt", "Pos3ActionVoiceTxt",
       "Pos1RemoveBotTxt", "HelpButtonText", "GetChipsButtonText"});
}

// A bot of each of two skills at the outer seats beside the player: their panels and remove
// buttons while betting, under the menu bar; then both answer the insurance offer in words while
// the player's offer shows.
TEST_P(TableLayout, TwoBotsBettingAndAnsweringInsurance) {
  open();
  seatTwoBotsAndBet();
  EXPECT_EQ(text("Pos3AutoSkillTxt"), "Card Counter");  // the longest skill name is on screen
  checkState("bots_betting",
             {"Pos1AutoPlayDisplay", "Pos3AutoPlayDisplay", "Pos1RemoveBotBtn", "Pos3RemoveBotBtn",
              "Pos1BetChips", "Pos3BetChips", "Pos1BetTotal", "Pos3BetTotal", "arrow", "MenuButton",
              "HelpButton", "GetChipsButton", "addBotBtn", "ShoeImage"});
  // Nines for every seat against the dealer's ace, a seven in the hole: neither bot insures.
  stackShoe(cards("9997999A"));
  deal();
  until([this] { return pressable("insuranceYesBtnPress", 2) && !speech(1).empty() && !speech(3).empty(); },
        "the offer and the bots' answers");
  EXPECT_EQ(speech(3), "No Thanks");
  checkState("bots_insurance",
             {"Pos1ActionVoiceBox", "Pos3ActionVoiceBox", "Pos2Insurance", "Pos1AutoPlayDisplay",
              "Pos3AutoPlayDisplay", "Pos1_MainHand", "Pos3_MainHand", "HT_Pos1Main"});
  press("insuranceNoBtnPress 2");
  standUntilNextBetting();
}

// A basic-strategy bot dealt eights against the dealer's ten splits three times and hits each
// split hand to 17 (2, 2, 2, 3), speaking each move, beside the player's 19 at seat 2; the dealer
// draws a ten to 16 (a six in the hole) and busts, so every hand is paid.
void TableLayout::botSplitsIntoFourHands(int seat) {
  const std::string s = std::to_string(seat);
  open();
  seatBot(seat, BotSkillBasicStrategy);
  // Dealt seat by seat from seat 1, the hole card after the first round and the up card last.
  stackShoe(cards((seat == 1 ? "8T689T" : "T8698T") + std::string("882223222322232223") + "T"));
  bet(2, {25});
  deal();
  watch->state = "the bot at seat " + s + " splits";
  if (seat == 3) {  // the player acts first
    untilDecision();
    press("StandBtnPress");
  }
  until([&] { return player().getSize(seat, 1) == 4 && speech(seat) == "Hit"; }, "the bot's last hit");
  for (int hand = 2; hand <= 4; ++hand) EXPECT_EQ(player().getSize(seat, hand), 5) << "split hand " << hand;
  EXPECT_EQ(text("Pos" + s + "AutoWinLoseTxt"), "-$100");  // four stakes of $25 out
  checkState(
      "seat" + s + "_bot_split_speaks",
      {"Pos" + s + "_Hand1", "Pos" + s + "_Hand2", "Pos" + s + "_Hand3", "Pos" + s + "_Hand4",
       "HT_Pos" + s + "H3", "Pos" + s + "H4BetTotal", "Pos" + s + "H1Chips", "Pos" + s + "ActionVoiceBox",
       "Pos" + s + "AutoPlayDisplay", "Pos2_MainHand", "HT_Pos2Main", "arrow"});
  if (seat == 1) {  // the player acts after the bot
    untilDecision();
    press("StandBtnPress");
  }
  // Seats are settled in turn and a seat's split hands from the last back: the mark of the bot's
  // last split hand shows beside the dealer's.
  until(
      [&] {
        return marks() == 2 && player().getSize(seat, 4) == 5 && (seat == 1 || player().getSize(2, 0) == 0);
      },
      "the result of the bot's last split hand");
  checkState("seat" + s + "_bot_split_result",
             {"Pos" + s + "_Hand4", "Pos" + s + "_Hand1", "Pos" + s + "AutoPlayDisplay", "DealerBustArt"});
  standUntilNextBetting();
  EXPECT_EQ(main().Pos1AutoWinLose + main().Pos3AutoWinLose, -100.0f + 4 * 50 - 25)
      << "four stakes paid even money, and the next bet out";
}

TEST_P(TableLayout, BotAtSeat1SplitsIntoFourHandsAndSpeaks) { botSplitsIntoFourHands(1); }
TEST_P(TableLayout, BotAtSeat3SplitsIntoFourHandsAndSpeaks) { botSplitsIntoFourHands(3); }

// The menu's pages, the add-bot dialog and the get-chips panel lie over the darkened table by
// design; each is opened as a player would and its texts must fit their boxes.
TEST_P(TableLayout, PanelsOverTheTableFitTheirTexts) {
  open();
  visitPanels({
      {"panel_add_bot", {"addBotBtnPress"}, "addBotDisplay", {"addBotCloseBtnPress"}},
      {"panel_menu", {"menuBtnPress"}, "menuDisplay", {}},
      {"panel_table_rules", {"tableRulesBtnPress"}, "tableRulesDisplay", {"tableRulesCloseBtnPress"}},
      {"panel_settings", {"settingsBtnPress"}, "settingsDisplay", {}},
      {"panel_gestures_help",
       {"gesturesHelpBtnPress"},
       "GesturesHelpDisplay",
       {"gesturesHelpCloseBtnPress", "settingsCloseBtnPress"}},
      {"panel_statistics_general", {"statisticsBtnPress"}, "generalStatsDisplay", {}},
      {"panel_statistics_hands", {"statsSubMenuPress 1"}, "handStatsDisplay", {}},
      {"panel_statistics_bets", {"statsSubMenuPress 2"}, "betStatsDisplay", {}},
      {"panel_statistics_bots", {"statsSubMenuPress 3"}, "botStatsDisplay", {}},
      {"panel_reset_statistics",
       {"resetAllStatsPress"},
       "resetStatsPopup",
       {"resetStatsNoBtnPress", "statisticsCloseBtnPress", "menuCloseBtnPress"}},
      {"panel_help_general", {"HelpMenuBtnPress"}, "HelpGeneral", {}},
      {"panel_help_statistics", {"HelpMenuOptionBtnPress 1"}, "HelpStats", {}},
      {"panel_help_bots", {"HelpMenuOptionBtnPress 2"}, "HelpBots", {}},
      {"panel_help_faq", {"HelpMenuOptionBtnPress 3"}, "HelpFAQ", {"HelpMenuCloseBtnPress"}},
      {"panel_get_chips", {"getChipsBtnPress"}, "getChipsDisplay", {"getChipsCloseBtnPress"}},
  });
  EXPECT_FALSE(named("menuBG")) << "every panel is closed again";
}

TEST_P(TableLayout, BettingOnThreeSeats) {
  open();
  const auto before = checkState("betting_open", {"placeABetNotification", "arrow", "chip500Btn"});
  bet(1, {100, 25, 5});
  bet(3, {500, 100, 25, 5});
  bet(2, {25, 5, 5, 5, 5, 5});  // five $5 chips colour up: two $25 chips
  until([this] { return pressable("betsReadyBtnPress"); }, "the bets land");
  const auto shot =
      checkState("betting_three_seats", {"Pos1BetChips", "Pos2BetChips", "Pos3BetChips", "Pos1BetTotal",
                                         "Pos2BetTotal", "Pos3BetTotal", "arrow"});
  // $190 is left: the $500 chip cannot be bet and is drawn darker than when it could.
  EXPECT_FALSE(pressable("chipButtonPress", 500));
  EXPECT_LT(brightnessAt(shot, "chip500Btn", 0, -28), brightnessAt(before, "chip500Btn", 0, -28) * 3 / 4);
  EXPECT_EQ(brightnessAt(shot, "chip25Btn", 0, -28), brightnessAt(before, "chip25Btn", 0, -28));
  EXPECT_EQ(engine::findWithTag("Pos2BetChips").size(), 2u);
  // A stack is as tall as its chips: seat 3's four chips stand higher than seat 1's three.
  EXPECT_EQ(engine::findWithTag("Pos1BetChips").size(), 3u);
  EXPECT_EQ(engine::findWithTag("Pos3BetChips").size(), 4u);
  EXPECT_GT(drawnRect(*engine::findWithTag("Pos3BetChips").back()).y1,
            drawnRect(*engine::findWithTag("Pos1BetChips").back()).y1);
}

TEST_P(TableLayout, InsuranceOfferedAtEverySeat) {
  open();
  // A pair of nines for each seat against the dealer's ace; the hole card is a seven.
  stackShoe(cards("9997999A"));
  for (int seat : {1, 2, 3}) bet(seat, {25});
  deal();
  until([this] { return pressable("insuranceYesBtnPress", 3); }, "the offers");
  const auto shot = checkState("insurance_offered", {"Pos1Insurance", "Pos2Insurance", "Pos3Insurance",
                                                     "HT_Pos1Main", "HT_Dealer", "Pos2BetChips"});
  EXPECT_GT(brightnessAt(shot, "DealerCard", -60, 0), 700) << "the up card's white face";
  for (int seat : {1, 2, 3}) press("insuranceNoBtnPress " + std::to_string(seat));
  until([] { return named("checkBlackjackImg") != nullptr; }, "the peek");
  checkState("dealer_peeks", {"checkBlackjackImg", "HT_Dealer"});
  for (int turn = 0; turn < 3; ++turn) {
    untilDecision();
    press("StandBtnPress");
  }
  untilNextBetting();
}

// Four split hands of five cards at one seat, five-card hands at the others; the dealer stands on
// 17. The splitting seat is dealt eights until it has split three times, then small cards.
void TableLayout::fourSplitHandsOfFiveCards(int splitter) {
  auto first = [&](int seat) { return seat == splitter ? "8" : seat == 1 ? "2" : "3"; };
  auto second = [&](int seat) { return seat == splitter ? "8" : seat == 1 ? "3" : "4"; };
  std::string shoeOrder;
  for (int seat = 1; seat <= 3; ++seat) shoeOrder += first(seat);
  shoeOrder += "T";  // the hole card
  for (int seat = 1; seat <= 3; ++seat) shoeOrder += second(seat);
  shoeOrder += "7";  // the dealer's up card
  for (int seat = 1; seat <= 3; ++seat)
    // The splitter: an eight to split twice more and a two for hand 4, that hand's three hits,
    // then a second card and three hits for hands 3, 2 and 1. The others: three hits.
    shoeOrder += seat == splitter ? "882223222322232223" : "423";
  AppController::app->useGestures = true;
  open();
  stackShoe(cards(shoeOrder));
  for (int seat : {1, 2, 3}) bet(seat, {25});
  deal();
  const std::string s = std::to_string(splitter);
  watch->state = "seat " + s + " splits";
  for (int seat = 1; seat <= 3; ++seat) {
    untilDecision();
    if (seat != splitter) {
      hits(3);
      press("StandBtnPress");
      continue;
    }
    for (int split = 0; split < 3; ++split) press("splitBtnPress");
    for (int hand = 4; hand >= 1; --hand) {
      untilDecision();
      watch->state = "seat " + s + " plays split hand " + std::to_string(hand);
      if (hand == 1) {  // the first hit by a tap, so its notice shows beside four hands
        const int cards = player().getSize(splitter, 1);
        tapOnHand();
        until([] { return named("gestureNotifcationBox") != nullptr; }, "the gesture's notice");
        checkState("seat" + s + "_split_gesture", {"gestureNotifcationBox", "Pos" + s + "_Hand3"});
        until([&] { return player().getSize(splitter, 1) == cards + 1; }, "the tap's card");
        hits(2);
      } else {
        hits(3);
      }
      if (hand == 1) {
        untilDecision();
        checkState("seat" + s + "_split_hand_acting",
                   {"arrow", "HT_Pos" + s + "H1", "Pos" + s + "H1BetTotal"});
      }
      press("StandBtnPress");
    }
  }
  until([this] { return !main().playerActing && shoe().cardsInFlight() == 0 && player().getSize(0, 0) == 2; },
        "the last seat stands");
  std::vector<std::string> shown{"Pos" + s + "_Hand1", "Pos" + s + "_Hand2", "Pos" + s + "_Hand3",
                                 "Pos" + s + "_Hand4", "HT_Pos" + s + "H4",  "Pos" + s + "H4BetTotal",
                                 "Pos" + s + "H1Chips"};
  for (int seat = 1; seat <= 3; ++seat)
    if (seat != splitter) shown.push_back("Pos" + std::to_string(seat) + "_MainHand");
  checkState("seat" + s + "_four_split_hands", shown);
  for (int hand = 1; hand <= 4; ++hand)
    EXPECT_EQ(player().getSize(splitter, hand), 5) << "split hand " << hand;
  // Settled from the last hand back: the last split hand pushes on 17 beside the others.
  until(
      [this, splitter] {
        for (int seat = 1; seat < splitter; ++seat)
          if (player().getSize(seat, 0) > 0) return false;
        return marks() == 1 && player().getSize(splitter, 4) == 5;
      },
      "the last split hand's result");
  checkState("seat" + s + "_split_hand_result", {"Pos" + s + "_Hand3"});
  untilNextBetting();
}

TEST_P(TableLayout, FourSplitHandsOfFiveCardsAtSeat1) { fourSplitHandsOfFiveCards(1); }
TEST_P(TableLayout, FourSplitHandsOfFiveCardsAtSeat2) { fourSplitHandsOfFiveCards(2); }
TEST_P(TableLayout, FourSplitHandsOfFiveCardsAtSeat3) { fourSplitHandsOfFiveCards(3); }

TEST_P(TableLayout, EveryMarkBesideItsHandAndTheDealerWithSixCards) {
  open();
  // Seat 1 a natural, seat 2 hits 16 to a bust, seat 3 stands on 15; the dealer holds 2, 2 and
  // draws 2, 3, 4, T: six cards and a bust, so seat 3 wins. Dealt A T 7 and the hole card, K 6 8
  // and the up card, then seat 2's hit and the dealer's draws.
  stackShoe(cards("AT72K682T234T"));
  for (int seat : {1, 2, 3}) bet(seat, {25});
  deal();
  until([] { return named("Pos1BJArt") != nullptr; }, "seat 1's natural");
  checkState("mark_blackjack", {"Pos1BJArt", "HT_Pos2Main", "HT_Pos3Main"});
  untilDecision();
  press("HitBtnPress");
  until([] { return named("Pos2H0BustArt") != nullptr; }, "seat 2 busts");
  checkState("mark_bust", {"Pos2H0BustArt", "arrow"});
  untilDecision();
  press("StandBtnPress");
  until([] { return named("DealerBustArt") != nullptr; }, "the dealer busts");
  EXPECT_EQ(player().getSize(0, 0), 6);
  checkState("dealer_six_cards_bust", {"DealerBustArt", "DealerHand", "HT_Dealer", "Pos3_MainHand"});
  until([] { return marks() == 2; }, "seat 3's result");
  checkState("mark_win", {"DealerBustArt", "Pos3_MainHand"});
  untilNextBetting();

  // The dealer's ten up and ace in the hole: seat 1's 20 loses, seat 3's natural pushes.
  stackShoe(cards("T9AAKTKT"));
  deal();  // the same bets again
  until([] { return named("DealerBJArt") != nullptr; }, "the dealer's natural");
  checkState("dealer_blackjack", {"DealerBJArt", "HT_Dealer", "Pos1_MainHand"});
  until([] { return named("DealerBJArt") && marks() == 2; }, "seat 1 loses");
  checkState("mark_lose", {"DealerBJArt", "Pos1_MainHand"});
  until(
      [this] {
        return marks() == 2 && player().getSize(1, 0) == 0 && player().getSize(2, 0) == 0 &&
               player().getSize(3, 0) == 2;
      },
      "seat 3 pushes");
  checkState("mark_push", {"DealerBJArt", "Pos3_MainHand"});
  untilNextBetting();
}

TEST_P(TableLayout, PracticeBarsAndDisplaysAreLargeEnoughForAPhone) {
  open();
  expectLargeEnoughForAPhone(
      {"TrainingOptionsButton", "StrategyChartButton", "IndexChartButton", "ErrorsButton",
       "ResetTrainingButton", "CCTrainingQuickDisplayShowHideBtn", "BSTrainingQuickDisplayCollapseBtn"},
      {"TrainingOptionsButtonTxt", "ErrorsButtonTxt", "ResetTrainingButtonTxt", "StrategyChartButtonTxt",
       "IndexChartButtonTxt", "CCQuickDisplayTitle", "CCQuickDisplayDECKSLabel", "CCQuickDisplayTCResultTxt",
       "BSQuickDisplayTitle", "BSQuickDisplay4Label", "decisionTimeResultTxt", "bestActionAlertTxt",
       "indexPlayAlertTxt", "errorAlertTxt", "betRampAlertTxt", "betRampAlertDescriptionTxt"});
}

// Counting practice with a bot at each outer seat: the practice bar, the count and the ramp's
// suggestion while betting; the insurance advice beside the offer and the bots' answers; the
// advice during a decision; a mistake's alert while the dealer draws.
TEST_P(TableLayout, CountingPracticeWithABotAtEachOuterSeat) {
  openPracticeTable(PlayModeCCTraining);
  adviseEveryDecision();
  seatTwoBotsAndBet();
  EXPECT_EQ(text("betRampAlertTxt"), "Bet: 1 x $5");
  checkState("cc_betting_bots", {"betRampAlertDisplay",
                                 "CCTrainingQuickDisplayBox",
                                 "CCTrainingQuickDisplayShowHideBtn",
                                 "TrainingOptionsButton",
                                 "StrategyChartButton",
                                 "IndexChartButton",
                                 "ErrorsButton",
                                 "ResetTrainingButton",
                                 "MenuButton",
                                 "HelpButton",
                                 "Bankroll",
                                 "Pos1AutoPlayDisplay",
                                 "Pos3AutoPlayDisplay",
                                 "Pos1RemoveBotBtn",
                                 "Pos3RemoveBotBtn",
                                 "Pos2BetChips",
                                 "Pos2BetTotal",
                                 "addBotBtn",
                                 "ShoeImage",
                                 "DiscardTraySizeBox"});
  // The bots' tens and nines and the player's 12 against the dealer's ace, a five in the hole; the
  // player hits a four and stands on 16, and the dealer draws a two to a soft 18.
  stackShoe(cards("TTT5929A42"));
  deal();
  until(
      [this] {
        return pressable("insuranceNoBtnPress", 2) && shown("bestActionAlertDisplay") && !speech(1).empty() &&
               !speech(3).empty();
      },
      "the insurance advice");
  EXPECT_EQ(text("bestActionAlertTxt"), "Don't Insure");
  checkState("cc_insurance_advice", {"bestActionAlertDisplay", "Pos2Insurance", "Pos1ActionVoiceBox",
                                     "Pos3ActionVoiceBox", "HT_Dealer", "CCTrainingQuickDisplayBox"});
  press("insuranceYesBtnPress 2");  // against the advice: a mistake, shown beside the seat's hand
  until([] { return shown("errorAlertDisplay"); }, "the insurance mistake's alert");
  EXPECT_EQ(text("errorAlertTxt"), "Shouldn't have insured");
  checkState("cc_insurance_mistake", {"errorAlertDisplay", "Pos2_MainHand", "HT_Pos2Main", "Pos1_MainHand"});
  untilDecision();
  EXPECT_EQ(text("bestActionAlertTxt"), "You should Hit");
  checkState("cc_decision_advice", {"bestActionAlertDisplay", "arrow", "HT_Pos2Main", "Pos1_MainHand",
                                    "Pos3_MainHand", "CCTrainingQuickDisplayBox", "hitBtn", "Bankroll"});
  press("HitBtnPress");
  press("StandBtnPress");  // 16 against an ace: a mistake
  until([] { return shown("errorAlertDisplay"); }, "the mistake's alert");
  EXPECT_EQ(text("errorAlertTxt"), "Best action was Hit");
  checkState("cc_mistake",
             {"errorAlertDisplay", "Pos2_MainHand", "HT_Pos2Main", "CCTrainingQuickDisplayBox"});
  standUntilNextBetting();

  // The last decision of a round is a mistake, so its alert stays while the dealer draws: the
  // player hits 12 against a six to 21 beside a bot's natural; the dealer's 16 draws a two.
  // The cut card comes out in that deal and stands at the shoe for the round, beside the count.
  stackShoe(cards("TTAT92T692"));
  placeCutCard(3);
  deal();
  until([] { return shown("CutCardName"); }, "the cut card");
  untilDecision();
  checkState("cc_cut_card", {"CutCardName", "CCTrainingQuickDisplayBox", "ShoeSizeTxt", "ShoePenTxt"});
  press("HitBtnPress");
  until([this] { return player().getSize(0, 0) == 3 && shoe().cardsInFlight() == 0; }, "the dealer's draw");
  EXPECT_EQ(text("errorAlertTxt"), "Best action was Stand");
  checkState("cc_mistake_dealer_draws", {"errorAlertDisplay", "DealerHand", "HT_Dealer", "Pos2_MainHand"});
  standUntilNextBetting();
}

// Basic-strategy practice dealing all three seats: the score beside three hands; the splitting
// seat splits its eights three times against the dealer's seven, then doubles 10, hits 11 and 18
// (mistakes, which end those hands, each shown beside its hand) and stands on 17; the others stand
// on 17. Every decision is marked on its hand.
void TableLayout::practiceMarksOnFourSplitHands(int splitter) {
  const std::string s = std::to_string(splitter);
  // After the first two rounds two more eights to split, hand 4's second card and its double, and
  // the second cards of hands 3, 2 and 1.
  std::string order;
  for (int seat = 1; seat <= 3; ++seat) order += seat == splitter ? "8" : "T";
  order += "T";
  for (int seat = 1; seat <= 3; ++seat) order += seat == splitter ? "8" : "7";
  order +=
      "7"
      "88"
      "29"
      "3"
      "T"
      "9";
  openThreeSeatPractice(order);
  const int right = menu().correctActions, wrong = menu().wrongActions;
  untilDecision();
  checkState(
      "bs_seat" + s + "_three_hands_score",
      {"BSTrainingQuickDisplayBox", "BSTrainingQuickDisplayCollapseBtn", "TrainingOptionsButton",
       "StrategyChartButton", "ErrorsButton", "ResetTrainingButton", "MenuButton", "HelpButton", "arrow",
       "Pos1_MainHand", "Pos2_MainHand", "Pos3_MainHand", "HT_Pos3Main", "DealerHand", "hitBtn"});
  for (int seat = 1; seat <= 3; ++seat) {
    untilDecision();
    if (seat != splitter) {
      press("StandBtnPress");
      continue;
    }
    for (int split = 0; split < 3; ++split) press("splitBtnPress");
    until(
        [&] {
          return marks() == 1 && player().getSize(splitter, 3) > 0 && player().getSize(splitter, 4) > 0 &&
                 shoe().cardsInFlight() == 0;
        },
        "the last split's mark");
    checkState("bs_seat" + s + "_split_marked",
               {"Pos" + s + "_Hand1", "Pos" + s + "_Hand2", "Pos" + s + "_Hand3", "Pos" + s + "_Hand4",
                "HT_Pos" + s + "H3", "arrow", "BSTrainingQuickDisplayBox"});
    until([this] { return main().HandActing == 4 && pressable("DoubleBtnPress"); }, "hand 4's decision");
    press("DoubleBtnPress");
    until([this] { return main().HandActing == 3 && pressable("HitBtnPress"); }, "hand 3's decision");
    press("HitBtnPress");
    untilMistakeShown("the mistake's mark and alert");
    EXPECT_EQ(text("errorAlertTxt"), "Best action was Double");
    checkState("bs_seat" + s + "_split_mistake",
               {"errorAlertDisplay", "Pos" + s + "_Hand3", "Pos" + s + "_Hand4", "HT_Pos" + s + "H3",
                "BSTrainingQuickDisplayBox"});
    until([this] { return main().HandActing == 2 && pressable("HitBtnPress"); }, "hand 2's decision");
    press("HitBtnPress");  // 18: a mistake in the right-hand column
    untilMistakeShown("hand 2's mark and alert");
    EXPECT_EQ(text("errorAlertTxt"), "Best action was Stand");
    checkState("bs_seat" + s + "_split_mistake_right",
               {"errorAlertDisplay", "Pos" + s + "_Hand2", "Pos" + s + "_Hand4", "HT_Pos" + s + "H2"});
    until([this] { return main().HandActing == 1 && pressable("StandBtnPress"); }, "hand 1's decision");
    press("StandBtnPress");
  }
  EXPECT_EQ(menu().correctActions - right, 7);
  EXPECT_EQ(menu().wrongActions - wrong, 2);
}

TEST_P(TableLayout, PracticeMarksOnFourSplitHandsAtSeat1) { practiceMarksOnFourSplitHands(1); }
TEST_P(TableLayout, PracticeMarksOnFourSplitHandsAtSeat2) { practiceMarksOnFourSplitHands(2); }
TEST_P(TableLayout, PracticeMarksOnFourSplitHandsAtSeat3) { practiceMarksOnFourSplitHands(3); }

// Basic-strategy practice dealing all three seats, each making a mistake: the alert that corrects
// it shows beside the hand, at every seat, while the next seat plays and the dealer draws.
TEST_P(TableLayout, MistakeAlertBesideEachSeatsMainHand) {
  // 12 for every seat against the dealer's seven (a ten in the hole): standing is a mistake.
  openThreeSeatPractice("TTTT2227");
  for (int seat = 1; seat <= 3; ++seat) {
    const std::string s = std::to_string(seat);
    untilSeatCan(seat, "StandBtnPress");
    press("StandBtnPress");
    untilMistakeShown("seat " + s + "'s mistake");
    EXPECT_EQ(text("errorAlertTxt"), "Best action was Hit");
    // A mistake ends the hand, which then leaves the table.
    checkState("bs_mistake_seat" + s + "_main",
               {"errorAlertDisplay", "Pos" + s + "_MainHand", "HT_Pos" + s + "Main"});
    EXPECT_LT(gapBetween("errorAlertDisplay", "Pos" + s + "_MainHand"), 60)
        << "beside seat " << s << "'s hand";
  }
  until([this] { return player().getSize(0, 0) == 2 && !main().playerActing && shown("errorAlertDisplay"); },
        "the dealer's turn");
  checkState("bs_mistake_dealer_plays", {"errorAlertDisplay", "DealerHand", "HT_Dealer"});
}

// Every seat splits its eights once against the dealer's seven and hits both hands (11 and 18, both
// mistakes): each alert shows in the row above the two split hands.
TEST_P(TableLayout, MistakeAlertAboveEachSeatsTwoSplitHands) {
  openThreeSeatPractice("888T8887" + std::string("3T3T3T"));  // then each seat's hands 2 and 1
  for (int seat = 1; seat <= 3; ++seat) {
    const std::string s = std::to_string(seat);
    untilSeatCan(seat, "splitBtnPress");
    press("splitBtnPress");
    for (int hand = 2; hand >= 1; --hand) {
      const std::string h = std::to_string(hand);
      until([this, hand] { return main().HandActing == hand && pressable("HitBtnPress"); }, "hand " + h);
      press("HitBtnPress");
      untilMistakeShown("hand " + h + "'s mistake");
      checkState("bs_mistake_seat" + s + "_split_hand" + h,
                 {"errorAlertDisplay", "Pos" + s + "_Hand" + h, "HT_Pos" + s + "H" + h});
      EXPECT_LT(gapBetween("errorAlertDisplay", "Pos" + s + "_Hand" + h), 250) << "above the split hand";
    }
  }
}

// With no chips the table halts under its banner, which leaves the felt's print whole.
TEST_P(TableLayout, OutOfChipsBannerLeavesTheFeltsPrintWhole) {
  AppController::app->currentChipStack = 0;
  openTable();
  watchTable();
  ASSERT_TRUE(main().PlayerOutOfChips);
  checkState("out_of_chips", {"OutOfChipsDisplay", "FeltPrintBlackjack", "FeltPrintInsurance",
                              "GetChipsButton", "Bankroll", "MenuButton"});
}

// An action button that can be pressed shows its own colour, brighter than the dimmed grey of one
// that cannot, so a player tells them apart at a glance (sampled from the screen): eights against
// a seven first allow every action, then after a hit only Hit and Stand.
TEST_P(TableLayout, EnabledActionButtonsLookEnabled) {
  open();
  stackShoe(
      cards("8T87"
            "2"));
  bet(2, {25});
  deal();
  untilDecision();
  const std::vector<std::string> buttons{"hitBtn", "standBtn", "doubleBtn", "splitBtn", "surrenderBtn"};
  const auto enabled = checkState("actions_all_enabled", buttons);
  press("HitBtnPress");
  until([this] { return pressable("StandBtnPress") && !pressable("DoubleBtnPress"); }, "the next decision");
  const auto dimmed = checkState("actions_hit_or_stand", buttons);
  EXPECT_FALSE(pressable("surrenderBtnPress"));
  // On the face below the label's left end.
  auto face = [](const engine::sdl::RasterImage& shot, const std::string& button) {
    return colourAt(shot, button, -110, -30);
  };
  int dimmedBrightest = 0, dimmedMostColoured = 0;
  for (const char* button : {"doubleBtn", "splitBtn", "surrenderBtn"}) {
    dimmedBrightest = std::max(dimmedBrightest, face(dimmed, button).brightness());
    dimmedMostColoured = std::max(dimmedMostColoured, face(dimmed, button).chroma());
  }
  EXPECT_LT(dimmedMostColoured, 40) << "a dimmed button is grey";
  for (const std::string& button : buttons) {
    const Rgb c = face(enabled, button);
    EXPECT_GT(c.brightness(), dimmedBrightest * 5 / 4) << button << " is brighter than a dimmed button";
    EXPECT_GE(c.chroma(), 90) << button << " shows a colour, not grey";
  }
  for (const char* button : {"hitBtn", "standBtn"})
    EXPECT_EQ(face(dimmed, button).brightness(), face(enabled, button).brightness()) << button;
}

// The table's chart viewers show the chart pictures every chart of the app shares, so each action
// has the one letter and colour of core/ChartActionStyle.h: sampled on the screen, cells of the
// strategy chart and of the index chart show the colours of the plays the tables give them.
TEST_P(TableLayout, ChartViewersShowTheSharedActionStyle) {
  openTable(PlayModeCCTraining);
  watchTable();
  press("tableConditionsBtnPress 7");  // late surrender, so the chart shows its surrender cells
  press("TabelCondNextBtnPress");
  press("CCTrainingSetupNextBtnPress");
  untilBetting();
  press("StrategyChartBtnPress");
  const std::vector<std::string> charts = strategyChartPictureNames();
  const std::string shownChart = named("BSChartImg")->get<engine::Image>()->picture;
  const bool surrender = main().tableConditions.Surrender;
  ASSERT_TRUE(surrender);
  ASSERT_EQ(menu().BSChartOption, 0) << "the multi-deck H17 DAS chart";
  EXPECT_EQ(shownChart, "Chart_H17_DAS_Surr");
  EXPECT_NE(std::find(charts.begin(), charts.end(), shownChart), charts.end());
  const ChartVariant variant{false, true, true};
  const StrategyChart table = basicStrategyChart(variant);
  const ChartPicture chart = strategyChartPicture(variant, surrender);
  const auto shot =
      layout.check("cc_viewer_strategy_cells", {"BSChartImg", "BSChartTab0", "StrategyChartCloseBtn"});
  int sampled = 0;
  for (const auto& [total, up] :
       {std::pair{16, 10}, {17, 11}, {11, 11}, {12, 4}, {9, 3}, {12, 2}, {15, 10}}) {
    const ActionCode code =
        table.hard[static_cast<std::size_t>(upCardRow(up))][static_cast<std::size_t>(hardColumn(total))];
    const ChartCellPlace* cell = chart.cell({IndexRowKind::Hard, total}, up);
    ASSERT_NE(cell, nullptr);
    if (const auto colour = cellColour(shot, "BSChartImg", chart, *cell, 0.15f, 0.2f)) {
      ++sampled;
      EXPECT_TRUE(near(*colour, chartCellStyle(code, surrender).colour))
          << "hard " << total << " v " << up << " shows " << chartCellStyle(code, surrender).letter;
    }
  }
  EXPECT_GE(sampled, 4) << "the hard totals are in view";
  press("StrategyChartBtnPress 3");
  EXPECT_EQ(named("BSChartLegendImage")->get<engine::Image>()->picture, kChartLegendPicture);
  press("LegendCloseBtnPress");
  press("StrategyChartCloseBtnPress");

  press("IndexChartBtnPress");
  const std::string shownIndex = named("Top22Img")->get<engine::Image>()->picture;
  EXPECT_EQ(shownIndex, "Top22_H17");
  const ChartPicture index = indexChartPicture(shownIndex);
  const auto indexShot = layout.check("cc_viewer_index_cells", {"Top22Img", "IndexChartCloseBtn"});
  struct Play {
    IndexTable table;
    IndexHand hand;
    int up;
  };
  for (const Play& play : {Play{IndexTable::Stands, {IndexRowKind::Hard, 16}, 10},
                           Play{IndexTable::Surrenders, {IndexRowKind::Hard, 15}, 10},
                           Play{IndexTable::Doubles, {IndexRowKind::Hard, 10}, 10}}) {
    const IndexCell* data = indexCell(IndexSetTop22, play.table, play.hand, play.up);
    const ChartCellPlace* cell = index.cell(play.hand, play.up, static_cast<int>(play.table));
    ASSERT_TRUE(data && cell) << play.hand.value << " v " << play.up;
    for (int i = 0; i < data->count; ++i) {
      const ActionCode action = data->parts[static_cast<std::size_t>(i)].action;
      const float down = (static_cast<float>(i) + 0.5f) / static_cast<float>(data->count);
      const auto colour = cellColour(indexShot, "Top22Img", index, *cell, 0.1f, down);
      ASSERT_TRUE(colour) << "the top-22 chart is in view";
      EXPECT_TRUE(near(*colour, indexActionStyle(action).colour))
          << play.hand.value << " v " << play.up << ", range " << i << ": "
          << indexActionStyle(action).letter;
    }
  }
  press("IndexChartCloseBtnPress");
}

// The practice pages and panels lie over the darkened table by design; each is opened as a player
// would, with the longest texts it can show, and its texts must fit their boxes.
TEST_P(TableLayout, CountingPracticePagesAndPanelsFitTheirTexts) {
  openTable(PlayModeCCTraining);
  watchTable();
  layout.check("cc_page_rules", {"TableConditionsDisplay"});
  typeIn("MinPenInput", "90");
  visitPanels({{"cc_page_penetration_error", {"TabelCondNextBtnPress"}, "PenetrationErrorDisplay"}});
  press("PenetrationErrorDisplayCloseBtnPress");
  typeIn("MinPenInput", "75");
  press("TabelCondNextBtnPress");
  layout.check("cc_page_ramp", {"CCTrainingSetupDisplay"});
  press("CCTrainingSetupNextBtnPress");
  untilBetting();
  for (int i = 0; i < 100; ++i) menu().addError(" 16vT       Stand          Hit         +12   Index");
  std::vector<std::string> widest(5, "CCTrainingOptionsBtnPress 8");  // index plays to "Full (S17/No DAS)"
  widest.insert(widest.end(), 7, "CCTrainingOptionsBtnPress 14");     // the chart to "DD S17/NoDAS"
  widest.insert(widest.begin(), "CCTrainingOptionsBtnPress");
  visitPanels({
      {"cc_panel_errors", {"ErrorsBtnPress"}, "ErrorDisplay"},
      {"cc_panel_options",
       [&] {
         std::vector<std::string> moves{"ErrorsCloseBtnPress"};
         moves.insert(moves.end(), widest.begin(), widest.end());
         return moves;
       }(),
       "CCTrainingOptionsDisplay"},
      {"cc_viewer_strategy", {"CCTrainingOptionsBtnPress 15"}, "StrategyChartDisplay"},
      {"cc_viewer_legend", {"StrategyChartBtnPress 3"}, "BSChartLegendDisplay"},
      {"cc_viewer_index",
       {"LegendCloseBtnPress", "StrategyChartCloseBtnPress", "CCTrainingOptionsBtnPress 16"},
       "FullChartDisplay"},
      {"cc_viewer_index_help", {"fullChartHelpBtnPress"}, "fullChartHelpDisplay"},
      {"cc_help_general",
       {"fullChartHelpCloseBtnPress", "IndexChartCloseBtnPress", "CCTrainingOptionsCloseBtnPress",
        "HelpMenuBtnPress"},
       "HelpCCGeneral"},
      {"cc_help_options", {"HelpMenuOptionBtnPress 1"}, "HelpCCOptions"},
  });
  press("HelpMenuCloseBtnPress");
  EXPECT_FALSE(shown("menuBG")) << "every panel is closed again";
}

TEST_P(TableLayout, BasicStrategyPracticePagesAndPanelsFitTheirTexts) {
  openTable(PlayModeBSTraining);
  watchTable();
  layout.check("bs_page_rules", {"TableConditionsDisplay"});
  press("TabelCondNextBtnPress");
  menu().addError(" 16vT       Stand          Hit          ");
  visitPanels({
      {"bs_panel_options",
       {"CCTrainingOptionsBtnPress", "BSTrainingOptionsBtnPress 0", "BSTrainingOptionsBtnPress 3",
        "BSTrainingOptionsBtnPress 3", "BSTrainingOptionsBtnPress 3", "BSTrainingOptionsBtnPress 3",
        "BSTrainingOptionsBtnPress 3", "BSTrainingOptionsBtnPress 3", "BSTrainingOptionsBtnPress 3"},
       "BSTrainingOptionsDisplay"},
      {"bs_viewer_strategy", {"BSTrainingOptionsBtnPress 4"}, "StrategyChartDisplay"},
      {"bs_panel_errors",
       {"StrategyChartCloseBtnPress", "BSOptionDisplayCloseBtnPress", "ErrorsBtnPress"},
       "ErrorDisplay"},
      {"bs_help", {"ErrorsCloseBtnPress", "HelpMenuBtnPress"}, "BSGamePlayHelpDisplay"},
  });
}

// A save that cannot be written puts up a short notice at the step that saved, once a run, for
// five seconds, whatever lies on the table then; the watch judges it at every frame, as it does
// the table's own notices. Each test is a run of its own, so each sees the notice once.

// The session's start is saved as the table opens for betting.
TEST_P(TableLayout, TheSaveNoticeAsTheTableOpensForBetting) {
  blockSaves();
  open();
  ASSERT_TRUE(saveNoticeShown());
  checkState("save_notice_betting", {engine::Notice::kBoxName, "placeABetNotification", "arrow", "chip500Btn",
                                     "placeBetBtn", "addBotBtn", "HelpButton", "GetChipsButton"});
}

// The stake leaves the bankroll as the deal begins, and the deal is saved once it has landed.
TEST_P(TableLayout, TheSaveNoticeAsTheCardsAreDealt) {
  open();
  // Dealt seat by seat, the hole card after the first round and the up card last: 19, 18 and 13
  // against the dealer's seven, so no insurance is offered.
  stackShoe(cards("9T69T877"));
  for (int seat : {1, 2, 3}) bet(seat, {25});
  until([this] { return pressable("betsReadyBtnPress"); }, "the bets land");
  blockSaves();
  press("betsReadyBtnPress");
  until([this] { return saveNoticeShown(); }, "the notice");
  checkState("save_notice_dealing", {engine::Notice::kBoxName, "Pos1BetChips", "Pos3BetTotal"});
  untilDecision();
  ASSERT_TRUE(saveNoticeShown());
  checkState("save_notice_decision", {engine::Notice::kBoxName, "DealerHand", "HT_Dealer", "Pos1_MainHand",
                                      "Pos2_MainHand", "Pos3_MainHand", "arrow", "hitBtn", "standBtn"});
  standUntilNextBetting();
}

// A round is saved as its hands are settled: the dealer's bust and each seat's result, with
// their marks, the chips paid and the cards still on the table; then the next betting opens.
TEST_P(TableLayout, TheSaveNoticeAsAHandSettlesAndTheNextBettingOpens) {
  open();
  // Seat 1 a natural, seat 2 hits 16 to a bust, seat 3 stands on 15; the dealer draws to a bust
  // with six cards (as in the marks' test above).
  stackShoe(cards("AT72K682T234T"));
  for (int seat : {1, 2, 3}) bet(seat, {25});
  deal();
  untilDecision();
  press("HitBtnPress");
  untilDecision();
  blockSaves();
  press("StandBtnPress");
  until([this] { return saveNoticeShown() && named("DealerBustArt") != nullptr; }, "the dealer's bust");
  checkState("save_notice_dealer_bust",
             {engine::Notice::kBoxName, "DealerBustArt", "DealerHand", "HT_Dealer"});
  until([] { return marks() == 2; }, "seat 3's result");
  ASSERT_TRUE(saveNoticeShown());
  checkState("save_notice_settled",
             {engine::Notice::kBoxName, "DealerBustArt", "Pos3_MainHand", "Pos3BetChips"});
  untilNextBetting();
  ASSERT_TRUE(saveNoticeShown()) << "five seconds outlast the collection of the cards";
  checkState("save_notice_next_betting", {engine::Notice::kBoxName, "placeABetNotification", "Pos1BetChips"});
}

// Closing the settings saves them; the menu they were opened from is open again, then the table.
TEST_P(TableLayout, TheSaveNoticeAsTheSettingsClose) {
  open();
  press("menuBtnPress");
  press("settingsBtnPress");
  blockSaves();
  press("settingsCloseBtnPress");
  run->frame();
  ASSERT_TRUE(saveNoticeShown());
  watch->state = "save_notice_menu";
  layout.check("save_notice_menu", {engine::Notice::kBoxName, "menuDisplay"});
  press("menuCloseBtnPress");
  checkState("save_notice_menu_closed", {engine::Notice::kBoxName, "placeABetNotification", "MenuButton"});
}

// A practice table saves its set-up as it starts: counting practice opens its first betting with
// the count and the ramp's suggestion, basic-strategy practice deals its first round at once.
TEST_P(TableLayout, TheSaveNoticeAsEachPracticeStarts) {
  blockSaves();
  openPracticeTable(PlayModeCCTraining);
  ASSERT_TRUE(saveNoticeShown());
  checkState(
      "save_notice_cc_betting",
      {engine::Notice::kBoxName, "betRampAlertDisplay", "CCTrainingQuickDisplayBox", "TrainingOptionsButton",
       "StrategyChartButton", "IndexChartButton", "ErrorsButton", "ResetTrainingButton", "HelpButton"});
}

TEST_P(TableLayout, TheSaveNoticeAsBasicStrategyPracticeDeals) {
  // The practice shuffles and deals as it opens, before a shoe can be stacked, so a fixed draw
  // gives a first round that asks for a decision while the notice shows. A first round with a
  // blackjack asks for none, and the next round's decision comes after the notice's 5 s.
  engine::random::seed(3);
  blockSaves();
  openPracticeTable(PlayModeBSTraining);
  untilDecision();
  ASSERT_TRUE(saveNoticeShown());
  checkState("save_notice_bs_decision",
             {engine::Notice::kBoxName, "BSTrainingQuickDisplayBox", "DealerHand", "Pos2_MainHand", "hitBtn",
              "StrategyChartButton", "ErrorsButton", "ResetTrainingButton"});
}

INSTANTIATE_TEST_SUITE_P(Screens, TableLayout, testing::ValuesIn(testing_support::kLayoutScreens),
                         testing_support::screenName);

}  // namespace
