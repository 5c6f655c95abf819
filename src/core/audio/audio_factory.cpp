/*
 * Caches audio clips by sound id in a list shared by its callers. A request is answered from the
 * list if the id is there; otherwise the settings give the clip's key and the clip is loaded on
 * the next frame.
 */
#include "core/audio/audio_factory.h"

#include "engine/async/scheduler.h"
#include "engine/audio/audio_clip.h"

namespace core {

Task<std::shared_ptr<AudioClip>> AudioFactory::GetAudioClip(std::string soundId) {
    for (const auto& unit : pool) {
        if (unit->SoundId == soundId) co_return unit->Clip;
    }
    const std::string key = settings.GetSoundData(soundId).AudioClip;
    if (key.empty()) co_return nullptr;
    co_return co_await LoadClipAsset(soundId, key);
}

Task<std::shared_ptr<AudioClip>> AudioFactory::LoadClipAsset(std::string soundId, std::string key) {
    // Listed before the wait, so a second request during the load finds this unit and gets its
    // null clip instead of loading again. A load that yields null stays listed too, until
    // RemoveFromCache.
    const auto unit = pool.emplace_front(std::make_shared<PoolUnit>(PoolUnit{soundId}));
    bool abandoned = true;
    // A load that is cancelled must not stay in the cache as one that never ends.
    const ScopeExit forget([&] {
        if (abandoned) pool.remove(unit);
    });
    co_await scheduler.NextFrame();
    abandoned = false;
    unit->Clip = AudioClip::Load(assets, key);
    co_return unit->Clip;
}

void AudioFactory::RemoveFromCache(const std::string& soundId) {
    // Drops only the cache's share; whoever still holds the clip's pointer keeps it alive.
    pool.remove_if([&](const auto& unit) { return unit->SoundId == soundId; });
}

}  // namespace core
