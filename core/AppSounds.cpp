// Stand-in until the synthesised sounds arrive: every clip is a few milliseconds of silence,
// so the names and the playing path work end to end.
#include "core/AppSounds.h"

std::vector<engine::AudioClip> synthesiseAppClips() {
  static const char* const kNames[] = {"card",        "bust",   "chip",    "button",  "cardflip",
                                       "achievement", "win",    "lose",    "shuffle", "blackjack",
                                       "standoff",    "switch", "pageturn"};
  std::vector<engine::AudioClip> clips;
  for (const char* name : kNames) clips.push_back({name, 44100, std::vector<float>(441, 0.0f)});
  return clips;
}
