/*
 * Maps voice ids to mixer channels and keeps two tables in step: _voices holds what each voice
 * plays, _channel_owner which id holds each channel. open() must succeed first, because it
 * measures the device format that decoding and seeking divide by. play() then decodes, picks a
 * channel, starts a chunk and records the voice. Voices that have run out stay in both tables
 * until update() restarts or releases them. Positions are worked out from SDL's clock, not asked
 * of the mixer.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_stream.h"

namespace zad {

namespace {
constexpr int RATE = 44100;
constexpr int CHANNELS = 2;
constexpr int BUFFER = 1024;
constexpr int INITIAL_MIXER_CHANNELS = 32;
constexpr double HEADROOM = 0.5;
}  // namespace

// Decoded samples, shared by the stream's cache and the voices playing them. Chunks point into
// `data`, so it must not be resized or changed while a voice uses it.
struct SdlAudioBackend::Pcm {
  std::vector<uint8_t> data;
  double length = 0.0;
};

SdlAudioBackend::~SdlAudioBackend() {
  if (!_open) return;
  // Voices go before the device closes, since halting channels and freeing chunks are mixer calls.
  for (auto& [id, v] : _voices) release(v);
  _voices.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::open(std::string& error) {
  if (_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(RATE, AUDIO_S16SYS, CHANNELS, BUFFER) != 0) {
    error = Mix_GetError();
    // Undoes the SDL_InitSubSystem above, so a failed open leaves no reference to the audio
    // subsystem behind.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The mixer is asked for its actual format because the byte arithmetic below depends on it.
  // 16-bit stereo gives 2 * 16 / 8 = 4 bytes a frame.
  Mix_QuerySpec(&freq, &format, &channels);
  _rate = freq;
  _frame_bytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  _channels_allocated = Mix_AllocateChannels(INITIAL_MIXER_CHANNELS);
  _channel_owner.assign(static_cast<size_t>(_channels_allocated), 0);
  _open = true;
  return true;
}

std::shared_ptr<SdlAudioBackend::Pcm> SdlAudioBackend::decode(const AudioStream& stream) {
  // The cache entry is looked up with this backend as its key. A failed decode stores nothing, so
  // the next play() of that stream tries again.
  if (auto cached = std::static_pointer_cast<Pcm>(stream.backend_data(this))) return cached;
  const auto& bytes = stream.bytes();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_mixer close `rw` itself, whether or not loading succeeds.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) return nullptr;
  auto pcm = std::make_shared<Pcm>();
  pcm->data.assign(chunk->abuf, chunk->abuf + chunk->alen);
  Mix_FreeChunk(chunk);
  // Whole frames only: 352800 bytes at 4 bytes a frame are 88200 frames, which is 2 s at 44100 Hz.
  pcm->length = static_cast<double>(pcm->data.size() / static_cast<size_t>(_frame_bytes)) / _rate;
  stream.set_backend_data(this, pcm);
  return pcm;
}

int SdlAudioBackend::free_channel() {
  for (int c = 0; c < _channels_allocated; ++c) {
    // Silence alone does not make a channel free: a voice that has just run out still owns its
    // channel until update() deals with it.
    if (_channel_owner[static_cast<size_t>(c)] == 0 && !Mix_Playing(c)) return c;
  }
  // With every channel taken the pool doubles, 32 to 64 at first. If the mixer grants no more, the
  // second search fails too and the caller gets -1.
  const int wanted = _channels_allocated * 2;
  _channels_allocated = Mix_AllocateChannels(wanted);
  _channel_owner.resize(static_cast<size_t>(_channels_allocated), 0);
  for (int c = 0; c < _channels_allocated; ++c) {
    if (_channel_owner[static_cast<size_t>(c)] == 0 && !Mix_Playing(c)) return c;
  }
  return -1;
}

int SdlAudioBackend::mixer_volume(double gain) const {
  // Gain 1 gives 64 of the mixer's 128 and gain 2 the full 128; anything louder is clamped there.
  return std::clamp(static_cast<int>(std::lround(gain * HEADROOM * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

bool SdlAudioBackend::start_chunk(Voice& v, double from, int loops) {
  const size_t frames = v.pcm->data.size() / static_cast<size_t>(_frame_bytes);
  // Seeking in whole frames keeps the offset aligned to a sample: 0.5 s at 44100 Hz is frame
  // 22050, byte 88200 with 4-byte frames. A start at or past the end returns false before the old
  // chunk is touched.
  size_t first = static_cast<size_t>(std::max(0.0, from) * _rate);
  if (first >= frames) return false;
  const size_t offset = first * static_cast<size_t>(_frame_bytes);
  if (v.chunk) Mix_FreeChunk(v.chunk);
  // Mix_QuickLoad_RAW does not copy the samples, so v.pcm has to outlive the chunk.
  v.chunk = Mix_QuickLoad_RAW(v.pcm->data.data() + offset, static_cast<Uint32>(v.pcm->data.size() - offset));
  if (!v.chunk) return false;
  v.start = static_cast<double>(first) / _rate;
  v.played = 0.0;
  v.run_started = SDL_GetTicks64();
  return Mix_PlayChannel(v.channel, v.chunk, loops) == v.channel;
}

VoiceId SdlAudioBackend::play(const AudioStream& stream, double from, double gain) {
  if (!_open) return 0;
  auto pcm = decode(stream);
  if (!pcm || pcm->data.empty()) return 0;
  const int channel = free_channel();
  if (channel < 0) return 0;
  Voice v;
  v.channel = channel;
  v.pcm = pcm;
  v.loop = stream.loop();
  double start = from;
  // Only loops wrap a late start; for other streams start_chunk() refuses it and play() returns 0.
  if (v.loop && start >= pcm->length) start = std::fmod(start, pcm->length);
  // Set before the chunk starts, so that its first samples do not sound at the volume the
  // channel's last voice left.
  Mix_Volume(channel, mixer_volume(gain));
  // A loop from the very start repeats in the mixer; one from the middle plays out once and is
  // restarted from the beginning by update().
  if (!start_chunk(v, start, v.loop && start <= 0.0 ? -1 : 0)) {
    // The voice is not in the table yet, so nobody else would free a chunk that was made but could
    // not be played.
    release(v);
    return 0;
  }
  const VoiceId id = ++_next;
  _channel_owner[static_cast<size_t>(channel)] = id;
  _voices.emplace(id, std::move(v));
  return id;
}

// Frees what a voice holds in the mixer but leaves its entry in _voices, which the callers erase.
// The channel is halted before its chunk is freed, and the reset fields make a second call
// harmless.
void SdlAudioBackend::release(Voice& v) {
  if (v.channel >= 0) {
    Mix_HaltChannel(v.channel);
    if (static_cast<size_t>(v.channel) < _channel_owner.size()) _channel_owner[static_cast<size_t>(v.channel)] = 0;
  }
  if (v.chunk) Mix_FreeChunk(v.chunk);
  v.chunk = nullptr;
  v.channel = -1;
}

void SdlAudioBackend::stop(VoiceId voice) {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return;
  release(it->second);
  _voices.erase(it);
}

void SdlAudioBackend::set_paused(VoiceId voice, bool paused) {
  auto it = _voices.find(voice);
  // Repeating the current state must do nothing: a second pause would count from run_started, by
  // then 0, and add all the time since SDL started to `played`.
  if (it == _voices.end() || it->second.paused == paused) return;
  Voice& v = it->second;
  v.paused = paused;
  if (paused) {
    Mix_Pause(v.channel);
    v.played += static_cast<double>(SDL_GetTicks64() - v.run_started) / 1000.0;
    v.run_started = 0;
  } else {
    Mix_Resume(v.channel);
    v.run_started = SDL_GetTicks64();
  }
}

void SdlAudioBackend::set_gain(VoiceId voice, double gain) {
  auto it = _voices.find(voice);
  if (it != _voices.end()) Mix_Volume(it->second.channel, mixer_volume(gain));
}

bool SdlAudioBackend::is_active(VoiceId voice) const { return _voices.count(voice) > 0; }

double SdlAudioBackend::position(VoiceId voice) const {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return 0.0;
  const Voice& v = it->second;
  // Sums the chunk's offset, the finished runs and the current run. A loop of 4 s started at 1.5
  // with 2 s played and 1 s running gives 4.5, which wraps to 0.5. Without a loop the result stops
  // at the length, even if update() has not yet removed the voice.
  double t = v.start + v.played;
  if (!v.paused) t += static_cast<double>(SDL_GetTicks64() - v.run_started) / 1000.0;
  if (v.loop && v.pcm->length > 0) t = std::fmod(t, v.pcm->length);
  return std::min(t, v.pcm->length);
}

void SdlAudioBackend::update(double) {
  for (auto it = _voices.begin(); it != _voices.end();) {
    Voice& v = it->second;
    if (!v.paused && !Mix_Playing(v.channel)) {
      // Reached by a loop that began part-way in: its tail has played out, and from here the mixer
      // repeats the whole stream. If the restart fails, the voice is released like one that ended.
      if (v.loop && start_chunk(v, 0.0, -1)) {
        ++it;
        continue;
      }
      release(v);
      it = _voices.erase(it);
      continue;
    }
    ++it;
  }
}

}  // namespace zad
