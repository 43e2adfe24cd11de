#pragma once
// The table's one way to make a sound, by the clip's short name ("card", "chip", "win" ...).

#include <string>

/// Plays the named clip once through the app's sound service.
void playTableClip(const std::string& name);
