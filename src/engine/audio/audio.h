#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/audio_output.h"

namespace engine {

/// The voices that `AudioSource`s share. They advance with the frames, in unscaled time, so the game plays the same
/// with or without a device. One for each engine.
class Audio {
public:
    /// With no output the game is silent.
    explicit Audio(IAudioOutput* output) : output(output) {}

    /// The keys of the clips that play now.
    std::vector<std::string> Playing() const;

private:
    friend class AudioSource;
    friend class Engine;

    struct Voice {
        AudioSource* source = nullptr;
        std::shared_ptr<AudioClip> clip;
        float time = 0;
        bool loop = false;
    };

    void Start(AudioSource& source, float fromSecond);
    void Stop(int voice);
    void Advance(float seconds);
    void SetPaused(bool paused);

    IAudioOutput* output;
    std::array<Voice, IAudioOutput::VoiceCount> voices;
};

}  // namespace engine
