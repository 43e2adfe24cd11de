#pragma once
// Numbers given on a command line or in a script: the whole word must be the number, in the
// type's range, with nothing around it (no blanks, no sign for an unsigned type, no trailing
// text). Unlike text typed into a field, a word that only starts with a number is not one.

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

/// `word` as a `Number` (an integer type or double), or nothing.
template <class Number>
[[nodiscard]] std::optional<Number> parseNumber(std::string_view word) {
  Number value{};
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (word.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace engine
