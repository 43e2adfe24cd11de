/*
 * Checks the app's drawn pictures by inspecting their shape lists instead of rendered pixels. The
 * fixture registers the pictures in a fresh library, and the tests look them up by name and search
 * their text shapes for ranks, suit symbols and chip values.
 */
#include "core/AppPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using engine::Color;
using engine::Shape;

// Bounds instead of exact values, so a shade may change as long as it still reads as red; isBlack
// works the same way.
bool isRed(Color c) { return c.r > 0.6f && c.g < 0.25f && c.b < 0.25f; }
bool isBlack(Color c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.2f; }

// Matches the whole text, so "5" is not found in "25". The result keeps drawing order, and its
// pointers refer into `spec`, which must outlive them.
std::vector<const Shape*> textsOf(const engine::PictureSpec& spec, const std::string& text) {
  std::vector<const Shape*> out;
  for (const Shape& s : spec.shapes)
    if (s.kind == Shape::Kind::Text && s.text == text) out.push_back(&s);
  return out;
}

class AppPicturesTest : public ::testing::Test {
 protected:
  AppPicturesTest() { registerAppPictures(library); }
  engine::PictureLibrary library;
};

TEST_F(AppPicturesTest, EveryPictureTheScenesNameExists) {
  std::vector<std::string> names{"card_back",     "card_cut",  "chip_5",      "chip_25",      "chip_100",
                                 "chip_500",      "chip_half", "chip_face_5", "chip_face_25", "chip_face_100",
                                 "chip_face_500", "felt",      "button",      "button_dark",  "panel",
                                 "white",         "circle",    "ring",        "shadow"};
  for (int i = 0; i < 52; ++i) names.push_back("card_" + std::to_string(i));
  for (const auto& name : names) {
    const engine::PictureSpec* spec = library.get(name);
    ASSERT_NE(spec, nullptr) << name;
    EXPECT_GT(spec->width, 0) << name;
    EXPECT_GT(spec->height, 0) << name;
    EXPECT_FALSE(spec->shapes.empty()) << name;
  }
  // The cards end at 51, so the library must not answer for an index past the pack.
  EXPECT_FALSE(library.has("card_52"));
}

// Rank indices run from 0 for the 2 to 12 for the ace. Picture 21 is 1 x 13 + 8, the 10 of
// diamonds, and 36 is 2 x 13 + 10, the queen of hearts.
TEST_F(AppPicturesTest, CardFacesShowTheirRankAndSuitInTheSuitsColour) {
  struct Case {
    int sprite;
    std::string rank, suit;
    bool red;
  };
  // Picture index = suit row x 13 + rank index; rows are clubs, diamonds, hearts, spades.
  const std::vector<Case> cases{
      {0, "2", "\u2663", false},  {7, "9", "\u2663", false},  {21, "10", "\u2666", true},
      {25, "A", "\u2666", true},  {35, "J", "\u2665", true},  {36, "Q", "\u2665", true},
      {41, "4", "\u2660", false}, {50, "K", "\u2660", false}, {51, "A", "\u2660", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("card_" + std::to_string(c.sprite));
    const engine::PictureSpec* spec = library.get("card_" + std::to_string(c.sprite));
    ASSERT_NE(spec, nullptr);
    // A 5:7 card, compared by cross-multiplying so that integer division cannot hide a small
    // error.
    EXPECT_EQ(spec->width * 7, spec->height * 5);
    const auto ranks = textsOf(*spec, c.rank);
    // A corner index at the top left and one at the bottom right; court letters add one more.
    ASSERT_GE(ranks.size(), 2u);
    for (const Shape* s : ranks) EXPECT_TRUE(c.red ? isRed(s->color) : isBlack(s->color));
    // The position checks rely on drawing order: the top-left index must be the first shape with
    // the rank's text and the bottom-right one the second. A court letter drawn before either
    // would break them.
    EXPECT_LT(ranks.front()->x, spec->width / 3.0f);
    EXPECT_LT(ranks.front()->y, spec->height / 4.0f);
    EXPECT_GT(ranks[1]->x, spec->width * 2 / 3.0f);
    EXPECT_GT(ranks[1]->y, spec->height * 3 / 4.0f);
    const auto suits = textsOf(*spec, c.suit);
    ASSERT_GE(suits.size(), 2u);
    for (const Shape* s : suits) EXPECT_TRUE(c.red ? isRed(s->color) : isBlack(s->color));
    // No other suit's symbol strays onto the card.
    for (const char* other : {"\u2663", "\u2666", "\u2665", "\u2660"}) {
      // The card's own symbol is skipped, as it has to be there.
      if (c.suit == other) continue;
      EXPECT_TRUE(textsOf(*spec, other).empty()) << other;
    }
  }
}

TEST_F(AppPicturesTest, NumberCardsCarryAsManyPipsAsTheirValue) {
  for (int rank = 0; rank <= 8; ++rank) {                                                    // 2 .. 10
    // The hearts row starts at 26, so this covers card_26 to card_34. Rank 0 is the 2, with 2 pips
    // and 2 corner symbols, 4 in all; rank 8 is the 10, with 12.
    const engine::PictureSpec* spec = library.get("card_" + std::to_string(13 * 2 + rank));  // hearts
    ASSERT_NE(spec, nullptr);
    // Two suit symbols belong to the corner indices.
    EXPECT_EQ(textsOf(*spec, "\u2665").size(), static_cast<std::size_t>(rank + 2 + 2)) << "rank " << rank;
  }
}

TEST_F(AppPicturesTest, ChipsPrintTheirValue) {
  for (const auto& [name, value] :
       std::vector<std::pair<std::string, std::string>>{{"chip_5", "5"},
                                                        {"chip_25", "25"},
                                                        {"chip_100", "100"},
                                                        {"chip_500", "500"},
                                                        {"chip_face_5", "5"},
                                                        {"chip_face_500", "500"}}) {
    const engine::PictureSpec* spec = library.get(name);
    ASSERT_NE(spec, nullptr);
    // Exactly one: a value printed twice fails as well as a missing one.
    EXPECT_EQ(textsOf(*spec, value).size(), 1u) << name;
  }
}

}  // namespace
