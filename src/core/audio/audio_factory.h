#pragma once

#include <list>

#include "core/audio/audio_settings.h"
#include "engine/async/task.h"

namespace core {

class IAudioFactory {
public:
    virtual ~IAudioFactory() = default;
    /// Null for a sound that has no clip, failed to load, or is still loading for someone else.
    virtual Task<std::shared_ptr<AudioClip>> GetAudioClip(std::string soundId) = 0;
    virtual void RemoveFromCache(const std::string& soundId) = 0;
};

struct PoolUnit {
    std::string SoundId;
    /// Null while it loads.
    std::shared_ptr<AudioClip> Clip;
};

using AudioPool = std::list<std::shared_ptr<PoolUnit>>;

/// Loads clips on first use and keeps them until they are released. One for the project.
class AudioFactory : public IAudioFactory {
public:
    AudioFactory(IAudioSettings& settings, Assets& assets, Scheduler& scheduler)
        : settings(settings), assets(assets), scheduler(scheduler) {}

    Task<std::shared_ptr<AudioClip>> GetAudioClip(std::string soundId) override;
    void RemoveFromCache(const std::string& soundId) override;

private:
    Task<std::shared_ptr<AudioClip>> LoadClipAsset(std::string soundId, std::string key);

    IAudioSettings& settings;
    Assets& assets;
    Scheduler& scheduler;
    AudioPool pool;
};

}  // namespace core
