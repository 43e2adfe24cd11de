/*
 * Keeps a record of drawn paintings in memory and turns it into text and back. Parsing feeds each
 * readable line through the same noting method that live drawing uses, so both obey the same rules
 * on duplicates and empty names. Two maps share the scene and screen as key: one holds the
 * paintings in order, the other finds a painting's index in that order.
 */
#include "engine/sdl/ShownPictures.h"

#include <sstream>

namespace engine::sdl {
namespace {
// First line of the note; a note of another form is not read.
constexpr const char* kHeading =
    "# paintings shown, by scene and screen: power fingerprint bytes opening(1)/later(0) name";
}  // namespace

ShownPictures ShownPictures::parse(const std::string& text) {
  ShownPictures out;
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeading) return out;
  Place place;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "first") {
      std::string screen, scene;
      if (words >> screen >> scene) out.first_[screen] = scene;
    } else if (word == "scene") {
      // A heading short of a word leaves the screen empty, and the painting lines under it are
      // then skipped.
      place = {};
      words >> place.first >> place.second;
    } else if (!place.second.empty()) {
      Use use;
      // The first word, already taken, is the power, so the line is read again from its start;
      // clear() drops the end-of-input state a one-word line leaves.
      words.str(line);
      words.clear();
      int opening = -1;
      // The fields stand in the order text() writes them: "-1 ff 4096 1 table" gives power -1,
      // fingerprint 255, 4096 bytes, drawn at the opening.
      if (words >> use.power >> std::hex >> use.fingerprint >> std::dec >> use.bytes >> opening >> use.name &&
          use.power >= -16 && use.power <= 16 && (opening == 0 || opening == 1)) {
        use.opening = opening == 1;
        out.note(place.first, place.second, use);
      }
    }
  }
  return out;
}

std::string ShownPictures::text() const {
  std::ostringstream out;
  out << kHeading << "\n";
  for (const auto& [screen, scene] : first_) out << "first " << screen << " " << scene << "\n";
  for (const auto& [place, uses] : uses_) {
    out << "scene " << place.first << " " << place.second << "\n";
    // std::hex stays in force on the stream, so std::dec must follow the fingerprint or the byte
    // count would come out in hex.
    for (const Use& u : uses)
      out << u.power << " " << std::hex << u.fingerprint << std::dec << " " << u.bytes << " "
          << (u.opening ? 1 : 0) << " " << u.name << "\n";
  }
  return out.str();
}

bool ShownPictures::note(const std::string& scene, const std::string& screen, const Use& use) {
  if (scene.empty() || screen.empty() || use.name.empty()) return false;
  const Place place{scene, screen};
  std::vector<Use>& uses = uses_[place];
  // The index is the size before the push below. A known name and power leaves the map alone and
  // yields the old index, which stays right because paintings are only appended.
  const auto [at, added] = known_[place].emplace(std::pair{use.name, use.power}, uses.size());
  if (!added) {
    // Seen before: its shapes may have changed since (a chart that follows the rules).
    Use& there = uses[at->second];
    const bool newOpening = use.opening && !there.opening;
    // The opening mark is never lost: a later use replaces the fingerprint and bytes but keeps it.
    const bool opening = there.opening || use.opening;
    there = use;
    there.opening = opening;
    return newOpening;
  }
  uses.push_back(use);
  return true;
}

void ShownPictures::noteFirst(const std::string& screen, const std::string& scene) {
  if (!screen.empty() && !scene.empty()) first_[screen] = scene;
}

const std::vector<ShownPictures::Use>& ShownPictures::of(const std::string& scene,
                                                         const std::string& screen) const {
  // Gives unknown places something that outlives the call to refer to.
  static const std::vector<Use> none;
  const auto it = uses_.find({scene, screen});
  return it == uses_.end() ? none : it->second;
}

std::string ShownPictures::first(const std::string& screen) const {
  const auto it = first_.find(screen);
  return it == first_.end() ? "" : it->second;
}

}  // namespace engine::sdl
