/*
 * Loads a WAV file into 16-bit samples: it checks the file header, finds the format and data
 * chunks by name, and copies the samples out. Errors in the content get the file's name in front,
 * and the key becomes the clip's name.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/assets/bytes.h"

namespace engine {

namespace {

// Copied straight from the file's bytes, so the order and sizes of the fields must stay as they
// are; they leave no padding.
struct WavFormat {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

std::string_view FindChunk(std::string_view wav, std::string_view name) {
    constexpr std::size_t ChunkHeader = 8;
    // The first 12 bytes are "RIFF", a size and "WAVE"; chunks follow, each with a four-byte name
    // and a four-byte size.
    for (std::size_t at = 12; at + ChunkHeader <= wav.size();) {
        const std::size_t size = ByteReader(wav.substr(at + 4)).Read<std::uint32_t>();
        // The loop condition keeps this subtraction from going below zero, and no sum with an
        // untested `size` can overflow.
        if (size > wav.size() - at - ChunkHeader) Fail("the data is cut off");
        if (wav.substr(at, 4) == name) return wav.substr(at + ChunkHeader, size);
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += ChunkHeader + size + size % 2;
    }
    Fail("there is no \"{}\" chunk", name);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(Assets& assets, const std::string& key) {
    const std::string bytes = assets.Read(key + ".wav");
    auto clip = std::make_shared<AudioClip>(Assets::Reading(key + ".wav", [&] { return FromWav(bytes); }));
    clip->name = key;
    return clip;
}

AudioClip AudioClip::FromWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") Fail("this is no WAV file");
    const auto format = ByteReader(FindChunk(bytes, "fmt ")).Read<WavFormat>();
    if (format.encoding != 1 || format.bitsPerSample != 16 || format.channels < 1 || format.channels > 2 ||
        format.sampleRate < 1000 || format.sampleRate > 192'000) {
        Fail("the sound must be 16-bit PCM, mono or stereo");
    }

    const std::string_view data = FindChunk(bytes, "data");
    AudioClip clip;
    clip.sampleRate = static_cast<int>(format.sampleRate);
    clip.channels = format.channels;
    // The division drops an odd last byte: 5 bytes give 2 samples. The copy below therefore takes
    // its length from the samples, not from `data`.
    clip.samples.resize(data.size() / sizeof(std::int16_t));
    if (clip.FrameCount() == 0) Fail("the sound is empty");
    std::memcpy(clip.samples.data(), data.data(), clip.samples.size() * sizeof(std::int16_t));
    return clip;
}

}  // namespace engine
