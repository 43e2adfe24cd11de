#pragma once
// Cards for stacked shoes, written as ranks: "A 9 K 7" deals A first. Suits do not matter to the
// engine, so every card is of the first suit of deck 0.

#include <sstream>
#include <string>
#include <vector>

#include "core/cards/CardId.h"
#include "simulator/engine/SimHand.h"

inline CardId cardOfRank(char rank) {
  const std::string ranks = "23456789TJQKA";
  return static_cast<CardId>(ranks.find(rank));
}

inline std::vector<CardId> cards(const std::string& ranks) {
  std::vector<CardId> result;
  std::istringstream in(ranks);
  std::string rank;
  while (in >> rank) result.push_back(cardOfRank(rank[0]));
  return result;
}

inline SimHand handOf(const std::string& ranks) {
  SimHand hand;
  for (const CardId id : cards(ranks)) hand.push(cardValue(id));
  return hand;
}
