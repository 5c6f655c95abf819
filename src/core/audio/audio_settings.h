#pragma once

#include "core/fwd.h"
#include "engine/audio/audio_mixer.h"

namespace core {

struct SoundData {
    std::string SoundId;
    /// How many copies may already be playing when another starts. Ignored in the music channel.
    int ParallelSoundsCount = 0;
    /// The clip's key; empty for none.
    std::string AudioClip;

    void Describe(Archive& archive);
};

class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;
    virtual int MaxSoundsCount() const = 0;
    /// Either may be null.
    virtual const AudioMixer* MusicAudioMixer() const = 0;
    virtual const AudioMixer* SoundAudioMixer() const = 0;
    /// An empty record, and a warning, for an unknown id.
    virtual SoundData GetSoundData(const std::string& soundId) const = 0;
};

/// Every sound by its id: "settings/audio.json".
class AudioSettings : public IAudioSettings {
public:
    void Describe(Archive& archive);
    void Construct(Log& givenLog) { log = &givenLog; }

    int MaxSoundsCount() const override { return maxSoundsCount; }
    const AudioMixer* MusicAudioMixer() const override { return musicAudioMixer.get(); }
    const AudioMixer* SoundAudioMixer() const override { return soundAudioMixer.get(); }
    SoundData GetSoundData(const std::string& soundId) const override;
    const std::vector<SoundData>& SoundsList() const { return soundsList; }

private:
    int maxSoundsCount = 5;
    std::vector<SoundData> soundsList;
    std::unique_ptr<AudioMixer> musicAudioMixer;
    std::unique_ptr<AudioMixer> soundAudioMixer;
    Log* log = nullptr;
};

}  // namespace core
