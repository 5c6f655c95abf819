#pragma once

#include "engine/fwd.h"

namespace engine {

/// The device's loudspeaker. It only makes heard what `Audio` has decided, and is never asked anything.
class IAudioOutput {
public:
    static constexpr int VoiceCount = 32;

    virtual ~IAudioOutput() = default;
    /// Replaces whatever the voice played. The clip need not outlive the call.
    virtual void Play(int voice, const AudioClip& clip, float fromSecond, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
