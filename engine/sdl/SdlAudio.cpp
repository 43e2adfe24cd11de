/*
 * Plays clips through SDL_mixer. The constructor records the format the device really opened with,
 * chunkFor converts each clip to it once and caches the result by name, and playOneShot puts the
 * chunk on a channel. With no device open, playOneShot returns before anything is converted.
 */
#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine::sdl {

SdlAudio::SdlAudio(bool openDevice) {
  if (!openDevice) return;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log::warning(std::string("No audio device: sounds are not played (") + Mix_GetError() + ")");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_QuerySpec(&frequency_, &format_, &channels_);
}

SdlAudio::~SdlAudio() { close(); }

void SdlAudio::close() {
  if (open_) Mix_HaltChannel(-1);
  // Channels are halted first since they read these chunks, and the chunks go before the mixer
  // closes.
  for (auto& [name, c] : chunks_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  chunks_.clear();
  if (open_) Mix_CloseAudio();
  open_ = false;
}

Mix_Chunk* SdlAudio::chunkFor(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second.chunk;
  // The entry is made before anything can fail, so a clip that cannot be converted stays cached as
  // null and is not tried again.
  Chunk& c = chunks_[clip.name];
  if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate, format_, static_cast<Uint8>(channels_),
                        frequency_) < 0) {
    log::warning("Cannot convert the sound '" + clip.name + "': " + SDL_GetError());
    return nullptr;
  }
  std::vector<float> samples(clip.samples.size());
  std::transform(clip.samples.begin(), clip.samples.end(), samples.begin(),
                 [](float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; });
  const int length = static_cast<int>(samples.size() * sizeof(float));
  // Conversion happens in place, so the buffer needs len_mult times the input's size.
  c.bytes.assign(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)), 0);
  std::memcpy(c.bytes.data(), samples.data(), static_cast<std::size_t>(length));
  cvt.len = length;
  cvt.buf = c.bytes.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    log::warning("Cannot convert the sound '" + clip.name + "': " + SDL_GetError());
    c.bytes.clear();
    return nullptr;
  }
  c.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : length));
  // The chunk points into c.bytes without copying, so the bytes must stay put and unchanged while
  // it exists; the map's nodes do not move.
  c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
  return c.chunk;
}

void SdlAudio::playOneShot(const AudioClip& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return;
  // A free channel of its own, so that the volume is set before the sound starts; when every
  // channel is busy the oldest sound gives way.
  int channel = -1;
  for (int i = 0; i < kChannels && channel < 0; ++i)
    if (!Mix_Playing(i)) channel = i;
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunk, 0);
}

}  // namespace engine::sdl
