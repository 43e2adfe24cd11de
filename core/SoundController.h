#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Platform.h"

/*
 * The sound service: plays the app's short effects (a card snap, a chip click, a win chime ...)
 * once each by a short name, for every scene. It sits in the start menu's scene, is kept across
 * loads, and every scene reaches it through `SoundController::soundController`. Whether anything
 * is heard follows the start menu's sound switch and, while the table is the last scene that
 * set the game mode, the table's own sound setting. It owns the thirteen clips.
 */
class SoundController : public engine::Component {
 public:
  /// The one instance, set by the first at its creation.
  static SoundController* soundController;

  // The clips, made at start-up; an absent clip plays nothing.
  std::optional<engine::AudioClip> cardDealt;
  std::optional<engine::AudioClip> chipClick;
  std::optional<engine::AudioClip> buttonClick;
  std::optional<engine::AudioClip> bustSound;
  std::optional<engine::AudioClip> metalClang;
  std::optional<engine::AudioClip> winSound;
  std::optional<engine::AudioClip> loseSound;
  std::optional<engine::AudioClip> standoffSound;
  std::optional<engine::AudioClip> achievementSound;
  std::optional<engine::AudioClip> cardShuffler;
  std::optional<engine::AudioClip> cardFlip;
  std::optional<engine::AudioClip> switchSound;
  std::optional<engine::AudioClip> PageTurn;
  /// The player of every clip: one-shots that overlap.
  std::shared_ptr<engine::AudioOut> audio_clip;

  /// Plays the clip of that exact name once at full volume, over anything still playing; an
  /// unknown name, or the sound switched off, plays nothing.
  void PlayClip(const std::string& clip);

  void awake() override;
  void onDestroy() override;
  std::string typeName() const override { return "SoundController"; }

 private:
  /// The clip a name selects, or null for a name that is not one of the thirteen.
  [[nodiscard]] const std::optional<engine::AudioClip>* clipNamed(const std::string& name) const;
  void takeClips();
};
