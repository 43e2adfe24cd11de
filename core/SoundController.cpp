/*
 * Sorts the synthesised clips into members at creation and later plays them by name, with one
 * table of names serving both jobs. The instance slot is claimed first, so a later duplicate stops
 * before it takes the audio output or makes a clip. A play request passes the two sound settings,
 * then the name lookup, before a one-shot reaches the output.
 */
#include "core/SoundController.h"

#include <utility>

#include "core/AppController.h"
#include "core/AppSounds.h"
#include "core/SingleInstance.h"

SoundController* SoundController::soundController = nullptr;

namespace {
using ClipField = std::optional<engine::AudioClip> SoundController::*;

// Callers' names in the order they are matched, each with the clip it plays.
constexpr std::pair<const char*, ClipField> kClipNames[] = {
    {"card", &SoundController::cardDealt},         {"bust", &SoundController::bustSound},
    {"chip", &SoundController::chipClick},         {"button", &SoundController::buttonClick},
    {"cardflip", &SoundController::cardFlip},      {"achievement", &SoundController::achievementSound},
    {"win", &SoundController::winSound},           {"lose", &SoundController::loseSound},
    {"shuffle", &SoundController::cardShuffler},   {"blackjack", &SoundController::metalClang},
    {"standoff", &SoundController::standoffSound}, {"switch", &SoundController::switchSound},
    {"pageturn", &SoundController::PageTurn},
};
}  // namespace

void SoundController::awake() {
  if (!takeSingleInstance(soundController, *this)) return;
  audio_clip = engine::platform().audio;
  takeClips();
}

void SoundController::onDestroy() { releaseSingleInstance(soundController, *this); }

void SoundController::takeClips() {
  for (engine::AudioClip& clip : synthesiseAppClips()) {
    for (const auto& [name, field] : kClipNames)
      if (clip.name == name) {
        this->*field = std::move(clip);
        // The clip has just been moved from, so its name must not be compared again.
        break;
      }
  }
}

const std::optional<engine::AudioClip>* SoundController::clipNamed(const std::string& name) const {
  for (const auto& [clipName, field] : kClipNames)
    if (name == clipName) return &(this->*field);
  return nullptr;
}

void SoundController::PlayClip(const std::string& clip) {
  const AppController* app = AppController::app;
  if (!app || !app->startMenuSound) return;
  // The table's setting counts only while GameMode is "PlayMode": with GameSound off, a click in
  // the start menu still plays.
  if (!app->GameSound && app->GameMode == "PlayMode") return;
  const auto* chosen = clipNamed(clip);
  // A null pointer is an unknown name; an empty optional is a known name whose clip was not
  // filled.
  if (!chosen || !*chosen || !audio_clip) return;
  audio_clip->playOneShot(**chosen, 1.0f);
}
