#pragma once
// What each screen showed: the paintings each scene drew on a screen of a given size, in the
// order they were first drawn, those it opens with marked, and the scene a run showed first. Kept between
// runs as a note of the picture cache, it tells a window which paintings to make ready before a scene opens
// (and before the first one shows), at the sizes they are drawn at.
//
// The note is plain text, one painting a line under the scene's and screen's heading; lines it
// cannot read are skipped, so a damaged note only costs what it no longer tells.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdl {

class ShownPictures {
 public:
  struct Use {
    std::string name;
    std::uint64_t fingerprint = 0;
    int power = 0;
    /// What its painting takes in memory.
    std::uint64_t bytes = 0;
    /// Drawn as the scene opened (rather than later: a panel, a chart asked for).
    bool opening = false;
  };

  /// Read from a note's text.
  [[nodiscard]] static ShownPictures parse(const std::string& text);
  /// The note's text.
  [[nodiscard]] std::string text() const;

  /// Notes a painting drawn by `scene` on a screen named `screen` ("2560x1440"); true when it is
  /// new there, or drawn at the opening where it was not before.
  bool note(const std::string& scene, const std::string& screen, const Use& use);
  /// Notes the scene a run showed first on that screen.
  void noteFirst(const std::string& screen, const std::string& scene);

  /// The paintings `scene` drew on that screen, in the order first drawn (none when unknown).
  [[nodiscard]] const std::vector<Use>& of(const std::string& scene, const std::string& screen) const;
  /// The scene first shown on that screen ("" when unknown).
  [[nodiscard]] std::string first(const std::string& screen) const;

 private:
  using Place = std::pair<std::string, std::string>;  // scene, screen
  std::map<Place, std::vector<Use>> uses_;
  std::map<Place, std::map<std::pair<std::string, int>, std::size_t>> known_;  // name, power: index
  std::map<std::string, std::string> first_;
};

}  // namespace engine::sdl
