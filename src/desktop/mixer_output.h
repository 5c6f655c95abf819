#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "desktop/fwd.h"
#include "engine/base/log.h"
#include "engine/host/audio_output.h"

struct Mix_Chunk;

namespace desktop {

/// The sound device, through SDL_mixer.
class MixerOutput : public IAudioOutput {
public:
    /// Null, with a warning, if there is no device.
    static std::unique_ptr<MixerOutput> Open(ILogSink& log);
    MixerOutput(MixerOutput&&) = delete;
    ~MixerOutput() override;

    void Play(int voice, const AudioClip& clip, float fromSecond, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetPaused(bool paused) override;

private:
    struct Voice {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    MixerOutput() = default;

    std::array<Voice, VoiceCount> voices;
};

}  // namespace desktop
