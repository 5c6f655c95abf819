#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, while it is enabled. Its fields take effect at the next `Play`.
class AudioSource : public Component {
public:
    void Describe(Archive& archive) override;

    /// Nothing plays if it has no clip, is not enabled, or all voices are taken.
    void Play(float fromSecond = 0);
    void Stop();
    bool IsPlaying() const { return voice >= 0; }
    /// Seconds into the clip; 0 when it is not playing.
    float PlayTime() const;

    /// Authored as a key.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    /// Optional. It must outlive the source.
    const AudioMixerGroup* outputGroup = nullptr;

protected:
    void OnLoad() override;
    void OnDisable() override { Stop(); }

private:
    friend class Audio;

    std::string clipKey;
    int voice = -1;
};

}  // namespace engine
