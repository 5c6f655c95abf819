/*
 * Reads the sound list and mixers from an archive and looks up a sound's record by id.
 */
#include "core/audio/audio_settings.h"

#include "engine/base/log.h"

namespace core {

void SoundData::Describe(Archive& archive) {
    archive.Field("_soundId", SoundId);
    archive.Field("_parallelSoundsCount", ParallelSoundsCount);
    archive.Field("_audioClip", AudioClip);
}

void AudioSettings::Describe(Archive& archive) {
    archive.Field("_maxSoundsCount", maxSoundsCount);
    archive.Field("_soundsList", soundsList);
    archive.Field("_musicAudioMixer", musicAudioMixer);
    archive.Field("_soundAudioMixer", soundAudioMixer);
}

// The first entry with the id wins. An unknown id gives an empty clip key, for which the audio
// factory returns null. Construct must have run, since the warning goes through `log`.
SoundData AudioSettings::GetSoundData(const std::string& soundId) const {
    for (const SoundData& sound : soundsList) {
        if (sound.SoundId == soundId) return sound;
    }
    log->Warning("AudioManager: no AudioClip with id {}", soundId);
    return {};
}

}  // namespace core
