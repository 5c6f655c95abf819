/*
 * Routes each audio call to the music or the sound channel by its ChannelType. The manager holds
 * no playback state of its own: ids, fractions and the on/off switch all come from the channels.
 */
#pragma once

#include <array>

#include "core/audio/audio_channels.h"

namespace core {

// The values are indexes into AudioManager's channel array, so they must match the order in its
// constructor.
enum class ChannelType { Music = 0, Sound = 1 };

/// Plays sounds by id; `IAudioChannel` tells what each operation returns. The game uses `GameAudioController`.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    // The defaults apply to calls through this interface; the override declares none, so a call on
    // AudioManager itself must pass all four arguments.
    virtual int Play(ChannelType type, const std::string& soundId, bool loop = false, float position = 0) = 0;
    virtual float Stop(ChannelType type, const std::string& soundId) = 0;
    virtual float Stop(ChannelType type, int playerId) = 0;
    virtual void StopAll(ChannelType type) = 0;
    virtual void SetEnable(ChannelType type, bool enable) = 0;
    virtual bool Enabled(ChannelType type) const = 0;
};

class AudioManager : public IAudioManager {
public:
    // Keeps plain pointers, so both channels must outlive the manager.
    AudioManager(MusicAudioChannel& music, SoundAudioChannel& sound) : channels{&music, &sound} {}

    int Play(ChannelType type, const std::string& soundId, bool loop, float position) override {
        return Channel(type).Play(soundId, loop, position);
    }
    float Stop(ChannelType type, const std::string& soundId) override { return Channel(type).Stop(soundId); }
    float Stop(ChannelType type, int playerId) override { return Channel(type).Stop(playerId); }
    void StopAll(ChannelType type) override { Channel(type).StopAll(); }
    void SetEnable(ChannelType type, bool enable) override {
        if (enable) return Channel(type).Enable();
        Channel(type).Disable();
        // Disable only turns the switch off and refuses new plays; what is already playing or
        // loading is stopped here.
        Channel(type).StopAll();
    }
    bool Enabled(ChannelType type) const override { return Channel(type).IsEnable(); }

private:
    IAudioChannel& Channel(ChannelType type) const { return *channels.at(static_cast<std::size_t>(type)); }

    std::array<IAudioChannel*, 2> channels;
};

}  // namespace core
