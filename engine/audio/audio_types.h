#pragma once

namespace zad {

// Registers the audio classes (AudioStream, AudioStreamPlayer, AudioOneShotPlayer) and the ".wav" and ".ogg" formats
// of the resource loader. Call once at start-up, after register_core_types().
void register_audio_types();

}  // namespace zad
