/*
 * Puts an on/off switch and a limit on copies in front of an audio player, with hooks that let the
 * music and sound channels decide which clips stay cached. Play passes the checks, takes a new
 * player id, hands the clip to the player and then runs OnPlay. The music channel keeps the clip
 * of its last track, while the sound channel collects ids and releases their clips together.
 */
#include "core/audio/audio_channels.h"

#include "engine/engine.h"

namespace core {

BaseAudioChannel::BaseAudioChannel(Scenes& scenes, Preferences& preferences, std::string playerName, int soundCount,
                                   const AudioMixer* mixer)
    : Player(scenes.Project().Root().CreateChild(std::move(playerName)).AddComponent<AudioPlayer>()),
      preferences(preferences) {
    Player.Initialize(soundCount, mixer);
}

int BaseAudioChannel::Play(const std::string& id, bool loop, float position) {
    if (!IsEnable() || id.empty()) return InvalidPlayerId;
    // With a limit of 2, a third copy still starts and a fourth is refused.
    if (Player.CountPlaying(id) > CountParallelAudio(id) || !Player.HasFreePlayer()) return InvalidPlayerId;
    const int playerId = Player.NextPlayerId();
    Player.PlayClip(id, loop, position, playerId);
    OnPlay(id, loop);
    return playerId;
}

float BaseAudioChannel::Stop(const std::string& soundId) {
    const float fraction = Player.Stop(soundId);
    OnStop(soundId);
    return fraction;
}

float BaseAudioChannel::Stop(int playerId) {
    if (playerId == InvalidPlayerId) return 0;
    const AudioPlayer::Stopped stopped = Player.Stop(playerId);
    // No sound id comes back when only a loading clip was cancelled or the id is no longer
    // playing, so the hook is skipped.
    if (stopped.soundId) OnStop(*stopped.soundId);
    return stopped.fraction;
}

void BaseAudioChannel::StopAll() {
    Player.StopAll();
    OnStopAll();
}

void BaseAudioChannel::Enable() {
    if (IsEnable()) return;
    // Stored before the hook runs, because the music channel's hook calls Play, which refuses
    // while the switch is off.
    preferences.SetInt(Key(), 1);
    OnSwitchedOn();
}

void BaseAudioChannel::Disable() {
    if (!IsEnable()) return;
    preferences.SetInt(Key(), 0);
    OnSwitchedOff();
}

bool BaseAudioChannel::IsEnable() const {
    return preferences.GetInt(Key(), 1) == 1;
}

void MusicAudioChannel::OnPlay(const std::string& id, bool loop) {
    if (id == musicId) return;
    if (!musicId.empty()) Player.ClearCache(musicId);
    musicId = id;
    musicLoops = loop;
}

void SoundAudioChannel::ReleaseClips() {
    // This covers sounds that ended by themselves, which the player's own StopAll no longer has in
    // its list.
    for (const std::string& id : std::exchange(playedSounds, {})) Player.ClearCache(id);
}

}  // namespace core
