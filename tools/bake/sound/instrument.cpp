/*
 * Synthesises one note as samples. `Play` works out a frequency for each sample, lets `AddSine`
 * and `AddNoise` add their sounds to one buffer, and shapes the sum with a fade at both ends,
 * which must come last.
 */
#include "bake/sound/instrument.h"

#include "engine/math/random.h"

namespace bake {

namespace {

/// Of the sample rate. Anything higher would fold back as a whistle.
constexpr float HighestFrequency = 0.45f;
constexpr float Inaudible = 1e-4f;

float Ratio(float semitones) {
    return std::exp2(semitones / 12);
}

// Has no lower limit, so `t` must not be negative.
float Smooth(float t) {
    return t >= 1 ? 1 : t * t * (3 - 2 * t);
}

/// Frequencies are in turns for each sample, and `fall` is what is left of the level after each.
void AddSine(Samples& out, const Samples& frequencies, float multiple, float level, float fall) {
    float phase = 0;
    for (std::size_t i = 0; i < out.size() && level > Inaudible; ++i, level *= fall) {
        const float step = frequencies[i] * multiple;
        // Skips the sample but not the decay, so a partial that glides back into range has the
        // right level.
        if (step > HighestFrequency) continue;
        out[i] += level * std::sin(2 * Pi * phase);
        // Adding up the steps, instead of multiplying by the time, keeps the wave unbroken while
        // the frequency changes.
        phase += step;
        if (phase >= 1) phase -= 1;
    }
}

/// White noise through a state-variable band-pass filter.
void AddNoise(Samples& out, float frequency, float level, float fall, Random random) {
    constexpr float Damping = 0.7f;
    // The limit also keeps the tangent clear of its pole at half the sample rate.
    const float gain = std::tan(Pi * std::min(frequency, HighestFrequency));
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < out.size() && level > Inaudible; ++i, level *= fall) {
        const float band = (bandState + gain * (random.Range(-1.f, 1.f) - lowState)) / (1 + gain * (gain + Damping));
        bandState = 2 * band - bandState;
        lowState += 2 * gain * band;
        out[i] += level * band;
    }
}

}  // namespace

void Instrument::Describe(Archive& archive) {
    archive.Field("partials", partials);
    archive.Field("noise", noise);
    archive.Field("attack", attack);
    archive.Field("ring", ring);
    archive.Field("release", release);
    archive.Field("glide", glide);
    archive.Field("vibrato", vibrato);
    archive.Field("pitch", pitch);
    // `Play` also divides by both.
    if (attack <= 0 || release <= 0) archive.Reject("a note with no attack or no release clicks");
}

Samples Instrument::Play(int note, float seconds, int rate) const {
    const float tick = 1.f / static_cast<float>(rate);
    // A note of 0.5 s with a ring of 1 and a release of 0.08 lasts 1.08 s.
    const float length = std::max(seconds, ring) + release;
    // Note 69 is 440 Hz and 57 is 220. The tick turns that into turns for each sample.
    const float frequency = 440 * Ratio(static_cast<float>(note - 69)) * tick;
    Samples out(static_cast<std::size_t>(length / tick));

    Samples frequencies(out.size(), frequency);
    for (std::size_t i = 0; (glide.x != 0 || vibrato.x != 0) && i < out.size(); ++i) {
        const float time = static_cast<float>(i) * tick;
        // A glide of [2, 10] is still 0.74 semitones off after 0.1 s.
        frequencies[i] *= Ratio(glide.x * std::exp(-glide.y * time) + vibrato.x * std::sin(2 * Pi * vibrato.y * time));
    }
    for (const Vec3& partial : partials) AddSine(out, frequencies, partial.x, partial.y, std::exp(-partial.z * tick));
    // The noise stays at the note's plain frequency, without glide or vibrato. Seeding with the
    // note makes each bake of it the same.
    AddNoise(out, frequency * noise.x, noise.y, std::exp(-noise.z * tick), Random(note));

    for (std::size_t i = 0; i < out.size(); ++i) {
        const float time = static_cast<float>(i) * tick;
        out[i] *= Smooth(time / attack) * Smooth((length - time) / release);
    }
    return out;
}

}  // namespace bake
