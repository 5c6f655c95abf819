/*
 * Plays clips through SDL_mixer, with one mixer channel for each voice. Open creates the device
 * and the channels, and the object exists only if that worked. Play converts the clip to the
 * device's format in memory that the voice owns, and the mixer reads straight from that memory. So
 * a chunk has to be freed before its samples are, an order that Stop and the destructor both keep.
 */
#include "desktop/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"

namespace desktop {

namespace {

constexpr int Rate = 44100;
constexpr int Channels = 2;
constexpr int BufferFrames = 1024;

/// The clip in the device's format, from a point on. The mixer can only loop a whole chunk, so a loop is turned round
/// to begin there. Linear steps are quick enough to convert a whole track within a frame.
std::vector<std::int16_t> Convert(const AudioClip& clip, float fromSecond, bool loop) {
    const std::size_t length = clip.FrameCount();
    const auto first = std::min(static_cast<std::size_t>(static_cast<double>(fromSecond) * clip.sampleRate), length);
    // A loop keeps its full length wherever it starts; a single play keeps only what is left,
    // which is nothing from the end on.
    const std::size_t frames = (loop ? length : length - first) * Rate / clip.sampleRate;
    const auto wrapped = [&](std::size_t frame) { return frame < length ? frame : loop ? frame % length : length - 1; };

    std::vector<std::int16_t> samples(frames * Channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Integer arithmetic keeps long clips from drifting. For a clip at 22050 Hz, output frame
        // 3 gives source frame 1 and weight 22050 of 44100, so halfway between frames 1 and 2.
        const std::size_t before = first + frame * clip.sampleRate / Rate;
        const auto weight = static_cast<std::int64_t>(frame * clip.sampleRate % Rate);
        for (int channel = 0; channel < Channels; ++channel) {
            // A mono clip feeds its one channel to both sides.
            const int source = std::min(channel, clip.channels - 1);
            const int a = clip.samples[wrapped(before) * clip.channels + source];
            const int b = clip.samples[wrapped(before + 1) * clip.channels + source];
            samples[frame * Channels + channel] = static_cast<std::int16_t>(a + (b - a) * weight / Rate);
        }
    }
    return samples;
}

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(ILogSink& log) {
    if (Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Channels, BufferFrames, nullptr, 0) != 0) {
        Log(log).Warning("There is no audio device, so the game is silent: {}", Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(VoiceCount);
    return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::~MixerOutput() {
    for (const Voice& voice : voices) Mix_FreeChunk(voice.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::Play(int voice, const AudioClip& clip, float fromSecond, bool loop, float volume) {
    Stop(voice);
    Voice& own = voices[voice];
    own.samples = Convert(clip, fromSecond, loop);
    if (own.samples.empty()) return;
    // The chunk points into the samples without copying them, so the vector must not change while
    // the chunk lives.
    own.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(own.samples.data()),
                                  static_cast<Uint32>(own.samples.size() * sizeof(std::int16_t)));
    Mix_Volume(voice, static_cast<int>(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, own.chunk, loop ? -1 : 0);
}

void MixerOutput::Stop(int voice) {
    Mix_HaltChannel(voice);
    Mix_FreeChunk(voices[voice].chunk);
    // Dropping the samples is the last step, once the channel is halted and the chunk is gone.
    voices[voice] = {};
}

void MixerOutput::SetPaused(bool paused) {
    (paused ? Mix_Pause : Mix_Resume)(-1);
}

}  // namespace desktop
