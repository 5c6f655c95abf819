#pragma once

#include "core/saves/saveable_base.h"
#include "core/shared_enums.h"
#include "engine/base/event.h"

namespace core {

class GameAudioConfig;
class IAudioManager;

struct GameAudioSaveData : SaveableBase {
    /// The fraction of the track that had played when the music was last paused.
    float MusicStopTime = 0;

    void Describe(Archive& archive) override { archive.Field("MusicStopTime", MusicStopTime); }
};

/// The game's only door to sound. One for the project.
class GameAudioController {
public:
    GameAudioController(IAudioManager& audioManager, GameAudioConfig& audioConfig, DataContainer& dataContainer);

    bool IsEnabled() const;
    void ToggleAudio(bool turnOn);

    /// A track that is already on is not started again.
    void PlayMusic(std::string_view locationID);
    void PlayBattleMusic();
    void StopMusic();
    /// For as long as an ad is on screen. Pausing also stops every sound.
    void PauseMusic(bool isPaused);

    void PlayTapSound();
    void PlayBonusSound();
    void PlayVictorySound();
    /// For a colony ant and for a battle unit. Both return the id to stop it by, or -1.
    int PlayActivitySound(AntSkin skinID, Activities activity, bool loop);
    int PlayActivitySound(std::string_view typeID, Activities activity, bool isBoss, bool loop);
    void StopActivitySound(int id);
    /// Stops every sound, not only the old one.
    void SwitchActivitySound(int oldSoundId, AntSkin newSkin, Activities activity, bool loop);
    void StopAllSounds();

    Event<bool> OnAudioToggle;

private:
    void PlayTrack(const std::string& id);

    IAudioManager& audioManager;
    GameAudioConfig& audioConfig;
    std::string currentLocationMusic;
    GameAudioSaveData& data;
};

}  // namespace core
