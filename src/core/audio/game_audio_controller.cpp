/*
 * Turns game events into plays and stops on the music and sound channels, with the sound ids taken
 * from the config. It remembers the id of the requested track, so that a repeated request does not
 * restart it and a pause can stop and resume it. The fraction reached at a pause is kept in the
 * save data.
 */
#include "core/audio/game_audio_controller.h"

#include "core/audio/audio_manager.h"
#include "core/audio/game_audio_config.h"
#include "core/saves/data_container.h"

namespace core {

GameAudioController::GameAudioController(IAudioManager& audioManager, GameAudioConfig& audioConfig,
                                         DataContainer& dataContainer)
    : audioManager(audioManager), audioConfig(audioConfig), data(dataContainer.GetData<GameAudioSaveData>()) {}

bool GameAudioController::IsEnabled() const {
    // The music channel answers for both, as ToggleAudio sets the two alike.
    return audioManager.Enabled(ChannelType::Music);
}

void GameAudioController::ToggleAudio(bool turnOn) {
    // Also clears the remembered id. PlayTrack stores an id even when the channel is off and
    // refuses it, so without this a later request for the same track would be skipped.
    StopMusic();
    audioManager.SetEnable(ChannelType::Music, turnOn);
    audioManager.SetEnable(ChannelType::Sound, turnOn);
    // Raised once both channels are set, so listeners that call IsEnabled see the new state.
    OnAudioToggle(turnOn);
}

void GameAudioController::PlayMusic(std::string_view locationID) {
    PlayTrack(audioConfig.GetLocationMusic(locationID));
}

void GameAudioController::PlayBattleMusic() {
    PlayTrack(audioConfig.BattleMusic());
}

void GameAudioController::PlayTrack(const std::string& id) {
    if (id == currentLocationMusic) return;
    // The music channel has a single source and refuses a new track until the old one is stopped.
    StopMusic();
    currentLocationMusic = id;
    audioManager.Play(ChannelType::Music, id, true);
}

void GameAudioController::StopMusic() {
    // Not by id: when it is switched on, the channel starts its last track by itself.
    audioManager.StopAll(ChannelType::Music);
    currentLocationMusic.clear();
}

void GameAudioController::PauseMusic(bool isPaused) {
    if (isPaused) {
        // Stopped by id because StopAll returns no fraction and releases the clip. At second 30 of
        // a 120-second track this stores 0.25, and resuming starts at 0.25 * 120 = 30. The
        // remembered id stays for the resume; if it is empty, the channel refuses the play.
        data.MusicStopTime = audioManager.Stop(ChannelType::Music, currentLocationMusic);
        StopAllSounds();
    } else {
        audioManager.Play(ChannelType::Music, currentLocationMusic, true, data.MusicStopTime);
    }
}

void GameAudioController::PlayTapSound() {
    audioManager.Play(ChannelType::Sound, audioConfig.TapSound);
}

void GameAudioController::PlayBonusSound() {
    audioManager.Play(ChannelType::Sound, audioConfig.BonusSound);
}

void GameAudioController::PlayVictorySound() {
    audioManager.Play(ChannelType::Sound, audioConfig.BattleVictory);
}

int GameAudioController::PlayActivitySound(AntSkin skinID, Activities activity, bool loop) {
    // An activity without a case below leaves the id empty, and the channel then returns -1.
    std::string id;
    if (activity == Activities::collect) id = audioConfig.GetBiteSound(skinID);
    if (activity == Activities::walk || activity == Activities::transport || activity == Activities::relax) {
        id = audioConfig.GetStepSound(skinID);
    }
    return audioManager.Play(ChannelType::Sound, id, loop);
}

int GameAudioController::PlayActivitySound(std::string_view typeID, Activities activity, bool isBoss, bool loop) {
    std::string id;
    if (activity == Activities::die) id = audioConfig.GetDeathSound(typeID, isBoss);
    if (activity == Activities::attack) id = audioConfig.GetBiteSound(typeID, isBoss);
    if (activity == Activities::walk) id = audioConfig.GetStepSound(typeID, isBoss);
    return audioManager.Play(ChannelType::Sound, id, loop);
}

void GameAudioController::StopActivitySound(int id) {
    // Lets callers pass on the -1 of a refused play; real ids start at 1.
    if (id >= 0) audioManager.Stop(ChannelType::Sound, id);
}

void GameAudioController::SwitchActivitySound(int, AntSkin newSkin, Activities activity, bool loop) {
    StopAllSounds();
    PlayActivitySound(newSkin, activity, loop);
}

void GameAudioController::StopAllSounds() {
    audioManager.StopAll(ChannelType::Sound);
}

}  // namespace core
