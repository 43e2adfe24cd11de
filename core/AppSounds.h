#pragma once
// The app's sound effects, made by code at start-up so no audio files ship with it.

#include <vector>

#include "engine/Platform.h"

/// The thirteen clips by their short names ("card", "chip", "button", ...), each a short sound.
std::vector<engine::AudioClip> synthesiseAppClips();
