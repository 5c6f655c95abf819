/*
 * Keeps the playing state of a fixed set of voices and passes starts and stops on to the device,
 * if there is one. A source and its voice refer to each other, so both sides are set and cleared
 * together. Time is counted here, not read back from the device.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"

namespace engine {

std::vector<std::string> Audio::Playing() const {
    std::vector<std::string> keys;
    for (const Voice& voice : voices) {
        if (voice.source) keys.push_back(voice.clip->name);
    }
    return keys;
}

void Audio::Start(AudioSource& source, float fromSecond) {
    const auto free = std::find_if(voices.begin(), voices.end(), [](const Voice& voice) { return !voice.source; });
    const float length = source.clip->Length();
    // With no free voice or an empty clip the source simply does not start. This also guards the
    // division by `length` below: starting a two-second clip at second 3 is clamped to its end.
    if (free == voices.end() || length <= 0) return;

    *free = {&source, source.clip, Clamp01(fromSecond / length) * length, source.loop};
    source.voice = static_cast<int>(free - voices.begin());
    // The volume is worked out once, at the start: a source at 0.8 in a group at 0.5 plays at 0.4.
    const float volume = source.volume * (source.outputGroup ? source.outputGroup->volume : 1);
    if (output) output->Play(source.voice, *source.clip, free->time, source.loop, Clamp01(volume));
}

void Audio::Stop(int voice) {
    // The voice must be in use, since its source is dereferenced. The exchange frees the slot and
    // yields the old source in one step.
    std::exchange(voices[voice], {}).source->voice = -1;
    if (output) output->Stop(voice);
}

void Audio::Advance(float seconds) {
    for (int i = 0; i < IAudioOutput::VoiceCount; ++i) {
        Voice& voice = voices[i];
        if (!voice.source) continue;
        voice.time += seconds;
        if (voice.loop) {
            voice.time = Repeat(voice.time, voice.clip->Length());
        } else if (voice.time >= voice.clip->Length()) {
            // The device is not told: it lags a little, and ends the clip by itself.
            std::exchange(voice, {}).source->voice = -1;
        }
    }
}

void Audio::SetPaused(bool paused) {
    if (output) output->SetPaused(paused);
}

}  // namespace engine
