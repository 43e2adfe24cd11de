/*
 * Fills a card drill's pictures, sound-switch faces and width curve from scene settings, builds
 * shuffled shoes and runs the drill's sound switch. checkSettings looks at the fields configure
 * fills, so it has to run after it. Playing and switching share inGameSound, which gates
 * playSound.
 */
#include "training/CardDrill.h"

#include "core/SoundController.h"
#include "core/cards/ShuffleList.h"
#include "engine/Random.h"
#include "engine/Scene.h"

void CardDrill::configure(const engine::Settings& settings) {
  auto value = [&](const char* key) {
    const auto it = settings.find(key);
    return it == settings.end() ? std::string() : it->second;
  };
  soundOn = value("soundOn");
  soundOff = value("soundOff");
  cardBack = value("cardBack");
  // Without a prefix the list keeps what it held; with one it is rebuilt as the prefix followed by
  // 0 to 51, so a position in the list equals the sprite index.
  if (const std::string prefix = value("cardSprites"); !prefix.empty()) {
    cardSprites.clear();
    for (int i = 0; i < 52; ++i) cardSprites.push_back(prefix + std::to_string(i));
  }
  if (auto curve = engine::AnimationCurve::parse(value("scaleCurve"))) scaleCurve = *curve;
}

void CardDrill::checkSettings() const {
  const std::string of = " of " + typeName();
  if (cardSprites.size() != 52) engine::reportMissing("setting 'cardSprites'" + of);
  if (scaleCurve.keys().empty()) engine::reportMissing("setting 'scaleCurve'" + of);
  if (cardBack.empty()) engine::reportMissing("setting 'cardBack'" + of);
  if (soundOn.empty() || soundOff.empty()) engine::reportMissing("settings 'soundOn' and 'soundOff'" + of);
}

std::vector<CardId> CardDrill::shuffledDecks(int decks) {
  std::vector<CardId> shoe;
  for (int d = 0; d < decks; ++d)
    for (int s = 0; s < 52; ++s) shoe.push_back(d * 100 + s);
  shuffleList(shoe, [](int n) { return engine::random::range(0, n); });
  return shoe;
}

void CardDrill::playSound(const std::string& sound) {
  if (inGameSound) SoundController::soundController->PlayClip(sound);
}

void CardDrill::toggleSound(engine::Image& button) {
  inGameSound = !inGameSound;
  button.picture = inGameSound ? soundOn : soundOff;
  // The switch has already flipped, so this clip passes the test in playSound; switching off stays
  // silent.
  if (inGameSound) playSound("switch");
}
