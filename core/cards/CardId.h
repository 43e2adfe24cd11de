#pragma once
// Cards as the whole app names them: deck number x 100 + the index of the card's picture.
// Rank and suit come from the picture index; the cut card of the table's shoe is CutCardId.

using CardId = int;

/// Marks the cut card in the table's shoe.
inline constexpr CardId CutCardId = -1;

/// Index 0..51 of the card's picture (rank-major within a suit).
[[nodiscard]] constexpr int spriteIndex(CardId id) noexcept { return id % 100; }

/// 0..7 for 2..9, 8..11 for T, J, Q, K, 12 for the ace.
[[nodiscard]] constexpr int rankIndex(CardId id) noexcept { return spriteIndex(id) % 13; }

/// 0..3, the picture row of the suit.
[[nodiscard]] constexpr int suitIndex(CardId id) noexcept { return spriteIndex(id) / 13; }

/// Blackjack value of a rank index: 2..9, 10 for the four tens, 11 for the ace.
[[nodiscard]] constexpr int rankValue(int rank) noexcept {
  return rank < 8 ? rank + 2 : (rank < 12 ? 10 : 11);
}

/// Blackjack value of a card: 2..9, 10 for T, J, Q, K, 11 for the ace.
[[nodiscard]] constexpr int cardValue(CardId id) noexcept { return rankValue(rankIndex(id)); }

/// Hi-Lo count value of a rank index: +1 for 2..6, 0 for 7..9, -1 for tens and aces.
[[nodiscard]] constexpr int hiLoTagOfRank(int rank) noexcept { return rank < 5 ? 1 : (rank < 8 ? 0 : -1); }

/// Hi-Lo count value of a card.
[[nodiscard]] constexpr int HiLoTag(CardId id) noexcept { return hiLoTagOfRank(rankIndex(id)); }
