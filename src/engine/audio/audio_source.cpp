/*
 * Playback itself belongs to the engine's audio object; `voice` indexes into its voices and is
 * negative while nothing plays.
 */
#include "engine/audio/audio_source.h"

#include "engine/engine.h"

namespace engine {

void AudioSource::Describe(Archive& archive) {
    archive.Field("clip", clipKey);
    archive.Field("loop", loop);
    archive.Field("volume", volume);
}

void AudioSource::OnLoad() {
    if (!clipKey.empty()) clip = GetEngine().assets.Get<AudioClip>(clipKey);
}

void AudioSource::Play(float fromSecond) {
    // Ends the current playback first, so a source that cannot start again falls silent.
    Stop();
    if (clip && IsActiveAndEnabled()) GetEngine().audio.Start(*this, fromSecond);
}

void AudioSource::Stop() {
    if (IsPlaying()) GetEngine().audio.Stop(voice);
}

float AudioSource::PlayTime() const {
    return IsPlaying() ? GetEngine().audio.voices[voice].time : 0;
}

}  // namespace engine
