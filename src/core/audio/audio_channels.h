#pragma once

#include <set>

#include "core/audio/audio_player.h"

namespace core {

class IAudioChannel {
public:
    virtual ~IAudioChannel() = default;
    /// A player id from 1 up, or -1 if it is refused. `position` is a fraction of the clip's length.
    virtual int Play(const std::string& id, bool loop, float position) = 0;
    /// Both return the fraction played.
    virtual float Stop(const std::string& soundId) = 0;
    virtual float Stop(int playerId) = 0;
    virtual void StopAll() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool IsEnable() const = 0;
};

/// A player behind a switch that is kept in the preferences.
class BaseAudioChannel : public IAudioChannel {
public:
    static constexpr int InvalidPlayerId = -1;

    int Play(const std::string& id, bool loop, float position) override;
    float Stop(const std::string& soundId) override;
    float Stop(int playerId) override;
    void StopAll() override;
    void Enable() override;
    void Disable() override;
    bool IsEnable() const override;

protected:
    /// Makes its player on a new object of the project scene.
    BaseAudioChannel(Scenes& scenes, Preferences& preferences, std::string playerName, int soundCount,
                     const AudioMixer* mixer);

    virtual std::string Key() const = 0;
    virtual void OnPlay(const std::string& /*id*/, bool /*loop*/) {}
    virtual void OnStop(const std::string& /*id*/) {}
    virtual void OnStopAll() {}
    virtual void OnSwitchedOn() {}
    virtual void OnSwitchedOff() {}
    /// How many copies may already be playing when another starts.
    virtual int CountParallelAudio(const std::string& id) const = 0;

    AudioPlayer& Player;

private:
    Preferences& preferences;
};

/// One track at a time. Switching it on starts the last track again.
class MusicAudioChannel final : public BaseAudioChannel {
public:
    MusicAudioChannel(Scenes& scenes, Preferences& preferences, IAudioSettings& settings)
        : BaseAudioChannel(scenes, preferences, "MusicPlayer", 1, settings.MusicAudioMixer()) {}

private:
    std::string Key() const override { return "MusicPlayer"; }
    void OnPlay(const std::string& id, bool loop) override;
    void OnSwitchedOn() override { Play(musicId, musicLoops, 0); }
    int CountParallelAudio(const std::string&) const override { return 0; }

    std::string musicId;
    bool musicLoops = false;
};

class SoundAudioChannel final : public BaseAudioChannel {
public:
    SoundAudioChannel(Scenes& scenes, Preferences& preferences, IAudioSettings& settings)
        : BaseAudioChannel(scenes, preferences, "SoundPlayer", settings.MaxSoundsCount(), settings.SoundAudioMixer()),
          settings(settings) {}

private:
    std::string Key() const override { return "SoundPlayer"; }
    void OnPlay(const std::string& id, bool) override { playedSounds.insert(id); }
    void OnStopAll() override { ReleaseClips(); }
    void OnSwitchedOff() override { ReleaseClips(); }
    int CountParallelAudio(const std::string& id) const override {
        return settings.GetSoundData(id).ParallelSoundsCount;
    }
    void ReleaseClips();

    std::set<std::string> playedSounds;
    IAudioSettings& settings;
};

}  // namespace core
