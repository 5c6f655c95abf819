#pragma once

#include "core/audio/audio_factory.h"
#include "engine/scene/component.h"

namespace core {

/// The fixed set of sources of one channel, on an object of the project scene. A stop also cancels a play whose clip
/// is still loading.
class AudioPlayer : public Component {
public:
    struct Stopped {
        std::optional<std::string> soundId;
        float fraction = 0;
    };

    void Construct(IAudioFactory& factory) { audioFactory = &factory; }
    void Initialize(int soundCount, const AudioMixer* audioMixer);

    int NextPlayerId() { return ++playCounter; }
    /// `position` is a fraction of the clip's length. Nothing plays if no source is free when the clip arrives.
    void PlayClip(const std::string& soundId, bool loop, float position, int playerId);
    /// The fraction played, if exactly one copy was playing; else 0.
    float Stop(const std::string& soundId);
    Stopped Stop(int playerId);
    void StopAll();
    void ClearCache(const std::string& soundId) { audioFactory->RemoveFromCache(soundId); }
    int CountPlaying(const std::string& soundId) const;
    bool HasFreePlayer() const { return active.size() != players.size(); }

protected:
    void OnDestroy() override { StopAll(); }

private:
    struct PlayerInfo {
        int PlayerId;
        std::string SoundId;
        /// Null while its clip loads.
        AudioSource* Source = nullptr;
        /// What it waits for: its clip, or the end of a sound that does not loop.
        TaskHandle wait;
    };

    Task<> LoadAndPlay(std::string soundId, bool loop, float position, int playerId);
    Task<> StopAfter(float seconds, int playerId);
    float StopEntry(std::size_t index);
    template <class Predicate>
    void CancelPending(Predicate matches);

    IAudioFactory* audioFactory = nullptr;
    std::vector<AudioSource*> players;
    std::vector<PlayerInfo> pending;
    std::vector<PlayerInfo> active;
    int playCounter = 0;
};

}  // namespace core
