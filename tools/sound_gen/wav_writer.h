#pragma once
// Writes mono or stereo float buffers as 16-bit PCM WAV files. A loop adds a sampler ("smpl")
// chunk over the whole file, which the engine reads as "this sound loops". Files are written to a
// temporary name and renamed, so an interrupted build never leaves half a sound.

#include <string>

#include "synth.h"

namespace zad::soundgen {

bool write_wav(const std::string& path, const Buffer& left, const Buffer* right = nullptr, bool loop = false);

}  // namespace zad::soundgen
