#pragma once
// The length of a sound file read from its headers alone: a clip's length is known without
// decoding a sample of it (the clips of a run are only decoded when they first play).

#include <string>

namespace engine {

// Seconds of sound in a WAV (PCM or with a fact chunk) or Ogg (Vorbis, Opus) file; -1 when
// the file is none of these or its headers can't tell.
float SoundFileLength(const std::string& path);

}  // namespace engine
