/*
 * Splits text at its line breaks, then fills lines word by word where a paragraph is too wide.
 */
#include "engine/sdl/TextWrap.h"

#include <sstream>

namespace engine::sdl {

std::vector<std::string> wrapLines(const std::string& text, float maxWidth,
                                   const std::function<float(const std::string&)>& width) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    const std::string paragraph = text.substr(begin, end - begin);
    // Stepping past the break lets a text ending in one yield a last empty line; without one, the
    // loop ends.
    begin = end + 1;
    if (maxWidth <= 0 || paragraph.empty() || width(paragraph) <= maxWidth) {
      lines.push_back(paragraph);
      continue;
    }
    std::string line;
    std::stringstream words(paragraph);
    for (std::string word; words >> word;) {
      const std::string longer = line.empty() ? word : line + " " + word;
      // The check for an empty line lets an overlong word in, so no blank line precedes it.
      if (!line.empty() && width(longer) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace engine::sdl
