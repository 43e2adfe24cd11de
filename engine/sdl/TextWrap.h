#pragma once
// Breaking a label's text into lines for its box: the text's own line breaks are kept, and a
// line that would run wider than the box breaks between words.

#include <functional>
#include <string>
#include <vector>

namespace engine::sdl {

/// The lines of `text`: at each line break, and between words wherever the next word would
/// make the line wider than `maxWidth` by `width` (no limit when `maxWidth` <= 0). A word wider
/// than the limit stands alone on its line.
[[nodiscard]] std::vector<std::string> wrapLines(const std::string& text, float maxWidth,
                                                 const std::function<float(const std::string&)>& width);

}  // namespace engine::sdl
