#include "table/TableSound.h"

#include "engine/Platform.h"

void playTableClip(const std::string& name) {
  // Until the table reaches the sound service, the clip goes out by name alone.
  if (auto& audio = engine::platform().audio) audio->playOneShot(engine::AudioClip{name, 44100, {}}, 1.0f);
}
