#pragma once
// The game's sound effects, made by code at start-up so no audio files ship with it: a card
// snap, a bust thud, chip clicks, the button tick, card flip, achievement arpeggio, win chime,
// lose tone, shuffle riffle, blackjack fanfare, push two-tone, switch click and page turn.

#include <vector>

#include "engine/Platform.h"

/// The thirteen clips by their short names ("card", "chip", "button", ...), each a short sound.
std::vector<engine::AudioClip> synthesiseAppClips();
