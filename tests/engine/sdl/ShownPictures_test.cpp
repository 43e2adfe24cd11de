// What each screen showed, as the note between runs keeps it: read back as written, each painting
// once per scene and screen in the order first drawn, a changed shape taking its place, and a
// damaged note costing only the lines it lost.

#include "engine/sdl/ShownPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using engine::sdl::ShownPictures;
using Use = ShownPictures::Use;

// Gives name and power, as in logo@-1, in list order. Fingerprint, bytes and the opening flag are
// left out, so the tests look at those on their own.
std::vector<std::string> names(const std::vector<Use>& uses) {
  std::vector<std::string> out;
  for (const Use& u : uses) out.push_back(u.name + "@" + std::to_string(u.power));
  return out;
}

TEST(ShownPicturesTest, ANoteReadsBackAsWrittenEachPaintingOnceInTheOrderFirstDrawn) {
  ShownPictures shown;
  EXPECT_TRUE(shown.note("SceneStartMenu", "1280x720", {"felt", 0xabc, 1, 3702416, true}));
  EXPECT_TRUE(shown.note("SceneStartMenu", "1280x720", {"logo", 0x12, -1, 200000}));
  EXPECT_TRUE(shown.note("SceneStartMenu", "1280x720", {"logo", 0x12, 0, 800000})) << "another size";
  // The opening flag is left out here and so is false; the entry first noted with true keeps it.
  EXPECT_FALSE(shown.note("SceneStartMenu", "1280x720", {"felt", 0xabc, 1, 3702416})) << "seen";
  EXPECT_TRUE(shown.note("SceneStartMenu", "1280x720", {"logo", 0x12, 0, 800000, true}))
      << "now at the opening";
  EXPECT_FALSE(shown.note("SceneStartMenu", "1280x720", {"logo", 0x12, 0, 800000})) << "and stays so";
  EXPECT_TRUE(shown.note("SceneStartMenu", "2560x1440", {"felt", 0xabc, 1, 3702416})) << "another screen";
  // False does not mean that nothing was stored: name and power find the old entry, and its
  // fingerprint becomes 0x99 in place.
  EXPECT_FALSE(shown.note("SceneStartMenu", "1280x720", {"logo", 0x99, -1, 200000}))
      << "new shapes, same place";
  // The screen comes first here and the scene second, the other way round from note().
  shown.noteFirst("1280x720", "SceneStartMenu");
  EXPECT_FALSE(shown.note("", "1280x720", {"felt", 1, 0, 1})) << "no scene";

  const ShownPictures back = ShownPictures::parse(shown.text());
  EXPECT_EQ(names(back.of("SceneStartMenu", "1280x720")),
            (std::vector<std::string>{"felt@1", "logo@-1", "logo@0"}));
  EXPECT_EQ(back.of("SceneStartMenu", "1280x720")[1].fingerprint, 0x99u);
  EXPECT_EQ(back.of("SceneStartMenu", "1280x720")[0].bytes, 3702416u);
  std::vector<bool> opening;
  for (const Use& u : back.of("SceneStartMenu", "1280x720")) opening.push_back(u.opening);
  // logo@0 was raised from false to true by its second note; logo@-1 was never noted with true.
  EXPECT_EQ(opening, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(names(back.of("SceneStartMenu", "2560x1440")), (std::vector<std::string>{"felt@1"}));
  EXPECT_TRUE(back.of("ScenePlayMode", "1280x720").empty());
  EXPECT_EQ(back.first("1280x720"), "SceneStartMenu");
  EXPECT_EQ(back.first("2560x1440"), "");
  EXPECT_EQ(back.text(), shown.text());
}

TEST(ShownPicturesTest, ADamagedNoteLosesOnlyWhatItNoLongerTells) {
  ShownPictures shown;
  shown.note("SceneTrainingMenu", "1280x720", {"panel", 5, 1, 100});
  shown.note("SceneTrainingMenu", "1280x720", {"chart", 6, 0, 200});
  const std::string text = shown.text();
  std::string damaged = text;
  // A line holds power, fingerprint, bytes, opening flag and name. The four put in fail in turn by
  // their form, an unreadable fingerprint, a power of 99 and a flag of 7, and the chart's line
  // after them must still be read.
  damaged.insert(damaged.find("0 6 200 0 chart"), "x y z\n1 nothex 3 0 broken\n99 1 1 0 far\n1 1 1 7 odd\n");
  EXPECT_EQ(names(ShownPictures::parse(damaged).of("SceneTrainingMenu", "1280x720")),
            (std::vector<std::string>{"panel@1", "chart@0"}));
  // Only an upper bound is checked, as the cut may fall anywhere in a line.
  EXPECT_TRUE(
      ShownPictures::parse(text.substr(0, text.size() / 2)).of("SceneTrainingMenu", "1280x720").size() <= 2);
  EXPECT_TRUE(ShownPictures::parse("another note\n" + text).of("SceneTrainingMenu", "1280x720").empty())
      << "a note of another form is not read";
  EXPECT_TRUE(ShownPictures::parse("").of("SceneTrainingMenu", "1280x720").empty());
}

}  // namespace
