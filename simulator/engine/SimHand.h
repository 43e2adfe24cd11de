#pragma once
// One hand of the shoe engine, dealer's or player's: its cards by blackjack value (2..11, 11 the
// ace) with the running sum of the non-ace cards and the ace count, so the best total and the
// soft test take no loop. A hand never holds more than 21 cards: every card adds at least 1 and
// no one draws at 21 or more.

#include <array>

class SimHand {
 public:
  static constexpr int kCapacity = 24;

  /// Adds a card of blackjack value `value` (2..11).
  void push(int value) noexcept {
    cards_[count_++] = value;
    if (value == 11) {
      ++aces_;
    } else {
      otherSum_ += value;
    }
  }

  /// Takes the first card off the hand and returns its value (the card a split moves).
  int popFront() noexcept {
    const int value = cards_[0];
    for (int i = 1; i < count_; ++i) cards_[i - 1] = cards_[i];
    --count_;
    if (value == 11) {
      --aces_;
    } else {
      otherSum_ -= value;
    }
    return value;
  }

  /// Empties the hand for the next round.
  void clear() noexcept { count_ = otherSum_ = aces_ = 0; }

  /// The best total: an ace counts 11 when the hand holds one and the total stays at most 21.
  [[nodiscard]] int value() const noexcept {
    return aces_ > 0 && otherSum_ <= 11 - aces_ ? otherSum_ + aces_ + 10 : otherSum_ + aces_;
  }

  /// 1 to 7 aces with an ace counted as 11 and a total of at most 20 (a soft 21 is not soft).
  [[nodiscard]] bool isSoft() const noexcept { return aces_ >= 1 && aces_ <= 7 && otherSum_ <= 10 - aces_; }

  /// The number of cards, and the value of card `index` (0 the first dealt).
  [[nodiscard]] int size() const noexcept { return count_; }
  [[nodiscard]] int card(int index) const noexcept { return cards_[index]; }

 private:
  std::array<int, kCapacity> cards_{};
  int count_ = 0;
  int otherSum_ = 0;
  int aces_ = 0;
};
