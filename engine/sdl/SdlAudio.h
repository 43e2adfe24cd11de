#pragma once
// The game's sound out on SDL_mixer: each one-shot takes a free channel of its own, so sounds
// overlap. A clip is converted to the device's format once and kept by name. Without an audio
// device it plays nothing and says so once in the log.

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace engine::sdl {

class SdlAudio : public AudioOut {
 public:
  /// Opens the device (44.1 kHz, 32 channels) unless `openDevice` is false (headless runs).
  explicit SdlAudio(bool openDevice);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void playOneShot(const AudioClip& clip, float volume) override;

  /// Stops every sound and closes the device; later one-shots play nothing.
  void close();
  [[nodiscard]] bool deviceOpen() const { return open_; }
  /// Clips converted so far.
  [[nodiscard]] std::size_t chunkCount() const { return chunks_.size(); }

  static constexpr int kChannels = 32;

 private:
  struct Chunk {
    std::vector<std::uint8_t> bytes;  // the samples in the device's format; Mix_Chunk points here
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunkFor(const AudioClip& clip);

  bool open_ = false;
  int frequency_ = 0, channels_ = 0;
  Uint16 format_ = 0;
  std::map<std::string, Chunk> chunks_;
};

}  // namespace engine::sdl
