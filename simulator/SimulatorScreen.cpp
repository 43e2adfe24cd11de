/*
 * Turns plain values into what the simulator screen shows: a box width into layout changes, typed
 * or counted numbers into short texts, and an order number into a place among siblings. The
 * functions keep no state and do not depend on each other.
 */
#include "simulator/SimulatorScreen.h"

#include "simulator/engine/SimulationRequest.h"

std::vector<LayoutChange> layoutBand(float w) {
  using G = LayoutGroup;
  if (w >= 825) return {};
  // Bands are tested from the widest down, so each test relies on the earlier ones having failed.
  // At 760 the chart scales by 0.9, while the run counter gets 0.8 and a shift of -25.
  if (w >= 700) {
    const bool wideCounter = w >= 800;
    return {{G::Basics, 0.9f},
            {G::TableRules, 0.9f},
            {G::Betting, 0.9f},
            {G::BasicStrategy, w < 755 ? 0.85f : 0.9f},
            {G::Counting, 0.9f},
            {G::Results, 0.9f},
            {G::RunCounter, wideCounter ? 0.9f : 0.8f, wideCounter ? 0.0f : -25.0f},
            {G::GuideTexts, 0.9f}};
  }
  return {{G::Basics, 0.725f, 30}, {G::TableRules, 0.9f, 70},
          {G::Betting, 0.72f, 20}, {G::BasicStrategy, 0.7f, 30},
          {G::Counting, 0.7f, 30}, {G::Results, 0.7f},
          {G::GuideTexts, 0.75f},  {G::RunCounter, 0.7f, w > 650 ? -15.0f : -35.0f}};
}

std::string penetrationHint(std::string_view decksText) {
  const auto decks = parseTypedInt(decksText);
  // Text that is not a number takes the same path as a deck count whose maximum is 0.
  const int highest = decks ? maxPenetration(*decks) : 0;
  if (highest == 0) return "Invalid Decks to Use";
  return "Min: 0, Max: " + std::to_string(highest);
}

std::string pageCountText(int page, int pages) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

void setDrawingOrder(engine::Object& object, int order) {
  if (order < 0)
    object.setAsFirstSibling();
  else
    object.setAsLastSibling();
}
