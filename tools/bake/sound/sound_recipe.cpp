/*
 * Renders a score to samples and packs them as a WAV file. Perform mixes the tracks one after
 * another into one buffer, which grows where notes ring past the end, then adds the reverb, folds
 * the tail back for a loop, and scales the result to the wanted peak. That order matters: the
 * reverb's tail must exist before it is folded, and folding changes the loudness that the scaling
 * measures.
 */
#include "bake/sound/sound_recipe.h"

#include <map>

#include "engine/assets/bytes.h"
#include "engine/math/random.h"

namespace bake {

namespace {

std::size_t SamplesIn(double seconds, int rate) {
    return std::lround(seconds * rate);
}

void MixTrack(Samples& mix, const Score& score, const Track& track, const Instrument& instrument) {
    // Most notes come many times, and making one costs far more than mixing it.
    std::map<std::pair<int, float>, Samples> played;
    // Seeded by the length of the name and not by a clock, so that the same score bakes to the
    // same sound.
    Random touch(track.instrument.size());
    for (const Note& note : score.NotesOf(track, instrument.pitch)) {
        const float seconds = std::max(static_cast<float>(note.length * score.barSeconds), instrument.ring);
        // Volume is not part of the key, as it is applied while mixing. A new entry is empty,
        // which is the sign that the sound has yet to be made.
        Samples& sound = played[{note.pitch, seconds}];
        if (sound.empty()) sound = instrument.Play(note.pitch, seconds, score.rate);

        const std::size_t start = SamplesIn(note.start * score.barSeconds, score.rate);
        const float volume = note.volume * touch.Range(0.85f, 1.f);
        mix.resize(std::max(mix.size(), start + sound.size()));
        // Taken after the resize, which may move the buffer.
        float* out = mix.data() + start;
        for (const float sample : sound) *out++ += sample * volume;
    }
}

/// Four dull echoes that feed themselves, smeared by two all-pass filters. It adds the time they take to die away.
void AddReverb(Samples& mix, float amount, int rate) {
    constexpr float DecaySeconds = 1.3f;
    constexpr float Brightness = 0.55f;
    mix.resize(mix.size() + SamplesIn(DecaySeconds, rate));
    const std::size_t count = mix.size();
    Samples wet(count);
    Samples line(count);
    for (const float seconds : {0.0371f, 0.0437f, 0.0533f, 0.0613f}) {
        const std::size_t delay = SamplesIn(seconds, rate);
        // Each trip round the delay loses enough to leave a thousandth after DecaySeconds. For
        // 0.0371 s that is about 0.82 a trip, over some 35 trips.
        const float feedback = std::pow(0.001f, seconds / DecaySeconds);
        float echo = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Moving only part of the way to the delayed sample smooths the echo, so high tones
            // fade faster. The line still holds the previous echo's samples, but index i - delay
            // has been rewritten in this pass before it is read.
            if (i >= delay) echo += (line[i - delay] - echo) * Brightness;
            line[i] = mix[i] + echo * feedback;
            wet[i] += echo / 4;
        }
    }
    for (const float seconds : {0.0126f, 0.0051f}) {
        const std::size_t delay = SamplesIn(seconds, rate);
        for (std::size_t i = 0; i < count; ++i) {
            const float delayed = i >= delay ? line[i - delay] : 0;
            // The line must take wet[i] before the next statement overwrites it. A lone 1 comes
            // out as -0.5 at once and 0.75 one delay later, then ever weaker.
            line[i] = wet[i] + delayed / 2;
            wet[i] = delayed - line[i] / 2;
        }
    }
    for (std::size_t i = 0; i < count; ++i) mix[i] += wet[i] * amount;
}

/// An effect holds one of the mixer's few voices until it ends, so it ends when it can no longer be heard.
void TrimEnd(Samples& mix, float peak, int rate) {
    while (std::abs(mix.back()) < peak * 0.004f) mix.pop_back();
    // The last sample is multiplied by 0 and the ones before it by slowly rising factors, so the
    // sound does not end in a click. A sound shorter than 5 ms fades over its whole length.
    const std::size_t fade = std::min(SamplesIn(0.005, rate), mix.size());
    for (std::size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

std::string ToWav(const Samples& samples, std::uint32_t rate) {
    constexpr std::uint16_t Pcm = 1, Channels = 1, SampleBytes = 2, SampleBits = 16;
    // HeaderBytes counts what follows the RIFF size apart from the samples: 4 for "WAVE", 8 + 16
    // for the format chunk and 8 for the head of the data chunk.
    constexpr std::uint32_t FormatBytes = 16, HeaderBytes = 36;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * SampleBytes);
    ByteWriter wav;
    // The type of each field sets how many bytes it takes, so changing one would shift all that
    // follows.
    const auto chunk = [&](std::string_view name, auto... fields) {
        wav.bytes += name;
        (wav.Write(fields), ...);
    };
    chunk("RIFF", HeaderBytes + dataBytes);
    chunk("WAVEfmt ", FormatBytes, Pcm, Channels, rate, rate * SampleBytes, SampleBytes, SampleBits);
    chunk("data", dataBytes);
    for (const float sample : samples) wav.Write(static_cast<std::int16_t>(std::lround(sample * 32767)));
    return std::move(wav.bytes);
}

}  // namespace

Samples Perform(const Score& score, const Instruments& instruments) {
    const std::size_t length = SamplesIn(static_cast<double>(score.BarCount()) * score.barSeconds, score.rate);
    Samples mix(length);
    for (const Track& track : score.tracks) {
        const Instrument* instrument = instruments.Find(track.instrument);
        if (!instrument) Fail("there is no instrument \"{}\"", track.instrument);
        MixTrack(mix, score, track, *instrument);
    }
    if (score.reverb > 0) AddReverb(mix, score.reverb, score.rate);
    if (score.loop && length > 0) {
        // With a length of 100 and 250 samples, sample 230 is added to sample 30. The remainder
        // lets a tail longer than the loop wrap more than once.
        for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
        mix.resize(length);
    }

    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // Also keeps the scaling below from dividing by zero, and TrimEnd from running out of samples.
    if (loudest == 0) Fail("the score is silent");
    for (float& sample : mix) sample *= score.peak / loudest;
    // A loop keeps its exact length, or its repeats would drift from the bars.
    if (!score.loop) TrimEnd(mix, score.peak, score.rate);
    return mix;
}

void BakeSound(Job& job) {
    Score score;
    Instruments instruments;
    job.Fill(job.source, score);
    job.Fill("audio/instruments.json", instruments);
    job.Write(job.key + ".wav", ToWav(Perform(score, instruments), score.rate));
}

}  // namespace bake
