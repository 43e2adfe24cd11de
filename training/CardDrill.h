#pragma once

#include <string>
#include <vector>

#include "core/cards/CardId.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"

/*
 * What the two card drills share: the pictures their scene names (the 52 faces by sprite index,
 * the back, the sound switch's two faces), the width curve of a turning card, and the drill's
 * own sound switch, which is on whenever the scene opens and is never saved.
 */
class CardDrill : public engine::Component {
 public:
  std::string soundOn, soundOff;
  std::vector<std::string> cardSprites;
  std::string cardBack;
  engine::AnimationCurve scaleCurve;
  bool inGameSound = true;

  /// Every card of `decks` decks (deck d's card s is d x 100 + s), shuffled.
  [[nodiscard]] static std::vector<CardId> shuffledDecks(int decks);
  /// Hands the clip to the sound service while the drill's switch is on.
  void playSound(const std::string& sound);
  void configure(const engine::Settings& settings) override;

 protected:
  /// Reports the scene settings that are missing.
  void checkSettings() const;
  /// Turns the switch over and shows it on `button`; turning it on plays "switch".
  void toggleSound(engine::Image& button);
};
