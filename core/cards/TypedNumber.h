#pragma once
// Whole numbers typed into the app's input boxes (the simulator's settings, the practice table's
// penetration limits), read strictly: what does not read whole is refused, never half-read.

#include <optional>
#include <string_view>

/// A typed whole number: an optional sign and decimal digits, blanks around them allowed, within
/// 32 bits. Nothing for any other text ("", "12abc", "1.5", "250,000", "3000000000").
[[nodiscard]] std::optional<int> parseTypedInt(std::string_view text) noexcept;
