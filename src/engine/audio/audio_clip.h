#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace engine {

/// A sound in memory.
class AudioClip {
public:
    /// Reads "<key>.wav".
    static std::shared_ptr<AudioClip> Load(Assets& assets, const std::string& key);
    /// Throws unless the bytes are a WAV file of 16-bit PCM, mono or stereo.
    static AudioClip FromWav(std::string_view bytes);

    std::size_t FrameCount() const { return samples.size() / channels; }
    /// In seconds.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }

    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    /// Interleaved.
    std::vector<std::int16_t> samples;
};

}  // namespace engine
